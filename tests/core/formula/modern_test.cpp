// Modern formulas: worked numbers, single-precision sums and products under
// double-precision roots and quotients, the pre-filled speed of light and
// IEEE results of velocities at and beyond c.
#include <cmath>
#include <random>
#include <string>

#include "core/formula/session.h"
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using namespace topic_cases;

constexpr int kModern = 11;

// Equations whose round trip (solve the default row, then each other row
// back from it) does not recover every input:
//   kNonInvertible  equation                   row  why
//   {11, 1, 2}      Time Dilation              v    the square root gives the positive v
//   {11, 2, 2}      Length Contraction         v    the square root gives the positive v
//   {11, 3, 2}      Mass-Energy Equivalence    c    the square root gives the positive c
const Case kCases[] = {
    // Velocity addition u' = (u + v)/(1 + u·v), in units of c.
    {"lorentz", 0, 3, {"0.5", "0.5", "", "", ""}, 0.8},
    {"lorentz_u", 0, 1, {"", "0.5", "0.8", "", ""}, 0.5},
    {"lorentz_v", 0, 2, {"0.5", "", "0.5", "", ""}, 0.0},
    {"lorentz_opposing", 0, 3, {"2", "-0.5", "", "", ""}, kInf},
    {"lorentz_opposing_nothing", 0, 3, {"1", "-1", "", "", ""}, kNaN},
    {"lorentz_v_pole", 0, 2, {"2", "", "0.5", "", ""}, kInf},
    {"lorentz_u_pole", 0, 1, {"", "2", "0.5", "", ""}, kInf},
    {"lorentz_light", 0, 3, {"1", "1", "", "", ""}, 1.0},
    // u·v, u'·v or u'·u typed as exactly ∓1 with decimals that single
    // precision does not hold: the divisor is 0, where the fields left a
    // rounding (1.49e-8) and a velocity of 3.02e+7 c.
    {"lorentz_opposing_decimals", 0, 3, {"0.8", "-1.25", "", "", ""}, -kInf},
    {"lorentz_opposing_decimals_above", 0, 3, {"-0.4", "2.5", "", "", ""}, kInf},
    {"lorentz_u_pole_decimals", 0, 1, {"", "1.25", "0.8", "", ""}, kInf},
    {"lorentz_v_pole_decimals", 0, 2, {"1.25", "", "0.8", "", ""}, kInf},
    // u + v and u·v in double: in single precision they gave 1.2389381 and
    // 1.1235955 (one step below).
    {"lorentz_sum_in_double", 0, 3, {"0.1", "1.3", "", "", ""}, 1.2389380153222188},
    {"lorentz_u_in_double", 0, 1, {"", "0.1", "1.1", "", ""}, 1.1235955358115943},
    {"lorentz_unknown_4", 0, 4, {"0.5", "0.5", "0.8", "", ""}, 0.0},

    // Time dilation T = To/√(1 − v²).
    {"dilation", 1, 3, {"1", "0.6", "", "", ""}, 1.25},
    {"dilation_velocity", 1, 2, {"1", "", "1.25", "", ""}, 0.6},
    {"dilation_proper_time", 1, 1, {"", "0.6", "1.25", "", ""}, 1.0},
    {"dilation_light_proper_time", 1, 1, {"", "1", "5", "", ""}, 0.0},
    {"dilation_light", 1, 3, {"1", "-1", "", "", ""}, kInf},
    {"dilation_light_nothing", 1, 3, {"0", "1", "", "", ""}, kNaN},
    {"dilation_faster", 1, 3, {"1", "1.5", "", "", ""}, kNaN},
    {"dilation_faster_proper_time", 1, 1, {"", "1.5", "1", "", ""}, kNaN},
    {"dilation_velocity_shorter", 1, 2, {"2", "", "1", "", ""}, kNaN},
    {"dilation_velocity_no_time", 1, 2, {"1", "", "0", "", ""}, kNaN},
    // v·v in double before 1 − …: a single-precision square gave 7.0888186.
    {"dilation_square_in_double", 1, 3, {"1", "0.99", "", "", ""}, 7.0888154133087868},
    {"dilation_unknown_5", 1, 5, {"1", "0.6", "1.25", "", ""}, 0.0},

    // Length contraction L = Li·√(1 − v²).
    {"contraction_at_rest", 2, 3, {"10", "0", "", "", ""}, 10.0},
    {"contraction", 2, 3, {"10", "0.6", "", "", ""}, 8.0},
    {"contraction_velocity", 2, 2, {"10", "", "8", "", ""}, 0.6},
    {"contraction_rest_length", 2, 1, {"", "0.6", "8", "", ""}, 10.0},
    {"contraction_light", 2, 3, {"10", "1", "", "", ""}, 0.0},
    {"contraction_light_rest_length", 2, 1, {"", "-1", "8", "", ""}, kInf},
    {"contraction_light_rest_length_nothing", 2, 1, {"", "1", "0", "", ""}, kNaN},
    {"contraction_velocity_no_length", 2, 2, {"0", "", "8", "", ""}, kNaN},
    {"contraction_velocity_longer", 2, 2, {"8", "", "10", "", ""}, kNaN},
    // L·L and Li·Li in double before the quotient.
    {"contraction_squares_in_double", 2, 2, {"0.3", "", "0.2", "", ""}, 0.74535600730882203,
     Match::Exact},
    {"contraction_unknown_4", 2, 4, {"10", "0.6", "8", "", ""}, 0.0},

    // Mass-energy E = m·c².
    {"mass_energy", 3, 3, {"1", "3e8", "", "", ""}, 9e16, Match::Exact},
    {"mass_energy_mass", 3, 1, {"", "3e8", "9e16", "", ""}, 1.0},
    {"mass_energy_light", 3, 2, {"1", "", "9e16", "", ""}, 3e8},
    {"mass_energy_no_light", 3, 3, {"2", "0", "", "", ""}, 0.0},
    {"mass_energy_mass_no_light", 3, 1, {"", "0", "9e16", "", ""}, kInf},
    {"mass_energy_mass_nothing", 3, 1, {"", "0", "0", "", ""}, kNaN},
    {"mass_energy_light_negative_mass", 3, 2, {"-1", "", "9e16", "", ""}, kNaN},
    {"mass_energy_beyond_single", 3, 3, {"1e30", "3e8", "", "", ""}, kInf},
    // m·c² rounded once; m·c rounded to single first gave 8.2810001.
    {"mass_energy_rounded_once", 3, 3, {"0.1", "9.1", "", "", ""}, 8.2810008176714431,
     Match::Exact},
    {"mass_energy_unknown_4", 3, 4, {"1", "3e8", "9e16", "", ""}, 0.0},
};

class ModernCases : public ::testing::TestWithParam<Case> {};

TEST_P(ModernCases, Result) { expectResult(kModern, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, ModernCases, ::testing::ValuesIn(kCases), caseName);

// Showing Mass-Energy Equivalence writes "3e8" into the c row when it reads
// 0, and the solve of that run already uses it; the velocity rows of the
// other equations are fractions of c and get no constant.
TEST(Modern, LightSpeedIsPrefilled) {
    FormulaSession s;
    s.open();
    s.selectTopic(kModern);
    for (int e = 0; e < 3; ++e) {
        s.selectEquation(e);
        EXPECT_EQ(parseNumber(s.fieldText(1)), 0.0) << e;
    }
    s.selectEquation(3);
    EXPECT_EQ(s.fieldText(1), "3e8");
    s.editField(0, "1");
    EXPECT_FLOAT_EQ(s.storedValue(113, 2), 9e16f);
}

// The velocity transformation where its divisor is exactly 0 for the typed
// decimals: u = ±2^a·5^b/10^c and v = ∓1/u (for u') or u' = 1/v (for u and
// v), both short decimals, give an infinity of the numerator's sign, never a
// large finite velocity; a numerator of 0 (u = ±1) is left out.
TEST(Modern, VelocityTransformationWithoutDivisorIsInfinite) {
    std::mt19937 rng(1905);
    std::uniform_int_distribution<int> power(0, 6), places(0, 4), sign(0, 1);
    const auto text = [](long long digits, int point, bool negative) {
        std::string s = std::to_string(digits);
        if (point > 0) {
            if (static_cast<int>(s.size()) <= point) s.insert(0, static_cast<std::size_t>(point - static_cast<int>(s.size()) + 1), '0');
            s.insert(s.size() - static_cast<std::size_t>(point), ".");
        }
        return (negative ? "-" : "") + s;
    };
    const Equation& lorentz = *equationAt(kModern, 0);
    int misses = 0;
    for (int i = 0; i < 2000; ++i) {
        const int a = power(rng), b = power(rng), c = places(rng);
        long long x = 1, y = 1;  // x = 2^a·5^b, y = 5^a·2^b·10^c: x/10^c · y/10^(a+b) = 1
        for (int k = 0; k < a; ++k) x *= 2, y *= 5;
        for (int k = 0; k < b; ++k) x *= 5, y *= 2;
        for (int k = 0; k < c; ++k) y *= 10;
        const bool negative = sign(rng) == 1;
        const std::string one = text(x, c, negative), reciprocal = text(y, a + b, negative),
                          opposite = text(y, a + b, !negative);
        if (std::fabs(parseNumber(one)) == 1.0) continue;
        // u' from u and v = −1/u; u from v and u' = 1/v; v from u and u' = 1/u.
        const double up = parseNumber(one) + parseNumber(opposite);
        const float results[3] = {lorentz.resultFor(3, readFieldValues({{one, opposite, "", "", ""}})),
                                  lorentz.resultFor(1, readFieldValues({{"", one, reciprocal, "", ""}})),
                                  lorentz.resultFor(2, readFieldValues({{one, "", reciprocal, "", ""}}))};
        const double numerators[3] = {up, parseNumber(one) - parseNumber(reciprocal),
                                      parseNumber(one) - parseNumber(reciprocal)};
        for (int r = 0; r < 3; ++r) {
            const float expected = numerators[r] > 0 ? kInf : -kInf;
            if (results[r] != expected && ++misses <= 3)
                ADD_FAILURE() << "unknown " << r << " from " << one << " and " << opposite << "/" << reciprocal << ": "
                              << results[r];
        }
    }
    EXPECT_EQ(misses, 0);
}

TEST(Modern, TypedLightSpeedIsKept) {
    FormulaSession s;
    s.open();
    s.selectTopic(kModern);
    s.selectEquation(3);
    s.editField(1, "-3");
    s.selectEquation(0);
    s.selectEquation(3);
    EXPECT_EQ(parseNumber(s.fieldText(1)), -3.0);
}

TEST(Modern, Texts) {
    const Equation& lorentz = *equationAt(kModern, 0);
    // The list names v first and u second; the fields hold u first.
    EXPECT_EQ(lorentz.rows[0].label, "u = ");
    EXPECT_EQ(lorentz.rows[0].abbreviation, "v");
    EXPECT_EQ(lorentz.rows[2].label, "u'= ");
    EXPECT_NE(lorentz.description.find("3x10\u2078 m/s"), std::string_view::npos);
    EXPECT_EQ(equationAt(kModern, 2)->rows[3].label, "L = ");
    EXPECT_EQ(equationAt(kModern, 2)->rows[4].unit, "U");
    EXPECT_EQ(equationAt(kModern, 3)->rows[1].unit, "m/sl");
}

}  // namespace
}  // namespace orrimax::formula
