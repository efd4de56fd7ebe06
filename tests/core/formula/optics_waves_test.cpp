// Optics & Waves formulas: worked numbers, single-precision products, the
// degree factor, the pre-filled speed of light, the grating's wavelength and
// IEEE results of bad inputs.
#include <random>
#include <string>

#include "core/formula/session.h"
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using namespace topic_cases;

constexpr int kOptics = 7;

// Equations whose round trip (solve the default row, then each other row
// back from it) does not recover every input:
//   kNonInvertible  equation        row  why
//   {7, 2, 2}       Snelle's Law    θ₁   the arc sine gives -90º to 90º: 130º comes back 50º
// (the default rows of Critical Angle, Snelle's Law and Interference Fringes
// are angles from an arc sine, so an angle beyond 90º cannot be their input)
const Case kCases[] = {
    // Index of refraction n = c/v.
    {"index", 0, 3, {"2.25e8", "3e8", "", "", ""}, 4.0 / 3.0, Match::Exact},
    {"index_velocity", 0, 1, {"", "3e8", "1.5", "", ""}, 2e8},
    {"index_light_speed", 0, 2, {"2e8", "", "1.5", "", ""}, 3e8, Match::Exact},
    {"index_no_light_speed", 0, 3, {"2.25e8", "0", "", "", ""}, 0.0},
    {"index_nothing", 0, 3, {"", "", "", "", ""}, kNaN},
    {"index_velocity_no_index", 0, 1, {"", "3e8", "0", "", ""}, kInf},
    {"index_velocity_no_index_negative_light", 0, 1, {"", "-3e8", "0", "", ""}, -kInf},
    {"index_velocity_nothing", 0, 1, {"", "0", "0", "", ""}, kNaN},
    {"index_unknown_4", 0, 4, {"2.25e8", "3e8", "1.3", "", ""}, 0.0},

    // Critical angle sin θ = n₂/n₁.
    {"critical_angle", 1, 3, {"1.5", "1", "", "", ""}, 41.8103141784668},
    {"critical_angle_n1", 1, 1, {"", "1", "41.8103141784668", "", ""}, 1.5},
    {"critical_angle_n2", 1, 2, {"1.5", "", "41.8103141784668", "", ""}, 1.0},
    {"critical_angle_none", 1, 3, {"1", "1.5", "", "", ""}, kNaN},
    {"critical_angle_nothing", 1, 3, {"", "", "", "", ""}, kNaN},
    {"critical_angle_n1_grazing", 1, 1, {"", "1", "0", "", ""}, kInf},
    // sin 180º is exactly 0 (from the radians it would read 5.3e-14).
    {"critical_angle_n1_reversed", 1, 1, {"", "1", "180", "", ""}, kInf},
    {"critical_angle_unknown_4", 1, 4, {"1.5", "1", "41.8", "", ""}, 0.0},

    // Snell's law n₁·sin θ₁ = n₂·sin θ₂.
    {"snell", 2, 4, {"1", "30", "1.5", "", ""}, 19.471220016479492},
    {"snell_theta1", 2, 2, {"1", "", "1.5", "19.471220016479492", ""}, 30.0},
    {"snell_n1", 2, 1, {"", "30", "1.5", "19.471220016479492", ""}, 1.0},
    {"snell_n2", 2, 3, {"1", "30", "", "19.471220016479492", ""}, 1.5},
    {"snell_total_reflection", 2, 4, {"2", "60", "1", "", ""}, kNaN},
    {"snell_nothing", 2, 4, {"", "", "", "", ""}, kNaN},
    {"snell_unknown_5", 2, 5, {"1", "30", "1.5", "19.47", ""}, 0.0},
    // n₁·sin θ₁ typed as exactly ±n₂: the refracted ray grazes the surface
    // at ±90º. sin 150º and sin 210º read a rounding past ±½ from the
    // radians (no angle at all) and sin 30º and sin 750º a rounding short of
    // it (an angle some 1e-5º to 5e-5º short of 90º).
    {"snell_grazing", 2, 4, {"2", "150", "1", "", ""}, 90.0, Match::Exact},
    {"snell_grazing_30", 2, 4, {"2", "30", "1", "", ""}, 90.0, Match::Exact},
    {"snell_grazing_750", 2, 4, {"2", "750", "1", "", ""}, 90.0, Match::Exact},
    {"snell_grazing_below", 2, 4, {"2", "-150", "1", "", ""}, -90.0, Match::Exact},
    {"snell_grazing_210", 2, 4, {"2", "210", "1", "", ""}, -90.0, Match::Exact},
    {"snell_grazing_indices_below", 2, 4, {"-3", "330", "-1.5", "", ""}, -90.0, Match::Exact},
    {"snell_theta1_grazing", 2, 2, {"1", "", "2", "150", ""}, 90.0, Match::Exact},

    // Diffraction grating n·λ = d·sin θ.
    {"fringes_line", 3, 1, {"", "0.0000005", "30", "0.000002", ""}, 2.0},
    {"fringes_wavelength", 3, 2, {"2", "", "30", "0.000002", ""}, 5e-7},
    {"fringes_angle", 3, 3, {"1", "0.0000005", "", "0.000001", ""}, 30.0},
    {"fringes_spacing", 3, 4, {"2", "0.0000005", "30", "", ""}, 2e-6},
    {"fringes_angle_beyond", 3, 3, {"3", "0.0000005", "", "0.000001", ""}, kNaN},
    {"fringes_angle_no_spacing", 3, 3, {"1", "0.0000005", "", "0", ""}, kNaN},
    {"fringes_spacing_straight", 3, 4, {"2", "0.0000005", "0", "", ""}, kInf},
    {"fringes_spacing_straight_no_line", 3, 4, {"0", "0.0000005", "0", "", ""}, kNaN},
    {"fringes_line_nothing", 3, 1, {"", "0", "0", "0.000002", ""}, kNaN},
    {"fringes_wavelength_no_line", 3, 2, {"0", "", "30", "0.000002", ""}, kInf},
    // n·λ exact in double before the division: rounded to single first it
    // gave 5.739171.
    {"fringes_angle_product_in_double", 3, 3, {"0.1", "0.1", "", "0.1", ""}, 5.7391705630742663,
     Match::Exact},
    {"fringes_unknown_5", 3, 5, {"2", "0.0000005", "30", "0.000002", ""}, 0.0},

    // Wave velocity v = f·λ.
    // The single product of the two floats: one unit in the last place below
    // the float nearest 343.2.
    {"wave", 4, 3, {"440", "0.78", "", "", ""}, 343.1999816894531, Match::Exact},
    {"wave_frequency", 4, 1, {"", "0.78", "343.2", "", ""}, 440.0},
    {"wave_wavelength", 4, 2, {"440", "", "343.2", "", ""}, 0.78},
    {"wave_frequency_no_wavelength", 4, 1, {"", "0", "343.2", "", ""}, kInf},
    {"wave_frequency_nothing", 4, 1, {"", "0", "0", "", ""}, kNaN},
    {"wave_unknown_4", 4, 4, {"440", "0.78", "343.2", "", ""}, 0.0},

    // Frequency f = 1/T.
    {"frequency", 5, 1, {"", "0.02", "", "", ""}, 50.0},
    {"frequency_period", 5, 2, {"50", "", "", "", ""}, 0.02, Match::Exact},
    {"frequency_no_period", 5, 1, {"", "0", "", "", ""}, kInf},
    // 1/1e-39 is about 1e39, beyond the float range.
    {"frequency_tiny_period", 5, 1, {"", "1e-39", "", "", ""}, kInf},
    {"frequency_unknown_3", 5, 3, {"50", "0.02", "", "", ""}, 0.0},
};

class OpticsCases : public ::testing::TestWithParam<Case> {};

TEST_P(OpticsCases, Result) { expectResult(kOptics, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, OpticsCases, ::testing::ValuesIn(kCases), caseName);

// Snell's law solved for θ₂ where n₁ is twice n₂ (indices of up to three
// decimals) and θ₁ an angle of sine ±½ (an odd multiple of 30º that is not
// one of 90º, up to ten turns either way): the ray grazes at exactly ±90º,
// the sign of the sine times that of n₁/n₂; and so for θ₁ from the same
// fields the other way round.
TEST(Optics, SnellGrazingAtSinesOfOneHalf) {
    std::mt19937 rng(3030);
    std::uniform_int_distribution<int> thousandths(-9'999, 9'999), odd(-60, 59);
    int misses = 0;
    for (int i = 0; i < 3000; ++i) {
        const int k = thousandths(rng);
        int multiple = 2 * odd(rng) + 1;  // an odd multiple of 30º
        if (k == 0 || multiple % 3 == 0) continue;  // a multiple of 90º has sine ±1
        const std::string n2 = std::to_string(k / 1000.0), n1 = std::to_string(2 * k / 1000.0),
                          theta = std::to_string(30 * multiple);
        const int turn = ((multiple % 12) + 12) % 12;  // sine +½ at 1 and 5, −½ at 7 and 11
        const float expected = turn < 6 ? 90.0f : -90.0f;
        const Equation* snell = equationAt(kOptics, 2);
        const float theta2 = snell->resultFor(4, readFieldValues({{n1, theta, n2, "", ""}}));
        const float theta1 = snell->resultFor(2, readFieldValues({{n2, "", n1, theta, ""}}));
        if ((theta2 != expected || theta1 != expected) && ++misses <= 3)
            ADD_FAILURE() << n1 << " " << theta << " " << n2 << ": " << theta2 << " and " << theta1;
    }
    EXPECT_EQ(misses, 0);
}

// Showing Index of Refraction writes "3e8" into the c row when it reads 0,
// and the solve of that run already uses it. No other equation of the topic
// has a constant.
TEST(Optics, LightSpeedIsPrefilled) {
    FormulaSession s;
    s.open();
    s.selectTopic(kOptics);
    EXPECT_EQ(s.fieldText(1), "3e8");
    s.editField(0, "2.25e8");
    EXPECT_FLOAT_EQ(s.storedValue(70, 2), 1.33f);  // as written by smart rounding
    for (int e = 1; e < 5; ++e) {  // the second row of each, not the unknown
        s.selectEquation(e);
        EXPECT_EQ(parseNumber(s.fieldText(1)), 0.0) << e;
    }
}

TEST(Optics, TypedLightSpeedIsKept) {
    FormulaSession s;
    s.open();
    s.selectTopic(kOptics);
    s.editField(1, "-1");
    s.selectEquation(1);
    s.selectEquation(0);
    EXPECT_EQ(parseNumber(s.fieldText(1)), -1.0);
}

TEST(Optics, Texts) {
    EXPECT_EQ(equationAt(kOptics, 0)->rows[2].unit, "n");
    EXPECT_EQ(equationAt(kOptics, 1)->rows[0].unit, "");
    EXPECT_EQ(equationAt(kOptics, 1)->rows[2].label, "\u03B8= ");
    EXPECT_EQ(equationAt(kOptics, 1)->rows[2].unit, "\u00BA");  // not the degree sign
    EXPECT_EQ(equationAt(kOptics, 2)->rows[1].label, "\u03B8\u2081 = ");
    EXPECT_EQ(equationAt(kOptics, 2)->listText, "Snelle's Law");
    EXPECT_TRUE(equationAt(kOptics, 2)->description.starts_with("Snelle\u2019s Law"));
    EXPECT_EQ(equationAt(kOptics, 3)->rows[1].label, "\u03BB = ");
    EXPECT_EQ(equationAt(kOptics, 4)->title, "Velocity of a wave");
    EXPECT_NE(equationAt(kOptics, 4)->description.find("10\u2078 m/s"), std::string_view::npos);
}

}  // namespace
}  // namespace orrimax::formula
