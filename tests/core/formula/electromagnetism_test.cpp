// Electromagnetism formulas: worked numbers in double precision from the
// typed text to the result, the degree factor, the pre-filled Coulomb
// constant and IEEE results of bad inputs.
#include <cmath>

#include "core/formula/session.h"
#include "tests/core/formula/topic_cases.h"

namespace orrimax::formula {
namespace {

using namespace topic_cases;

constexpr int kElectromagnetism = 8;

// Equations whose round trip (solve the default row, then each other row
// back from it) does not recover every input:
//   kNonInvertible  equation          row  why
//   {8, 0, 4}       Coulomb's Law     r    the square root gives the positive r
//   {8, 1, 4}       Magnetic Force    θ    the arc sine gives -90º to 90º: 150º comes back 30º
//   {8, 2, 3}       Electric Flux     θ    the arc cosine gives 0º to 180º: a negative angle
//                                          comes back positive; near 0º the arc cosine
//                                          magnifies the rounding of φ to single precision
//   {8, 3, 3}       Magnetic Flux     θ    as for Electric Flux
//   {8, 4, 2}       Electric Field    r    the square root gives the positive r
const Case kCases[] = {
    // Coulomb's law F = k·Q₁·q₂/r².
    {"coulomb", 0, 5, {"1e-6", "2e-6", "9e9", "0.1", ""}, 1.7999999523162842, Match::Exact},
    {"coulomb_charge_one", 0, 1, {"", "2e-6", "9e9", "0.1", "1.8"}, 1e-6, Match::Exact},
    {"coulomb_charge_two", 0, 2, {"1e-6", "", "9e9", "0.1", "1.8"}, 2e-6},
    {"coulomb_constant", 0, 3, {"1e-6", "2e-6", "", "0.1", "1.8"}, 9e9},
    {"coulomb_distance", 0, 4, {"1e-6", "2e-6", "9e9", "", "1.8"}, 0.1, Match::Exact},
    {"coulomb_no_constant", 0, 5, {"1e-6", "2e-6", "0", "0.1", ""}, 0.0},
    {"coulomb_no_constant_no_distance", 0, 5, {"1e-6", "2e-6", "0", "0", ""}, kNaN},
    {"coulomb_no_distance", 0, 5, {"1e-6", "2e-6", "9e9", "0", ""}, kInf},
    {"coulomb_distance_attracting_charges", 0, 4, {"1e-6", "-2e-6", "9e9", "", "1.8"}, kNaN},
    {"coulomb_distance_no_force", 0, 4, {"1e-6", "2e-6", "9e9", "", "0"}, kInf},
    // Q₁·k is 1e60 and r·r 1e40, both beyond the float range, yet F is 1e20.
    {"coulomb_double_products", 0, 5, {"1e30", "1", "1e30", "1e20", ""}, 1e20},
    {"coulomb_beyond_single", 0, 5, {"1e30", "1", "1e30", "1", ""}, kInf},
    {"coulomb_unknown_6", 0, 6, {"1e-6", "2e-6", "9e9", "0.1", "1.8"}, 0.0},

    // Magnetic force F = q·v·B·sin θ.
    {"magnetic_force", 1, 5, {"2", "3", "4", "90", ""}, 24.0, Match::Exact},
    {"magnetic_force_charge", 1, 1, {"", "3", "4", "90", "24"}, 2.0},
    {"magnetic_force_velocity", 1, 2, {"2", "", "4", "90", "24"}, 3.0},
    {"magnetic_force_field", 1, 3, {"2", "3", "", "90", "24"}, 4.0},
    // The arc sine of 0.5 in degrees is a few units above 30 in double and
    // exactly 30 once narrowed.
    {"magnetic_force_angle", 1, 4, {"2", "3", "4", "", "12"}, 30.0, Match::Exact},
    {"magnetic_force_angle_right", 1, 4, {"2", "3", "4", "", "24"}, 90.0},
    {"magnetic_force_angle_negative", 1, 4, {"2", "3", "4", "", "-24"}, -90.0},
    {"magnetic_force_angle_beyond", 1, 4, {"2", "3", "4", "", "25"}, kNaN},
    // sin 180º is exactly 0 (from the radians it would read 5.3e-14): no
    // force, and no charge gives one.
    {"magnetic_force_reversed", 1, 5, {"2", "3", "4", "180", ""}, 0.0, Match::Exact},
    {"magnetic_force_reversed_charge", 1, 1, {"", "3", "4", "180", "24"}, kInf},
    {"magnetic_force_along_field", 1, 1, {"", "3", "4", "0", "24"}, kInf},
    {"magnetic_force_along_field_nothing", 1, 1, {"", "3", "4", "0", "0"}, kNaN},

    // Electric flux φ = E·A·cos θ.
    {"electric_flux", 2, 4, {"2", "3", "60", "", ""}, 3.0},
    {"electric_flux_field", 2, 1, {"", "3", "60", "3", ""}, 2.0},
    {"electric_flux_area", 2, 2, {"2", "", "60", "3", ""}, 3.0},
    {"electric_flux_angle", 2, 3, {"2", "3", "", "3", ""}, 60.0, Match::Exact},
    {"electric_flux_angle_square_on", 2, 3, {"2", "3", "", "6", ""}, 0.0},
    {"electric_flux_angle_reversed", 2, 3, {"2", "3", "", "-6", ""}, 180.0},
    {"electric_flux_angle_beyond", 2, 3, {"2", "3", "", "7", ""}, kNaN},
    // cos 90º is exactly 0 (from the radians it would read 2.6e-14).
    {"electric_flux_edge_on", 2, 4, {"2", "3", "90", "", ""}, 0.0, Match::Exact},
    {"electric_flux_edge_on_field", 2, 1, {"", "3", "90", "3", ""}, kInf},
    {"electric_flux_unknown_5", 2, 5, {"2", "3", "60", "3", "7"}, 0.0},

    // Magnetic flux φ = B·A·cos θ.
    {"magnetic_flux", 3, 4, {"0.5", "2", "0", "", ""}, 1.0, Match::Exact},
    {"magnetic_flux_field", 3, 1, {"", "2", "0", "1", ""}, 0.5},
    {"magnetic_flux_area", 3, 2, {"0.5", "", "0", "1", ""}, 2.0},
    {"magnetic_flux_angle", 3, 3, {"0.5", "2", "", "0.5", ""}, 60.0, Match::Exact},
    {"magnetic_flux_unknown_5", 3, 5, {"0.5", "2", "0", "1", ""}, 0.0},

    // Electric field E = k·q/r².
    {"field", 4, 4, {"0.000001", "0.1", "9e9", "", ""}, 900000.0, Match::Exact},
    {"field_distance", 4, 2, {"0.000001", "", "9e9", "900000", ""}, 0.1, Match::Exact},
    {"field_charge", 4, 1, {"", "0.1", "9e9", "900000", ""}, 1e-6, Match::Exact},
    {"field_constant", 4, 3, {"0.000001", "0.1", "", "900000", ""}, 9e9},
    {"field_distance_opposite_field", 4, 2, {"0.000001", "", "9e9", "-900000", ""}, kNaN},
    {"field_distance_no_field", 4, 2, {"0.000001", "", "9e9", "0", ""}, kInf},
    {"field_no_distance", 4, 4, {"0.000001", "0", "9e9", "", ""}, kInf},
    {"field_no_distance_no_charge", 4, 4, {"0", "0", "9e9", "", ""}, kNaN},
    {"field_charge_no_constant", 4, 1, {"", "0.1", "0", "900000", ""}, kInf},
    {"field_charge_nothing", 4, 1, {"", "0.1", "0", "0", ""}, kNaN},
    // r is used as typed: its float, 1.0000001192, would give 0.99999976.
    {"field_typed_digits", 4, 4, {"1", "1.0000001", "1", "", ""}, 0.9999998211860657,
     Match::Exact},
    {"field_unknown_5", 4, 5, {"0.000001", "0.1", "9e9", "900000", ""}, 0.0},

    // Electric potential V = k·q/r.
    {"potential", 5, 4, {"0.000001", "0.1", "9e9", "", ""}, 90000.0, Match::Exact},
    {"potential_charge", 5, 1, {"", "0.1", "9e9", "90000", ""}, 1e-6},
    {"potential_distance", 5, 2, {"0.000001", "", "9e9", "90000", ""}, 0.1},
    {"potential_constant", 5, 3, {"0.000001", "0.1", "", "90000", ""}, 9e9},
    {"potential_distance_no_potential", 5, 2, {"0.000001", "", "9e9", "0", ""}, kInf},
    {"potential_distance_nothing", 5, 2, {"0", "", "9e9", "0", ""}, kNaN},
    {"potential_charge_no_constant", 5, 1, {"", "0.1", "0", "90000", ""}, kInf},
    {"potential_unknown_5", 5, 5, {"0.000001", "0.1", "9e9", "90000", ""}, 0.0},

    // Electric potential energy U = k·Q₁·q₂/r.
    {"potential_energy", 6, 5, {"0.000001", "0.000001", "9e9", "0.1", ""}, 0.09, Match::Exact},
    {"potential_energy_charge_one", 6, 1, {"", "0.000001", "9e9", "0.1", "0.09"}, 1e-6},
    {"potential_energy_charge_two", 6, 2, {"0.000001", "", "9e9", "0.1", "0.09"}, 1e-6},
    {"potential_energy_constant", 6, 3, {"0.000001", "0.000001", "", "0.1", "0.09"}, 9e9},
    {"potential_energy_distance", 6, 4, {"0.000001", "0.000001", "9e9", "", "0.09"}, 0.1,
     Match::Exact},
    {"potential_energy_no_distance", 6, 5, {"0.000001", "0.000001", "9e9", "0", ""}, kInf},
    {"potential_energy_no_distance_no_charge", 6, 5, {"0", "0.000001", "9e9", "0", ""}, kNaN},
    {"potential_energy_distance_no_energy", 6, 4, {"0.000001", "-0.000001", "9e9", "", "0"},
     -kInf},
    {"potential_energy_distance_nothing", 6, 4, {"0", "0.000001", "9e9", "", "0"}, kNaN},
    {"potential_energy_unknown_0", 6, 0, {"0.000001", "0.000001", "9e9", "0.1", "0.09"}, 0.0},
    {"potential_energy_unknown_6", 6, 6, {"0.000001", "0.000001", "9e9", "0.1", "0.09"}, 0.0},
};

class ElectromagnetismCases : public ::testing::TestWithParam<Case> {};

TEST_P(ElectromagnetismCases, Result) { expectResult(kElectromagnetism, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Table, ElectromagnetismCases, ::testing::ValuesIn(kCases), caseName);

// Without k the force is a zero that keeps the sign of Q₁·q₂.
TEST(Electromagnetism, ForceWithoutConstantKeepsItsSign) {
    const Case c{"", 0, 5, {"1e-6", "-2e-6", "0", "0.1", ""}, 0.0};
    const float force = equationAt(kElectromagnetism, 0)->resultFor(5, readFieldValues(c.fields));
    EXPECT_EQ(force, 0.0f);
    EXPECT_TRUE(std::signbit(force));
}

// Showing Coulomb's Law, Electric Field, Electric Potential or Electric
// Potential Energy writes "9e9" into the k row when it reads 0, and the solve
// of that run already uses it.
TEST(Electromagnetism, CoulombConstantIsPrefilled) {
    FormulaSession s;
    s.open();
    s.selectTopic(kElectromagnetism);  // shows Coulomb's Law
    EXPECT_EQ(s.fieldText(2), "9e9");
    for (int e : {4, 5, 6}) {
        s.selectEquation(e);
        EXPECT_EQ(s.fieldText(2), "9e9") << e;
        EXPECT_EQ(s.label(2), "k = ") << e;
    }
    s.selectEquation(4);
    s.editField(0, "0.000001");
    s.editField(1, "0.1");
    EXPECT_FLOAT_EQ(s.storedValue(84, 3), 900000.0f);
}

TEST(Electromagnetism, TypedConstantIsKept) {
    FormulaSession s;
    s.open();
    s.selectTopic(kElectromagnetism);
    s.editField(2, "-2");
    s.selectEquation(1);
    s.selectEquation(0);
    EXPECT_EQ(parseNumber(s.fieldText(2)), -2.0);
    // The flux equations have no constant: their third row is the angle.
    s.selectEquation(2);
    EXPECT_EQ(parseNumber(s.fieldText(2)), 0.0);
}

TEST(Electromagnetism, Texts) {
    const Equation& coulomb = *equationAt(kElectromagnetism, 0);
    EXPECT_EQ(coulomb.rows[2].unit, "N\u00B7m\u00B2/C\u00B2");
    EXPECT_EQ(coulomb.rows[0].label, "Q\u2081 = ");
    EXPECT_EQ(equationAt(kElectromagnetism, 1)->rows[3].unit, "\u00BA");  // not the degree sign
    // Greek phi in the label, Latin phi in the abbreviation.
    EXPECT_EQ(equationAt(kElectromagnetism, 2)->rows[3].label, "\u03C6 = ");
    EXPECT_EQ(equationAt(kElectromagnetism, 2)->rows[3].abbreviation, "\u0278");
    EXPECT_EQ(equationAt(kElectromagnetism, 4)->rows[3].unit, "N/c");
    // U is an energy, in joules.
    EXPECT_EQ(equationAt(kElectromagnetism, 6)->rows[4].unit, "J");
    // φ = B·A·cos θ: a flux through an area, no change over time.
    EXPECT_EQ(equationAt(kElectromagnetism, 3)->description,
              "The magnetic flux is defined as the amount of a magnetic field passing through a "
              "given area.");
}

}  // namespace
}  // namespace orrimax::formula
