#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <random>
#include <string>

#include "core/projectile/drag_flight.h"
#include "core/projectile/landing_time.h"
#include "core/projectile/launch_inputs.h"

namespace orrimax::projectile {
namespace {

struct Launch {
    const char* name;
    double v0, theta, g, yi, yL, k;
};

LandingTerms terms(const Launch& l) { return {std::fabs(l.v0), l.theta, std::fabs(l.g), l.yi, l.yL, l.k}; }

double rangeAt(const Launch& l, double t) {
    const DragMotion m{std::fabs(l.v0), kDegFlight * l.theta, std::fabs(l.g), l.k, l.yi};
    return m.x(t);
}

// The reference: the equations of motion x'' = -k x', y'' = -g - k y'
// integrated by the classical Runge-Kutta method, and the landing taken where
// the height comes down through the landing height, bisected inside the step.
struct State {
    double x, y, vx, vy;
};

State rk4(const State& s, double h, double g, double k) {
    auto f = [&](const State& a) { return State{a.vx, a.vy, -k * a.vx, -g - k * a.vy}; };
    auto add = [](const State& a, const State& d, double c) {
        return State{a.x + c * d.x, a.y + c * d.y, a.vx + c * d.vx, a.vy + c * d.vy};
    };
    const State k1 = f(s), k2 = f(add(s, k1, h / 2)), k3 = f(add(s, k2, h / 2)), k4 = f(add(s, k3, h));
    return {s.x + h / 6 * (k1.x + 2 * k2.x + 2 * k3.x + k4.x), s.y + h / 6 * (k1.y + 2 * k2.y + 2 * k3.y + k4.y),
            s.vx + h / 6 * (k1.vx + 2 * k2.vx + 2 * k3.vx + k4.vx),
            s.vy + h / 6 * (k1.vy + 2 * k2.vy + 2 * k3.vy + k4.vy)};
}

struct Landing {
    bool found = false;
    double t = 0, x = 0;
};

// Integrates `steps` steps up to `horizon` and finds the first step in which
// the height goes from above the landing height to at or below it.
Landing integrate(const Launch& l, double horizon, int steps) {
    const double g = std::fabs(l.g), v0 = std::fabs(l.v0);
    // Linear drag keeps the two directions apart, so each launch component
    // can take the degree factor of the figure it decides: the landing
    // search's for the height, the range's for the distance.
    State s{0, l.yi, v0 * std::cos(kDegFlight * l.theta), v0 * std::sin(kDegLanding * l.theta)};
    const double h = horizon / steps;
    for (int i = 0; i < steps; ++i) {
        const State next = rk4(s, h, g, l.k);
        if (s.y > l.yL && next.y <= l.yL) {
            double lo = 0, hi = h;
            for (int j = 0; j < 80; ++j) {
                const double mid = (lo + hi) / 2;
                (rk4(s, mid, g, l.k).y > l.yL ? lo : hi) = mid;
            }
            return {true, i * h + hi, rk4(s, hi, g, l.k).x};
        }
        s = next;
    }
    return {};
}

Landing referenceLanding(const Launch& l) {
    // A coarse run finds the horizon, a fine run over it the landing.
    double horizon = 1;
    Landing coarse;
    for (int i = 0; i < 80 && !coarse.found; ++i, horizon *= 2) coarse = integrate(l, horizon, 400);
    if (!coarse.found) return {};
    for (double h = coarse.t * 1.25 + 1e-9;; h *= 2) {
        const Landing fine = integrate(l, h, 40000);
        if (fine.found) return fine;
    }
}

// Seeded random flights that land, compared with the Runge-Kutta reference:
// the landing time and the range at it within a part in ten million, far
// inside the millisecond and the centimetre the panels show.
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
        // To the last shown digit and well beyond; the simulator's degree
        // factors move the figures by parts in 10^8 from exact degrees.
        EXPECT_NEAR(r.time, c.t, 1e-8 * c.t + 1e-6) << c.l.name;
        EXPECT_NEAR(rangeAt(c.l, r.time), c.x, 1e-7 * c.x + 1e-5) << c.l.name;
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
