// Thermodynamics formulas: worked numbers, the order of the single-precision
// products, the change-of-length reading of linear expansion, the
// pre-filled gas constant and IEEE results of bad inputs.
#include "core/formula/session.h"
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using namespace topic_cases;

constexpr int kThermodynamics = 10;

// Every equation of this topic solves back to its inputs (no root, no
// dropped sign): no kNonInvertible entries.
const Case kCases[] = {
    // Q = (m·c)·∆T.
    {"sensible_heat", 0, 4, {"2", "3", "4", "", ""}, 24.0},
    {"sensible_mass", 0, 1, {"", "3", "4", "24", ""}, 2.0},
    {"sensible_specific_heat", 0, 2, {"2", "", "4", "24", ""}, 3.0},
    {"sensible_temperature", 0, 3, {"2", "3", "", "24", ""}, 4.0},
    // m·c·∆T rounded once: m·c rounded to single first gave 43069.227.
    {"sensible_product_rounded_once", 0, 4, {"9.3", "359", "12.9", "", ""}, 43069.229609699223,
     Match::Exact},
    {"sensible_no_temperature_change", 0, 1, {"", "3", "0", "24", ""}, kInf},
    {"sensible_unknown_5", 0, 5, {"2", "3", "4", "24", ""}, 0.0},

    // Q = m·L.
    {"latent_heat", 1, 3, {"2", "334000", "", "", ""}, 668000.0},
    {"latent_mass", 1, 1, {"", "334000", "668000", "", ""}, 2.0},
    {"latent_specific", 1, 2, {"2", "", "668000", "", ""}, 334000.0},
    {"latent_nothing", 1, 2, {"0", "", "0", "", ""}, kNaN},
    {"latent_unknown_4", 1, 4, {"2", "334000", "668000", "", ""}, 0.0},
    {"latent_unknown_5", 1, 5, {"2", "334000", "668000", "", ""}, 0.0},

    // L = (Li·α)·∆T: the change of length, Li is not added.
    {"expansion_change", 2, 4, {"2", "0.5", "3", "", ""}, 3.0},
    {"expansion_initial", 2, 1, {"", "0.5", "3", "3", ""}, 2.0},
    {"expansion_coefficient", 2, 2, {"2", "", "3", "3", ""}, 0.5},
    {"expansion_temperature", 2, 3, {"2", "0.5", "", "3", ""}, 3.0},
    {"expansion_unknown_5", 2, 5, {"2", "0.5", "3", "3", ""}, 0.0},
    // A 10 m rod of α 1.2e-5 /ºC warmed by 50 º grows by 6 mm.
    {"expansion_steel_rod", 2, 4, {"10", "1.2e-5", "50", "", ""}, 6.0e-3},

    // P·V = n·r·t with no unit factor.
    // r·t and its product with n are single: a double numerator gives 498.6.
    {"gas_pressure", 3, 5, {"10", "2", "8.31", "300", ""}, 498.60003662109375, Match::Exact},
    // One mole at 273.15 K in 22.414 L, with the pre-filled 0.0821 L·atm/(mol·K):
    // one atmosphere (1.000518 from the three-digit constant).
    {"gas_one_mole_at_zero_celsius", 3, 5, {"22.414", "1", "0.0821", "273.15", ""},
     1.0005182027816772, Match::Exact},
    {"gas_one_mole_temperature", 3, 4, {"22.414", "1", "0.0821", "", "1"}, 273.008544921875},
    // A typed r is used as it stands: P = 100 times Boltzmann's 1.38e-23,
    // rounded to single.
    {"gas_pressure_boltzmann", 3, 5, {"1", "1", "1.38e-23", "100", ""}, 1.3799999965960995e-21,
     Match::Exact},
    // (r·t)·n and the quotient in double.
    {"gas_pressure_products_in_double", 3, 5, {"2.9", "2.3", "1.38e-23", "141.1", ""},
     1.5443151314174446e-21},
    {"gas_volume", 3, 1, {"", "2.3", "1.38e-23", "141.1", "1.5443152045583711e-21"},
     2.8999999580193739},
    {"gas_moles", 3, 2, {"2.9", "", "1.38e-23", "141.1", "1.5443152045583711e-21"},
     2.299999952316284, Match::Exact},
    {"gas_constant", 3, 3, {"2.9", "2.3", "", "141.1", "1.5443152045583711e-21"},
     1.3799999776634377e-23, Match::Exact},
    {"gas_temperature", 3, 4, {"2.9", "2.3", "1.38e-23", "", "1.5443152045583711e-21"},
     141.10000610351562, Match::Exact},
    {"gas_nothing", 3, 5, {"", "", "", "", ""}, kNaN},
    {"gas_no_volume", 3, 5, {"0", "1", "1.38e-23", "100", ""}, kInf},
    {"gas_unknown_6", 3, 6, {"1", "1", "1.38e-23", "100", "1"}, 0.0},
};

class ThermodynamicsCases : public ::testing::TestWithParam<Case> {};

TEST_P(ThermodynamicsCases, Result) { expectResult(kThermodynamics, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, ThermodynamicsCases, ::testing::ValuesIn(kCases), caseName);

// Showing the ideal gas law writes the gas constant in litres, atmospheres,
// moles and kelvin into the r row when it reads 0, and the pressure is
// solved with it.
TEST(Thermodynamics, GasConstantIsPrefilled) {
    FormulaSession s;
    s.open();
    s.selectTopic(kThermodynamics);
    s.selectEquation(3);
    EXPECT_EQ(s.fieldText(2), "0.0821");
    EXPECT_EQ(s.label(2), "r = ");
    EXPECT_EQ(s.unit(2), "L\u00B7atm/mol\u00B7K");
    EXPECT_EQ(s.abbreviation(2), "r");
    EXPECT_EQ(s.meaning(2), "the gas constant in liter-atmospheres per mole-kelvin");
    s.editField(0, "1");
    s.editField(1, "1");
    s.editField(3, "100");
    EXPECT_FLOAT_EQ(s.storedValue(103, 4), 8.21f);
}

TEST(Thermodynamics, TypedGasConstantIsKept) {
    FormulaSession s;
    s.open();
    s.selectTopic(kThermodynamics);
    s.selectEquation(3);
    s.editField(2, "8.31");
    s.selectEquation(0);
    s.selectEquation(3);
    EXPECT_FLOAT_EQ(static_cast<float>(parseNumber(s.fieldText(2))), 8.31f);
}

TEST(Thermodynamics, Texts) {
    const Equation& sensible = *equationAt(kThermodynamics, 0);
    EXPECT_EQ(sensible.rows[1].unit, "J/kg\u00BAC");
    EXPECT_EQ(sensible.rows[2].label, "\u2206T= ");
    const Equation& expansion = *equationAt(kThermodynamics, 2);
    EXPECT_EQ(expansion.rows[1].label, "\u03B1 = ");
    EXPECT_EQ(expansion.rows[1].unit, "/\u00BAC");
    EXPECT_EQ(expansion.rows[2].unit, "C");
    EXPECT_EQ(expansion.rows[4].label, "E = ");
    EXPECT_TRUE(expansion.description.starts_with(
        "As a metal heats up the kinetic energy of the atoms increases and causes the metal to "
        "expand with a given  expansion"));
    // The result row is the change in length, and every text says so.
    EXPECT_EQ(expansion.rows[3].label, "\u2206L = ");
    EXPECT_EQ(expansion.rows[3].abbreviation, "\u2206L");
    EXPECT_EQ(expansion.rows[3].meaning, "the change in length of the metal in meters");
    EXPECT_NE(expansion.description.find("\u2206L is the change in length"), std::string_view::npos);
    EXPECT_EQ(expansion.description.find("new length of"), std::string_view::npos);
    const Equation& gas = *equationAt(kThermodynamics, 3);
    EXPECT_EQ(gas.rows[2].meaning, "the gas constant in liter-atmospheres per mole-kelvin");
    EXPECT_EQ(gas.prefills[0].text, "0.0821");
    EXPECT_EQ(gas.rows[4].unit, "ATM");
    EXPECT_EQ(equationAt(kThermodynamics, 1)->description,
              "The amount of heat required to change the phase of a given amount of mass");
}

}  // namespace
}  // namespace orrimax::formula
