// Mesh solutions of the three-branch circuit: the default circuit, reversed
// and moved sources, its warnings, and the coefficients and source sums its
// equations show.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/circuits/circuit_solution.h"
#include "core/circuits/circuit_text.h"
#include "core/numbers/number_text.h"
#include "grid_builder.h"

namespace orrimax::circuits {
namespace {

using testing::backwards;
using testing::build;
using testing::forwards;
using testing::resistor;

// ---- three branches ----

TEST(ThreeBranch, DefaultCircuit) {
    // The default grid puts 12 V on the left side, 6 Ω in the first branch, 4 Ω in the second and
    // 3 Ω on the right. Each diagonal coefficient is the total resistance round its mesh (6, then
    // 6 + 4 = 10, then 4 + 3 = 7). Each off-diagonal one is the resistance two neighbouring meshes
    // share, negated because their clockwise currents cross it in opposite directions.
    const auto s = solveCircuit(CircuitType::ThreeBranch, CircuitGrid::defaultCircuit(), tall(1));
    EXPECT_EQ(s.coefficients[0][0], 6.0f);
    EXPECT_EQ(s.coefficients[0][1], -6.0f);
    EXPECT_EQ(s.coefficients[1][0], -6.0f);
    EXPECT_EQ(s.coefficients[1][1], 10.0f);
    EXPECT_EQ(s.coefficients[1][2], -4.0f);
    EXPECT_EQ(s.coefficients[2][1], -4.0f);
    EXPECT_EQ(s.coefficients[2][2], 7.0f);
    EXPECT_EQ(s.sources[0], 12.0f);
    // Expanding along the first row gives 6·(10·7 - 4·4) - 6·(6·7) = 324 - 252 = 72.
    EXPECT_EQ(s.determinant, 72.0f);
    // Cramer's rule puts the source column (12, 0, 0) in place of each unknown's column: 12·54 =
    // 648, 12·42 = 504 and 12·24 = 288. Divided by 72 they give the 9, 7 and 4 A checked below.
    EXPECT_EQ(s.numerators[0], 648.0f);
    EXPECT_EQ(s.numerators[1], 504.0f);
    EXPECT_EQ(s.numerators[2], 288.0f);
    EXPECT_EQ(s.meshCurrents[0], 9.0f);
    EXPECT_EQ(s.meshCurrents[1], 7.0f);
    EXPECT_EQ(s.meshCurrents[2], 4.0f);
    EXPECT_TRUE(s.solvable);

    EXPECT_EQ(s.warning.text, "Click a component below to change its type");
    // The extra parentheses are needed because the preprocessor would otherwise take the commas
    // inside the braces as separators between macro arguments.
    EXPECT_EQ(s.warning.colour, (Rgb{100, 100, 100}));
    // Meshes 1 and 3 share no branch, yet their zero coefficient is still written out, so all
    // three equations keep the same columns.
    EXPECT_EQ(s.equations[0], "Mesh Loop One:  (6 Ω)i₁ + (-6 Ω)i₂ + (0 Ω)i₃ = 12 V");
    EXPECT_EQ(s.equations[1], "Mesh Loop Two:  (-6 Ω)i₁ + (10 Ω)i₂ + (-4 Ω)i₃ = 0 V");
    EXPECT_EQ(s.equations[2], "Mesh Loop Three:  (0 Ω)i₁ + (-4 Ω)i₂ + (7 Ω)i₃ = 0 V");
    EXPECT_EQ(s.currents[0], "i₁ = 9.00 A");
    EXPECT_EQ(s.currents[1], "i₂ = 7.00 A");
    EXPECT_EQ(s.currents[2], "i₃ = 4.00 A");
}

TEST(ThreeBranch, ReversedSourceKeepsMagnitudesInCurrentLines) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    // Turning the source round changes only the source sum, to -12 V. The coefficients stay as
    // they were, so each mesh current keeps its size and flips its sign.
    grid.at(tall(0)) = backwards(12.0f);
    const auto s = solveCircuit(CircuitType::ThreeBranch, grid, tall(1));
    EXPECT_EQ(s.meshCurrents[0], -9.0f);
    EXPECT_EQ(s.meshCurrents[1], -7.0f);
    EXPECT_EQ(s.meshCurrents[2], -4.0f);
    // The mesh current line drops the sign while the read-out line below keeps it, so -9 A appears
    // here as 9.00 A. The numeric checks above are what pin the direction.
    EXPECT_EQ(s.currents[0], "i₁ = 9.00 A");
    EXPECT_EQ(s.readOut->currentText, "i₁ - i₂ =  -2.00 A");
    EXPECT_EQ(s.readOut->voltageText, "V = -12.00 V");
    // Voltage and current both change sign, so their product does not: -12 V · -2 A = 24 W.
    EXPECT_EQ(s.readOut->powerText, "P = 24.00 W");
}

TEST(ThreeBranch, SourceOnTopOfThirdMesh) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    // The new source lies in mesh 3 alone, so only the third equation's right side changes. Adding
    // the three equations cancels the shared branches and leaves 3·i₃ = 12 + 6, so i₃ = 6 A. The
    // first two equations then give i₂ = i₃ + 3 = 9 A and i₁ = i₂ + 2 = 11 A.
    grid.at(wide(4)) = forwards(6.0f);
    const auto s = solveCircuit(CircuitType::ThreeBranch, grid, std::nullopt);
    EXPECT_EQ(s.sources[2], 6.0f);
    EXPECT_EQ(s.equations[2], "Mesh Loop Three:  (0 Ω)i₁ + (-4 Ω)i₂ + (7 Ω)i₃ = 6 V");
    EXPECT_EQ(s.meshCurrents[0], 11.0f);
    EXPECT_EQ(s.meshCurrents[1], 9.0f);
    EXPECT_EQ(s.meshCurrents[2], 6.0f);
}

TEST(ThreeBranch, Warnings) {
    struct Case {
        const char* name;
        CircuitGrid grid;
        const char* text;
        bool red;
    };
    // A vertical branch is two cells, tall(1) with tall(2) and tall(3) with tall(4), and a
    // resistor in either one fills it. The branch check takes precedence over the outmost loop
    // check. In the outmost loop case mesh 3 holds only the shared 4 Ω, which makes the
    // determinant 6·(10·4 - 16) - 36·4 = 0; the 1 Ω on the bottom in the last case raises it to
    // 24.
    const Case cases[] = {
        {"first branch empty", build({{tall(0), forwards(12)}, {tall(3), resistor(4)}, {tall(5), resistor(3)}}),
         "There must be a resistor with a defined value in a vertical branch", true},
        {"second branch empty", build({{tall(0), forwards(12)}, {tall(2), resistor(4)}, {tall(6), resistor(3)}}),
         "There must be a resistor with a defined value in a vertical branch", true},
        {"both conditions: branch message first", build({{tall(0), forwards(12)}, {tall(1), resistor(4)}}),
         "There must be a resistor with a defined value in a vertical branch", true},
        {"third mesh has nothing of its own", build({{tall(0), forwards(12)}, {tall(1), resistor(6)}, {tall(4), resistor(4)}}),
         "There must be a resistor with a defined value in the outmost loop", true},
        {"a resistor on the bottom of mesh 3 is enough",
         build({{tall(0), forwards(12)}, {tall(1), resistor(6)}, {tall(4), resistor(4)}, {wide(11), resistor(1)}}),
         "Click a component below to change its type", false},
    };
    for (const auto& c : cases) {
        // No cell is selected here, so the warning has to come from the grid alone.
        const auto s = solveCircuit(CircuitType::ThreeBranch, c.grid, std::nullopt);
        EXPECT_EQ(s.warning.text, c.text) << c.name;
        EXPECT_EQ(s.warning.colour, c.red ? (Rgb{255, 0, 0}) : (Rgb{100, 100, 100})) << c.name;
    }
}

TEST(ThreeBranch, EmptyFirstBranchStillSolvesWithZeroCoupling) {
    // With nothing in the first branch, mesh 1 is cut off from mesh 2 and solves by itself: 12 V
    // over its own 2 Ω is 6 A.
    const auto s = solveCircuit(CircuitType::ThreeBranch,
                                build({{tall(0), forwards(12)}, {wide(0), resistor(2)}, {tall(3), resistor(4)},
                                       {tall(5), resistor(4)}}),
                                std::nullopt);
    EXPECT_EQ(s.coefficients[0][1], 0.0f);
    // The equality check above cannot catch a negative zero, since -0 and 0 compare equal; only
    // the sign bit tells them apart.
    EXPECT_FALSE(std::signbit(s.coefficients[0][1]));  // shown as "0", not "-0"
    EXPECT_EQ(s.equations[0], "Mesh Loop One:  (2 Ω)i₁ + (0 Ω)i₂ + (0 Ω)i₃ = 12 V");
    EXPECT_EQ(s.meshCurrents[0], 6.0f);
}

// A mesh whose every resistance is typed "-0" has no resistance: its own
// coefficient reads 0, not "-0" (the IEEE sum of -0 and -0 is -0, so all
// seven cells of the series loop typed "-0" read "(-0 Ω)i₁").
TEST(Coefficients, MeshOfResistancesTypedMinusZeroReadsZero) {
    struct Case {
        CircuitType type;
        const char* equations[3];
    };
    const Case cases[] = {
        {CircuitType::Series, {"Closed Circuit Loop:  (0 Ω)i₁ = 0 V", "", ""}},
        {CircuitType::TwoBranch,
         {"Mesh Loop One:  (0 Ω)i₁ + (0 Ω)i₂  = 0 V", "Mesh Loop Two:  (0 Ω)i₁ + (0 Ω)i₂  = 0 V", ""}},
        {CircuitType::ThreeBranch,
         {"Mesh Loop One:  (0 Ω)i₁ + (0 Ω)i₂ + (0 Ω)i₃ = 0 V", "Mesh Loop Two:  (0 Ω)i₁ + (0 Ω)i₂ + (0 Ω)i₃ = 0 V",
          "Mesh Loop Three:  (0 Ω)i₁ + (0 Ω)i₂ + (0 Ω)i₃ = 0 V"}},
    };
    // Filling every cell, not just those of one circuit, lets the same grid serve all three types.
    CircuitGrid grid;
    for (int i = 0; i < kHorizontalCells; ++i) grid.at(wide(i)) = resistor(-0.0f);
    for (int i = 0; i < kVerticalCells; ++i) grid.at(tall(i)) = resistor(-0.0f);
    for (const Case& c : cases) {
        const auto s = solveCircuit(c.type, grid, tall(0));
        // All three equation slots are compared whatever the circuit type, whereas the sign check
        // below stops at the meshes the circuit has.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(s.equations[k], c.equations[k]) << "mesh " << k + 1;
        for (int k = 0; k < s.meshCount; ++k) EXPECT_FALSE(std::signbit(s.coefficients[k][k])) << "mesh " << k + 1;
    }
}

// A coefficient or source sum past the largest float is a finite sum of
// finite cells: the equation shows its value, not an infinity (three 3e38 Ω
// resistors in one loop read "(INF Ω)i₁", three 3e38 V sources "= INF V").
TEST(Coefficients, SumsPastTheFloatRangeShowTheirValue) {
    struct Case {
        const char* name;
        CircuitType type;
        CircuitGrid grid;
        // Zero-based index of the one equation compared.
        int mesh;
        const char* equation;
    };
    // The largest float is about 3.4e38, so each single cell fits but the sums do not: 3 · 3e38 =
    // 9e38, and 3e38 + 3e38 + 2.5e38 = 8.5e38, negative for reversed sources. In the shared branch
    // case 5.5e38 shows up twice, negated as the coupling and again as mesh 2's own coefficient,
    // where the extra 1 Ω is too small to show.
    const Case cases[] = {
        {"series, three 3e38 ohm", CircuitType::Series,
         build({{tall(0), forwards(12)}, {wide(0), resistor(3e38f)}, {wide(1), resistor(3e38f)},
                {tall(1), resistor(3e38f)}}),
         0, "Closed Circuit Loop:  (9e+38 Ω)i₁ = 12 V"},
        {"series, three -3e38 ohm", CircuitType::Series,
         build({{tall(0), forwards(12)}, {wide(0), resistor(-3e38f)}, {wide(1), resistor(-3e38f)},
                {tall(1), resistor(-3e38f)}}),
         0, "Closed Circuit Loop:  (-9e+38 Ω)i₁ = 12 V"},
        {"series, three 3e38 V", CircuitType::Series,
         build({{tall(0), forwards(3e38f)}, {wide(0), forwards(3e38f)}, {wide(1), forwards(3e38f)},
                {tall(1), resistor(2)}}),
         0, "Closed Circuit Loop:  (2 Ω)i₁ = 9e+38 V"},
        {"series, three (-/+) 3e38 V", CircuitType::Series,
         build({{tall(0), backwards(3e38f)}, {wide(0), backwards(3e38f)}, {wide(1), backwards(2.5e38f)},
                {tall(1), resistor(2)}}),
         0, "Closed Circuit Loop:  (2 Ω)i₁ = -8.5e+38 V"},
        {"shared branch of 3e38 and 2.5e38 ohm", CircuitType::TwoBranch,
         build({{tall(0), forwards(12)}, {tall(1), resistor(3e38f)}, {tall(2), resistor(2.5e38f)},
                {tall(3), resistor(1)}}),
         1, "Mesh Loop Two:  (-5.5e+38 Ω)i₁ + (5.5e+38 Ω)i₂  = 0 V"},
    };
    for (const Case& c : cases) {
        const auto s = solveCircuit(c.type, c.grid, std::nullopt);
        EXPECT_EQ(s.equations[static_cast<std::size_t>(c.mesh)], c.equation) << c.name;
    }
}

// Resistances that cancel leave the small ones beside them: 1e20 Ω, 5 Ω
// and -1e20 Ω in the series loop summed in double steps to 0 (1e20 + 5 is
// 1e20), so the loop read "(0 Ω)i₁" under its no-resistance warning and no
// current for 12 V over 5 Ω.
TEST(Coefficients, ResistancesThatCancelKeepTheSmallOnes) {
    struct Case {
        const char* name;
        CircuitType type;
        CircuitGrid grid;
        const char* equation;  // of the mesh holding the cancelling pair
        int mesh;
        std::vector<double> currents;  // worked out by hand
    };
    // The two 1e20 Ω cells hold the same float with opposite signs, so they cancel exactly and
    // mesh 2 keeps 6 + 4 + 3 = 13 Ω.
    CircuitGrid three = CircuitGrid::defaultCircuit();
    three.at(wide(2)) = resistor(1e20f);
    three.at(wide(3)) = resistor(3);
    three.at(wide(8)) = resistor(-1e20f);
    // In the series loop 12 V over the remaining 5 Ω gives 2.4 A. For three branches, adding the
    // equations gives 3·i₂ + 3·i₃ = 12, and the third gives 4·i₂ = 7·i₃, hence i₃ = 16/11, i₂ =
    // 28/11 and i₁ = i₂ + 2 = 50/11.
    const Case cases[] = {
        {"series", CircuitType::Series,
         build({{tall(0), forwards(12)}, {wide(0), resistor(1e20f)}, {wide(1), resistor(5)},
                {wide(6), resistor(-1e20f)}}),
         "Closed Circuit Loop:  (5 Ω)i₁ = 12 V", 0, {2.4}},
        // 6 i1 - 6 i2 = 12, -6 i1 + 13 i2 - 4 i3 = 0, -4 i2 + 7 i3 = 0.
        {"three branches, mesh two", CircuitType::ThreeBranch, three,
         "Mesh Loop Two:  (-6 Ω)i₁ + (13 Ω)i₂ + (-4 Ω)i₃ = 0 V", 1, {50.0 / 11, 28.0 / 11, 16.0 / 11}},
    };
    for (const Case& c : cases) {
        const auto s = solveCircuit(c.type, c.grid, std::nullopt);
        EXPECT_EQ(s.equations[static_cast<std::size_t>(c.mesh)], c.equation) << c.name;
        // The neutral prompt shows that the missing-resistance checks also see the small
        // resistances that survive the cancelling.
        EXPECT_EQ(s.warning.text, "Click a component below to change its type") << c.name;
        // The 1e-12 tolerance is far finer than a float can resolve near 2.4 (steps of about
        // 2.4e-7), so this also fails if the mesh currents are rounded to single precision.
        for (std::size_t k = 0; k < c.currents.size(); ++k)
            EXPECT_NEAR(s.meshCurrents[k], c.currents[k], 1e-12) << c.name << " mesh " << k + 1;
    }
}

}  // namespace
}  // namespace orrimax::circuits
