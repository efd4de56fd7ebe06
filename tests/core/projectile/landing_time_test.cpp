#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/projectile/landing_time.h"
#include "core/projectile/march_clock.h"

namespace orrimax::projectile {
namespace {

struct Launch {
    const char* name;
    double v0, theta, g, yi, yL, k;
};

LandingTerms terms(const Launch& l) {
    return {std::fabs(l.v0), l.theta, std::fabs(l.g), l.yi, l.yL, l.k};
}

TEST(LandingTime, DefaultLaunchMarchesItsKnownStepCount) {
    const Launch def{"default", 10, 30, 9.8, 15, 0, 0.05};
    const LandingResult r = marchLandingTime(terms(def), 10);
    EXPECT_EQ(r.status, LandingStatus::Landed);
    EXPECT_EQ(r.steps, 235319u);
    EXPECT_NEAR(r.time, 2.35319, 1e-9);
    const Launch level{"level", 10, 30, 9.8, 0, 0, 0.05};
    EXPECT_EQ(marchLandingTime(terms(level), 10).steps, 101188u);
}

TEST(LandingTime, StepBandsIncludeTheirUpperEdge) {
    struct Case { double speed, step; };
    const Case cases[] = {{10, 0.00001}, {10.5, 0.0001}, {100, 0.0001}, {100.01, 0.001},
                          {1000, 0.001}, {10000, 0.01}, {10000.5, 0.1}, {1000000, 0.1},
                          {1000001, 0}, {0, 0}, {NAN, 0}, {1e-9, 0.00001}};
    for (const Case& c : cases) EXPECT_EQ(landingStep(c.speed), c.step) << c.speed;
}

// The search must stop at exactly the grid point the march stops at, in every band.
TEST(LandingTime, SearchEqualsMarchAcrossBands) {
    const Launch launches[] = {
        {"default", 10, 30, 9.8, 15, 0, 0.05},
        {"level ground", 10, 30, 9.8, 0, 0, 0.05},
        {"slow drop", 0.5, 0, 9.8, 3, 0, 0.2},
        {"downward", 8, -45, 9.8, 40, 0, 0.1},
        {"steep", 9.9, 89, 9.8, 0, 0, 0.01},
        {"landing above launch", 10, 30, 9.8, 0, 5, 0.05},
        {"landing above, reachable first step", 10, 30, 9.8, 0, 0.00001, 0.05},
        {"band 1e-4", 55, 40, 9.8, 10, 2, 0.03},
        {"band 1e-4 edge", 100, 60, 9.8, 0, 0, 0.08},
        {"band 1e-3", 350, 35, 9.8, 100, 0, 0.02},
        {"band 1e-2", 2500, 50, 9.8, 0, 0, 0.01},
        {"band 1e-1", 40000, 45, 9.8, 0, 0, 0.5},
        {"band 1e-1 top", 1000000, 10, 24.79, 1000, 0, 2},
        {"strong drag", 20, 70, 9.8, 5, 0, 3},
        {"negative k lands", 10, 30, 9.8, 15, 0, -0.05},
        {"moon", 12, 45, 1.62, 2, 0, 0.01},
        {"sun", 80, 20, 274, 30, 0, 0.4},
        {"small k", 10, 30, 9.8, 15, 0, 0.0001},
        {"tiny k", 10, 30, 9.8, 15, 0, 0.000001},
        {"negative landing", 30, 15, 9.8, 0, -40, 0.05},
        {"horizontal from height", 15, 0, 9.8, 20, 0, 0.1},
        {"from landing height level", 10, 0, 9.8, 0, 0, 0.05},
        {"downward from ground", 10, -30, 9.8, 0, 0, 0.05},
        // Extreme but typeable: g/k^2 at the edge of the double range, so the
        // height is rounding noise from the first step.
        {"gravity swamps a tiny drag", 50, 30, 1e290, 0, 0, 1e-9},
        // The exponential overflows just after the landing: the height goes
        // from positive to negative and then to not a number.
        {"landing just before overflow", 999, 1e-9, 701, 0, -1.25e306, -74.5},
    };
    for (const Launch& l : launches) {
        const LandingResult march = marchLandingTime(terms(l), std::fabs(l.v0));
        const LandingResult fast = findLandingTime(terms(l), std::fabs(l.v0));
        EXPECT_EQ(fast.status, march.status) << l.name;
        EXPECT_EQ(fast.steps, march.steps) << l.name;
        if (march.status == LandingStatus::Landed) {
            // Bit for bit: the same accumulated time.
            EXPECT_EQ(fast.time, march.time) << l.name;
        }
    }
}

// Many launches on a coarse lattice; speeds kept in the coarse bands so the
// reference march stays quick.
TEST(LandingTime, SearchEqualsMarchOnALattice) {
    int compared = 0;
    for (double v0 : {150.0, 420.0, 999.9, 1500.0, 7000.0, 20000.0})
        for (double theta : {-60.0, -5.0, 0.0, 12.5, 45.0, 80.0, 90.0})
            for (double yi : {0.0, 1.0, 250.0})
                for (double k : {0.002, 0.3, 4.0, -0.001}) {
                    const LandingTerms t{v0, theta, 9.8, yi, 0, k};
                    const LandingResult march = marchLandingTime(t, v0, 20'000'000);
                    const LandingResult fast = findLandingTime(t, v0, 20'000'000);
                    const std::string what = std::to_string(v0) + " " + std::to_string(theta) + " " +
                                             std::to_string(yi) + " " + std::to_string(k);
                    ASSERT_EQ(fast.status, march.status) << what;
                    ASSERT_EQ(fast.steps, march.steps) << what;
                    if (march.status == LandingStatus::Landed) { ASSERT_EQ(fast.time, march.time) << what; }
                    ++compared;
                }
    EXPECT_GT(compared, 0);
}

TEST(LandingTime, NoDragOrNoBandMeansNoSearch) {
    LandingTerms t{10, 30, 9.8, 15, 0, 0};
    EXPECT_EQ(findLandingTime(t, 10).status, LandingStatus::NoSearch);
    EXPECT_EQ(findLandingTime(t, 10).time, 0);
    t.k = 0.05;
    EXPECT_EQ(findLandingTime(t, 0).status, LandingStatus::NoSearch);
    EXPECT_EQ(findLandingTime(t, 2e6).status, LandingStatus::NoSearch);
}

TEST(LandingTime, FlightsThatNeverComeDownAreBounded) {
    struct Case { const char* name; Launch l; };
    const Case cases[] = {
        {"no gravity", {"", 10, 30, 0, 15, 0, 0.05}},
        {"no gravity level", {"", 10, 0, 0, 15, 0, 0.05}},
        {"negative k climbs until overflow", {"", 10, 30, 9.8, 15, 0, -5}},
        {"huge launch height, fine step", {"", 5, 0, 9.8, 1e9, 0, 0.05}},
    };
    for (const Case& c : cases) {
        const LandingResult fast = findLandingTime(terms(c.l), std::fabs(c.l.v0));
        EXPECT_EQ(fast.status, LandingStatus::NotReached) << c.name;
        EXPECT_TRUE(std::isnan(fast.time)) << c.name;
    }
    // With a small bound the reference march agrees.
    for (const Case& c : cases) {
        const LandingResult march = marchLandingTime(terms(c.l), std::fabs(c.l.v0), 200000);
        const LandingResult fast = findLandingTime(terms(c.l), std::fabs(c.l.v0), 200000);
        EXPECT_EQ(march.status, LandingStatus::NotReached) << c.name;
        EXPECT_EQ(fast.status, LandingStatus::NotReached) << c.name;
    }
}

TEST(MarchClock, JumpsEqualStepByStepSums) {
    for (double dt : {0.00001, 0.0001, 0.001, 0.01, 0.1, 0.3, 0.125, 1e-7}) {
        const MarchClock clock(dt);
        double x = 0;
        MarchPoint p;
        for (std::uint64_t n = 1; n <= 3'000'000; ++n) {
            x = x + dt;
            if (n % 99991 == 0 || n == 1 || n == 2 || n == 3'000'000) {
                p = clock.advanceTo(p, n);
                ASSERT_EQ(p.n, n);
                ASSERT_EQ(p.x, x) << dt << " " << n;
                const MarchPoint s = clock.seek({}, x, ~0ULL);
                ASSERT_EQ(s.n, n) << dt;
                ASSERT_EQ(s.x, x) << dt;
            }
        }
    }
}

}  // namespace
}  // namespace orrimax::projectile
