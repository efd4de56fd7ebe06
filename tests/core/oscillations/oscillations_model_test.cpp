// The oscillations window's model: opening, spans and their tick labels,
// zoom, Analyze, the curve choice and the pages.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "core/oscillations/oscillations_model.h"

using namespace orrimax::oscillations;

namespace {

// GoogleTest accepts only letters, digits and underscores in a parameter name, so "2 pi" becomes
// "2_pi". Names within one table must still differ after this replacement, or the suite cannot
// register them.
const auto caseName = [](const auto& info) {
    std::string s = info.param.name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
};

TEST(OscillationsModel, Opening) {
    OscillationsModel model;
    model.open();
    EXPECT_EQ(model.spanRow(), 0);
    EXPECT_STREQ(model.ticks()[8], "2π");
    EXPECT_EQ(model.zoom(), 1.0);
    EXPECT_EQ(model.zoomText(), "100");
    EXPECT_EQ(model.page(), GraphPage::Graph);
    EXPECT_EQ(model.pageButtonCaption(), "More Info");
    EXPECT_EQ(model.panel().amplitude, "A: 10.0 m");  // the opening ran an Analyze
    EXPECT_EQ(model.panel().energy, "Eo:");           // k is empty
    EXPECT_TRUE(model.curves().position && model.curves().velocity && model.curves().acceleration);
}

// The expected labels follow from the row: it spans 2π·(row + 1) over eight equal steps, so tick i
// stands at i·(row + 1)·π/4. For row 2, tick 6 is 6·3π/4 = 18π/4. Fractions such as 6π/4 stay
// unreduced, and the comparison is by text, so 3π/2 would fail.
struct SpanCase {
    const char* name;
    int row;
    const char* second;
    const char* seventh;
    const char* last;
};

const SpanCase kSpans[] = {
    {"2 pi", 0, "π/4", "6π/4", "2π"},
    {"4 pi", 1, "π/2", "6π/2", "4π"},
    {"6 pi", 2, "3π/4", "18π/4", "6π"},
    {"8 pi", 3, "π", "6π", "8π"},
};

class Spans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(Spans, RelabelAndRedrawAtOnce) {
    const SpanCase& c = GetParam();
    OscillationsModel model;
    model.open();
    // Counted from here because only the difference matters: choosing a span must add exactly one
    // repaint, however many came before.
    const int before = model.repaints();
    model.chooseSpan(c.row);
    EXPECT_STREQ(model.ticks()[1], c.second);
    EXPECT_STREQ(model.ticks()[6], c.seventh);
    EXPECT_STREQ(model.ticks()[8], c.last);
    EXPECT_STREQ(model.ticks()[0], "0");
    EXPECT_EQ(model.repaints(), before + 1);
}

INSTANTIATE_TEST_SUITE_P(Oscillations, Spans, ::testing::ValuesIn(kSpans), caseName);

// The factor is the typed percentage divided by 100, so "15" gives 0.15. Text that is no number,
// or empty, gives 0, which draws the curves flat on the centre line; a negative entry keeps its
// sign and mirrors them.
struct ZoomCase {
    const char* name;
    const char* text;
    double zoom;
};

const ZoomCase kZooms[] = {
    {"100", "100", 1}, {"5000", "5000", 50}, {"typed 15", "15", 0.15}, {"150", "150", 1.5},
    {"not a number", "big", 0}, {"empty", "", 0}, {"negative", "-50", -0.5},
};

class Zooms : public ::testing::TestWithParam<ZoomCase> {};

TEST_P(Zooms, FactorFromPercent) {
    const ZoomCase& c = GetParam();
    OscillationsModel model;
    model.open();
    model.setZoomText(c.text);
    EXPECT_DOUBLE_EQ(model.zoom(), c.zoom);
    EXPECT_DOUBLE_EQ(model.graphInputs().zoom, c.zoom);
}

INSTANTIATE_TEST_SUITE_P(Oscillations, Zooms, ::testing::ValuesIn(kZooms), caseName);

// The panel holds the values of the last analyze(), while graphInputs() reflects the fields as
// they are now, so the two may differ between an edit and the next analyze().
TEST(OscillationsModel, EditsReachThePanelOnlyAtAnalyze) {
    OscillationsModel model;
    model.open();
    model.fields().edit(Field::Amplitude, "4");
    EXPECT_EQ(model.panel().amplitude, "A: 10.0 m");
    EXPECT_EQ(model.graphInputs().motion.A, 4.0);  // the next paint already draws it
    model.analyze();
    EXPECT_EQ(model.panel().amplitude, "A: 4.0 m");
}

TEST(OscillationsModel, CurveChoiceRepaintsAndReadsOut) {
    OscillationsModel model;
    model.open();
    const int before = model.repaints();
    model.showCurve(Curve::Velocity, false);
    EXPECT_EQ(model.repaints(), before + 1);
    EXPECT_FALSE(model.graphInputs().showVelocity);
    // The pointer is placed again after each change of choice, since pointAt() is what this test
    // relies on to refresh the read-out.
    model.pointAt(0);
    EXPECT_EQ(model.readout().v, "v = n/a");
    model.showCurve(Curve::Velocity, true);
    model.pointAt(0);
    // At t = 0 with phase 0 the velocity is −(b/2m)·A = −(2/10)·10 = −2 m/s.
    EXPECT_EQ(model.readout().v, "v = -2.0 m/s");
}

TEST(OscillationsModel, PageSwitch) {
    OscillationsModel model;
    model.open();
    model.togglePage();
    EXPECT_EQ(model.page(), GraphPage::Formulas);
    // The caption names the page a press leads to, not the one on show.
    EXPECT_EQ(model.pageButtonCaption(), "Show Graph");
    model.togglePage();
    EXPECT_EQ(model.page(), GraphPage::Graph);
    EXPECT_EQ(model.pageButtonCaption(), "More Info");
}

TEST(OscillationsModel, ExtraAmplitudeSliderWritesItsValue) {
    OscillationsModel model;
    model.open();
    EXPECT_EQ(model.extraAmplitudeText(), "");
    model.setExtraAmplitudeSlider(150);
    EXPECT_EQ(model.extraAmplitudeText(), "150");
    EXPECT_EQ(model.graphInputs().extraWaves[0].amplitude, 150.0);
}

}  // namespace
