// Energy formulas: worked numbers, the grouping and precision of each
// product, the order of the conservation sums and IEEE results of bad inputs.
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using namespace topic_cases;

constexpr int kEnergy = 4;

// Equations whose round trip (solve the default row, then each other row
// back from it) does not recover every input:
//   kNonInvertible  equation                   row  why
//   {4, 1, 2}       Elastic Potential Energy   x    the square root gives the positive x
//   {4, 2, 2}       Kinetic Energy             v    the square root gives the positive v
const Case kCases[] = {
    // U = (m·g)·h.
    {"gravitational_energy", 0, 4, {"2", "9.8", "10", "", ""}, 196.0},
    {"gravitational_mass", 0, 1, {"", "9.8", "10", "196", ""}, 2.0},
    {"gravitational_gravity", 0, 2, {"2", "", "10", "196", ""}, 9.8},
    {"gravitational_height", 0, 3, {"2", "9.8", "", "196", ""}, 10.0},
    // m·g·h rounded once is 330.75; m·g rounded to single first gave 330.75003.
    {"gravitational_product_rounded_once", 0, 4, {"4.5", "9.8", "7.5", "", ""}, 330.75000643730164,
     Match::Exact},
    // No g is filled in: an empty g row reads 0.
    {"gravitational_no_gravity", 0, 1, {"", "", "10", "196", ""}, kInf},
    {"gravitational_unknown_5", 0, 5, {"2", "9.8", "10", "196", ""}, 0.0},

    // U = ((0.5·k)·x)·x in double.
    {"elastic_energy", 1, 3, {"100", "0.5", "", "", ""}, 12.5},
    {"elastic_extension", 1, 2, {"100", "", "12.5", "", ""}, 0.5},
    {"elastic_constant", 1, 1, {"", "0.5", "12.5", "", ""}, 100.0},
    // Double throughout: in single steps the product would be 0.46980006.
    {"elastic_double_product", 1, 3, {"29", "0.18", "", "", ""}, 0.46980002522468567,
     Match::Exact},
    {"elastic_negative_energy", 1, 2, {"100", "", "-1", "", ""}, kNaN},
    {"elastic_unknown_4", 1, 4, {"100", "0.5", "12.5", "", ""}, 0.0},

    // U = ((0.5·m)·v)·v.
    {"kinetic_energy", 2, 3, {"2", "3", "", "", ""}, 9.0},
    {"kinetic_speed", 2, 2, {"2", "", "9", "", ""}, 3.0},
    {"kinetic_mass", 2, 1, {"", "3", "9", "", ""}, 2.0},
    // v·v in double: a single-precision square gave 53.443531.
    {"kinetic_mass_square_in_double", 2, 1, {"", "3.3", "291", "", ""}, 53.443527715275243,
     Match::Exact},
    {"kinetic_speed_nothing", 2, 2, {"0", "", "0", "", ""}, kNaN},
    {"kinetic_speed_no_mass", 2, 2, {"0", "", "9", "", ""}, kInf},
    {"kinetic_unknown_5", 2, 5, {"2", "3", "9", "", ""}, 0.0},

    // Et = U + K.
    {"total", 3, 3, {"5", "7", "", "", ""}, 12.0},
    {"total_potential", 3, 1, {"", "7", "12", "", ""}, 5.0},
    {"total_kinetic", 3, 2, {"5", "", "12", "", ""}, 7.0},
    {"total_unknown_4", 3, 4, {"5", "7", "12", "", ""}, 0.0},

    // P = W / t.
    {"power", 4, 3, {"100", "4", "", "", ""}, 25.0},
    {"power_work", 4, 1, {"", "4", "25", "", ""}, 100.0},
    {"power_time", 4, 2, {"100", "", "25", "", ""}, 4.0},
    {"power_time_no_power", 4, 2, {"100", "", "0", "", ""}, kInf},
    {"power_time_nothing", 4, 2, {"0", "", "0", "", ""}, kNaN},
    {"power_unknown_4", 4, 4, {"100", "4", "25", "", ""}, 0.0},

    // E = (µ·N)·x.
    {"friction_energy", 5, 4, {"0.5", "20", "3", "", ""}, 30.0},
    {"friction_coefficient", 5, 1, {"", "20", "3", "30", ""}, 0.5},
    {"friction_normal", 5, 2, {"0.5", "", "3", "30", ""}, 20.0},
    {"friction_displacement", 5, 3, {"0.5", "20", "", "30", ""}, 3.0},
    {"friction_product_rounded_once", 5, 4, {"0.58", "22.9", "3.8", "", ""}, 50.471597073602729,
     Match::Exact},
    {"friction_no_normal", 5, 1, {"", "0", "3", "30", ""}, kInf},
    {"friction_unknown_5", 5, 5, {"0.5", "20", "3", "30", ""}, 0.0},

    // Ui + Ki = Uf + Kf.
    {"conservation_final_kinetic", 6, 4, {"50", "10", "20", "", ""}, 40.0},
    {"conservation_initial_potential", 6, 1, {"", "10", "20", "40", ""}, 50.0},
    {"conservation_initial_kinetic", 6, 2, {"50", "", "20", "40", ""}, 10.0},
    {"conservation_final_potential", 6, 3, {"50", "10", "", "40", ""}, 20.0},
    // Above 2^25 floats lie 4 apart, yet a 1 beside two equal large energies
    // is kept in whichever order the sums are written.
    {"conservation_order_initial_potential", 6, 1, {"", "40000000", "40000000", "1", ""}, 1.0,
     Match::Exact},
    {"conservation_order_initial_kinetic", 6, 2, {"40000000", "", "40000000", "1", ""}, 1.0,
     Match::Exact},
    {"conservation_order_final_potential", 6, 3, {"1", "40000000", "", "40000000", ""}, 1.0,
     Match::Exact},
    {"conservation_order_final_kinetic", 6, 4, {"1", "40000000", "40000000", "", ""}, 1.0,
     Match::Exact},
    {"conservation_unknown_5", 6, 5, {"50", "10", "20", "40", ""}, 0.0},
};

class EnergyCases : public ::testing::TestWithParam<Case> {};

TEST_P(EnergyCases, Result) { expectResult(kEnergy, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, EnergyCases, ::testing::ValuesIn(kCases), caseName);

TEST(Energy, NothingIsPrefilled) {
    for (int e = 0; e < 7; ++e) {
        const Equation& eq = *equationAt(kEnergy, e);
        for (const Prefill& p : eq.prefills) EXPECT_EQ(p.row, -1) << eq.listText;
    }
}

TEST(Energy, Texts) {
    const Equation& kinetic = *equationAt(kEnergy, 2);
    EXPECT_EQ(kinetic.rows[2].label, "U = ");
    EXPECT_EQ(kinetic.rows[3].label, "x = ");  // hidden row keeps its own texts
    EXPECT_EQ(equationAt(kEnergy, 1)->rows[2].label, "U= ");
    const Equation& friction = *equationAt(kEnergy, 5);
    EXPECT_EQ(friction.rows[0].label, "\u00B5 = ");
    EXPECT_EQ(friction.rows[0].unit, "");
    EXPECT_EQ(friction.rows[3].abbreviation, "J");
    const Equation& conservation = *equationAt(kEnergy, 6);
    EXPECT_EQ(conservation.rows[0].abbreviation, "Ui ");
    EXPECT_EQ(conservation.rows[3].label, "Kf =");
    EXPECT_EQ(equationAt(kEnergy, 0)->rows[4].unit, "U");
    EXPECT_EQ(equationAt(kEnergy, 4)->rows[2].unit, "W");
}

}  // namespace
}  // namespace orrimax::formula
