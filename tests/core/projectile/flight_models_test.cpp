#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "core/projectile/drag_flight.h"
#include "core/projectile/ideal_flight.h"
#include "core/projectile/landing_time.h"
#include "core/projectile/launch_inputs.h"

namespace orrimax::projectile {
namespace {

constexpr double kRad = std::numbers::pi / 180;  // radians per degree

TEST(IdealFlight, DefaultLaunch) {
    const IdealFlight f = computeIdealFlight(10, 30, 15, 9.8, 0, 1);
    ASSERT_TRUE(f.valid());
    EXPECT_NEAR(f.T, 2.333, 0.0005);
    EXPECT_NEAR(f.X, 20.202, 0.0005);
    EXPECT_NEAR(f.Hm, 16.276, 0.0005);
    EXPECT_NEAR(f.Hmt, 0.510, 0.0005);
    EXPECT_NEAR(f.Vf, 19.849, 0.0005);
    // Energy: m v0^2 / 2 + m g (yi - yL).
    EXPECT_NEAR(f.Fke, 0.5 * 100 + 9.8 * 15, 0.01);
}

TEST(IdealFlight, Validity) {
    struct Case {
        const char* name;
        double v0, theta, yi, g, yL;
        bool valid;
    };
    const Case cases[] = {
        {"level launch from the landing height", 10, 0, 0, 9.8, 0, false},
        {"downward launch from the landing height", 10, -20, 5, 9.8, 5, false},
        {"landing height out of reach", 10, 30, 0, 9.8, 100, false},
        {"landing height below the launch", 10, -80, 0, 9.8, -3, true},
        {"no gravity, upward", 10, 30, 0, 0, 0, true},
        {"no gravity, level", 10, 0, 5, 0, 0, false},
        {"drop from rest", 0, 30, 20, 9.8, 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(computeIdealFlight(c.v0, c.theta, c.yi, c.g, c.yL, 1).valid(), c.valid) << c.name;
}

TEST(IdealFlight, LevelGroundAndVerticalLaunch) {
    const IdealFlight level = computeIdealFlight(10, 30, 0, 9.8, 0, 1);
    EXPECT_DOUBLE_EQ(level.T, 2 * level.vy0 / 9.8);
    // pi/2 in double lies just below a right angle: a vertical launch keeps a tiny range.
    const IdealFlight up = computeIdealFlight(10, 90, 0, 9.8, 0, 1);
    EXPECT_GT(up.X, 0);
    EXPECT_LT(up.X, 1e-6);
    EXPECT_GT(up.Hm, up.X);
    // A launch speed of 0 makes the apex 0/0.
    EXPECT_TRUE(std::isnan(computeIdealFlight(0, 30, 20, 9.8, 0, 1).Hm));
}

struct DragCase {
    const char* name;
    double theta;
    double Hmt, Hm;  // expected, to 3 decimals
};

TEST(DragFlight, DefaultLaunchFigures) {
    const LandingResult landing = findLandingTime({10, 30, 9.8, 15, 0, 0.05});
    ASSERT_EQ(landing.status, LandingStatus::Landed);
    const DragMotion m{10, kRad * 30, 9.8, 0.05, 15};
    const DragFigures f = computeDragFigures(m, landing.time, 1);
    EXPECT_NEAR(landing.time, 2.353, 0.0005);
    EXPECT_NEAR(f.X, 19.226, 0.0005);
    EXPECT_NEAR(f.vy, -17.311, 0.0005);
    EXPECT_NEAR(f.Vf, 18.946, 0.0005);
    EXPECT_NEAR(f.Hmt, 0.504, 0.0005);
    EXPECT_NEAR(f.Hm, 16.254, 0.0005);
    EXPECT_NEAR(f.Fke, 179.477, 0.0005);
    EXPECT_DOUBLE_EQ(f.Fke, 0.5 * 1 * f.Vf * f.Vf);
    // The landing lies a fraction of a millimetre below the landing height.
    EXPECT_LT(m.y(landing.time), 0);
    EXPECT_GT(m.y(landing.time), -0.001);
}

TEST(DragFlight, ApexOfDownwardLaunch) {
    const DragCase cases[] = {{"up 30", 30, 0.504, 16.254}, {"down 30", -30, 0.517, 11.151}};
    for (const DragCase& c : cases) {
        const DragMotion m{10, kRad * c.theta, 9.8, 0.05, 15};
        const DragFigures f = computeDragFigures(m, 1, 1);
        EXPECT_NEAR(f.Hmt, c.Hmt, 0.0005) << c.name;
        EXPECT_NEAR(f.Hm, c.Hm, 0.0005) << c.name;
    }
}

TEST(DragFlight, SmallDragApproachesIdeal) {
    const IdealFlight ideal = computeIdealFlight(10, 30, 15, 9.8, 0, 1);
    const LandingResult landing = findLandingTime({10, 30, 9.8, 15, 0, 0.0001});
    const DragFigures f = computeDragFigures({10, kRad * 30, 9.8, 0.0001, 15}, landing.time, 1);
    EXPECT_NEAR(landing.time, ideal.T, 0.001);
    EXPECT_NEAR(f.X, ideal.X, 0.01);
    EXPECT_NEAR(f.Hm, ideal.Hm, 0.01);
}

}  // namespace
}  // namespace orrimax::projectile
