// The simulator's panels as it opens and as a launch changes: the ideal and
// drag pages, the launch height at the apex, the run counter, planets and
// gravity, the pointer, segments, slides and hostile input.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers/number_text.h"
#include "core/projectile/flight_picture.h"
#include "core/projectile/grid_scale.h"
#include "core/projectile/simulator_model.h"
#include "tests/core/projectile/simulator_fixture.h"

namespace orrimax::projectile {
namespace {

using testing::F;
using testing::L;
using testing::Opened;

TEST_F(Opened, DefaultLaunchPanels) {
    expectLabels({{L::initialvelocityd, "Vi = 10.00 m/s\r"},
                  {L::vhorizontalcomponentd, "Vxi = 8.66 m/s\r"},
                  {L::vverticalcomponentd, "Vyi = 5.00 m/s\r"},
                  {L::finalvelocityd, "Vf = 19.85 m/s\r"},
                  {L::gravityd, "g = 9.80 m/s²\r"},
                  {L::thetad, "θ = 30.00 º\r"},
                  {L::timed, "T = 2.333 s\r"},
                  {L::distanced, "X = 20.20 m\r"},
                  {L::heightmaximumdistanced, "Hm = 16.28 m\r"},
                  {L::heighttimed, "Hmt = 0.51 s\r"},
                  {L::idealFke, "Fke = 197.00 J"},
                  {L::basictime, "T: 2.333 s\r"},
                  {L::dragtime, "T: "},
                  {L::minustime, ""},
                  {L::basicdistance, "D: 20.202 m\r"},
                  {L::dragdistance, "D: "},
                  {L::compareheightmaxtime, "Hmt: 0.510 s"},
                  {L::cheightmax, "Hm: 16.276 m"},
                  {L::cfinalvelocity, "Vf: 19.849 m/s"},
                  {L::vfdifference, ""},
                  {L::idealGridSize, "Gridsize = 10 m"},
                  {L::dragGridSize, "Gridsize = 10 m"},
                  {L::timedrag, "(layout)"}});
    EXPECT_EQ(model.runCount(), 1);
    EXPECT_EQ(model.canvasTag(), 1);
    EXPECT_EQ(model.dragTimeText(), "0.01");  // no search while drag is off
    ASSERT_NE(model.graphPicture(), nullptr);
    EXPECT_EQ(markerLines(), 0u);  // the first drawing comes before the marker is switched on
    EXPECT_TRUE(model.takeMessages().empty());
}

TEST_F(Opened, DragPanelsAndComparison) {
    model.setDrag(true);
    expectLabels({{L::draginitialvelocity, "Vi = 10.00 m/s\r"},
                  {L::dragvxvelocity, "Vxi = 8.66 m/s\r"},
                  {L::dragvyvelocity, "Vyi = 5.00 m/s\r"},
                  {L::dgravity, "g = 9.80 m/s²\r"},
                  {L::dangle, "θ = 30.00 º\r"},
                  {L::timedrag, "T = 2.353 s\r"},
                  {L::draggingdistance, "X = 19.23 m\r"},
                  {L::dragfinalvelocity, "Vf = 18.95 m/s\r"},
                  {L::dragheighttime, "Hmt = 0.504 s"},
                  {L::dragfke, "Fke = 179.48 J\r"},
                  {L::dragheightmax, "Hm = 16.254 m"},
                  {L::dragtime, "T: 2.353 s\r"},
                  {L::dragdistance, "D: 19.23 m\r"},
                  {L::minusdistance, "0.976 m\r"},
                  {L::compareheightmaxtimedrag, "Hmt: 0.504 s"},
                  {L::heighttimedifference, "0.006 s"},
                  {L::cdheightmax, "Hm: 16.254 m"},
                  {L::cheightdifference, "0.021 m"},
                  {L::cdfinalvelocity, "Vf: 18.946 m/s"},
                  {L::vfdifference, "0.903 m/s"}});
    EXPECT_EQ(model.dragLandingStatus(), LandingStatus::Landed);
    // Switching drag off keeps the drag page and empties the differences.
    model.setDrag(false);
    expectLabels({{L::timedrag, "T = 2.353 s\r"}, {L::dragtime, "T: "}, {L::minustime, ""}, {L::vfdifference, ""}});
}

// A launch aimed level or downward, or with no speed, is highest at the launch
// itself: every page shows the launch height at 0 s, for both flights.
struct ApexCase {
    const char* name;
    std::vector<std::pair<F, const char*>> inputs;  // typed in this order
    bool drag;
    std::vector<std::pair<L, std::string>> expected;
};

void PrintTo(const ApexCase& c, std::ostream* os) { *os << c.name; }

const ApexCase kApexCases[] = {
    // The apex forms give Hm 1190.972 m at -15.589 s here.
    {"steep_downward_launch",
     {{F::VerticalDistance, "0.26"}, {F::InitialVelocity, "224"}, {F::Theta, "-43"}},
     false,
     {{L::heightmaximumdistanced, "Hm = 0.26 m"},
      {L::heighttimed, "Hmt = 0.00 s\r"},
      {L::compareheightmaxtime, "Hmt: 0.000 s"},
      {L::cheightmax, "Hm: 0.26 m"}}},
    // Under drag the apex forms give Hm -7508.5 m at 24.866 s here.
    {"downward_launch_under_drag",
     {{F::VerticalDistance, "34.7"}, {F::KConstant, "0.01"}, {F::InitialVelocity, "295"}, {F::Theta, "-47"}},
     true,
     {{L::dragheighttime, "Hmt = 0.0 s"},
      {L::dragheightmax, "Hm = 34.7 m"},
      {L::heightmaximumdistanced, "Hm = 34.70 m"},
      {L::heighttimed, "Hmt = 0.00 s\r"},
      {L::compareheightmaxtime, "Hmt: 0.000 s"},
      {L::compareheightmaxtimedrag, "Hmt: 0.000 s"},
      {L::heighttimedifference, "0.0 s"},
      {L::cheightmax, "Hm: 34.7 m"},
      {L::cdheightmax, "Hm: 34.7 m"},
      {L::cheightdifference, "0.0 m"}}},
    // k·|vy0| above g: the drag apex forms have no number at all.
    {"downward_launch_against_strong_drag",
     {{F::KConstant, "0.5"}, {F::InitialVelocity, "100"}, {F::Theta, "-30"}},
     true,
     {{L::dragheighttime, "Hmt = 0.0 s"}, {L::dragheightmax, "Hm = 15.0 m"}, {L::cdheightmax, "Hm: 15.0 m"}}},
    {"level_launch",
     {{F::Theta, "0"}},
     true,
     {{L::heightmaximumdistanced, "Hm = 15.00 m\r"},
      {L::heighttimed, "Hmt = 0.00 s\r"},
      {L::dragheighttime, "Hmt = 0.0 s"},
      {L::dragheightmax, "Hm = 15.0 m"},
      {L::cheightmax, "Hm: 15.0 m"},
      {L::cdheightmax, "Hm: 15.0 m"}}},
    // No launch speed: the apex forms are 0/0.
    {"dropped_from_the_launch_height",
     {{F::InitialVelocity, "0"}},
     false,
     {{L::heightmaximumdistanced, "Hm = 15.00 m\r"},
      {L::heighttimed, "Hmt = 0.00 s\r"},
      {L::cheightmax, "Hm: 15.0 m"}}},
    // A launch that climbs keeps its apex (defaults: 16.276 m at 0.510 s).
    {"upward_launch",
     {{F::Theta, "30"}},
     true,
     {{L::heightmaximumdistanced, "Hm = 16.28 m\r"},
      {L::compareheightmaxtime, "Hmt: 0.510 s"},
      {L::dragheightmax, "Hm = 16.254 m"},
      {L::compareheightmaxtimedrag, "Hmt: 0.504 s"}}},
    // An angle below 0 that climbs: -350º is 10º above the horizontal
    // (15 m + (10 sin 10º)² / 19.6 m). The Ideal page had shown the launch height.
    {"climbing_at_minus_350",
     {{F::Theta, "-350"}},
     false,
     {{L::heightmaximumdistanced, "Hm = 15.15 m"}, {L::cheightmax, "Hm: 15.154 m"}}},
    // A negative speed at -30º is the default launch mirrored: it climbs
    // to the same apex and lands after the same time, at -X.
    {"negative_speed_at_minus_30",
     {{F::InitialVelocity, "-10"}, {F::Theta, "-30"}},
     true,
     {{L::heightmaximumdistanced, "Hm = 16.28 m"},
      {L::heighttimed, "Hmt = 0.51 s\r"},
      {L::distanced, "X = -20.20 m\r"},
      {L::dragheightmax, "Hm = 16.254 m"},
      {L::timedrag, "T = 2.353 s\r"},
      {L::draggingdistance, "X = -19.23 m\r"},
      {L::dragfinalvelocity, "Vf = 18.95 m/s\r"}}},
};

class ApexPanels : public Opened, public ::testing::WithParamInterface<ApexCase> {};

TEST_P(ApexPanels, LaunchHeightAtZeroSeconds) {
    const ApexCase& c = GetParam();
    model.setDrag(c.drag);
    for (const auto& [field, text] : c.inputs) model.editLaunchField(field, text);
    EXPECT_TRUE(model.takeMessages().empty());
    expectLabels(c.expected);
}

INSTANTIATE_TEST_SUITE_P(Table, ApexPanels, ::testing::ValuesIn(kApexCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Opened, RunCounterAndHistory) {
    std::vector<std::int64_t> counts;
    for (const char* v : {"11", "12", "13", "14"}) {
        model.editLaunchField(F::InitialVelocity, v);
        counts.push_back(model.runCount());
    }
    EXPECT_EQ(counts, (std::vector<std::int64_t>{2, 3, 4, 1}));
    // Slots b, c, d took the first three runs; slot a none.
    EXPECT_EQ(model.history().slot(1)->v0, 11);
    EXPECT_EQ(model.history().slot(2)->v0, 12);
    EXPECT_EQ(model.history().slot(3)->v0, 13);
    EXPECT_EQ(model.history().slot(0)->v0, 0);
    EXPECT_EQ(model.runCountText(), "1");

    model.moveSlider(1, 57);  // the field's change and the slider's own run
    EXPECT_EQ(model.fieldText(F::InitialVelocity), "57");
    EXPECT_EQ(model.runCount(), 3);
    model.moveSlider(3, 20);
    EXPECT_EQ(model.runCount(), 4);
    model.editLaunchField(F::Theta, "");  // empty: nothing runs
    EXPECT_EQ(model.runCount(), 4);
    model.editLaunchField(F::Mass, "");  // the mass runs even empty
    EXPECT_EQ(model.runCount(), 1);
    model.moveSlider(2, 500);  // the angle slider ends at 90
    EXPECT_EQ(model.fieldText(F::Theta), "90");
}

// A landing height at the apex is reached, there and then: no message.
TEST_F(Opened, LandingHeightAtTheApexIsReached) {
    typeAndEnter({{F::InitialVelocity, "20"}, {F::Theta, "30"}, {F::VerticalDistance, "0"}, {F::Gravity, "10"},
                  {F::Landing, "5"}});
    EXPECT_TRUE(model.takeMessages().empty());
    EXPECT_EQ(model.fieldText(F::Landing), "5");
    expectLabels({{L::timed, "T = 1.000 s\r"},
                  {L::distanced, "X = 17.32 m\r"},
                  {L::heightmaximumdistanced, "Hm = 5.00 m\r"},
                  {L::finalvelocityd, "Vf = 17.32 m/s\r"}});
}

// The pointer's position reaches the model as a 64-bit number; a window's
// pointer never leaves 32 bits, and beyond them it is held at their ends.
TEST_F(Opened, PointerAtTheEndsOfItsRange) {
    constexpr std::int64_t lowest = std::numeric_limits<std::int64_t>::min();
    constexpr std::int64_t highest = std::numeric_limits<std::int64_t>::max();
    model.pointerMoved(highest, lowest);
    EXPECT_EQ(model.pointerXText(), "2147483647");
    EXPECT_EQ(model.pointerYText(), "2147484148");  // 500 - (-2^31)
    model.pointerMoved(lowest, highest);
    EXPECT_EQ(model.pointerXText(), "-2147483648");
    EXPECT_EQ(model.pointerYText(), "-2147483147");  // 500 - (2^31 - 1)
    EXPECT_TRUE(model.takeMessages().empty());
}

TEST_F(Opened, PlanetsAndGravityKeys) {
    model.choosePlanet(9);
    EXPECT_EQ(model.fieldText(F::Gravity), "274");
    EXPECT_EQ(model.labels().text(L::gravityd), "g = 274.00 m/s²\r");
    model.choosePlanet(1);
    model.choosePlanet(6);
    EXPECT_EQ(model.fieldText(F::Gravity), "8.87");
    model.keyInGravity();
    EXPECT_EQ(model.planetRow(), 11);
    EXPECT_EQ(model.fieldText(F::Gravity), "8.87");  // "Custom" writes nothing
}

// A gravity put in without a key (Edit > Paste, Cut, Undo) leaves no planet
// shown that it is not: the menu reads "Custom", unless the text is the shown
// planet's own value.
TEST_F(Opened, GravityEditedWithoutAKeyIsCustom) {
    struct Case {
        int planet;
        const char* text;
        int shown;
    };
    const Case cases[] = {{2, "3", 11}, {10, "", 11}, {10, "1.6", 11}, {9, "274", 9}, {2, "9.80", 11}};
    for (const Case& c : cases) {
        model.choosePlanet(c.planet);
        model.editLaunchField(F::Gravity, c.text);
        EXPECT_EQ(model.planetRow(), c.shown) << c.planet << " " << c.text;
        EXPECT_EQ(model.fieldText(F::Gravity), c.text);
    }
}

TEST_F(Opened, PointerTrackingRedrawsTheMarker) {
    model.pointerEntered();
    model.pointerMoved(250, 10);
    EXPECT_EQ(model.labels().text(L::pointerX), "x = 10.10 m");
    EXPECT_EQ(model.pointerXText(), "250");
    EXPECT_EQ(model.pointerYText(), "490");
    EXPECT_EQ(markerLines(), 2u);
    model.pointerLeft();
    EXPECT_EQ(model.labels().text(L::theta_text), "---");
    EXPECT_EQ(markerLines(), 0u);
    EXPECT_EQ(model.canvasTag(), 0);
}

TEST_F(Opened, SegmentsAndHelpSlides) {
    model.chooseSegment(2);  // drag off: the page shows, nothing is recomputed
    EXPECT_EQ(model.page(), Page::DragTable);
    EXPECT_TRUE(model.listRows(MotionList::Drag).empty());
    EXPECT_TRUE(model.takeMessages().empty());
    model.chooseSegment(3);
    EXPECT_EQ(model.page(), Page::Help);
    for (int i = 0; i < 20; ++i) model.nextHelpSlide();
    EXPECT_EQ(model.helpSlides().index(), 16);
    EXPECT_FALSE(model.helpSlides().canGoForward());
    EXPECT_EQ(model.helpSlides().current()->resource, "rhelppage161");
    model.selectHelpSlide(1);
    model.previousHelpSlide();
    EXPECT_FALSE(model.helpSlides().canGoBack());
    EXPECT_EQ(model.helpSlides().current()->title, "Welcome");
}

TEST_F(Opened, DisclosureAndTrackingButton) {
    model.clickDisclosure();
    EXPECT_TRUE(model.dragOptionsShown());
    model.clickDisclosure();
    EXPECT_FALSE(model.dragOptionsShown());
    model.clickTrackButton();
    EXPECT_EQ(model.trackButtonCaption(), "Track Ideal");
    EXPECT_EQ(model.tracking(), 1);
}

// Whatever is typed, every step ends and the tables stay within their cap.
TEST_F(Opened, HostileInputsStayBounded) {
    struct Case {
        F field;
        const char* text;
    };
    const Case cases[] = {
        {F::Gravity, "0"},         {F::KConstant, "-5"},        {F::InitialVelocity, "1e300"},
        {F::VerticalDistance, "1e12"}, {F::KConstant, "1e-300"}, {F::Theta, "-89.9"},
        {F::InitialVelocity, "0"}, {F::Gravity, "-1e308"},      {F::Landing, "nan"},
        {F::Mass, "inf"},          {F::KConstant, "0.0"},        {F::InitialVelocity, "999999"},
    };
    model.setDrag(true);
    model.editTableField(TableField::IdealStep, "0");
    model.editTableField(TableField::DragStep, "1e-300");
    for (Page page : {Page::IdealTable, Page::DragTable, Page::Graph}) {
        model.chooseSegment(static_cast<int>(page));
        for (const Case& c : cases) {
            model.editLaunchField(c.field, c.text);
            model.pointerMoved(321, 40);
            model.generateIdealTable();
            model.generateDragTable();
            for (MotionList l : {MotionList::Ideal, MotionList::Drag})
                EXPECT_LE(model.listRows(l).size(), kMaxTableRows + 2) << c.text;
            EXPECT_LE(model.graphPicture()->items().size(), 10000u) << c.text;
        }
    }
    model.takeMessages();
}

TEST_F(Opened, ColonForm) {
    model.setDrag(true);
    model.composeColonForm();
    expectLabels({{L::initialvelocityd, "Vi: 10.00 m/s\r"},
                  {L::thetad, "A: 30.00 º\r"},
                  {L::timed, "T: 2.333 s\r"},
                  {L::dangle, "A: 30.00 º\r"},
                  {L::timedrag, "T: 2.353 s\r"},
                  {L::basictime, "T: 2.333 s\r"}});
    model.editLaunchField(F::Theta, "-10");
    model.composeColonForm();
    EXPECT_EQ(model.labels().text(L::vverticalcomponentd), "Vyi: -1.74 m/s\r");  // sign shown
    EXPECT_EQ(model.labels().text(L::heightmaximumdistanced).value().back(), '\r');
    model.takeMessages();
    model.choosePlanet(11);
    model.editLaunchField(F::Gravity, "-9.8");
    model.editLaunchField(F::Theta, "30");
    model.takeMessages();
    const auto before = model.labels().text(L::timed);
    model.composeColonForm();
    EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kColonImpossibleMessage}));
    EXPECT_EQ(model.labels().text(L::timed), before);
}

}  // namespace
}  // namespace orrimax::projectile
