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
    // Back near the start after 1.876e4 s: v·t and ½·a·t² (1.3e11 m each)
    // cancel exactly and leave the start position, not its neighbour -7.84e-3.
    {"vertical_y_back_near_start", 1, 5, {"-7.85e-3", "7.11942e+06", "-7.59e2", "1.876e+04", ""}, -7.85e-3f},
    {"vertical_yi_back_near_start", 1, 1, {"", "7.11942e+06", "-7.59e2", "1.876e+04", "-7.85e-3"}, -7.85e-3f},
    // Without acceleration the time is (x - xi) / vi.
    {"position_t_no_acceleration", 0, 4, {"0", "2", "0", "", "10.5"}, 5.25f},
    {"position_t_no_acceleration_backward", 0, 4, {"1", "-2", "0", "", "11.5"}, -5.25f},
    {"vertical_t_no_acceleration", 1, 4, {"4", "2", "0", "", "10"}, 3.0f},
    // 20 m less ½·9.8·2² m is exactly 0.4 m for the typed numbers.
    {"vertical_y_falling", 1, 5, {"20", "0", "-9.8", "2", ""}, 0.4f},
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

// vf = vi + a·∆t from the single-precision fields is rounded once: typed
// as the floats 0.1f and 0.3f themselves (decimals too long to multiply
// into 19 digits), 0.1f + 0.1f·0.3f is 0.13000000313 exactly, 0.13000001 as
// a float, where single-precision steps gave 0.129999995. Typed as 0.1 and
// 0.3 the sum is the typed decimals' 0.13.
TEST(Kinematics, ResultOfTheFieldsIsRoundedOnce) {
    Case c{"", 2, 2, {"0.100000001490116119384765625", "", "0.300000011920928955078125", "0.100000001490116119384765625"},
           0.0f};
    EXPECT_EQ(solve(c), 0.13000001f);
    Case typed{"", 2, 2, {"0.1", "", "0.3", "0.1"}, 0.0f};
    EXPECT_EQ(solve(typed), 0.13f);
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

// A far position and a short displacement, worked out in whole numbers:
// positions are whole metres up to 2^44 (floats, x − xi of -3 to 3 steps of
// their own), vi and g are k/1024 and t is j/64, so the acceleration of
// x = xi + vi·t + ½·a·t², a = 2((x − xi) − vi·t)/t², and the vertical speed
// of y = yi + viy·t − ½·g·t², viy = ((y − yi) + ½·g·t²)/t, are quotients of
// whole numbers. The result must be that quotient rounded to a float: a far
// position added to vi·t first lost its digits (xi = x = 1e9 m, vi = 0.3 m/s,
// t = 1 s gave a = -0.5999999 m/s²).
TEST(Kinematics, FarPositionKeepsAShortDisplacement) {
    __extension__ using Whole = __int128;
    std::mt19937 rng(151215);
    std::uniform_int_distribution<long long> mantissa(1LL << 23, (1LL << 24) - 4);
    std::uniform_int_distribution<int> exponent(0, 20), steps(-3, 3), tick(1, 640);
    std::uniform_int_distribution<long long> speed(-(1LL << 20), 1LL << 20), gravity(1, 40000);
    const auto decimal = [](double value) {
        char text[48];
        std::snprintf(text, sizeof text, "%.10f", value);  // k/1024 and j/64 exactly
        return std::string(text);
    };
    for (int i = 0; i < 4000; ++i) {
        const int e = exponent(rng);
        const long long start = mantissa(rng) << e;
        const long long shift = static_cast<long long>(steps(rng)) << e;
        const int j = tick(rng);
        const bool vertical = i % 2 == 1;
        const long long k = vertical ? gravity(rng) : speed(rng);
        const std::string t = decimal(j / 64.0), rate = decimal(static_cast<double>(k) / 1024.0);
        const std::string from = std::to_string(start), to = std::to_string(start + shift);
        Whole p = 0, q = 1;
        float got = 0.0f;
        if (vertical) {  // Vertical Position solved for viy; fields yi, viy, t, g, y
            p = static_cast<Whole>(shift) * (1LL << 23) + static_cast<Whole>(k) * j * j;
            q = static_cast<Whole>(j) * (1LL << 17);
            got = equationAt(1, 3)->resultFor(2, readFieldValues(std::array<std::string, 5>{
                                                       from, "", t, rate, to}));
        } else {  // Position solved for a; fields xi, vi, a, t, x
            p = 2 * (static_cast<Whole>(shift) * 65536 - static_cast<Whole>(k) * j);
            q = 16 * static_cast<Whole>(j) * j;
            got = equationAt(0, 0)->resultFor(3, readFieldValues(std::array<std::string, 5>{
                                                       from, rate, "", t, to}));
        }
        const long double want = static_cast<long double>(p) / static_cast<long double>(q);
        const long double halfStep =
            (std::nextafter(std::fabs(got), kInf) - std::fabs(got)) / 2.0L;
        EXPECT_LE(std::fabs(got - want), halfStep * (1.0L + 1e-6L))
            << (vertical ? "viy" : "a") << " from " << from << " to " << to << ", t " << t
            << ", " << rate << ": " << got << " for " << static_cast<double>(want);
    }
}

}  // namespace
}  // namespace orrimax::formula
