#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <numbers>
#include <random>
#include <string>

#include "core/numbers/number_text.h"

#include "core/projectile/drag_flight.h"
#include "core/projectile/ideal_flight.h"
#include "core/projectile/landing_time.h"
#include "core/projectile/launch_inputs.h"
#include "tests/core/projectile/drag_reference.h"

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
        {"landing height at the apex: 20 m/s at 30º, g 10, 5 m", 20, 30, 0, 10, 5, true},
        {"landing height at the apex: 10 m/s at 45º, g 10, 2.5 m", 10, 45, 0, 10, 2.5, true},
        {"landing height a micrometre above the apex", 20, 30, 0, 10, 5.000001, false},
        {"straight down from a millimetre at 1e7 m/s", 1e7, -90, 0.001, 1.62, 0, true},
        {"no gravity, downward", 10, -30, 5, 0, 0, false},
    };
    for (const Case& c : cases) EXPECT_EQ(computeIdealFlight(c.v0, c.theta, c.yi, c.g, c.yL, 1).valid(), c.valid) << c.name;
}

// The highest point of a launch whose v0^2 passes the double range while
// the height itself does not: v0 v0 / g overflowed, and from 2e154 m/s at 30º
// the Ideal tab read 'Hm = INF m' for a height of 5.1e306 m. Worked in
// 50-digit arithmetic (mpmath) as vy0^2 / (2 g) + yi.
TEST(IdealFlight, HighestPointOfFarLaunches) {
    struct Row {
        double v0, theta, yi, g;
        double Hm;
    };
    const Row rows[] = {
        {2e154, 30, 15, 9.8, 5.1020408163265296e+306},
        {1e155, 10, 0, 9.8, 1.538453551379888e+307},
        {3e154, 89, -1e300, 9.8, 4.5904380232581279e+307},
        {5e154, 45, 1e306, 30, 2.1833333333333332e+307},
    };
    for (const Row& r : rows) {
        const IdealFlight f = computeIdealFlight(r.v0, r.theta, r.yi, r.g, 0, 1);
        EXPECT_NEAR(f.Hm, r.Hm, 1e-13 * r.Hm) << r.v0 << " m/s at " << r.theta << "º";
    }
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

// The decimal text of n / d, where d has no prime factors but 2 and 5.
std::string exactDecimal(unsigned __int128 n, unsigned __int128 d, bool negative) {
    int places = 0;
    while ((n % d) != 0) {
        n *= 10;
        ++places;
    }
    unsigned __int128 q = n / d;
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(q % 10)));
        q /= 10;
    } while (q != 0);
    while (int(digits.size()) <= places) digits.insert(digits.begin(), '0');
    if (places > 0) digits.insert(digits.end() - places, '.');
    return (negative ? "-" : "") + digits;
}

// Landing heights typed at the apex itself, yi + (v0 sin θ)^2 / (2 g), are
// reached: built in exact integer arithmetic from typed decimals whose apex
// height is a terminating decimal, they pass the validity test and land at
// the apex time v0 sin θ / g. A height a part in 10^9 higher is out of reach.
TEST(IdealFlight, LandingHeightAtTheApexOverRandomTypedLaunches) {
    struct Angle {
        int degrees;
        unsigned sin2Num, sin2Den;  // sin^2 as a fraction
        double sin;
    };
    const Angle angles[] = {{30, 1, 4, 0.5}, {45, 1, 2, std::sqrt(0.5)}, {60, 3, 4, std::sqrt(0.75)},
                            {90, 1, 1, 1.0}, {120, 3, 4, std::sqrt(0.75)}, {150, 1, 4, 0.5}};
    // Gravities n / 10^p whose numerators hold only the factors 2 and 5.
    const unsigned gravityNum[] = {1, 2, 4, 5, 8, 10, 16, 20, 25, 32, 40, 50, 64, 80, 100, 125, 250};
    std::mt19937_64 rng(20261215);
    int unreached = 0;
    std::string firstUnreached;
    for (int i = 0; i < 20000; ++i) {
        const Angle& a = angles[rng() % std::size(angles)];
        const std::uint64_t v = 1 + rng() % 100000;  // v0 = v / 100
        const unsigned gn = gravityNum[rng() % std::size(gravityNum)];
        const std::uint64_t gp = rng() % 3;  // g = gn / 10^gp
        const std::int64_t y = std::int64_t(rng() % 2000001) - 1000000;  // yi = y / 100
        std::uint64_t tenP = 1;
        for (std::uint64_t k = 0; k < gp; ++k) tenP *= 10;
        // yL = y/100 + v^2 sin2Num tenP / (10^4 sin2Den 2 gn), over one denominator.
        using U = unsigned __int128;
        const U den = U(10000) * a.sin2Den * 2 * gn;
        const U rise = U(v) * v * a.sin2Num * tenP;
        const U lift = U(y < 0 ? -y : y) * (den / 100);
        const bool below = y < 0 && lift > rise;
        const U num = y < 0 ? (below ? lift - rise : rise - lift) : rise + lift;
        const std::string vText = exactDecimal(v, 100, false);
        const std::string gText = exactDecimal(gn, tenP, false);
        const std::string yiText = exactDecimal(U(y < 0 ? -y : y), 100, y < 0);
        const std::string yLText = exactDecimal(num, den, below);
        const double v0 = parseNumber(vText), g = parseNumber(gText), yi = parseNumber(yiText),
                     yL = parseNumber(yLText);
        const IdealFlight f = computeIdealFlight(v0, a.degrees, yi, g, yL, 1);
        const std::string launch = vText + " m/s at " + std::to_string(a.degrees) + "º, g " + gText + ", from " +
                                   yiText + " m to " + yLText + " m";
        if (!f.valid()) {
            if (unreached++ == 0) firstUnreached = launch;
            continue;
        }
        // Near a double root the later root moves by the square root of d's
        // rounding: sqrt(kApexTouch eps terms) / g.
        const double terms = v0 * v0 * a.sin * a.sin + 2 * g * (std::fabs(yi) + std::fabs(yL));
        const double apexTime = v0 * a.sin / g;
        EXPECT_NEAR(f.T, apexTime, std::sqrt(kApexTouch * DBL_EPSILON * terms) / g + 1e-12 * apexTime) << launch;
        const double above = yL + 1e-9 * terms / (2 * g);
        EXPECT_FALSE(computeIdealFlight(v0, a.degrees, yi, g, above, 1).valid()) << vText << " " << yLText;
    }
    EXPECT_EQ(unreached, 0) << "out of reach, e.g. " << firstUnreached;
}

// The time at which h(t) = (yi - yL) + vy0 t - g t^2 / 2 comes down to 0
// after the launch, by bisection on h as written. Near the root h's rounding
// is a few units of its largest term, which for a downward launch moves the
// root by a few units in its last place: no cancellation.
double fallTime(double vy0, double yi, double g, double yL) {
    auto h = [&](double t) { return (yi - yL) + vy0 * t - g * t * t / 2; };
    double lo = 0, hi = 1e-300;
    while (h(hi) > 0) hi *= 2;
    for (int i = 0; i < 2000 && lo < hi; ++i) {
        const double mid = lo + (hi - lo) / 2;
        if (mid == lo || mid == hi) break;
        (h(mid) > 0 ? lo : hi) = mid;
    }
    return hi;
}

// A downward launch lands where its height comes down to the landing height,
// however fast it goes: the flight time and range agree with a bisection of
// the height to a part in 10^12 over seeded launches from 1 to 10^8 m/s,
// whose drops range from a millimetre to 1000 km.
TEST(IdealFlight, DownwardLaunchTimeOverRandomLaunches) {
    struct Row {
        const char* name;
        double v0, theta, yi, g, yL;
        double T, X;  // worked in 40-digit arithmetic
    };
    const Row rows[] = {
        {"3e8 m/s at -27.9º from 1000 km", 3e8, -27.9, 1e6, 9.8, 0, 0.0071235754399874142, 1888671.3411614456},
        {"1e7 m/s straight down from 1 mm", 1e7, -90, 0.001, 1.62, 0, 1e-10, 0},
        {"15000 m/s at -27.9º, g 0.001, 10 km down", 15000, -27.9, 0.001, 0.001, -9999.999, 1.4247149437565043,
         18886.711499486166},
    };
    for (const Row& r : rows) {
        const IdealFlight f = computeIdealFlight(r.v0, r.theta, r.yi, r.g, r.yL, 1);
        ASSERT_TRUE(f.valid()) << r.name;
        EXPECT_NEAR(f.T, r.T, 1e-12 * r.T) << r.name;
        EXPECT_NEAR(f.X, r.X, 1e-12 * r.X + 1e-9) << r.name;  // cos(pi/2) in double is 6e-17
    }

    std::mt19937_64 rng(451215);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 20000; ++i) {
        const double v0 = std::pow(10, 8 * unit(rng));
        const double theta = -90 * unit(rng);
        const double g = 0.5 + 29.5 * unit(rng);
        const double yL = 2000 * unit(rng) - 1000;
        const double yi = yL + std::pow(10, -3 + 9 * unit(rng));
        const IdealFlight f = computeIdealFlight(v0, theta, yi, g, yL, 1);
        const double vy0 = std::sin(kRad * theta) * v0;
        if (!(vy0 < 0)) continue;
        const double expected = fallTime(vy0, yi, g, yL);
        ASSERT_TRUE(f.valid()) << v0 << " m/s at " << theta << "º from " << yi << " m to " << yL << " m";
        EXPECT_NEAR(f.T, expected, 1e-12 * expected) << v0 << " m/s at " << theta << "º from " << yi << " m to " << yL;
        EXPECT_NEAR(f.X, v0 * std::cos(kRad * theta) * expected, 1e-12 * std::fabs(f.X) + 1e-300);
    }
}

// The later root of g t^2 / 2 - vy0 t - h = 0 worked without a square or a
// sum beyond the double range: with A = vy0 / (2 g) and C = h / (2 g) it is
// 2 (A + r), r = sqrt(A^2 + C), r taken as |A| sqrt(1 + C / A^2) where A^2 is
// the larger term and as sqrt(C) sqrt(1 + A^2 / C) where C is; for a
// downward launch 2 C / (r - A), which does not cancel.
double scaledFlightTime(double vy0, double yi, double g, double yL) {
    const double A = vy0 / (2 * g);
    const double C = yi / (2 * g) - yL / (2 * g);
    const double r = A * A >= std::fabs(C) ? std::fabs(A) * std::sqrt(1 + C / A / A)
                                            : std::sqrt(C) * std::sqrt(1 + A / C * A);
    return A < 0 ? 2 * (C / (r - A)) : 2 * (A + r);
}

// A launch whose vy0^2 + 2 g (yi - yL) lies beyond the double range still
// has a flight time, a range (where it is within the range) and a landing
// speed: from 1e308 m, or at 1e160 m/s, the time read INF and the landing
// speed NaN, and 1e160 m/s at -30º was no flight at all. Worked in 50-digit
// arithmetic (mpmath) for the named rows; over seeded far launches against
// the scaled root above, and the landing speed against the energy,
// sqrt(v0^2 + 2 g (yi - yL)), each taken by hypot.
TEST(IdealFlight, FarLaunchesBeyondTheSquaresRange) {
    struct Row {
        const char* name;
        double v0, theta, yi, g, yL;
        double T, X, Vf;  // X of INF: beyond the double range
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    const Row rows[] = {
        {"from 1e308 m", 10, 30, 1e308, 9.8, 0, 4.5175395145262562e+153, 3.912303982179758e+154,
         4.4271887242357311e+154},
        {"from 1e308 m to -1e308 m", 10, 30, 1e308, 9.8, -1e308, 6.3887656499993991e+153, 5.5328333517248813e+154,
         6.2609903369994111e+154},
        {"from 15 m to -1e308 m", 10, 30, 15, 9.8, -1e308, 4.5175395145262562e+153, 3.912303982179758e+154,
         4.4271887242357311e+154},
        {"1e160 m/s at 30º", 1e160, 30, 15, 9.8, 0, 1.0204081632653061e+159, inf, 1e160},
        {"1e160 m/s at -30º", 1e160, -30, 15, 9.8, 0, 3.0e-159, 25.98076211353316, 1e160},
        {"1e300 m/s straight up", 1e300, 90, 0, 9.8, 0, 2.0408163265306122e+299, inf, 1e300},
        {"dropped from 1.7e308 m to -1.7e308 m", 0, 0, 1.7e308, 1, -1.7e308, 2.6076809620810595e+154, 0,
         2.6076809620810595e+154},
    };
    for (const Row& r : rows) {
        const IdealFlight f = computeIdealFlight(r.v0, r.theta, r.yi, r.g, r.yL, 1);
        ASSERT_TRUE(f.valid()) << r.name;
        EXPECT_NEAR(f.T, r.T, 1e-13 * r.T) << r.name;
        if (std::isinf(r.X)) EXPECT_EQ(f.X, inf) << r.name;
        else EXPECT_NEAR(f.X, r.X, 1e-13 * r.X) << r.name;
        EXPECT_NEAR(f.Vf, r.Vf, 1e-13 * r.Vf) << r.name;
    }

    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int i = 0; i < 20000; ++i) {
        const double v0 = unit(rng) < 0.5 ? 100 * unit(rng) : std::pow(10, 150 + 158 * unit(rng));
        const double theta = 180 * unit(rng) - 90;
        const double g = 1 + 29 * unit(rng);
        const double yi = (unit(rng) < 0.5 ? 1 : -1) * std::pow(10, 300 + 8 * unit(rng));
        const double yL = yi < 0 ? -1.7e308 : -std::pow(10, 308 * unit(rng));
        const double vy0 = std::sin(kRad * theta) * v0, vx0 = v0 * std::cos(kRad * theta);
        const IdealFlight f = computeIdealFlight(v0, theta, yi, g, yL, 1);
        const double T = scaledFlightTime(vy0, yi, g, yL);
        ASSERT_TRUE(f.valid()) << v0 << " m/s at " << theta << "º from " << yi << " m to " << yL << " m";
        EXPECT_NEAR(f.T, T, 1e-12 * T) << v0 << " m/s at " << theta << "º from " << yi << " m to " << yL << " m";
        const double X = vx0 * T;
        if (std::isinf(X)) EXPECT_EQ(f.X, inf);
        else EXPECT_NEAR(f.X, X, 1e-12 * X + 1e-300);
        const double Vf = std::hypot(v0, std::sqrt(2 * g) * std::sqrt(yi / 2 - yL / 2) * std::sqrt(2.0));
        EXPECT_NEAR(f.Vf, Vf, 1e-12 * Vf) << v0 << " m/s at " << theta << "º from " << yi << " m to " << yL << " m";
    }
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
    // The landing lies at the landing height or a fraction of a millimetre below.
    EXPECT_LE(m.y(landing.time), 0);
    EXPECT_GT(m.y(landing.time), -0.001);
}

// The landing speed under drag where the launch components' squares pass
// the double range: vx0^2 E^2 was INF times 0 at 1e160 m/s (NaN, where the
// body lands at its terminal 196 m/s), and vy^2 INF at 1e200 m/s. Worked
// in 50-digit arithmetic (mpmath) from the same launch and landing time.
TEST(DragFlight, LandingSpeedOfFarLaunches) {
    struct Row {
        const char* name;
        double v0, theta, g, k, T;
        double Vf;
    };
    const Row rows[] = {
        {"1e160 m/s at 30º, k 0.05, landed at terminal speed", 1e160, 30, 9.8, 0.05, 5.1020408163265306e158, 196.0},
        {"1e155 m/s at 60º, k 1, after 400 s", 1e155, 60, 9.8, 1, 400, 9.8},
        {"1e200 m/s at 30º, k 0.01, after 1e4 s", 1e200, 30, 9.8, 0.01, 1e4, 3.720075976020836e+156},
        {"1e300 m/s at -45º, k 0.5, after 100 s", 1e300, -45, 9.8, 0.5, 100, 1.9287498479639178e+278},
    };
    for (const Row& r : rows) {
        const DragFigures f = computeDragFigures({r.v0, kRad * r.theta, r.g, r.k, 0}, r.T, 1);
        EXPECT_NEAR(f.Vf, r.Vf, 1e-13 * r.Vf) << r.name;
    }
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

// The state of a launch at time t by the Runge-Kutta reference, in `steps` steps.
reference::State referenceState(const reference::Launch& l, double t, int steps) {
    const double r = l.theta * std::numbers::pi / 180;
    reference::State s{0, l.yi, l.v0 * std::cos(r), l.v0 * std::sin(r)};
    for (int i = 0; i < steps; ++i) s = reference::rk4(s, t / steps, l.g, l.k);
    return s;
}

// A weak drag (k from 10^-8 to 10^-3 1/s) leaves the flight close to the
// ideal one; the closed form keeps the digits that tell them apart. Over
// seeded random flights, against the Runge-Kutta reference: the landing
// time, the range, the landing speed and the height at the apex time.
TEST(DragFlight, WeakDragMatchesTheEquationsOfMotionOverRandomFlights) {
    struct Named {
        const char* name;
        double v0, theta, yi, k;
    };
    // The worked row: a slow lob straight up from 57.36 m; the differences of
    // rounded terms landed it at 3.421 s with 33.51 m/s.
    const Named worked = {"0.01844 m/s up from 57.36 m, k 1e-7", 0.01844, 90, 57.36, 1e-7};
    std::mt19937_64 rng(20261215);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    for (int i = 0; i < 120; ++i) {
        reference::Launch l{worked.name, worked.v0, worked.theta, 9.8, worked.yi, 0, worked.k};
        if (i > 0) {
            l.name = "random";
            l.v0 = std::pow(10.0, uniform(-2, 3));
            l.theta = uniform(-89, 179);
            l.g = uniform(1, 30);
            l.yi = uniform(0, 300);
            l.yL = uniform(-50, 0.9 * l.yi);
            l.k = std::pow(10.0, uniform(-8, -3));
        }
        char what[200];
        std::snprintf(what, sizeof what, "%s: v0 %g theta %g g %g yi %g yL %g k %g", l.name, l.v0, l.theta, l.g,
                      l.yi, l.yL, l.k);
        const reference::Landing ref = reference::landing(l);
        ASSERT_TRUE(ref.found) << what;
        const LandingResult landing = findLandingTime({l.v0, l.theta, l.g, l.yi, l.yL, l.k});
        ASSERT_EQ(landing.status, LandingStatus::Landed) << what;
        EXPECT_NEAR(landing.time, ref.t, 1e-9 * ref.t) << what;
        const DragMotion m{l.v0, kRad * l.theta, l.g, l.k, l.yi};
        const DragFigures f = computeDragFigures(m, landing.time, 1);
        EXPECT_NEAR(f.X, ref.x, 1e-9 * (std::fabs(ref.x) + l.v0 * ref.t)) << what;
        const double speed = std::hypot(ref.vx, ref.vy);
        EXPECT_NEAR(f.Vf, speed, 1e-9 * (speed + l.g * ref.t)) << what;
        if (std::sin(kRad * l.theta) > 0) {
            const reference::State top = referenceState(l, f.Hmt, 20000);
            EXPECT_NEAR(f.Hm, top.y, 1e-9 * (std::fabs(top.y) + l.v0 * f.Hmt + l.g * f.Hmt * f.Hmt)) << what;
        }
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
