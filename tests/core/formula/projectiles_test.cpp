// Projectile formulas: results for the cases worked out by hand.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "core/formula/catalogue.h"
#include "core/numbers/number_text.h"

namespace orrimax::formula {
namespace {

struct Case {
    const char* name;
    int equation;
    int unknown;
    std::array<std::string, 5> fields;
    double expected;    // NaN: the result must be NaN
    double tolerance;   // 0: exact in single precision
};

float solve(int equation, int unknown, const std::array<std::string, 5>& fields) {
    return equationAt(1, equation)->resultFor(unknown, readFieldValues(fields));
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// 400·sin 60° / 9.8
const double kRange = 400.0 * std::sqrt(3.0) / 2.0 / 9.8;

const Case kCases[] = {
    {"component_vix", 0, 3, {"10", "60", ""}, 5.0, 1e-5},
    {"component_vi", 0, 1, {"", "60", "5"}, 10.0, 1e-5},
    {"component_angle_backward", 0, 2, {"10", "", "-10"}, 180.0, 1e-4},
    {"component_angle_upright", 0, 2, {"10", "", "0"}, 90.0, 1e-5},
    {"component_ratio_above_one", 0, 2, {"5", "", "10"}, kNaN, 0},
    {"component_viy", 1, 3, {"10", "30", ""}, 5.0, 1e-5},
    {"component_angle_down", 1, 2, {"10", "", "-5"}, -30.0, 1e-4},
    {"horizontal_x", 2, 4, {"1", "3", "2", ""}, 7.0, 0},
    {"horizontal_t", 2, 3, {"1", "3", "", "7"}, 2.0, 0},
    {"horizontal_vix", 2, 2, {"1", "", "2", "7"}, 3.0, 0},
    {"horizontal_xi", 2, 1, {"", "3", "2", "7"}, 1.0, 0},
    {"vertical_y", 3, 5, {"0", "10", "2", "9.8", ""}, 20.0 - 19.6, 1e-5},
    {"vertical_landing_time", 3, 3, {"0", "10", "", "9.8", "0"}, 20.0 / 9.8, 1e-6},
    // The time shown is the first one at or after the launch.
    // 4 m is passed at 0.5 s on the way up and at 2 s on the way down.
    {"vertical_time_rising_first", 3, 3, {"0", "10", "", "8", "4"}, 0.5, 0},
    // A negative g pulls upward: from rest, 100 m up is reached after
    // √(200/9.8) s, not that long before the start.
    {"vertical_time_gravity_typed_negative", 3, 3, {"0", "0", "", "-9.8", "100"}, 4.5175395, 1e-6},
    {"vertical_time_dropped", 3, 3, {"100", "0", "", "9.8", "0"}, 4.5175395, 1e-6},
    // Thrown down from the launch height: it is there only at the launch.
    {"vertical_time_down_from_launch_height", 3, 3, {"0", "-10", "", "9.8", "0"}, 0.0, 0},
    // 5 m above a downward throw is never reached after the launch (roots
    // -0.69 s and -1.81 s): the root of the formula as written stands.
    {"vertical_time_never_ahead", 3, 3, {"0", "-10", "", "8", "5"}, (10.0 - std::sqrt(20.0)) / -8.0, 1e-6},
    {"vertical_g", 3, 4, {"0", "10", "2", "", "0.4"}, 9.8, 1e-5},
    {"vertical_viy", 3, 2, {"0", "", "2", "9.8", "0.4"}, 10.0, 1e-5},
    {"vertical_yi", 3, 1, {"", "10", "2", "9.8", "0.4"}, 0.0, 1e-5},
    // viy·t and ½·g·t² (1.3e11 m each) cancel exactly: the start position
    // comes back, not its neighbour -7.84e-3 m.
    {"vertical_y_back_near_start", 3, 5, {"-7.85e-3", "7.11942e+06", "1.876e+04", "759", ""}, -7.85e-3f, 0},
    {"vertical_yi_back_near_start", 3, 1, {"", "7.11942e+06", "1.876e+04", "759", "-7.85e-3"}, -7.85e-3f, 0},
    {"range_30", 4, 4, {"20", "30", "9.8", ""}, kRange, 1e-4},
    {"range_60", 4, 4, {"20", "60", "9.8", ""}, kRange, 1e-4},
    {"range_angle_lower", 4, 2, {"20", "", "9.8", "35.34797"}, 30.0, 1e-3},
    {"range_out_of_reach", 4, 2, {"20", "", "9.8", "50"}, kNaN, 0},
    // The farthest range, g·∆x = vi² as typed: launched at 45º (or at −45º
    // for a range typed backwards), where the ratio's single-precision
    // rounding put it past 1.
    {"range_farthest", 4, 2, {"14", "", "9.8", "20"}, 45.0, 0},
    {"range_farthest_short", 4, 2, {"0.7", "", "9.8", "0.05"}, 45.0, 0},
    {"range_farthest_backward", 4, 2, {"21", "", "9.8", "-45"}, -45.0, 0},
    {"range_vi", 4, 1, {"", "30", "9.8", "35.34797"}, 20.0, 1e-4},
    {"range_g", 4, 3, {"20", "30", "", "35.34797"}, 9.8, 1e-5},
    // Nothing entered: 0·sin 0 / 0.
    {"range_all_zero", 4, 4, {"0", "0", "0", ""}, kNaN, 0},
    {"overall_v", 5, 3, {"3", "4", ""}, 5.0, 0},
    {"overall_vx", 5, 1, {"", "4", "5"}, 3.0, 0},
    {"overall_vy_too_small", 5, 1, {"", "4", "3"}, kNaN, 0},
    {"angle_3_4", 6, 3, {"3", "4", ""}, 53.13010235415598, 1e-5},
    // Straight up is 90º, not the 89.99995 of a four-digit 57.2957.
    {"angle_vertical", 6, 3, {"0", "5", ""}, 90.0, 0},
    {"angle_nothing", 6, 3, {"0", "0", ""}, kNaN, 0},
    {"angle_vy", 6, 2, {"3", "", "45"}, 3.0, 1e-5},
    {"velocity_time_vfy", 7, 4, {"10", "9.8", "2", ""}, 10.0 - 19.6, 1e-5},
    {"velocity_time_t", 7, 3, {"10", "9.8", "", "-9.6"}, 2.0, 1e-6},
    {"velocity_displacement_vfy", 8, 4, {"20", "9.8", "10", ""}, std::sqrt(204.0), 1e-5},
    {"velocity_displacement_negative", 8, 4, {"10", "9.8", "10", ""}, kNaN, 0},
    {"velocity_displacement_g", 8, 2, {"20", "", "10", "14"}, (400.0 - 196.0) / 20.0, 1e-5},
};

class ProjectileCases : public ::testing::TestWithParam<Case> {};

TEST_P(ProjectileCases, Result) {
    const Case& c = GetParam();
    const float got = solve(c.equation, c.unknown, c.fields);
    if (std::isnan(c.expected)) {
        EXPECT_TRUE(std::isnan(got)) << got;
    } else if (c.tolerance == 0) {
        EXPECT_EQ(got, static_cast<float>(c.expected));
    } else {
        EXPECT_NEAR(got, c.expected, c.tolerance);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ProjectileCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The angle of a velocity is atan(vy/vx) in degrees to single precision, over
// seeded random components of either sign; the reference is taken in long
// double with π to its digits (a four-digit 57.2957 was 1.4e-6 of the angle
// low, visible in the unrounded and thousandths settings).
TEST(Projectiles, AngleOfVelocityIsTheArcTangentInDegrees) {
    std::mt19937 rng(16);
    std::uniform_real_distribution<double> exponent(-2.0, 3.0);
    const long double pi = 3.141592653589793238462643383279502884L;
    for (int trial = 0; trial < 2000; ++trial) {
        char vx[32], vy[32];
        std::snprintf(vx, sizeof vx, "%.4g", (rng() % 2 ? -1 : 1) * std::pow(10.0, exponent(rng)));
        std::snprintf(vy, sizeof vy, "%.4g", (rng() % 2 ? -1 : 1) * std::pow(10.0, exponent(rng)));
        const long double ratio = static_cast<long double>(parseNumberF(vy)) / parseNumberF(vx);
        const double want = static_cast<double>(std::atan(ratio) * 180 / pi);
        const float got = solve(6, 3, {vx, vy, ""});
        ASSERT_NEAR(got, want, 1.2e-7 * std::fabs(want)) << "vx " << vx << " vy " << vy;
    }
}

// Typed at the farthest range, g·∆x = ±vi² exactly, the angle is ±45º. The
// single-precision fields put the ratio under the arcsine a rounding past 1
// (no angle: 14 m/s under 9.8 m/s² over 20 m) or short of it (an angle a
// square root of that rounding below 45º). Over seeded random launches built
// from whole tenths: g = s·u²/10, ∆x = ±s·w²/10 and vi = s·u·w/10.
TEST(Projectiles, TheFarthestRangeIsReachedAtFortyFiveDegrees) {
    std::mt19937 rng(451);
    std::uniform_int_distribution<int> small(1, 12), wide(1, 60);
    auto tenths = [](long long n) {
        const std::string digits = std::to_string(n < 0 ? -n : n);
        const std::string padded = digits.size() < 2 ? "0" + digits : digits;
        return (n < 0 ? "-" : "") + padded.substr(0, padded.size() - 1) + "." + padded.substr(padded.size() - 1);
    };
    for (int n = 0; n < 4000; ++n) {
        const long long s = small(rng), u = small(rng), w = wide(rng);
        const bool backward = n % 3 == 0;
        const std::array<std::string, 5> fields{tenths(s * u * w), "", tenths(s * u * u),
                                                tenths((backward ? -1 : 1) * s * w * w), ""};
        EXPECT_EQ(solve(4, 2, fields), backward ? -45.0f : 45.0f)
            << "vi " << fields[0] << ", g " << fields[2] << ", ∆x " << fields[3];
    }
}

TEST(Projectiles, VerticalAngleIsNinety) {
    EXPECT_EQ(solve(6, 3, {"0", "5", ""}), 90.0f);
}

// At 90º the tangent is infinite and the cosine 0: a launch straight up has
// no horizontal velocity, and no launch speed gives it a horizontal part
// (from the radians these read 1.9e-14 and 3.4e11).
TEST(Projectiles, UprightAngleHasNoHorizontalComponent) {
    EXPECT_EQ(solve(6, 1, {"", "5", "90"}), 0.0f);
    EXPECT_EQ(solve(0, 1, {"", "90", "1"}), std::numeric_limits<float>::infinity());
    EXPECT_EQ(solve(0, 3, {"20", "90", ""}), 0.0f);
}

TEST(Projectiles, GravityRowsArePrefilled) {
    const int gravityRow[9] = {-1, -1, -1, 3, 2, -1, -1, 1, 1};
    for (int e = 0; e < 9; ++e) {
        const Equation& eq = *equationAt(1, e);
        EXPECT_EQ(eq.prefills[0].row, gravityRow[e]) << eq.title;
        if (gravityRow[e] >= 0) {
            EXPECT_EQ(eq.prefills[0].text, "9.80");
        }
        EXPECT_EQ(eq.prefills[1].row, -1);
    }
}

}  // namespace
}  // namespace orrimax::formula
