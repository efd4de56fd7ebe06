#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers/number_text.h"
#include "core/projectile/flight_picture.h"
#include "core/projectile/grid_scale.h"
#include "core/projectile/simulator_model.h"
#include "tests/core/projectile/drag_reference.h"

namespace orrimax::projectile {
namespace {

using L = PanelLabel;
using F = LaunchField;

struct Opened : ::testing::Test {
    Opened() { model.open(); }
    std::string at(L l) const { return model.labels().text(l).value_or("(layout)"); }
    void expectLabels(const std::vector<std::pair<L, std::string>>& expected) const {
        for (const auto& [label, text] : expected) EXPECT_EQ(at(label), text) << labelName(label);
    }
    // Each value typed into its field and entered, in the order given.
    void typeAndEnter(const std::vector<std::pair<F, const char*>>& values) {
        for (const auto& [field, text] : values) {
            model.editLaunchField(field, text);
            model.enterLaunchField();
        }
    }
    std::size_t markerLines() const {
        std::size_t n = 0;
        for (const draw::Item& d : model.graphPicture()->items())
            n += d.op == draw::Op::Line && d.color == kTrackingMarker;
        return n;
    }
    SimulatorModel model;
};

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

// A drag constant of 10^-7 1/s, typed before the field takes its mask: the
// drag page and the comparison tell the flight from the ideal one by no more
// than it differs (they showed 3.421 s, 33.51 m/s, 220.72 J and a drag flight
// 0.002 s shorter than the ideal one).
TEST_F(Opened, WeakDragKeepsItsDigits) {
    model.clickDisclosure();
    model.setDrag(true);
    typeAndEnter({{F::KConstant, "0.0000001"}, {F::InitialVelocity, "0.01844"}, {F::Theta, "90"},
                  {F::VerticalDistance, "57.36"}, {F::Mass, "0.3932"}});
    EXPECT_TRUE(model.takeMessages().empty());
    expectLabels({{L::timedrag, "T = 3.423 s\r"},
                  {L::dragfinalvelocity, "Vf = 33.53 m/s\r"},
                  {L::dragfke, "Fke = 221.03 J\r"},
                  {L::dragheightmax, "Hm = 57.36 m"},
                  {L::minustime, "0.000 s\r"},
                  {L::vfdifference, "0.0 m/s"}});
}

// Worked drag flights: the landing time and range to their last shown digit
// (reference landings from an accurate integration: 18.7565 s and
// 1290.869 m, 1102.306 s and 212132.034 m, 0.0302 s and 54.37 m).
TEST_F(Opened, DragLandingToTheShownDigit) {
    struct Case {
        const char *v0, *theta, *yi, *g;
        const char *T, *X;
    };
    const Case cases[] = {
        {"150", "45", "0", "9.8", "T = 18.757 s\r", "X = 1290.87 m\r"},
        {"15000", "45", "0", "9.8", "T = 1102.306 s\r", "X = 212132.03 m\r"},
        {"2041", "-27.9", "28.8", "21.9", "T = 0.030 s\r", "X = 54.37 m\r"},
    };
    model.setDrag(true);
    for (const Case& c : cases) {
        model.editLaunchField(F::Gravity, c.g);
        model.editLaunchField(F::VerticalDistance, c.yi);
        model.editLaunchField(F::Theta, c.theta);
        model.editLaunchField(F::InitialVelocity, c.v0);
        model.enterLaunchField();
        EXPECT_EQ(model.labels().text(L::timedrag), c.T) << c.v0;
        EXPECT_EQ(model.labels().text(L::draggingdistance), c.X) << c.v0;
    }
    EXPECT_TRUE(model.takeMessages().empty());
}

// A number as typed: with `digits` decimals, or to `digits` significant digits.
std::string typed(double v, int digits, bool significant = false) {
    char b[64];
    std::snprintf(b, sizeof b, significant ? "%.*g" : "%.*f", digits, v);
    return std::string(b);
}

// The texts a value known to within `error` may show under `mask`: those of
// the two ends, which differ only where a rounding boundary lies between.
bool shows(const std::string& text, const std::string& prefix, double value, double error, const char* mask,
           const std::string& suffix) {
    return text == prefix + formatMask(value - error, mask) + suffix ||
           text == prefix + formatMask(value + error, mask) + suffix;
}

// Types one launch, the landing height first far down so that no launch on
// the way is impossible, and enters it.
void typeLaunch(SimulatorModel& model, const std::vector<std::pair<F, std::string>>& fields) {
    model.editLaunchField(F::Landing, "-1000000");
    for (const auto& [field, text] : fields) model.editLaunchField(field, text);
    model.enterLaunchField();
}

// Seeded random flights under drag, from 10 m/s to 15 km/s with ranges up to
// thousands of kilometres: the drag page's T, X and Vf and the drag table's
// landing row show, to their last digit, the landing of the equations of
// motion integrated here from the typed launch. A negative speed launches
// the other way, as the ideal page takes it; its landing had been searched
// for the speed's magnitude, so T and X belonged to two different flights.
TEST_F(Opened, DragFiguresMatchTheEquationsOfMotionOverRandomFlights) {
    std::mt19937_64 rng(4545);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    model.setDrag(true);
    for (int i = 0; i < 200; ++i) {
        // Every fourth speed is negative: the launch the other way.
        const std::string v0 = typed((i % 4 == 3 ? -1 : 1) * std::pow(10.0, uniform(1, std::log10(15000.0))), 2);
        const std::string theta = typed(uniform(-89, 179), 2);
        const std::string g = typed(uniform(1, 30), 2);
        const std::string k = typed(std::pow(10.0, uniform(-3, 0)), 4);
        const double yiTenths = std::floor(uniform(10, 3000));
        const std::string yi = typed(yiTenths / 10, 1);
        const std::string yL = typed(std::floor(uniform(-500, yiTenths)) / 10, 1);
        typeLaunch(model, {{F::Gravity, g}, {F::KConstant, k}, {F::Theta, theta}, {F::InitialVelocity, v0},
                           {F::VerticalDistance, yi}, {F::Landing, yL}});
        const std::string what = "v0 " + v0 + " theta " + theta + " g " + g + " k " + k + " yi " + yi + " yL " + yL;
        ASSERT_TRUE(model.takeMessages().empty()) << what;

        const reference::Launch l{"", std::stod(v0), std::stod(theta), std::stod(g), std::stod(yi), std::stod(yL),
                                  std::stod(k)};
        const reference::Landing fine = reference::landing(l, 80000), coarse = reference::landing(l, 40000);
        ASSERT_TRUE(fine.found && coarse.found) << what;
        // The halved step's change bounds the finer run's error many times
        // over; the floor covers the rounding of its 80,000 steps, 80,000 half units
        // in the last place at most.
        const double errorT = std::fabs(fine.t - coarse.t) + 1e-12 * fine.t + 1e-12;
        const double errorX = std::fabs(fine.x - coarse.x) + 1e-11 * std::fabs(fine.x) + 1e-9;
        const double vf = std::hypot(fine.vx, fine.vy);
        const double errorV = std::fabs(vf - std::hypot(coarse.vx, coarse.vy)) + 1e-11 * vf + 1e-9;
        ASSERT_LT(errorT, 1e-5) << what;
        ASSERT_LT(errorX, 2.5e-4) << what;
        ASSERT_LT(errorV, 2.5e-4) << what;
        const std::string T = at(L::timedrag), X = at(L::draggingdistance), V = at(L::dragfinalvelocity);
        EXPECT_TRUE(shows(T, "T = ", fine.t, errorT, "0.000", " s\r")) << what << ": " << T << " for " << fine.t;
        EXPECT_TRUE(shows(X, "X = ", fine.x, errorX, "0.00", " m\r")) << what << ": " << X << " for " << fine.x;
        EXPECT_TRUE(shows(V, "Vf = ", vf, errorV, "0.00", " m/s\r")) << what << ": " << V << " for " << vf;

        // The drag table ends on the same landing.
        model.editTableField(TableField::DragStep, typed(fine.t / uniform(2, 50), 4, true));
        model.generateDragTable();
        ASSERT_TRUE(model.takeMessages().empty()) << what;
        const auto& rows = model.listRows(MotionList::Drag);
        ASSERT_GE(rows.size(), 2u) << what;
        const TableCells& last = rows.back().cells;
        EXPECT_TRUE(shows(last[0], "", fine.t, errorT, "-0.0##", "")) << what << ": " << last[0];
        EXPECT_TRUE(shows(last[4], "", fine.x, errorX, "-0.0##", "")) << what << ": " << last[4];
    }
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

// A typed value that leaves no flight is told of when it is entered, not on
// the keystroke (a message box would take the next key), and the landing
// height then goes back to 0; the typed text stays whole until then.
TEST_F(Opened, ImpossibleLaunchIsReportedWhenEnteredAndResetsTheLanding) {
    model.editLaunchField(F::Landing, "1");
    model.editLaunchField(F::Landing, "10");
    model.editLaunchField(F::Landing, "100");
    EXPECT_TRUE(model.takeMessages().empty());
    EXPECT_EQ(model.fieldText(F::Landing), "100");
    model.enterLaunchField();
    EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kImpossibleMessage}));
    EXPECT_EQ(model.fieldText(F::Landing), "0");
    EXPECT_EQ(model.labels().text(L::timed), "T = 2.333 s\r");  // recomputed with landing 0
    model.enterLaunchField();  // entered again: nothing more to tell
    EXPECT_TRUE(model.takeMessages().empty());

    // Typed through an impossible value to a possible one: nothing to tell.
    model.editLaunchField(F::Landing, "10");
    model.editLaunchField(F::Landing, "100");
    model.editLaunchField(F::Landing, "10");
    model.enterLaunchField();
    EXPECT_TRUE(model.takeMessages().empty());
    EXPECT_EQ(model.fieldText(F::Landing), "10");
    model.editLaunchField(F::Landing, "0");

    // Impossible even at landing height 0: one message, no endless resets.
    model.editLaunchField(F::Theta, "0");
    model.enterLaunchField();
    model.editLaunchField(F::VerticalDistance, "-5");
    model.enterLaunchField();
    EXPECT_EQ(model.takeMessages().size(), 1u);
    EXPECT_EQ(model.fieldText(F::Landing), "0");
    const auto revision = model.graphRevision();

    // Pointer moves, leaving the graph: silent, and the old picture stays.
    model.pointerMoved(100, 100);
    model.pointerLeft();
    EXPECT_TRUE(model.takeMessages().empty());
    EXPECT_EQ(model.graphRevision(), revision);

    // A slider takes no typed keys: it is told at once, and a step that runs
    // two recalculations reports once.
    model.moveSlider(1, 5);
    EXPECT_EQ(model.takeMessages().size(), 1u);
}

// With neither curve shown, typing a launch value asks for a curve once the
// value is entered, not on each keystroke (a message box would take the next
// key); a curve ticked before then leaves nothing to tell. A slider, which
// takes no typed keys, is told at once.
TEST_F(Opened, NoCurveIsToldWhenTheTypedValueIsEntered) {
    model.setIdeal(false);
    model.setDrag(false);
    model.takeMessages();
    struct Case {
        LaunchField field;
        const char* keys;
    };
    for (const Case& c : {Case{F::InitialVelocity, "-1e308"}, Case{F::Theta, "45"}, Case{F::Gravity, "9.81"},
                          Case{F::Landing, "2"}, Case{F::VerticalDistance, "1.5"}}) {
        std::string typed;
        for (const char* k = c.keys; *k; ++k) {
            typed += *k;
            model.editLaunchField(c.field, typed);
            EXPECT_TRUE(model.takeMessages().empty()) << typed;
        }
        EXPECT_EQ(model.fieldText(c.field), c.keys);
        model.enterLaunchField();
        const auto told = model.takeMessages();
        ASSERT_FALSE(told.empty()) << c.keys;
        EXPECT_EQ(told.front(), kNoCurveMessage) << c.keys;
        EXPECT_EQ(std::count(told.begin(), told.end(), std::string(kNoCurveMessage)), 1) << c.keys;
        model.enterLaunchField();  // entered again: nothing more to tell
        EXPECT_TRUE(model.takeMessages().empty()) << c.keys;
    }
    model.editLaunchField(F::InitialVelocity, "25");
    model.editLaunchField(F::InitialVelocity, "2");
    model.setIdeal(true);
    model.takeMessages();
    model.enterLaunchField();
    EXPECT_TRUE(model.takeMessages().empty());
    model.setIdeal(false);
    model.takeMessages();
    model.moveSlider(1, 5);
    EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kNoCurveMessage}));
}

// On the Drag Table page with drag off, the first key typed into a launch
// field refills the drag table, which switches drag on: the word about it
// comes once the value is entered, not on that key (a message box would take
// the next one: typing 25 left 2). Drag is on, and the table filled, at once;
// a slider, which takes no typed keys, is told at once.
TEST_F(Opened, DragSwitchedOnByTypingIsToldWhenTheValueIsEntered) {
    struct Case {
        LaunchField field;
        const char* keys;
    };
    for (const Case& c : {Case{F::InitialVelocity, "25"}, Case{F::Theta, "45"}, Case{F::VerticalDistance, "1.5"},
                          Case{F::Gravity, "9.81"}, Case{F::Landing, "2"}, Case{F::Mass, "12"},
                          Case{F::KConstant, ".1"}}) {
        model.choosePlanet(2);  // Earth: the gravity field's first key turns the menu to "Custom"
        model.setDrag(false);
        model.chooseSegment(2);
        model.takeMessages();
        const auto revision = model.listRevision(MotionList::Drag);
        std::string typed;
        for (const char* k = c.keys; *k; ++k) {
            typed += *k;
            if (c.field == F::Gravity) {
                model.keyInGravity();  // the window's step before each key reaches the gravity field
                EXPECT_TRUE(model.takeMessages().empty()) << typed;
            }
            model.editLaunchField(c.field, typed);
            EXPECT_TRUE(model.takeMessages().empty()) << typed;
        }
        EXPECT_EQ(model.fieldText(c.field), c.keys);
        EXPECT_TRUE(model.dragOn()) << c.keys;
        EXPECT_GT(model.listRevision(MotionList::Drag), revision) << c.keys;
        EXPECT_FALSE(model.listRows(MotionList::Drag).empty()) << c.keys;
        model.enterLaunchField();
        EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kDragEnabledMessage})) << c.keys;
        model.enterLaunchField();  // entered again: nothing more to tell
        EXPECT_TRUE(model.takeMessages().empty()) << c.keys;
    }
    model.setDrag(false);
    model.chooseSegment(2);
    model.takeMessages();
    model.moveSlider(1, 5);
    EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kDragEnabledMessage}));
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

// "0", "0.0" and an empty field all mean no drag.
TEST_F(Opened, DragConstantThatReadsZeroMeansNoDrag) {
    model.setDrag(true);
    std::vector<std::string> seen;
    for (const char* k : {"0", "0.0", ""}) {
        model.editLaunchField(F::KConstant, ".05");
        model.editLaunchField(F::KConstant, k);
        model.pressGravity();
        EXPECT_EQ(model.dragLandingStatus(), LandingStatus::NoSearch) << k;
        EXPECT_EQ(model.dragLandingTime(), 0) << k;
        seen.push_back(*model.labels().text(L::timedrag) + *model.labels().text(L::draggingdistance) +
                       *model.labels().text(L::dragtime) + *model.labels().text(L::minustime));
        model.generateDragTable();
        EXPECT_EQ(model.listRows(MotionList::Drag).size(), 1u) << k;
    }
    EXPECT_EQ(seen[0], "T = N/A\rX = N/A\rT: N/A\r");
    EXPECT_EQ(seen[1], seen[0]);
    EXPECT_EQ(seen[2], seen[0]);
    EXPECT_TRUE(model.kconstantMasked());
}

TEST_F(Opened, FlightThatNeverLandsShowsDragFiguresUnavailable) {
    model.setDrag(true);
    model.choosePlanet(0);
    model.editLaunchField(F::Gravity, "0");
    EXPECT_EQ(model.dragLandingStatus(), LandingStatus::NotReached);
    expectLabels({{L::timedrag, "T = N/A\r"},
                  {L::dragheightmax, "Hm = N/A"},
                  {L::dragvxvelocity, "Vxi = 8.66 m/s\r"},
                  {L::dragtime, "T: N/A\r"},
                  {L::minustime, ""}});
    model.generateDragTable();
    EXPECT_EQ(model.listRows(MotionList::Drag).size(), 1u);
    EXPECT_TRUE(model.takeMessages().empty());
}

TEST_F(Opened, MotionTablesAndRows) {
    model.chooseSegment(1);
    const auto& ideal = model.listRows(MotionList::Ideal);
    ASSERT_EQ(ideal.size(), 49u);  // 46 steps and the landing between two empty rows
    EXPECT_EQ(ideal[1].cells[0], "0.05");
    EXPECT_EQ(ideal[47].cells[0], "2.333");  // the landing, at the landing height
    EXPECT_EQ(ideal[47].cells[5], "0.0");
    model.editTableField(TableField::IdealTime, "1");
    ASSERT_EQ(model.listRows(MotionList::IdealAtTime).size(), 1u);
    EXPECT_EQ(model.listRows(MotionList::IdealAtTime)[0].cells[1], "-28.998");

    // The drag table switches drag on, with a word to the user.
    model.generateDragTable();
    EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kDragEnabledMessage}));
    EXPECT_TRUE(model.dragOn());
    EXPECT_EQ(model.listRows(MotionList::Drag).size(), 49u);
    EXPECT_EQ(model.listRows(MotionList::Drag)[48].cells[0], "2.353");

    // A step that would need more than 1000 rows: the rows stop at 1000, the
    // user is told and the table's last row says where it stops; the step
    // stays as typed.
    model.editTableField(TableField::DragStep, "0.0001");
    model.generateDragTable();
    EXPECT_EQ(model.takeMessages(), (std::vector<std::string>{kMaxRowsMessage}));
    EXPECT_EQ(model.listRows(MotionList::Drag).size(), kMaxTableRows + 2);
    EXPECT_TRUE(isNoteRow(model.listRows(MotionList::Drag).back().cells));
    EXPECT_EQ(model.tableFieldText(TableField::DragStep), "0.0001");

    model.clearDragTable();
    EXPECT_TRUE(model.listRows(MotionList::Drag).empty());
    EXPECT_EQ(model.listRows(MotionList::Ideal).size(), 49u);
}

// A table page shows the launch in the fields: its table and its row at the
// typed time follow a change made while another page was on show, and a
// gravity typed on the page itself. The figures are the closed forms at
// t = 1 s and the landing time (ideal: 10 or 20 m/s at 30º from 15 m; under
// drag k = 0.05 1/s: x = (v0/k)(1 - e^-kt) cos, y = (v0/k)(1 - e^-kt) sin
// + (g/k^2)((1 - kt) - e^-kt) + 15).
TEST(TablePages, TableAndRowFollowTheLaunchShown) {
    enum class Change { SpeedOnGraphPage, GravityTypedOnPage };
    struct Case {
        const char* name;
        bool drag;
        Change change;
        const char* x;        // the row at 1 s
        const char* y;
        const char* landing;  // the table's last data row
    };
    const Case cases[] = {
        {"ideal, speed typed on the graph page", false, Change::SpeedOnGraphPage, "17.321", "20.1", "3.046"},
        {"ideal, gravity typed on the page", false, Change::GravityTypedOnPage, "8.66", "18.5", "5.241"},
        {"drag, speed typed on the graph page", true, Change::SpeedOnGraphPage, "16.895", "19.935", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimulatorModel model;
        model.open();
        if (c.drag) model.setDrag(true);
        const int page = c.drag ? 2 : 1;
        const MotionList table = c.drag ? MotionList::Drag : MotionList::Ideal;
        const MotionList row = c.drag ? MotionList::DragAtTime : MotionList::IdealAtTime;
        model.chooseSegment(page);
        EXPECT_TRUE(model.listRows(row).empty());  // no row before a time is asked for
        model.editTableField(c.drag ? TableField::DragTime : TableField::IdealTime, "1");
        if (c.change == Change::SpeedOnGraphPage) {
            model.chooseSegment(0);
            model.editLaunchField(F::InitialVelocity, "20");
            model.enterLaunchField();
            model.chooseSegment(page);
        } else {
            model.keyInGravity();
            model.editLaunchField(F::Gravity, "3");
            model.enterLaunchField();
        }
        ASSERT_EQ(model.listRows(row).size(), 1u);
        EXPECT_EQ(model.listRows(row)[0].cells[0], "1.0");
        EXPECT_EQ(model.listRows(row)[0].cells[4], c.x);
        EXPECT_EQ(model.listRows(row)[0].cells[5], c.y);
        const auto& rows = model.listRows(table);
        ASSERT_GE(rows.size(), 3u);
        if (c.landing) {
            EXPECT_EQ(rows[rows.size() - 2].cells[0], c.landing);
        }
        // The table's row at 1 s is the row at the typed time.
        bool found = false;
        for (const ShownRow& r : rows) found = found || (r.cells[0] == "1.0" && r.cells == model.listRows(row)[0].cells);
        EXPECT_TRUE(found);
        EXPECT_TRUE(model.takeMessages().empty());
    }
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
