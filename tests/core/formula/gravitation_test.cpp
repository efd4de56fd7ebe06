// Gravitation formulas: worked numbers, double precision from the parsed
// fields to the result, the cube root of the orbit, the pre-filled G and IEEE
// results of bad inputs.
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

#include "core/formula/session.h"
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using namespace topic_cases;

constexpr int kGravitation = 6;

// Equations whose round trip (solve the default row, then each other row
// back from it) does not recover every input:
//   kNonInvertible  equation                     row  why
//   {6, 3, 3}       Gravitational Acceleration   r    the square root gives the positive r
//   {6, 4, 4}       Gravitational Force          r    the square root gives the positive r
const Case kCases[] = {
    // Orbital period round the earth.
    {"period", 0, 4, {"5.97e24", "6.67e-11", "6.65e6", "", ""}, 5399.6083984375, Match::Exact},
    {"period_mass", 0, 1, {"", "6.67e-11", "6.65e6", "5399.6083984375", ""}, 5.97e24},
    {"period_constant", 0, 2, {"5.97e24", "", "6.65e6", "5399.6083984375", ""}, 6.67e-11},
    // The cube root of G·M·T²/4π², 6650321.6 m (an exponent of 0.3333333
    // made it 6650311).
    {"period_radius", 0, 3, {"5.97e24", "6.67e-11", "", "5400", ""}, 6650321.6253728662},
    {"period_radius_negative_base", 0, 3, {"-5.97e24", "6.67e-11", "", "5400", ""}, kNaN},
    {"period_nothing", 0, 4, {"", "", "", "", ""}, kNaN},
    {"period_unknown_5", 0, 5, {"5.97e24", "6.67e-11", "6.65e6", "5400", ""}, 0.0},

    // Orbital velocity v = √(G·M/r).
    {"orbital_velocity", 1, 4, {"5.97e24", "6.67e-11", "6.371e6", "", ""}, 7905.80810546875,
     Match::Exact},
    {"orbital_velocity_mass", 1, 1, {"", "6.67e-11", "6.371e6", "7905.80810546875", ""},
     5.97e24},
    {"orbital_velocity_radius", 1, 3, {"5.97e24", "6.67e-11", "", "7905.80810546875", ""},
     6.371e6},
    {"orbital_velocity_nothing", 1, 4, {"", "", "", "", ""}, kNaN},
    {"orbital_velocity_unknown_5", 1, 5, {"5.97e24", "6.67e-11", "6.371e6", "7905.8", ""}, 0.0},

    // Escape velocity v = √(2·G·M/r).
    {"escape_velocity", 2, 4, {"5.97e24", "6.67e-11", "6.371e6", "", ""}, 11180.5009765625,
     Match::Exact},
    {"escape_velocity_radius", 2, 3, {"5.97e24", "6.67e-11", "", "11180.5009765625", ""},
     6.371e6},
    {"escape_velocity_constant", 2, 2, {"5.97e24", "", "6.371e6", "11180.5009765625", ""},
     6.67e-11},
    {"escape_velocity_nothing", 2, 4, {"", "", "", "", ""}, kNaN},

    // Gravitational acceleration a = G·M/r².
    {"acceleration", 3, 4, {"5.97e24", "6.67e-11", "6.371e6", "", ""}, 9.810359954833984,
     Match::Exact},
    {"acceleration_radius", 3, 3, {"5.97e24", "6.67e-11", "", "9.810359954833984", ""}, 6.371e6},
    {"acceleration_mass", 3, 1, {"", "6.67e-11", "6.371e6", "9.810359954833984", ""}, 5.97e24},
    // G enters as the double 6.67e-11: its float neighbour, or a float
    // product, gives 0.42659304.
    {"acceleration_double_constant", 3, 4, {"7.35e22", "6.67e-11", "3.39e6", "", ""},
     0.4265930652618408, Match::Exact},
    {"acceleration_nothing", 3, 4, {"", "", "", "", ""}, kNaN},
    {"acceleration_unknown_5", 3, 5, {"5.97e24", "6.67e-11", "6.371e6", "9.81", ""}, 0.0},

    // Force between the earth and the moon, F = G·M·m/r².
    {"force", 4, 5, {"5.97e24", "7.35e22", "6.67e-11", "3.844e8", ""}, 1.9807093284747503e+20,
     Match::Exact},
    {"force_distance", 4, 4, {"5.97e24", "7.35e22", "6.67e-11", "", "1.9807093284747503e+20"},
     3.844e8},
    {"force_mass_two", 4, 2, {"5.97e24", "", "6.67e-11", "3.844e8", "1.9807093284747503e+20"},
     7.35e22},
    {"force_constant", 4, 3, {"5.97e24", "7.35e22", "", "3.844e8", "1.9807093284747503e+20"},
     6.67e-11},
    // G·M·m is 6.67e49, far beyond the float range, yet the force is finite.
    {"force_large_product", 4, 5, {"1e30", "1e30", "6.67e-11", "1e10", ""}, 6.67e29},
    // The result alone is narrowed: beyond the float range it is infinite.
    {"force_beyond_single", 4, 5, {"1e30", "1e30", "6.67e-11", "1", ""}, kInf},
    {"force_nothing", 4, 5, {"", "", "", "", ""}, kNaN},

    // Potential energy U = −G·M·m/r.
    {"potential", 5, 5, {"5.97e24", "7.35e22", "6.67e-11", "3.844e8", ""}, -7.61384645178837e+28,
     Match::Exact},
    {"potential_mass", 5, 1, {"", "7.35e22", "6.67e-11", "3.844e8", "-7.61384645178837e+28"},
     5.97e24},
    {"potential_distance", 5, 4, {"5.97e24", "7.35e22", "6.67e-11", "", "-7.61384645178837e+28"},
     3.844e8},
    // A positive U is unbound: solving for a mass gives a negative mass.
    {"potential_positive_energy", 5, 1, {"", "7.35e22", "6.67e-11", "3.844e8", "1e28"},
     -7.840977359426624e+23},
    {"potential_distance_no_energy", 5, 4, {"5.97e24", "7.35e22", "6.67e-11", "", "0"}, -kInf},
    {"potential_nothing", 5, 5, {"", "", "", "", ""}, kNaN},
    {"potential_unknown_6", 5, 6, {"5.97e24", "7.35e22", "6.67e-11", "3.844e8", "-7e28"}, 0.0},
};

class GravitationCases : public ::testing::TestWithParam<Case> {};

TEST_P(GravitationCases, Result) { expectResult(kGravitation, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, GravitationCases, ::testing::ValuesIn(kCases), caseName);

// Showing an equation writes "6.67e-11" into its G row when that row reads
// 0 (row 2 in the four-row equations, row 3 in the five-row ones), and the
// solve of that run already uses it.
// The orbit's radius is the cube root of G·M·T²/4π² to single precision,
// over seeded random masses from a moon's to a star's and periods from
// minutes to centuries; the reference is taken in long double.
TEST(Gravitation, OrbitRadiusIsTheCubeRoot) {
    std::mt19937 rng(61);
    std::uniform_real_distribution<double> exponent(0.0, 1.0);
    const Equation& period = *equationAt(kGravitation, 0);
    for (int trial = 0; trial < 2000; ++trial) {
        char mass[32], time[32];
        std::snprintf(mass, sizeof mass, "%.5g", std::pow(10.0, 20.0 + 11.0 * exponent(rng)));
        std::snprintf(time, sizeof time, "%.5g", std::pow(10.0, 2.0 + 7.5 * exponent(rng)));
        const long double pi = 3.141592653589793238462643383279502884L;
        const long double cube = 6.67e-11L * std::strtold(mass, nullptr) * std::strtold(time, nullptr) *
                                 std::strtold(time, nullptr) / (4 * pi * pi);
        const double want = static_cast<double>(std::cbrt(cube));
        const float got = period.resultFor(3, readFieldValues(std::array<std::string, kFieldCount>{
                                                  mass, "6.67e-11", "", time, ""}));
        // Within one rounding to single precision (an exponent of 0.3333333
        // was about 1.6e-6 of the radius short).
        ASSERT_NEAR(got, want, 6e-8 * want) << "M " << mass << " T " << time;
    }
}

TEST(Gravitation, ConstantIsPrefilledIntoTheGRow) {
    FormulaSession s;
    s.open();
    s.selectTopic(kGravitation);
    for (int e = 0; e < 6; ++e) {
        s.selectEquation(e);
        const int gRow = e < 4 ? 1 : 2;
        EXPECT_EQ(s.fieldText(gRow), "6.67e-11") << e;
        EXPECT_EQ(s.label(gRow), "G = ") << e;
    }
    s.selectEquation(3);
    s.editField(0, "5.97e24");
    s.editField(2, "6.371e6");
    EXPECT_FLOAT_EQ(s.storedValue(63, 3), 9.81f);
}

TEST(Gravitation, TypedConstantIsKept) {
    FormulaSession s;
    s.open();
    s.selectTopic(kGravitation);
    s.selectEquation(4);
    s.editField(2, "1");
    s.selectEquation(5);
    s.selectEquation(4);
    EXPECT_FLOAT_EQ(s.storedValue(64, 2), 1.0f);
    EXPECT_EQ(parseNumber(s.fieldText(2)), 1.0);
}

TEST(Gravitation, Texts) {
    const Equation& period = *equationAt(kGravitation, 0);
    EXPECT_EQ(period.title, "Orbital Time Period");
    EXPECT_EQ(period.rows[1].unit, "N\u00B7m\u00B2/kg\u00B2");
    EXPECT_EQ(period.rows[1].meaning, "the universal gravitational constant");
    EXPECT_EQ(equationAt(kGravitation, 1)->rows[4].unit, "U");
    EXPECT_EQ(equationAt(kGravitation, 2)->rows[4].unit, "U");
    EXPECT_EQ(equationAt(kGravitation, 3)->rows[4].unit, "");
    EXPECT_EQ(equationAt(kGravitation, 1)->rows[1].meaning,
              "the universal gravitational constant in N\u00B7m\u00B2/kg\u00B2");
    // v = √(2·G·M/r) is the escape velocity, √(G·M/r) the orbital one.
    EXPECT_EQ(equationAt(kGravitation, 1)->rows[3].meaning, "the orbital velocity in meters per second");
    EXPECT_EQ(equationAt(kGravitation, 2)->rows[3].meaning, "the escape velocity in meters per second");
}

}  // namespace
}  // namespace orrimax::formula
