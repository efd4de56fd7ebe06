#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>

#include "core/projectile/drag_flight.h"
#include "core/projectile/landing_time.h"
#include "core/projectile/launch_inputs.h"
#include "tests/core/projectile/drag_reference.h"

namespace orrimax::projectile {
namespace {

using reference::Launch;
using reference::Landing;

LandingTerms terms(const Launch& l) { return {std::fabs(l.v0), l.theta, std::fabs(l.g), l.yi, l.yL, l.k}; }

double rangeAt(const Launch& l, double t) {
    const DragMotion m{std::fabs(l.v0), l.theta * std::numbers::pi / 180, std::fabs(l.g), l.k, l.yi};
    return m.x(t);
}

Landing referenceLanding(const Launch& l) { return reference::landing(l); }

// Seeded random flights that land, compared with the Runge-Kutta reference:
// the landing time and the range at it within a part in ten million. (The
// simulator model test holds the shown digits of faster, longer flights.)
TEST(LandingTime, MatchesTheEquationsOfMotionOverRandomFlights) {
    std::mt19937_64 rng(20240611);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    for (int i = 0; i < 160; ++i) {
        Launch l{"", 0, 0, 0, 0, 0, 0};
        l.v0 = std::pow(10.0, uniform(-1, 4));  // 0.1 m/s to 10 km/s
        l.theta = uniform(-89, 179);
        l.g = uniform(1, 30);
        l.yi = uniform(0, 300);
        l.k = std::pow(10.0, uniform(-3, 0.5));
        if (i % 8 == 7) l.k = -uniform(0.0005, 0.02) * std::min(1.0, l.g / (l.v0 * 0.02 + 1));  // weak negative drag
        const double vy0 = l.v0 * std::sin(l.theta * std::numbers::pi / 180);
        if (i % 4 == 3 && vy0 > 0 && l.k > 0) {
            // A landing height above the launch, below the peak: from
            // vy(t*) = 0, the peak is yi + (vy0 - g t*) / k.
            const double tStar = std::log(1 + l.k * vy0 / l.g) / l.k;
            const double peak = l.yi + (vy0 - l.g * tStar) / l.k;
            l.yL = l.yi + uniform(0.05, 0.95) * (peak - l.yi);
        } else {
            l.yL = uniform(-50, 0.9 * l.yi);
        }
        const std::string what = "v0 " + std::to_string(l.v0) + " theta " + std::to_string(l.theta) + " g " +
                                 std::to_string(l.g) + " yi " + std::to_string(l.yi) + " yL " + std::to_string(l.yL) +
                                 " k " + std::to_string(l.k);
        const Landing ref = referenceLanding(l);
        ASSERT_TRUE(ref.found) << what;
        const LandingResult r = findLandingTime(terms(l));
        ASSERT_EQ(r.status, LandingStatus::Landed) << what;
        EXPECT_NEAR(r.time, ref.t, 1e-7 * ref.t + 1e-9) << what;
        EXPECT_NEAR(rangeAt(l, r.time), ref.x, 1e-7 * std::fabs(ref.x) + 1e-6) << what;
    }
}

// The worked flights, against their values for exact degrees.
TEST(LandingTime, WorkedFlights) {
    struct Case {
        Launch l;
        double t, x;
    };
    const Case cases[] = {
        {{"default", 10, 30, 9.8, 15, 0, 0.05}, 2.353188, 19.225973},
        {{"150 m/s at 45", 150, 45, 9.8, 0, 0, 0.05}, 18.756501, 1290.869339},
        {{"15 km/s at 45", 15000, 45, 9.8, 0, 0, 0.05}, 1102.306298, 212132.034356},
        {{"steep downward", 2041, -27.9, 21.9, 28.8, 0, 0.05}, 0.030168, 54.374922},
        // Landing height above the launch height: where it comes back down.
        {{"landing above the launch", 10, 30, 9.8, 0, 1, 0.05}, 0.732016, 6.224829},
    };
    for (const Case& c : cases) {
        const LandingResult r = findLandingTime(terms(c.l));
        ASSERT_EQ(r.status, LandingStatus::Landed) << c.l.name;
        // To the last shown digit and well beyond: the values are given to
        // the micro-unit.
        EXPECT_NEAR(r.time, c.t, 1e-6) << c.l.name;
        EXPECT_NEAR(rangeAt(c.l, r.time), c.x, 1e-6) << c.l.name;
        const Landing ref = referenceLanding(c.l);
        EXPECT_NEAR(r.time, ref.t, 1e-7 * ref.t) << c.l.name;
    }
}

// The landing time is the last moment at or above the landing height: just
// before it the flight is above, at it at or below, and the peak comes first.
TEST(LandingTime, EndsOnTheCrossing) {
    const Launch launches[] = {
        {"drop", 0, 0, 9.8, 20, 0, 0.3},
        {"slow drop", 0.5, 0, 9.8, 3, 0, 0.2},
        {"downward", 8, -45, 9.8, 40, 0, 0.1},
        {"steep", 9.9, 89, 9.8, 0, 0, 0.01},
        {"backwards", 10, 150, 9.8, 5, 0, 0.05},
        {"from the landing height, upward", 10, 30, 9.8, 0, 0, 0.05},
        {"strong drag", 20, 70, 9.8, 5, 0, 3},
        {"tiny k", 10, 30, 9.8, 15, 0, 0.000001},
        {"beyond a million m/s", 2e6, 30, 9.8, 0, 0, 0.05},
        {"tall drop", 5, 0, 9.8, 1e9, 0, 0.05},
        {"negative k that lands", 10, 30, 9.8, 15, 0, -0.05},
    };
    for (const Launch& l : launches) {
        const LandingTerms t = terms(l);
        const LandingResult r = findLandingTime(t);
        ASSERT_EQ(r.status, LandingStatus::Landed) << l.name;
        const LandingHeight D(t);
        EXPECT_LE(D(r.time), 0) << l.name;
        EXPECT_GT(D(std::nextafter(r.time, 0.0)), 0) << l.name;
        EXPECT_GE(r.time, landingPeakTime(t)) << l.name;
    }
}

TEST(LandingTime, FlightsThatNeverLand) {
    struct Case {
        Launch l;
        LandingStatus status;
    };
    const Case cases[] = {
        {{"no drag", 10, 30, 9.8, 15, 0, 0}, LandingStatus::NoSearch},
        {{"no gravity", 10, 30, 0, 15, 0, 0.05}, LandingStatus::NotReached},
        {{"no gravity, level", 10, 0, 0, 15, 0, 0.05}, LandingStatus::NotReached},
        {{"negative k climbs", 10, 30, 9.8, 15, 0, -5}, LandingStatus::NotReached},
        {{"landing height out of reach", 10, 30, 9.8, 0, 5, 0.05}, LandingStatus::NotReached},
        {{"drop onto a higher landing", 0, 0, 9.8, 0, 5, 0.05}, LandingStatus::NotReached},
        {{"gravity swamps a tiny drag", 50, 30, 1e300, 0, 0, 1e-9}, LandingStatus::NotReached},
    };
    for (const Case& c : cases) {
        const LandingResult r = findLandingTime(terms(c.l));
        EXPECT_EQ(r.status, c.status) << c.l.name;
        if (c.status == LandingStatus::NoSearch) EXPECT_EQ(r.time, 0) << c.l.name;
        else EXPECT_TRUE(std::isnan(r.time)) << c.l.name;
    }
}

// Launched level or downward from the landing height, it lands at once.
TEST(LandingTime, LaunchIntoTheGroundLandsAtOnce) {
    for (double theta : {0.0, -30.0}) {
        const LandingResult r = findLandingTime({10, theta, 9.8, 0, 0, 0.05});
        EXPECT_EQ(r.status, LandingStatus::Landed) << theta;
        EXPECT_EQ(r.time, 0) << theta;
    }
}

}  // namespace
}  // namespace orrimax::projectile
