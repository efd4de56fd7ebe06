// Modern formulas: worked numbers, single-precision sums and products under
// double-precision roots and quotients, the pre-filled speed of light and
// IEEE results of velocities at and beyond c.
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
