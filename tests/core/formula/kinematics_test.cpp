// Kinematics formulas: results for the cases worked out by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "core/formula/catalogue.h"

namespace orrimax::formula {
namespace {

struct Case {
    const char* name;
    int equation;
    int unknown;
    std::array<std::string, 5> fields;
    float expected;
};

float solve(const Case& c) {
    const Equation* eq = equationAt(0, c.equation);
    EXPECT_NE(eq, nullptr);
    return eq->resultFor(c.unknown, readFieldValues(c.fields));
}

constexpr float kInf = std::numeric_limits<float>::infinity();

const Case kCases[] = {
    {"position_x", 0, 5, {"0", "2", "1", "3", ""}, 10.5f},
    {"position_t_back", 0, 4, {"0", "2", "1", "", "10.5"}, 3.0f},
    {"position_xi", 0, 1, {"", "2", "1", "3", "10.5"}, 0.0f},
    {"position_vi", 0, 2, {"0", "", "1", "3", "10.5"}, 2.0f},
    {"position_a", 0, 3, {"0", "2", "", "3", "10.5"}, 1.0f},
    // x − xi − vi·t is -0.0217 of fields near 965: the leading digits cancel.
    {"position_a_terms_cancel", 0, 3, {"964.8", "47", "", "0.0111", "965.3"}, -352.243975f},
    // Without acceleration the time is (x - xi) / vi.
    {"position_t_no_acceleration", 0, 4, {"0", "2", "0", "", "10.5"}, 5.25f},
    {"position_t_no_acceleration_backward", 0, 4, {"1", "-2", "0", "", "11.5"}, -5.25f},
    {"vertical_t_no_acceleration", 1, 4, {"4", "2", "0", "", "10"}, 3.0f},
    {"vertical_y_falling", 1, 5, {"20", "0", "-9.8", "2", ""}, 20.0f - 19.6f},
    // The time shown is the first one at or after the start: a ball dropped
    // from 100 m lands after √(200/9.8) s, not that long before the drop.
    {"vertical_t_dropped_ball", 1, 4, {"100", "0", "-9.8", "", "0"}, 4.5175395f},
    {"position_t_dropped_ball", 0, 4, {"100", "0", "-9.8", "", "0"}, 4.5175395f},
    // Thrown up at 10 m/s against 8 m/s²: 4 m is passed at 0.5 s and 2 s; the first.
    {"vertical_t_rising_first", 1, 4, {"0", "10", "-8", "", "4"}, 0.5f},
    // Back at the starting height: the return, not the start.
    {"vertical_t_back_at_start", 1, 4, {"0", "10", "-9.8", "", "0"}, static_cast<float>(20.0 / 9.8)},
    // Thrown down from the start: it is never there again, so the start.
    {"vertical_t_down_from_start", 1, 4, {"0", "-10", "-9.8", "", "0"}, 0.0f},
    // x = -10·t + t² reaches -16 at 2 s and again at 8 s: the first.
    {"position_t_first_of_two_ahead", 0, 4, {"0", "-10", "2", "", "-16"}, 2.0f},
    // Thrown down at 5 m/s from 10 m: of the roots -2.03 s and 1.01 s only
    // the later lies ahead.
    {"vertical_t_one_root_ahead", 1, 4, {"10", "-5", "-9.8", "", "0"},
     static_cast<float>((5.0 - std::sqrt(25.0 + 196.0)) / -9.8)},
    // x = 10·t + t² never reaches -5 after the start (roots -0.53 and
    // -9.47): the root of the formula as written stands.
    {"position_t_both_before_start", 0, 4, {"0", "10", "2", "", "-5"},
     static_cast<float>((std::sqrt(80.0) - 10.0) / 2.0)},
    {"acceleration_a", 2, 4, {"2", "12", "5", ""}, 2.0f},
    {"acceleration_dt", 2, 3, {"2", "12", "", "2"}, 5.0f},
    {"acceleration_vi", 2, 1, {"", "12", "5", "2"}, 2.0f},
    {"acceleration_vf", 2, 2, {"2", "", "5", "2"}, 12.0f},
    {"centripetal_a", 3, 3, {"3", "2", ""}, 4.5f},
    {"centripetal_v", 3, 1, {"", "2", "4.5"}, 3.0f},
    {"centripetal_r", 3, 2, {"3", "", "4.5"}, 2.0f},
    {"instantaneous_vf", 4, 4, {"1", "2", "3", ""}, 7.0f},
    {"instantaneous_t", 4, 3, {"1", "2", "", "7"}, 3.0f},
    {"displacement_vf", 5, 4, {"0", "2", "4", ""}, 4.0f},
    {"displacement_vi", 5, 1, {"", "2", "4", "5"}, 3.0f},
    {"displacement_dx", 5, 3, {"3", "2", "", "5"}, 4.0f},
    {"average_v", 6, 4, {"10", "4", "3", ""}, 2.0f},
    {"average_x", 6, 1, {"", "4", "3", "2"}, 10.0f},
    {"mean_v", 7, 3, {"2", "5", ""}, 3.5f},
    {"mean_vi", 7, 1, {"", "5", "3.5"}, 2.0f},
    {"circle_v", 8, 3, {"1", "1", ""}, static_cast<float>(6.283185307179586)},
    {"circle_t", 8, 2, {"1", "", "6.283185307179586"}, 1.0f},
    {"division_by_zero", 4, 2, {"1", "", "0", "7"}, kInf},
    {"no_formula_for_row", 3, 4, {"3", "2", "4.5"}, 0.0f},
};

class KinematicsCases : public ::testing::TestWithParam<Case> {};

TEST_P(KinematicsCases, Result) {
    EXPECT_FLOAT_EQ(solve(GetParam()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Table, KinematicsCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Kinematics, NegativeDiscriminantIsNaN) {
    Case c{"", 0, 4, {"0", "1", "-1", "", "10"}, 0.0f};
    EXPECT_TRUE(std::isnan(solve(c)));
}

TEST(Kinematics, NoAccelerationNoVelocityIsNotANumber) {
    Case c{"", 0, 4, {"0", "0", "0", "", "0"}, 0.0f};
    EXPECT_TRUE(std::isnan(solve(c)));
}

// vf = vi + a·∆t from the single-precision fields is rounded once:
// 0.1f + 0.1f·0.3f is 0.13000000313 exactly, 0.13000001 as a float, where
// single-precision steps gave 0.129999995.
TEST(Kinematics, ResultOfTheFieldsIsRoundedOnce) {
    Case c{"", 2, 2, {"0.1", "", "0.3", "0.1"}, 0.0f};
    EXPECT_EQ(solve(c), 0.13000001f);
}

// The text that reads back to `value` exactly.
std::string exactText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

// x = xi + vi·t + ½·a·t² solved for xi, vi and a where the terms nearly
// cancel (a position a short time after a far start): each result must be
// the fields' own result rounded once, checked in extended precision, where
// single-precision steps lost the leading digits (xi 964.8, vi 47, t 0.0111,
// x 965.3 gave a = -352.71 for -352.24).
TEST(Kinematics, PositionSolvedWhereTermsCancelIsRoundedOnce) {
    std::mt19937 rng(20261215);
    std::uniform_real_distribution<float> start(-2000.0f, 2000.0f), speed(-80.0f, 80.0f),
        time(0.001f, 0.05f), accel(-400.0f, 400.0f);
    for (int i = 0; i < 2000; ++i) {
        const float xi = start(rng), vi = speed(rng), t = time(rng), a = accel(rng);
        const float x = static_cast<float>(xi + vi * static_cast<double>(t) + 0.5 * a * t * t);
        const long double lxi = xi, lvi = vi, lt = t, la = a, lx = x;
        struct Unknown {
            int row;
            std::array<std::string, 5> fields;
            long double exact;
        };
        const Unknown unknowns[] = {
            {1, {"", exactText(vi), exactText(a), exactText(t), exactText(x)},
             lx - lvi * lt - 0.5L * la * lt * lt},
            {2, {exactText(xi), "", exactText(a), exactText(t), exactText(x)},
             (lx - lxi - 0.5L * la * lt * lt) / lt},
            {3, {exactText(xi), exactText(vi), "", exactText(t), exactText(x)},
             (lx - lxi - lvi * lt) / (0.5L * lt * lt)},
        };
        for (const Unknown& u : unknowns) {
            const float want = static_cast<float>(u.exact);
            const float got = solve({"", 0, u.row, u.fields, 0.0f});
            // Within a step of the value rounded once (the double steps round too).
            EXPECT_LE(std::fabs(got - want), std::fabs(std::nextafter(want, 0.0f) - want) * 1.01f)
                << "row " << u.row << " xi " << xi << " vi " << vi << " a " << a << " t " << t
                << " x " << x << ": " << got << " for " << want;
        }
    }
}

}  // namespace
}  // namespace orrimax::formula
