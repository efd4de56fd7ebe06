// Dynamics formulas: worked numbers, precision of each step, the degree
// factor, the pendulum's pre-filled gravity and IEEE results of bad inputs.
#include "core/formula/session.h"
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using namespace topic_cases;

constexpr int kDynamics = 2;

// Equations whose round trip (solve the default row, then each other row
// back from it) does not recover every input:
//   kNonInvertible  equation                      row  why
//   {2, 4, 3}       Normal Force on an Incline    θ    the arc cosine gives 0º to 180º:
//                                                      a negative angle comes back positive
const Case kCases[] = {
    // Newton's second law, weight and friction: row 3 = row 1 × row 2.
    {"second_law_force", 0, 3, {"2", "3", "", "", ""}, 6.0},
    {"second_law_mass", 0, 1, {"", "4", "10", "", ""}, 2.5},
    {"second_law_acceleration", 0, 2, {"2", "", "6", "", ""}, 3.0},
    {"weight", 1, 3, {"100", "9.8", "", "", ""}, 980.0, Match::Exact},
    // The quotient is the double 9.8 narrowed: the float nearest 9.8.
    {"weight_gravity", 1, 2, {"100", "", "980", "", ""}, 9.8, Match::Exact},
    {"weight_mass", 1, 1, {"", "9.8", "980", "", ""}, 100.0, Match::Exact},
    {"kinetic_coefficient", 2, 1, {"", "80", "20", "", ""}, 0.25},
    {"kinetic_force", 2, 3, {"0.25", "80", "", "", ""}, 20.0},
    {"kinetic_normal", 2, 2, {"0.25", "", "20", "", ""}, 80.0},
    {"static_coefficient", 3, 1, {"", "80", "20", "", ""}, 0.25},
    {"static_force", 3, 3, {"0.25", "80", "", "", ""}, 20.0},
    // Static friction is solved as an equality, with no maximum.
    {"static_coefficient_above_one", 3, 3, {"1.5", "80", "", "", ""}, 120.0},
    {"second_law_no_acceleration", 0, 1, {"", "0", "10", "", ""}, kInf},
    {"second_law_no_acceleration_negative", 0, 1, {"", "0", "-10", "", ""}, -kInf},
    {"second_law_nothing", 0, 1, {"", "0", "0", "", ""}, kNaN},
    {"second_law_unknown_4", 0, 4, {"2", "3", "6", "", ""}, 0.0},
    {"friction_unknown_5", 2, 5, {"0.25", "80", "20", "", ""}, 0.0},

    // Normal force: N = (m·g)·cos(K·θ), K = 0.017453292519943.
    {"normal_30", 4, 4, {"10", "9.8", "30", "", ""}, 84.87049102783203, Match::Exact},
    {"normal_level", 4, 4, {"10", "9.8", "0", "", ""}, 98.0},
    // cos 90º is exactly 0 (from the radians it would read 2.6e-14): a wall
    // takes no normal force, and no mass gives one.
    {"normal_vertical", 4, 4, {"10", "9.8", "90", "", ""}, 0.0, Match::Exact},
    {"normal_vertical_mass", 4, 1, {"", "9.8", "90", "98", ""}, kInf},
    {"normal_upside_down", 4, 4, {"10", "9.8", "180", "", ""}, -98.0, Match::Exact},
    {"normal_gravity", 4, 2, {"10", "", "30", "84.87049102783203", ""}, 9.8, Match::Exact},
    {"normal_angle_60", 4, 3, {"10", "9.8", "", "49", ""}, 60.0},
    {"normal_angle_no_force", 4, 3, {"10", "9.8", "", "0", ""}, 90.0},
    {"normal_angle_force_above_weight", 4, 3, {"10", "9.8", "", "100", ""}, kNaN},
    // m·g in double before the quotient and the cosine; rounded to single
    // first it gave 82.017410 and 665.46503.
    {"normal_angle_weight_in_double", 4, 3, {"16.9", "9.8", "", "23", ""}, 82.017414197673192},
    {"normal_force_weight_in_double", 4, 4, {"70.3", "9.8", "15", "", ""}, 665.46498060352565,
     Match::Exact},
    {"normal_unknown_5", 4, 5, {"10", "9.8", "30", "84.87", ""}, 0.0},

    // Hooke's law: every solution carries the minus sign.
    {"hooke_force", 5, 3, {"100", "0.05", "", "", ""}, -5.0},
    {"hooke_constant", 5, 1, {"", "0.05", "5", "", ""}, -100.0},
    {"hooke_extension", 5, 2, {"100", "", "5", "", ""}, -0.05},
    {"hooke_unknown_4", 5, 4, {"100", "0.05", "-5", "", ""}, 0.0},

    // Pendulum: T = 2π·√(L/g), L = (g·T)·T / 4π², g = 4·L·π·π / (T·T).
    {"pendulum_period", 6, 3, {"1", "9.8", "", "", ""}, 2.007089853286743, Match::Exact},
    {"pendulum_length", 6, 1, {"", "9.8", "2.007089853286743", "", ""}, 0.9999999498417945},
    {"pendulum_gravity", 6, 2, {"1", "", "2.007089853286743", "", ""}, 9.80000114440918,
     Match::Exact},
    // (g·T)·T in double: rounded to single first it gave 0.96338260.
    {"pendulum_length_product_in_double", 6, 1, {"", "9.8", "1.97", "", ""}, 0.96338263164639266,
     Match::Exact},
    {"pendulum_nothing", 6, 3, {"", "", "", "", ""}, kNaN},
    {"pendulum_unknown_4", 6, 4, {"1", "9.8", "2", "", ""}, 0.0},

    // Mass on a spring: T = √(4·m·π·π / k).
    {"spring_period", 7, 3, {"100", "1", "", "", ""}, 0.6283185482025146, Match::Exact},
    {"spring_constant", 7, 1, {"", "1", "0.6283185482025146", "", ""}, 99.99999237060547,
     Match::Exact},
    {"spring_mass", 7, 2, {"100", "", "0.6283185482025146", "", ""}, 1.0000000556550711,
     Match::Exact},
    {"spring_no_constant", 7, 3, {"0", "1", "", "", ""}, kInf},
    {"spring_unknown_5", 7, 5, {"100", "1", "0.63", "", ""}, 0.0},
};

class DynamicsCases : public ::testing::TestWithParam<Case> {};

TEST_P(DynamicsCases, Result) { expectResult(kDynamics, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, DynamicsCases, ::testing::ValuesIn(kCases), caseName);

// Showing the pendulum writes "9.80" into its g row when that row reads 0,
// and the solve of that same showing already uses it; a typed g, even a
// negative one, stays.
TEST(Dynamics, PendulumGravityIsPrefilled) {
    FormulaSession s;
    s.open();
    s.selectTopic(kDynamics);
    s.selectEquation(6);
    EXPECT_EQ(s.fieldText(1), "9.80");
    EXPECT_EQ(s.label(1), "g = ");
    s.editField(0, "1");
    EXPECT_FLOAT_EQ(s.storedValue(26, 2), 2.01f);
    s.editField(1, "0");  // L / 0: the period is no longer 2.01
    EXPECT_NE(s.storedValue(26, 2), 2.01f);
    s.selectEquation(7);
    s.selectEquation(6);
    EXPECT_EQ(s.fieldText(1), "9.80");
    EXPECT_FLOAT_EQ(s.storedValue(26, 2), 2.01f);
    s.editField(1, "-9.8");
    s.selectEquation(7);
    s.selectEquation(6);
    EXPECT_FLOAT_EQ(static_cast<float>(parseNumber(s.fieldText(1))), -9.8f);
}

TEST(Dynamics, OnlyThePendulumPrefills) {
    for (int e = 0; e < 8; ++e) {
        const Equation& eq = *equationAt(kDynamics, e);
        EXPECT_EQ(eq.prefills[0].row, e == 6 ? 1 : -1) << eq.listText;
        EXPECT_EQ(eq.prefills[1].row, -1) << eq.listText;
    }
}

TEST(Dynamics, Texts) {
    const Equation& second = *equationAt(kDynamics, 0);
    EXPECT_EQ(second.rows[2].label, "\u03A3F= ");
    EXPECT_EQ(second.rows[1].unit, "m/s\u00B2");
    const Equation& kinetic = *equationAt(kDynamics, 2);
    EXPECT_EQ(kinetic.rows[0].label, "\u00B5k = ");
    EXPECT_EQ(kinetic.rows[0].unit, "");
    const Equation& incline = *equationAt(kDynamics, 4);
    EXPECT_EQ(incline.rows[2].unit, "\u00BA");
    EXPECT_EQ(incline.rows[2].label, "\u03B8 = ");
    EXPECT_EQ(equationAt(kDynamics, 6)->title, "Simple Harmonic Motion of a Pendulum");
    EXPECT_TRUE(equationAt(kDynamics, 3)->description.starts_with(
        "When you push on an object and it doesn\u2019t move we say a static frictional force is "
        "resisting motion"));
    EXPECT_EQ(equationAt(kDynamics, 7)->description.back(), 'n');  // no closing full stop
}

}  // namespace
}  // namespace orrimax::formula
