// Mesh solutions of the two-branch and series circuits: their default
// circuits, the cells that play no part, and the loops that warn.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/circuits/circuit_solution.h"
#include "core/circuits/circuit_text.h"
#include "core/numbers/number_text.h"
#include "grid_builder.h"
#include "mesh_checks.h"

namespace orrimax::circuits {
namespace {

using testing::backwards;
using testing::build;
using testing::forwards;
using testing::resistor;
using testing::hasNonFiniteText;

// ---- two branches ----

TEST(TwoBranch, DefaultCircuit) {
    const auto s = solveCircuit(CircuitType::TwoBranch, CircuitGrid::defaultCircuit(), tall(1));
    // R11 sums what i₁ passes alone and shares: here only the 6 ohm of the first branch. R22 is
    // that same 6 ohm plus 4 ohm at tall(3), hence 10.
    EXPECT_EQ(s.coefficients[0][0], 6.0f);
    // The shared resistance enters with a minus sign because both mesh currents are counted
    // clockwise and so cross that branch in opposite directions.
    EXPECT_EQ(s.coefficients[0][1], -6.0f);
    EXPECT_EQ(s.coefficients[1][1], 10.0f);
    // 6 · 10 − (−6)² = 24.
    EXPECT_EQ(s.determinant, 24.0f);
    // Cramer's rule puts the source column (12, 0) in place of each current's column: 12 · 10 −
    // (−6) · 0 = 120 and 6 · 0 − (−6) · 12 = 72. Over 24 these give 5 A and 3 A.
    EXPECT_EQ(s.numerators[0], 120.0f);
    EXPECT_EQ(s.numerators[1], 72.0f);
    EXPECT_EQ(s.meshCurrents[0], 5.0f);
    EXPECT_EQ(s.meshCurrents[1], 3.0f);
    EXPECT_EQ(s.equations[0], "Mesh Loop One:  (6 Ω)i₁ + (-6 Ω)i₂  = 12 V");
    EXPECT_EQ(s.equations[1], "Mesh Loop Two:  (-6 Ω)i₁ + (10 Ω)i₂  = 0 V");
    // Two branches make two meshes, so the third slot stays blank instead of showing an empty
    // equation.
    EXPECT_EQ(s.equations[2], "");
    EXPECT_EQ(s.currents[0], "i₁ = 5.00 A");
    EXPECT_EQ(s.currents[1], "i₂ = 3.00 A");
    EXPECT_EQ(s.currents[2], "");
    // With nothing to warn about, the warning slot holds the usage hint.
    EXPECT_EQ(s.warning.text, "Click a component below to change its type");
}

TEST(TwoBranch, ThirdBranchValuesPlayNoPart) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    // The two-branch circuit ends at the column of tall(3) and tall(4). These three cells all lie
    // to its right, on the top wire, the bottom wire and the last vertical branch.
    grid.at(wide(4)) = forwards(50.0f);
    grid.at(wide(10)) = resistor(7.0f);
    grid.at(tall(6)) = forwards(9.0f);
    // tall(3) is on the right side of mesh two, so its read-out would show a change in i₂.
    const auto plain = solveCircuit(CircuitType::TwoBranch, CircuitGrid::defaultCircuit(), tall(3));
    const auto loaded = solveCircuit(CircuitType::TwoBranch, grid, tall(3));
    EXPECT_EQ(loaded.equations, plain.equations);
    EXPECT_EQ(loaded.currents, plain.currents);
    EXPECT_EQ(loaded.readOut->currentText, plain.readOut->currentText);
}

TEST(TwoBranch, MissingOuterResistanceWarnsAndShowsNoFigures) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    // An empty cell is a plain wire. Without the 4 ohm, R22 falls to 6 and the outer loop has a 12
    // V source but no resistance.
    grid.at(tall(3)) = {};
    const auto s = solveCircuit(CircuitType::TwoBranch, grid, tall(1));
    EXPECT_EQ(s.warning.text, "There must be a resistor with a defined value in the outmost loop");
    EXPECT_EQ(s.warning.colour, (Rgb{255, 0, 0}));
    // 6 · 6 − (−6)² = 0, so the equations have no single solution.
    EXPECT_EQ(s.determinant, 0.0f);
    // 12 · 6 = 72 is not zero, so dividing by the determinant would give infinity; the dashes
    // below stand in for it.
    EXPECT_EQ(s.numerators[0], 72.0f);
    EXPECT_FALSE(s.solvable);
    EXPECT_EQ(s.currents[0], "i₁ = — A");
    EXPECT_EQ(s.currents[1], "i₂ = — A");
    // tall(1) belongs to both meshes, so its label is a difference of currents even when no figure
    // can be shown.
    EXPECT_EQ(s.readOut->currentText, "i₁ - i₂ =  — A");
    EXPECT_EQ(s.readOut->voltageText, "V = — V");
    EXPECT_EQ(s.readOut->powerText, "P = — W");
}

TEST(TwoBranch, ShortSharedBranchWarnsButSolves) {
    const auto s = solveCircuit(CircuitType::TwoBranch,
                                build({{tall(0), forwards(12)}, {wide(0), resistor(2)}, {tall(3), resistor(4)}}),
                                std::nullopt);
    // This warning does not imply an unsolvable circuit: a bare wire as shared branch only makes
    // R12 zero.
    EXPECT_EQ(s.warning.text, "There must be a resistor with a defined value in the first vertical branch");
    EXPECT_EQ(s.warning.colour, (Rgb{255, 0, 0}));
    // R11 = 2 and R22 = 4 with nothing shared, so 2 · 4 − 0 = 8 and i₁ = 12 · 4 / 8 = 6 A.
    EXPECT_EQ(s.determinant, 8.0f);
    EXPECT_EQ(s.meshCurrents[0], 6.0f);
    // The wire shorts out the second mesh, which has no source of its own.
    EXPECT_EQ(s.meshCurrents[1], 0.0f);
    EXPECT_EQ(s.currents[0], "i₁ = 6.00 A");
}

TEST(TwoBranch, EmptyCircuitShowsTheBranchWarningAndNoFigures) {
    const auto s = solveCircuit(CircuitType::TwoBranch, CircuitGrid(), wide(0));
    // The outer loop lacks a resistor here as well, so this also fixes the precedence: the branch
    // warning wins over the outer loop's.
    EXPECT_EQ(s.warning.text, "There must be a resistor with a defined value in the first vertical branch");
    EXPECT_EQ(s.currents[0], "i₁ = — A");
    // Every sum is zero, so unguarded division would be 0 / 0.
    for (const auto& t : {s.readOut->currentText, s.readOut->voltageText, s.readOut->powerText})
        EXPECT_FALSE(hasNonFiniteText(t)) << t;
}

// ---- series ----

TEST(Series, DefaultCircuit) {
    // The series loop closes at tall(1), taking in only the 6 ohm there, so the current is 12 / 6
    // = 2 A.
    const auto s = solveCircuit(CircuitType::Series, CircuitGrid::defaultCircuit(), tall(1));
    EXPECT_EQ(s.equations[0], "Closed Circuit Loop:  (6 Ω)i₁ = 12 V");
    EXPECT_EQ(s.equations[1], "");
    EXPECT_EQ(s.equations[2], "");
    EXPECT_EQ(s.meshCurrents[0], 2.0f);
    EXPECT_EQ(s.currents[0], "i₁ = 2.00 A");
    EXPECT_EQ(s.currents[1], "");
    EXPECT_EQ(s.warning.text, "Click a component below to change its type");
}

// Sources whose typed voltages cancel drive no current: 0.3 V against
// 0.1 V and 0.2 V summed as floats left 7.450581e-09 V on the loop
// ("Closed Circuit Loop:  (2 Ω)i₁ = 7.450581e-09 V", i₁ = 3.7e-9 A), and
// 1.1 + 2.2 - 3.3 left 1.192093e-07 V. Each float counts as the decimal it
// reads as.
TEST(Series, SourcesSumAsTheDecimalsTheyReadAs) {
    struct Case {
        float a, b, c;  // volts at tall(0), wide(0), wide(1), each a rise
        const char* equation;
        // Kept in double on purpose: 0.4f widens to about 0.400000006, so the exact comparison
        // with 0.4 fails if the current is rounded to float on the way.
        double current;  // the typed decimals' sum over 2 ohm
    };
    const Case cases[] = {
        {0.3f, -0.1f, -0.2f, "Closed Circuit Loop:  (2 Ω)i₁ = 0 V", 0.0},
        {-0.3f, 0.1f, 0.2f, "Closed Circuit Loop:  (2 Ω)i₁ = 0 V", 0.0},
        {0.7f, 0.1f, 0.0f, "Closed Circuit Loop:  (2 Ω)i₁ = 0.8 V", 0.4},
        {1.1f, 2.2f, -3.3f, "Closed Circuit Loop:  (2 Ω)i₁ = 0 V", 0.0},
        {12.0f, 0.0f, 0.0f, "Closed Circuit Loop:  (2 Ω)i₁ = 12 V", 6.0},
    };
    for (const Case& c : cases) {
        const CircuitGrid grid = build({{tall(0), forwards(c.a)},
                                        {wide(0), forwards(c.b)},
                                        {wide(1), forwards(c.c)},
                                        {tall(1), resistor(2.0f)}});
        const auto s = solveCircuit(CircuitType::Series, grid, tall(1));
        // The text must match exactly, so a leftover such as 7.450581e-09 or a negative zero
        // printed as -0 would fail here.
        EXPECT_EQ(s.equations[0], c.equation) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(s.meshCurrents[0], c.current) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(Series, ReversedSource) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    grid.at(tall(0)) = backwards(12.0f);
    const auto s = solveCircuit(CircuitType::Series, grid, tall(1));
    // The source now drives against the clockwise walk, making the mesh current −12 / 6 = −2 A.
    EXPECT_EQ(s.sources[0], -12.0f);
    // The mesh line shows the magnitude only, while the read-out below keeps the sign.
    EXPECT_EQ(s.currents[0], "i₁ = 2.00 A");
    EXPECT_EQ(s.readOut->currentText, "i₁ =  -2.00 A");
    EXPECT_EQ(s.readOut->voltageText, "V = -12.00 V");
    // Current and voltage are both negative, so the power the resistor takes stays positive: −2 ·
    // −12 = 24.
    EXPECT_EQ(s.readOut->powerText, "P = 24.00 W");
}

TEST(Series, SourceOnTheRightSideIsSubtracted) {
    const auto s = solveCircuit(CircuitType::Series, build({{tall(1), forwards(12)}, {wide(0), resistor(4)}}), std::nullopt);
    // Forwards means upwards in a tall cell, but the clockwise walk goes down the right side, so
    // the 12 V counts as −12 and the current is −12 / 4 = −3 A.
    EXPECT_EQ(s.sources[0], -12.0f);
    EXPECT_EQ(s.meshCurrents[0], -3.0f);
}

TEST(Series, CellsOutsideTheLoopPlayNoPart) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    // Both cells lie right of tall(1), where the series loop closes: wide(2) on the top wire and
    // wide(9) on the bottom one.
    grid.at(wide(2)) = resistor(100.0f);
    grid.at(wide(9)) = forwards(5.0f);
    const auto s = solveCircuit(CircuitType::Series, grid, std::nullopt);
    EXPECT_EQ(s.equations[0], "Closed Circuit Loop:  (6 Ω)i₁ = 12 V");
    EXPECT_EQ(s.meshCurrents[0], 2.0f);
}

TEST(Series, LoopWithoutResistanceWarnsAndShowsNoFigures) {
    const auto s = solveCircuit(CircuitType::Series, build({{tall(0), forwards(12)}}), wide(0));
    // 12 V over 0 ohm has no finite current, so the flag goes false and each figure becomes a
    // dash, even for the plain wire probed here.
    EXPECT_FALSE(s.solvable);
    EXPECT_EQ(s.warning.text, "There must be a resistor with a defined value in the loop");
    EXPECT_EQ(s.warning.colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(s.currents[0], "i₁ = — A");
    EXPECT_EQ(s.readOut->currentText, "i₁ =  — A");
    EXPECT_EQ(s.readOut->voltageText, "V = — V");
    EXPECT_EQ(s.readOut->powerText, "P = — W");
}

TEST(Series, AllWireLoopHasNoCurrent) {
    const auto s = solveCircuit(CircuitType::Series, CircuitGrid(), tall(0));
    // No source and no resistance is 0 / 0, which counts as unsolvable too, not as a current of
    // zero.
    EXPECT_FALSE(s.solvable);
    EXPECT_EQ(s.currents[0], "i₁ = — A");
}

}  // namespace
}  // namespace orrimax::circuits
