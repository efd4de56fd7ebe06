// Damped motion: the read-out's reference case, velocity and acceleration as
// the derivatives of the position, and the motion the fields describe.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <random>
#include <string>

#include "core/oscillations/damped_motion.h"

using namespace orrimax::oscillations;

namespace {

const auto caseName = [](const auto& info) {
    std::string s = info.param.name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
};

// At the start the spring and the damping give a = −(b·v + k·x)/m, with
// k = m·ω² = 20 N/m: −(2·(−2) + 20·10)/5.
TEST(DampedMotion, ReferenceCaseAtTimeZero) {
    const DampedMotion d{5, 2, 10, 0, 2};
    EXPECT_DOUBLE_EQ(d.position(0), 10);
    EXPECT_DOUBLE_EQ(d.velocity(0), -2);
    EXPECT_NEAR(d.acceleration(0), -39.2, 1e-12);
}

TEST(DampedMotion, UndampedIsTheHarmonicMotion) {
    const DampedMotion d{3, 0, 4, 0.3, 1.7};
    for (double t : {0.0, 0.4, 2.5, 9.0}) {
        const double th = 1.7 * t + 0.3;
        EXPECT_NEAR(d.position(t), 4 * std::cos(th), 1e-12);
        EXPECT_NEAR(d.velocity(t), -1.7 * 4 * std::sin(th), 1e-12);
        EXPECT_NEAR(d.acceleration(t), -1.7 * 1.7 * 4 * std::cos(th), 1e-12);
    }
}

struct MotionCase {
    const char* name;
    DampedMotion motion;
};

const MotionCase kMotions[] = {
    {"reference", {5, 2, 10, 0, 2}},
    {"light damping with phase", {2, 0.3, 1.5, 0.7, 3.1}},
    {"heavy damping", {0.5, 4, 2, -1.2, 1}},
    {"negative amplitude", {1, 1, -3, 0, 0.5}},
    {"no oscillation", {5, 2, 10, 0, 0}},
    {"fast", {1, 0.1, 0.2, 2, 25}},
};

class Derivatives : public ::testing::TestWithParam<MotionCase> {};

// v and a agree with central differences of x and of v.
TEST_P(Derivatives, VelocityAndAccelerationAreTheDerivatives) {
    const DampedMotion& d = GetParam().motion;
    const double h = 1e-5;
    for (double t : {0.0, 0.3, 1.0, 2.7, 6.0}) {
        const double dx = (d.position(t + h) - d.position(t - h)) / (2 * h);
        const double dv = (d.velocity(t + h) - d.velocity(t - h)) / (2 * h);
        const double scaleV = 1 + std::abs(d.velocity(t));
        const double scaleA = 1 + std::abs(d.acceleration(t));
        EXPECT_NEAR(d.velocity(t), dx, 1e-6 * scaleV) << "t = " << t;
        EXPECT_NEAR(d.acceleration(t), dv, 1e-5 * scaleA) << "t = " << t;
    }
}

INSTANTIATE_TEST_SUITE_P(Oscillations, Derivatives, ::testing::ValuesIn(kMotions), caseName);

// The three regimes by their shape: a damped spring crosses zero at its damped
// period π/ωd apart, a critically damped or overdamped one never oscillates.
struct RegimeCase {
    const char* name;
    DampedMotion motion;
    int zeroCrossings;        // sign changes of x over 0 < t ≤ 20 s
    double firstZero;         // the first, s (0: none)
};

const RegimeCase kRegimes[] = {
    // γ = 0.6, ωd = 0.8: zeros at (2n + 1)·π/1.6.
    {"underdamped", {1, 1.2, 10, 0, 1}, 5, 3.141592653589793 / 1.6},
    {"undamped", {1, 0, 10, 0, 1}, 6, 3.141592653589793 / 2},
    {"critically damped", {1, 2, 10, 0, 1}, 0, 0},
    {"overdamped", {1, 6, 10, 0, 1}, 0, 0},
    // Overdamped with a push: crosses zero once, at ln(−C₂/C₁)/2κ, and creeps back.
    {"overdamped with a phase", {1, 6, 10, 1.2, 1}, 1, 0.1451},
    {"no spring", {5, 2, 10, 0, 0}, 0, 0},
};

class Regimes : public ::testing::TestWithParam<RegimeCase> {};

TEST_P(Regimes, OscillateOnlyBelowCriticalDamping) {
    const RegimeCase& c = GetParam();
    int crossings = 0;
    double first = 0;
    double last = c.motion.position(0);
    for (int i = 1; i <= 200000; ++i) {
        const double t = i * 1e-4, x = c.motion.position(t);
        if ((x < 0) != (last < 0)) {
            if (++crossings == 1) first = t;
        }
        last = x;
    }
    EXPECT_EQ(crossings, c.zeroCrossings);
    if (c.zeroCrossings > 0) {
        EXPECT_NEAR(first, c.firstZero, 1e-3);
    }
}

INSTANTIATE_TEST_SUITE_P(Oscillations, Regimes, ::testing::ValuesIn(kRegimes), caseName);

// Over random oscillators, light to heavy damping, the position satisfies
// m·x″ + b·x′ + k·x = 0 with k = m·ω², by central differences.
TEST(DampedMotionProperty, SatisfiesTheEquationOfMotion) {
    std::mt19937 rng(13);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int n = 0; n < 500; ++n) {
        DampedMotion d;
        d.m = uniform(0.1, 10);
        d.omega = uniform(0.1, 10) * (n % 7 == 0 ? -1 : 1);
        // γ/|ω| from 0 to 3, and now and then exactly critical.
        const double ratio = n % 11 == 0 ? 1.0 : uniform(0, 3);
        d.b = 2 * d.m * ratio * std::fabs(d.omega);
        d.A = uniform(-20, 20);
        d.delta = uniform(-3.2, 3.2);
        const double k = d.m * d.omega * d.omega;
        const double gamma = d.b / (2 * d.m);
        const double rate = std::fabs(d.omega) + 2 * gamma;
        const double h = 1e-3 / rate;
        for (double t : {0.0, 0.37, 1.9, 4.4, 12.0}) {
            const double x0 = d.position(t - h), x1 = d.position(t), x2 = d.position(t + h);
            const double dx = (x2 - x0) / (2 * h), ddx = (x2 - 2 * x1 + x0) / (h * h);
            const double residual = d.m * ddx + d.b * dx + k * x1;
            const double scale = d.m * std::fabs(ddx) + d.b * std::fabs(dx) + k * std::fabs(x1) + 1e-300;
            EXPECT_LE(std::fabs(residual), 1e-5 * scale)
                << "m " << d.m << " b " << d.b << " omega " << d.omega << " A " << d.A << " delta " << d.delta << " t " << t;
        }
    }
}

// Damping or a frequency whose square overflows still starts at A·cos δ and
// gives numbers: no rate is squared on the way.
TEST(DampedMotion, HugeRatesStillStartAtTheAmplitude) {
    struct Case { const char* name; DampedMotion motion; };
    const Case cases[] = {
        {"damping 1e300", {1, 2e300, 10, 0.5, 1}},
        {"frequency 1e200", {1, 1, 10, 0.5, 1e200}},
        {"both beyond 1e154", {1, 4e154, 10, -1, 3e154}},
        {"critical at 1e200", {1, 2e200, 10, 0, 1e200}},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.motion.position(0), 10 * std::cos(c.motion.delta), 1e-9) << c.name;
        for (double t : {1e-3, 1.0}) {
            EXPECT_FALSE(std::isnan(c.motion.position(t))) << c.name << " at " << t;
            EXPECT_FALSE(std::isnan(c.motion.velocity(t))) << c.name << " at " << t;
        }
    }
}

// Where the decay e^(−γt) has run out of the double range, a rate squared
// past it no longer meets that 0 as ∞ · 0: a mass of 1e-300 kg at b = 2
// (γ = 1e300), or b = 2e200 at ω = 1e200, read "a = --" at any t > 0 while
// the oscillator stood at rest.
TEST(DampedMotion, DecayedPastTheDoubleRangeHasANumberForItsAcceleration) {
    struct Case { const char* name; DampedMotion motion; double acceleration; };
    const Case cases[] = {
        {"overdamped, no spring", {1e-300, 2, 10, 0, 0}, 0},
        {"overdamped, slow root below the range", {1, 2e300, 10, 0.5, 1}, 0},
        {"underdamped, both beyond 1e154", {1, 4e154, 10, -1, 3e154}, 0},
        {"critical at 1e200", {1, 2e200, 10, 0, 1e200}, 0},
    };
    for (const Case& c : cases) {
        for (double t : {1e-3, 1.0, 25.0}) EXPECT_EQ(c.motion.acceleration(t), c.acceleration) << c.name << " at " << t;
    }
}

// Seeded oscillators damped beyond 1e154 (γ up to 1e300, ω from 1e-3 to 3γ):
// past the first instant the fast decay has no double left, and the
// acceleration is the slow overdamped root's r₁²·c₁·e^(r₁t) alone, worked
// out in long double where r₂² = (γ + κ)² still has room; 0 when the
// oscillator is critically damped or underdamped.
TEST(DampedMotionProperty, HeavyDampingAccelerationAgainstLongDouble) {
    std::mt19937_64 rng(1712);
    std::uniform_real_distribution<double> power(154, 300), unit(0, 1), angle(-3.14159, 3.14159), amp(-100, 100);
    for (int n = 0; n < 3000; ++n) {
        const double gamma = std::pow(10.0, power(rng));
        const double omega = std::pow(10.0, -3 + unit(rng) * (std::log10(3 * gamma) + 3));
        const DampedMotion d{1, 2 * gamma, amp(rng), angle(rng), omega};
        const double t = 0.01 + 10 * unit(rng);
        const double a = d.acceleration(t);
        ASSERT_FALSE(std::isnan(a)) << "gamma " << gamma << " omega " << omega << " t " << t;
        long double expected = 0;
        if (omega < gamma) {
            const long double g = gamma, w = omega;
            const long double kappa = std::sqrt((g - w) * (g + w));
            const long double r1 = -w * w / (g + kappa);
            const long double c1 = d.A * (std::cos(static_cast<long double>(d.delta)) -
                                          std::sin(static_cast<long double>(d.delta))) / 2;
            expected = r1 * r1 * c1 * std::exp(r1 * t);
        }
        EXPECT_LE(std::fabs(a - expected), 1e-9L * std::fabs(expected) + 1e-300L)
            << "gamma " << gamma << " omega " << omega << " t " << t << " a " << a;
    }
}

TEST(DampedMotion, FromFieldsAnEmptyMassIsOneKilogram) {
    OscillatorFields fields;
    fields.open();
    fields.edit(Field::Parameter2, "");
    EXPECT_EQ(motionFrom(fields).m, 1.0);
    fields.edit(Field::Parameter2, "0");
    EXPECT_EQ(motionFrom(fields).m, 0.0);
    fields.edit(Field::Parameter2, "abc");
    EXPECT_EQ(motionFrom(fields).m, 0.0);
    fields.edit(Field::Omega, "2");
    const DampedMotion d = motionFrom(fields);
    EXPECT_EQ(d.omega, 2.0);
    EXPECT_EQ(d.A, 10.0);
    EXPECT_EQ(d.b, 2.0);
    EXPECT_EQ(d.delta, 0.0);
}

TEST(DampedMotion, EmptyMassDecaysAsExpMinusT) {
    OscillatorFields fields;
    fields.open();
    fields.edit(Field::Parameter2, "");
    fields.edit(Field::Omega, "3");
    const DampedMotion d = motionFrom(fields);
    EXPECT_NEAR(d.position(1.5), 10 * std::exp(-1.5) * std::cos(std::sqrt(8.0) * 1.5), 1e-12);
}

}  // namespace
