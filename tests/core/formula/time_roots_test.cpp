// The times solved from s = si + v·t + ½·a·t² (Kinematics' positions,
// Projectiles' vertical position, where a = −g): over seeded random fields
// the shown time lies within one single-precision step of an exact root of
// the fields as read, and it is the root the clock reaches first.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>

#include "core/formula/catalogue.h"

namespace orrimax::formula {
namespace {

using Wide = long double;

// ½·a·t² + v·t + (si − s) at t, in extended precision: the products of
// single-precision values lose at most one rounding at 64 bits.
Wide residual(Wide v, Wide a, Wide gap, float t) {
    const Wide tw = t;
    return 0.5L * a * tw * tw + v * tw + gap;
}

// A root refined by Newton's method from the textbook form's estimate.
Wide refined(Wide v, Wide a, Wide gap, Wide t) {
    for (int i = 0; i < 6; ++i) {
        const Wide slope = a * t + v;
        if (slope == 0) break;
        t -= (0.5L * a * t * t + v * t + gap) / slope;
    }
    return t;
}

struct Equation3 {
    const char* name;
    int topic, equation, unknown;
    bool gravity;  // the field holds g and the acceleration is −g
};

// Fields: [si, v, a or t, t or g, s] in Kinematics; [yi, viy, t, g, y] in Projectiles.
FieldValues fieldsOf(const Equation3& e, float si, float v, float a, float s) {
    FieldValues values;
    if (e.gravity) values.f = {si, v, 0, -a, s};
    else values.f = {si, v, a, 0, s};
    for (std::size_t i = 0; i < values.f.size(); ++i) values.d[i] = values.f[i];
    return values;
}

float magnitude(std::mt19937& rng, double lowExp, double highExp) {
    const double e = std::uniform_real_distribution<double>(lowExp, highExp)(rng);
    const double sign = std::bernoulli_distribution(0.5)(rng) ? 1.0 : -1.0;
    return static_cast<float>(sign * std::pow(10.0, e));
}

TEST(TimeRoots, ShownTimeIsAnExactRootAndTheFirstAhead) {
    const Equation3 equations[] = {
        {"Kinematics horizontal position", 0, 0, 4, false},
        {"Kinematics vertical position", 0, 1, 4, false},
        {"Projectiles vertical position", 1, 3, 3, true},
    };
    std::mt19937 rng(45);
    int checked = 0, smallRoots = 0, none = 0;
    for (const Equation3& e : equations) {
        const Equation* eq = equationAt(e.topic, e.equation);
        ASSERT_NE(eq, nullptr) << e.name;
        for (int n = 0; n < 20000; ++n) {
            const float v = magnitude(rng, -3, 4), a = magnitude(rng, -3, 2);
            const float si = n % 7 == 0 ? 0.0f : magnitude(rng, -3, 4);
            // A target near the start (a time near 0, where cancellation
            // struck), far from it, or the start itself.
            const int kind = n % 3;
            const float s = n % 11 == 0 ? si : kind == 0 ? si + magnitude(rng, -4, 0) : magnitude(rng, -3, 4);
            const std::string where = std::string(e.name) + ", draw " + std::to_string(n) + ": si " +
                                      std::to_string(si) + ", v " + std::to_string(v) + ", a " + std::to_string(a) +
                                      ", s " + std::to_string(s);
            const float shown = eq->resultFor(e.unknown, fieldsOf(e, si, v, a, s));
            const Wide vw = v, aw = a, gap = Wide(si) - Wide(s);
            const Wide disc = vw * vw - 2.0L * aw * gap;
            if (disc < 0) {
                ++none;
                EXPECT_TRUE(std::isnan(shown)) << where << " shows " << shown;
                continue;
            }
            const Wide plus = refined(vw, aw, gap, (-vw + std::sqrt(disc)) / aw);
            const Wide minus = refined(vw, aw, gap, (-vw - std::sqrt(disc)) / aw);
            // Roots too close for one float step to tell apart: their digits
            // are the discriminant's rounding, not the root-taking's.
            if (std::fabs(plus - minus) < 1e-5L * std::max(std::fabs(plus), std::fabs(minus))) continue;
            // The first root ahead; at the start, the return; with none ahead,
            // the equation's own formula: (−v + √Δ)/a in Kinematics,
            // (−v − √Δ)/a with a = −g in Projectiles.
            Wide expected;
            if (s == si) {
                expected = std::max(plus, minus) > 0 ? std::max(plus, minus) : 0.0L;
            } else if (plus >= 0 && minus >= 0) {
                expected = std::min(plus, minus);
            } else if (plus >= 0 || minus >= 0) {
                expected = plus >= 0 ? plus : minus;
            } else {
                expected = e.gravity ? minus : plus;
            }
            ++checked;
            if (std::fabs(expected) < 1e-3L * std::fabs(vw / aw)) ++smallRoots;
            ASSERT_TRUE(std::isfinite(shown)) << where;
            if (expected == 0) {
                EXPECT_EQ(shown, 0.0f) << where;
                continue;
            }
            // An exact root lies within one step either side of the shown time ...
            const float below = std::nextafter(shown, -INFINITY), above = std::nextafter(shown, INFINITY);
            const Wide rb = residual(vw, aw, gap, below), ra = residual(vw, aw, gap, above);
            EXPECT_LE(rb * ra, 0.0L) << where << " shows " << shown << ", root " << double(expected);
            // ... and it is the expected one.
            EXPECT_LE(std::fabs(Wide(shown) - expected), 2.0L * (Wide(above) - Wide(shown))) << where << " shows "
                                                                                              << shown << ", root "
                                                                                              << double(expected);
        }
    }
    // The draw reached roots near the start, many times, and equations without a root.
    EXPECT_GT(checked, 40000);
    EXPECT_GT(smallRoots, 5000);
    EXPECT_GT(none, 1000);
}

// The worked cases: a launch far faster than the target is high, where the
// textbook form lost the time to cancellation in single precision.
struct Worked {
    const char* name;
    int topic, equation, unknown;
    std::array<std::string, 5> fields;
    double exact;  // from the typed decimals
};

const Worked kWorked[] = {
    {"kinematics_fast_launch", 0, 1, 4, {"0", "999.9", "-0.01", "", "5"}, 5.00050017504251e-3},
    {"kinematics_small_height", 0, 1, 4, {"-0.325", "37.8", "-0.0772", "", "0.0203"}, 9.13500584935476e-3},
    {"projectiles_fast_launch", 1, 3, 3, {"0", "999.9", "", "0.01", "5"}, 5.00050017504251e-3},
    {"projectiles_small_height", 1, 3, 3, {"-0.325", "37.8", "", "0.0772", "0.0203"}, 9.13500584935476e-3},
};

class WorkedTimes : public testing::TestWithParam<Worked> {};

TEST_P(WorkedTimes, KeepTheirDigits) {
    const Worked& w = GetParam();
    const float shown = equationAt(w.topic, w.equation)->resultFor(w.unknown, readFieldValues(w.fields));
    // The typed decimals' own rounding to single precision bounds the agreement.
    EXPECT_NEAR(shown, w.exact, 1e-6 * w.exact);
}

INSTANTIATE_TEST_SUITE_P(Issue, WorkedTimes, testing::ValuesIn(kWorked),
                         [](const testing::TestParamInfo<Worked>& info) { return std::string(info.param.name); });

// A position typed exactly at the top of the flight: the typed decimals make
// the discriminant v² − 2·a·(si − s) exactly 0, so the time is the one
// double root −v/a, the moment the body stands still there. Their single-
// precision values leave a discriminant a few roundings off 0: below it the
// root was not a number (shown as 0) and above it two roots a square root of
// that rounding apart (vi 0.3, a −0.9, x 0.05 showed 0.3332328 s for 1/3 s).
// Over seeded random tops built from whole hundredths, in both equations.
std::string hundredths(long long n, int places) {
    const bool negative = n < 0;
    std::string digits = std::to_string(negative ? -n : n);
    if (digits.size() <= std::size_t(places)) digits.insert(0, std::size_t(places) + 1 - digits.size(), '0');
    digits.insert(digits.size() - std::size_t(places), ".");
    return (negative ? "-" : "") + digits;
}

TEST(TimeRoots, ATypedTopIsReachedAtItsTime) {
    std::mt19937 rng(145);
    std::uniform_int_distribution<long long> whole(1, 2000), start(-5000, 5000);
    for (int n = 0; n < 6000; ++n) {
        const bool projectiles = n % 2 == 1;
        // t0 and the acceleration's size in hundredths, yi in hundredths:
        // v = |a|·t0 (ten-thousandths), s − si = ½·|a|·t0² (half-millionths).
        const long long t0 = whole(rng), size = whole(rng), yi = start(rng);
        const bool upward = n % 4 < 2;  // a < 0 with v > 0, or a > 0 with v < 0
        const long long v = (upward ? 1 : -1) * size * t0;
        const long long rise = (upward ? 1 : -1) * size * t0 * t0;  // s − si in units of ½·10^-6
        const std::string si = hundredths(yi, 2), vText = hundredths(v, 4);
        const std::string sText = hundredths(yi * 100000 + rise * 5, 7);  // yi + rise / (2·10^6)
        const std::string aText = hundredths(upward ? -size : size, 2);
        std::array<std::string, 5> fields;
        if (projectiles) fields = {si, vText, "", hundredths(upward ? size : -size, 2), sText};
        else fields = {si, vText, aText, "", sText};
        const Equation* eq = projectiles ? equationAt(1, 3) : equationAt(0, 1);
        const float shown = eq->resultFor(projectiles ? 3 : 4, readFieldValues(fields));
        const double expected = static_cast<double>(t0) / 100;
        EXPECT_LE(std::fabs(shown - expected), 4e-7 * expected) << (projectiles ? "Projectiles" : "Kinematics") << " yi " << si << ", v " << vText << ", a "
                        << (projectiles ? fields[3] : aText) << ", y " << sText << ": shows " << shown
                        << ", the top is reached at " << expected;
    }
}

// The speed there is 0: vf² = vi² + 2·a·∆x (Kinematics) and vfy² = viy² −
// 2·g·∆y (Projectiles) have a radicand exactly 0 for the typed decimals,
// which the single-precision fields left a few roundings off it: not a
// number (vi 1.4, a −1, ∆x 0.98) or a small speed (vi 0.3, a −0.9, ∆x 0.05
// showed 9.05e-5 m/s). Over the same seeded tops, and named rows.
TEST(TimeRoots, TheSpeedAtATypedTopIsZero) {
    std::mt19937 rng(146);
    std::uniform_int_distribution<long long> whole(1, 2000);
    for (int n = 0; n < 6000; ++n) {
        const bool projectiles = n % 2 == 1;
        const long long t0 = whole(rng), size = whole(rng);
        const bool upward = n % 4 < 2;
        const std::string vText = hundredths((upward ? 1 : -1) * size * t0, 4);
        const std::string rise = hundredths((upward ? 1 : -1) * size * t0 * t0 * 5, 7);
        const std::array<std::string, 5> fields =
            projectiles ? std::array<std::string, 5>{vText, hundredths(upward ? size : -size, 2), rise, "", ""}
                        : std::array<std::string, 5>{vText, hundredths(upward ? -size : size, 2), rise, "", ""};
        const float shown = equationAt(projectiles ? 1 : 0, projectiles ? 8 : 5)->resultFor(4, readFieldValues(fields));
        EXPECT_EQ(shown, 0.0f) << (projectiles ? "Projectiles" : "Kinematics") << " v " << fields[0] << ", a "
                               << fields[1] << ", displacement " << fields[2] << ": shows " << shown;
    }
    struct Row {
        int topic, equation;
        std::array<std::string, 5> fields;
    };
    const Row rows[] = {
        {0, 5, {"1.4", "-1", "0.98", "", ""}},
        {0, 5, {"0.3", "-0.9", "0.05", "", ""}},
        {1, 8, {"14.7", "9.8", "11.025", "", ""}},
        {1, 8, {"0.3", "0.9", "0.05", "", ""}},
    };
    for (const Row& r : rows)
        EXPECT_EQ(equationAt(r.topic, r.equation)->resultFor(4, readFieldValues(r.fields)), 0.0f)
            << r.fields[0] << ", " << r.fields[1] << ", " << r.fields[2];
}

const Worked kTops[] = {
    {"kinematics_top", 0, 1, 4, {"0", "1.4", "-1", "", "0.98"}, 1.4},
    {"kinematics_third_of_a_second", 0, 1, 4, {"0", "0.3", "-0.9", "", "0.05"}, 1.0 / 3},
    {"projectiles_top", 1, 3, 3, {"0", "14.7", "", "9.8", "11.025"}, 1.5},
    {"kinematics_thrown_down_to_its_lowest", 0, 1, 4, {"2", "-1.4", "1", "", "1.02"}, 1.4},
};

INSTANTIATE_TEST_SUITE_P(Top, WorkedTimes, testing::ValuesIn(kTops),
                         [](const testing::TestParamInfo<Worked>& info) { return std::string(info.param.name); });

// Without acceleration the position is linear in time and reached once, at
// (s − si)/v, ahead of the launch or before it, in both equations and for a
// zero of either sign (the vertical position takes −g, so a typed 0 is −0).
TEST(TimeRoots, WithoutAccelerationTheLinearTimeIsShown) {
    const Equation3 equations[] = {
        {"Kinematics horizontal position", 0, 0, 4, false},
        {"Projectiles vertical position", 1, 3, 3, true},
    };
    std::mt19937 rng(46);
    for (const Equation3& e : equations) {
        const Equation* eq = equationAt(e.topic, e.equation);
        ASSERT_NE(eq, nullptr) << e.name;
        for (int n = 0; n < 4000; ++n) {
            const float v = magnitude(rng, -3, 4), si = magnitude(rng, -3, 4), s = magnitude(rng, -3, 4);
            const float zero = n % 2 == 0 ? 0.0f : -0.0f;
            const float shown = eq->resultFor(e.unknown, fieldsOf(e, si, v, zero, s));
            // The linear time from the fields as read, in extended precision.
            const Wide expected = (Wide(s) - Wide(si)) / Wide(v);
            EXPECT_NEAR(shown, double(expected), 1e-6 * std::fabs(double(expected)))
                << e.name << ", draw " << n << ": si " << si << ", v " << v << ", s " << s;
        }
    }
}

// The worked rows: no gravity and a height below the launch, reached 0.2 s
// before it (not -INF), and the same in Kinematics.
TEST(TimeRoots, NoGravityBeforeTheLaunch) {
    const std::array<std::string, 5> projectile{"10", "5", "", "0", "9"};
    EXPECT_FLOAT_EQ(equationAt(1, 3)->resultFor(3, readFieldValues(projectile)), -0.2f);
    const std::array<std::string, 5> flight{"3.09", "467", "", "-0", "0.03611"};
    EXPECT_NEAR(equationAt(1, 3)->resultFor(3, readFieldValues(flight)), (0.03611 - 3.09) / 467, 1e-9);
    const std::array<std::string, 5> line{"10", "5", "0", "", "9"};
    EXPECT_FLOAT_EQ(equationAt(0, 0)->resultFor(4, readFieldValues(line)), -0.2f);
}

}  // namespace
}  // namespace orrimax::formula
