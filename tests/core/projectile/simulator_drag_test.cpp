// The simulator's drag page: weak drag, worked landings, random flights
// against the equations of motion integrated here, a drag constant that reads
// zero and a flight that never lands.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/numbers/number_text.h"
#include "core/projectile/simulator_model.h"
#include "tests/core/projectile/drag_reference.h"
#include "tests/core/projectile/simulator_fixture.h"

namespace orrimax::projectile {
namespace {

using testing::F;
using testing::L;
using testing::Opened;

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

}  // namespace
}  // namespace orrimax::projectile
