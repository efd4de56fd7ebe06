// Mesh solutions of the three circuit types: the documented cases, a table of
// circuits solved by hand with Kirchhoff's laws, and circuits without a
// single solution.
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

bool hasNonFiniteText(const std::string& s) {
    return s.find("NaN") != std::string::npos || s.find("INF") != std::string::npos ||
           s.find("nan") != std::string::npos || s.find("inf") != std::string::npos;
}

// ---- three branches ----

TEST(ThreeBranch, DefaultCircuit) {
    const auto s = solveCircuit(CircuitType::ThreeBranch, CircuitGrid::defaultCircuit(), tall(1));
    EXPECT_EQ(s.coefficients[0][0], 6.0f);
    EXPECT_EQ(s.coefficients[0][1], -6.0f);
    EXPECT_EQ(s.coefficients[1][0], -6.0f);
    EXPECT_EQ(s.coefficients[1][1], 10.0f);
    EXPECT_EQ(s.coefficients[1][2], -4.0f);
    EXPECT_EQ(s.coefficients[2][1], -4.0f);
    EXPECT_EQ(s.coefficients[2][2], 7.0f);
    EXPECT_EQ(s.sources[0], 12.0f);
    EXPECT_EQ(s.determinant, 72.0f);
    EXPECT_EQ(s.numerators[0], 648.0f);
    EXPECT_EQ(s.numerators[1], 504.0f);
    EXPECT_EQ(s.numerators[2], 288.0f);
    EXPECT_EQ(s.meshCurrents[0], 9.0f);
    EXPECT_EQ(s.meshCurrents[1], 7.0f);
    EXPECT_EQ(s.meshCurrents[2], 4.0f);
    EXPECT_TRUE(s.solvable);

    EXPECT_EQ(s.warning.text, "Click a component below to change its type");
    EXPECT_EQ(s.warning.colour, (Rgb{100, 100, 100}));
    EXPECT_EQ(s.equations[0], "Mesh Loop One:  (6 Ω)i₁ + (-6 Ω)i₂ + (0 Ω)i₃ = 12 V");
    EXPECT_EQ(s.equations[1], "Mesh Loop Two:  (-6 Ω)i₁ + (10 Ω)i₂ + (-4 Ω)i₃ = 0 V");
    EXPECT_EQ(s.equations[2], "Mesh Loop Three:  (0 Ω)i₁ + (-4 Ω)i₂ + (7 Ω)i₃ = 0 V");
    EXPECT_EQ(s.currents[0], "i₁ = 9.00 A");
    EXPECT_EQ(s.currents[1], "i₂ = 7.00 A");
    EXPECT_EQ(s.currents[2], "i₃ = 4.00 A");
}

struct ReadOutCase {
    const char* name;
    CircuitType type;
    CellRef cell;
    const char* current;
    const char* voltage;
    const char* power;
};

TEST(ReadOut, DefaultCircuitCells) {
    const ReadOutCase cases[] = {
        {"three: first branch", CircuitType::ThreeBranch, tall(1), "i₁ - i₂ =  2.00 A", "V = 12.00 V", "P = 24.00 W"},
        {"three: second branch", CircuitType::ThreeBranch, tall(3), "i₂ - i₃ =  3.00 A", "V = 12.00 V", "P = 36.00 W"},
        {"three: right side", CircuitType::ThreeBranch, tall(5), "i₃ =  4.00 A", "V = 12.00 V", "P = 48.00 W"},
        {"two: shared branch", CircuitType::TwoBranch, tall(1), "i₁ - i₂ =  2.00 A", "V = 12.00 V", "P = 24.00 W"},
        {"two: right side", CircuitType::TwoBranch, tall(3), "i₂ =  3.00 A", "V = 12.00 V", "P = 36.00 W"},
        {"series: the resistor", CircuitType::Series, tall(1), "i₁ =  2.00 A", "V = 12.00 V", "P = 24.00 W"},
    };
    for (const auto& c : cases) {
        const auto s = solveCircuit(c.type, CircuitGrid::defaultCircuit(), c.cell);
        ASSERT_TRUE(s.readOut.has_value()) << c.name;
        EXPECT_EQ(s.readOut->currentText, c.current) << c.name;
        EXPECT_EQ(s.readOut->voltageText, c.voltage) << c.name;
        EXPECT_EQ(s.readOut->powerText, c.power) << c.name;
    }
}

// The compact lines write the same figures in exponent form, for labels too
// narrow for a large figure's digits; a figure that cannot be computed stays "—".
TEST(ReadOut, CompactLinesWriteTheFiguresInExponentForm) {
    struct Case {
        const char* name;
        CircuitGrid grid;
        const char* current;
        const char* voltage;
        const char* power;
        const char* mesh1;
    };
    CircuitGrid tiny = CircuitGrid::defaultCircuit();
    tiny.at(tall(1)) = resistor(1e-30f);
    CircuitGrid reversed = CircuitGrid::defaultCircuit();
    reversed.at(tall(0)) = backwards(12.0f);
    CircuitGrid open = CircuitGrid::defaultCircuit();
    open.at(tall(3)) = {};
    const Case cases[] = {
        {"default", CircuitGrid::defaultCircuit(), "i₁ - i₂ =  2.00e+0 A", "V = 1.20e+1 V", "P = 2.40e+1 W",
         "i₁ = 9.00e+0 A"},
        // 12 V across 1e-30 ohm: 1.2e31 A down the branch, 1.44e32 W.
        {"1e-30 ohm", tiny, "i₁ - i₂ =  1.20e+31 A", "V = 1.20e+1 V", "P = 1.44e+32 W", "i₁ = 1.20e+31 A"},
        {"reversed source", reversed, "i₁ - i₂ =  -2.00e+0 A", "V = -1.20e+1 V", "P = 2.40e+1 W", "i₁ = 9.00e+0 A"},
        {"no single solution", open, "i₁ - i₂ =  — A", "V = — V", "P = — W", "i₁ = — A"},
    };
    for (const auto& c : cases) {
        const auto s = solveCircuit(CircuitType::ThreeBranch, c.grid, tall(1));
        ASSERT_TRUE(s.readOut.has_value()) << c.name;
        EXPECT_EQ(s.readOut->currentCompact, c.current) << c.name;
        EXPECT_EQ(s.readOut->voltageCompact, c.voltage) << c.name;
        EXPECT_EQ(s.readOut->powerCompact, c.power) << c.name;
        EXPECT_EQ(s.currentsCompact[0], c.mesh1) << c.name;
    }
}

// The power of a solved circuit past 2^53 W: its fixed line reads back as
// the power and writes no digit past the 17 a double carries. 12 V across
// 1e-30 ohm showed "P = 143999999543364918060342304571392.00 W" (near
// 1.44e32), the double's binary digits.
TEST(ReadOut, FarPowerShowsTheDigitsItsDoubleCarries) {
    for (const float ohms : {1e-30f, 1e-20f, 3e-17f, 7e-19f}) {
        CircuitGrid grid = CircuitGrid::defaultCircuit();
        grid.at(tall(1)) = resistor(ohms);
        const auto s = solveCircuit(CircuitType::ThreeBranch, grid, tall(1));
        ASSERT_TRUE(s.readOut.has_value()) << ohms;
        const std::string& line = s.readOut->powerText;
        ASSERT_TRUE(line.starts_with("P = ") && line.ends_with(".00 W")) << line;
        const std::string whole = line.substr(4, line.size() - 4 - 5);
        EXPECT_EQ(parseNumber(whole), s.readOut->power) << line;
        const std::size_t lastDigit = whole.find_last_not_of('0');
        EXPECT_LE(lastDigit + 1, 17u) << line;
    }
}

TEST(ThreeBranch, ReversedSourceKeepsMagnitudesInCurrentLines) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    grid.at(tall(0)) = backwards(12.0f);
    const auto s = solveCircuit(CircuitType::ThreeBranch, grid, tall(1));
    EXPECT_EQ(s.meshCurrents[0], -9.0f);
    EXPECT_EQ(s.meshCurrents[1], -7.0f);
    EXPECT_EQ(s.meshCurrents[2], -4.0f);
    EXPECT_EQ(s.currents[0], "i₁ = 9.00 A");
    EXPECT_EQ(s.readOut->currentText, "i₁ - i₂ =  -2.00 A");
    EXPECT_EQ(s.readOut->voltageText, "V = -12.00 V");
    EXPECT_EQ(s.readOut->powerText, "P = 24.00 W");
}

TEST(ThreeBranch, SourceOnTopOfThirdMesh) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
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
        const auto s = solveCircuit(CircuitType::ThreeBranch, c.grid, std::nullopt);
        EXPECT_EQ(s.warning.text, c.text) << c.name;
        EXPECT_EQ(s.warning.colour, c.red ? (Rgb{255, 0, 0}) : (Rgb{100, 100, 100})) << c.name;
    }
}

TEST(ThreeBranch, EmptyFirstBranchStillSolvesWithZeroCoupling) {
    const auto s = solveCircuit(CircuitType::ThreeBranch,
                                build({{tall(0), forwards(12)}, {wide(0), resistor(2)}, {tall(3), resistor(4)},
                                       {tall(5), resistor(4)}}),
                                std::nullopt);
    EXPECT_EQ(s.coefficients[0][1], 0.0f);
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
    CircuitGrid grid;
    for (int i = 0; i < kHorizontalCells; ++i) grid.at(wide(i)) = resistor(-0.0f);
    for (int i = 0; i < kVerticalCells; ++i) grid.at(tall(i)) = resistor(-0.0f);
    for (const Case& c : cases) {
        const auto s = solveCircuit(c.type, grid, tall(0));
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
        int mesh;
        const char* equation;
    };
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
    CircuitGrid three = CircuitGrid::defaultCircuit();
    three.at(wide(2)) = resistor(1e20f);
    three.at(wide(3)) = resistor(3);
    three.at(wide(8)) = resistor(-1e20f);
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
        EXPECT_EQ(s.warning.text, "Click a component below to change its type") << c.name;
        for (std::size_t k = 0; k < c.currents.size(); ++k)
            EXPECT_NEAR(s.meshCurrents[k], c.currents[k], 1e-12) << c.name << " mesh " << k + 1;
    }
}

// ---- two branches ----

TEST(TwoBranch, DefaultCircuit) {
    const auto s = solveCircuit(CircuitType::TwoBranch, CircuitGrid::defaultCircuit(), tall(1));
    EXPECT_EQ(s.coefficients[0][0], 6.0f);
    EXPECT_EQ(s.coefficients[0][1], -6.0f);
    EXPECT_EQ(s.coefficients[1][1], 10.0f);
    EXPECT_EQ(s.determinant, 24.0f);
    EXPECT_EQ(s.numerators[0], 120.0f);
    EXPECT_EQ(s.numerators[1], 72.0f);
    EXPECT_EQ(s.meshCurrents[0], 5.0f);
    EXPECT_EQ(s.meshCurrents[1], 3.0f);
    EXPECT_EQ(s.equations[0], "Mesh Loop One:  (6 Ω)i₁ + (-6 Ω)i₂  = 12 V");
    EXPECT_EQ(s.equations[1], "Mesh Loop Two:  (-6 Ω)i₁ + (10 Ω)i₂  = 0 V");
    EXPECT_EQ(s.equations[2], "");
    EXPECT_EQ(s.currents[0], "i₁ = 5.00 A");
    EXPECT_EQ(s.currents[1], "i₂ = 3.00 A");
    EXPECT_EQ(s.currents[2], "");
    EXPECT_EQ(s.warning.text, "Click a component below to change its type");
}

TEST(TwoBranch, ThirdBranchValuesPlayNoPart) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    grid.at(wide(4)) = forwards(50.0f);
    grid.at(wide(10)) = resistor(7.0f);
    grid.at(tall(6)) = forwards(9.0f);
    const auto plain = solveCircuit(CircuitType::TwoBranch, CircuitGrid::defaultCircuit(), tall(3));
    const auto loaded = solveCircuit(CircuitType::TwoBranch, grid, tall(3));
    EXPECT_EQ(loaded.equations, plain.equations);
    EXPECT_EQ(loaded.currents, plain.currents);
    EXPECT_EQ(loaded.readOut->currentText, plain.readOut->currentText);
}

TEST(TwoBranch, MissingOuterResistanceWarnsAndShowsNoFigures) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    grid.at(tall(3)) = {};
    const auto s = solveCircuit(CircuitType::TwoBranch, grid, tall(1));
    EXPECT_EQ(s.warning.text, "There must be a resistor with a defined value in the outmost loop");
    EXPECT_EQ(s.warning.colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(s.determinant, 0.0f);
    EXPECT_EQ(s.numerators[0], 72.0f);
    EXPECT_FALSE(s.solvable);
    EXPECT_EQ(s.currents[0], "i₁ = — A");
    EXPECT_EQ(s.currents[1], "i₂ = — A");
    EXPECT_EQ(s.readOut->currentText, "i₁ - i₂ =  — A");
    EXPECT_EQ(s.readOut->voltageText, "V = — V");
    EXPECT_EQ(s.readOut->powerText, "P = — W");
}

TEST(TwoBranch, ShortSharedBranchWarnsButSolves) {
    const auto s = solveCircuit(CircuitType::TwoBranch,
                                build({{tall(0), forwards(12)}, {wide(0), resistor(2)}, {tall(3), resistor(4)}}),
                                std::nullopt);
    EXPECT_EQ(s.warning.text, "There must be a resistor with a defined value in the first vertical branch");
    EXPECT_EQ(s.warning.colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(s.determinant, 8.0f);
    EXPECT_EQ(s.meshCurrents[0], 6.0f);
    EXPECT_EQ(s.meshCurrents[1], 0.0f);
    EXPECT_EQ(s.currents[0], "i₁ = 6.00 A");
}

TEST(TwoBranch, EmptyCircuitShowsTheBranchWarningAndNoFigures) {
    const auto s = solveCircuit(CircuitType::TwoBranch, CircuitGrid(), wide(0));
    EXPECT_EQ(s.warning.text, "There must be a resistor with a defined value in the first vertical branch");
    EXPECT_EQ(s.currents[0], "i₁ = — A");
    for (const auto& t : {s.readOut->currentText, s.readOut->voltageText, s.readOut->powerText})
        EXPECT_FALSE(hasNonFiniteText(t)) << t;
}

// ---- series ----

TEST(Series, DefaultCircuit) {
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
        EXPECT_EQ(s.equations[0], c.equation) << c.a << " " << c.b << " " << c.c;
        EXPECT_EQ(s.meshCurrents[0], c.current) << c.a << " " << c.b << " " << c.c;
    }
}

TEST(Series, ReversedSource) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    grid.at(tall(0)) = backwards(12.0f);
    const auto s = solveCircuit(CircuitType::Series, grid, tall(1));
    EXPECT_EQ(s.sources[0], -12.0f);
    EXPECT_EQ(s.currents[0], "i₁ = 2.00 A");
    EXPECT_EQ(s.readOut->currentText, "i₁ =  -2.00 A");
    EXPECT_EQ(s.readOut->voltageText, "V = -12.00 V");
    EXPECT_EQ(s.readOut->powerText, "P = 24.00 W");
}

TEST(Series, SourceOnTheRightSideIsSubtracted) {
    const auto s = solveCircuit(CircuitType::Series, build({{tall(1), forwards(12)}, {wide(0), resistor(4)}}), std::nullopt);
    EXPECT_EQ(s.sources[0], -12.0f);
    EXPECT_EQ(s.meshCurrents[0], -3.0f);
}

TEST(Series, CellsOutsideTheLoopPlayNoPart) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    grid.at(wide(2)) = resistor(100.0f);
    grid.at(wide(9)) = forwards(5.0f);
    const auto s = solveCircuit(CircuitType::Series, grid, std::nullopt);
    EXPECT_EQ(s.equations[0], "Closed Circuit Loop:  (6 Ω)i₁ = 12 V");
    EXPECT_EQ(s.meshCurrents[0], 2.0f);
}

TEST(Series, LoopWithoutResistanceWarnsAndShowsNoFigures) {
    const auto s = solveCircuit(CircuitType::Series, build({{tall(0), forwards(12)}}), wide(0));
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
    EXPECT_FALSE(s.solvable);
    EXPECT_EQ(s.currents[0], "i₁ = — A");
}

// ---- mends ----

TEST(Singular, NegativeResistancesWithoutSingleSolutionWarn) {
    // R11 = 4, R12 = -2, R22 = 2 - 1 = 1: D = 4 - 4 = 0 although every
    // missing-resistance check passes.
    const auto s = solveCircuit(
        CircuitType::TwoBranch,
        build({{tall(0), forwards(10)}, {wide(0), resistor(2)}, {tall(1), resistor(2)}, {tall(3), resistor(-1)}}),
        tall(1));
    EXPECT_EQ(s.determinant, 0.0f);
    EXPECT_EQ(s.warning.text, "These values give the mesh equations no single solution");
    EXPECT_EQ(s.warning.colour, (Rgb{255, 0, 0}));
    EXPECT_EQ(s.readOut->currentText, "i₁ - i₂ =  — A");
}

// A current beyond single precision's range is a figure that cannot be
// shown ("—"), not a circuit without a single solution: the equations have
// one, and no warning may say otherwise. 10 GV across 1e-30 ohm drives
// 1e40 A; 3e38 V across 1e-30 ohm shared with a 4 ohm and a 3 ohm branch
// gives i2 - i3 = 3e38 / 4 and 4·i2 = 7·i3 (mesh 3), so i3 = 1e38 A and
// i2 = 1.75e38 A, both shown, while i1 (about 3e68 A) is not.
TEST(Singular, CurrentBeyondTheShownRangeIsNoMissingSolution) {
    struct Row {
        const char* name;
        CircuitType type;
        CircuitGrid grid;
        std::vector<double> currents;  // amperes, by hand; NaN: beyond single precision
    };
    const double beyond = std::nan("");
    const std::vector<Row> rows{
        {"series", CircuitType::Series, build({{tall(0), forwards(1e10f)}, {tall(1), resistor(1e-30f)}}), {beyond}},
        {"three branches",
         CircuitType::ThreeBranch,
         build({{tall(0), forwards(3e38f)}, {tall(1), resistor(1e-30f)}, {tall(3), resistor(4)}, {tall(5), resistor(3)}}),
         {beyond, 1.75e38, 1e38}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const auto s = solveCircuit(row.type, row.grid, tall(1));
        EXPECT_NE(s.determinant, 0.0);
        EXPECT_TRUE(s.solvable);
        EXPECT_EQ(s.warning.text, "Click a component below to change its type");
        EXPECT_EQ(s.warning.colour, (Rgb{100, 100, 100}));
        for (std::size_t k = 0; k < row.currents.size(); ++k) {
            const std::string sub = k == 0 ? "₁" : k == 1 ? "₂" : "₃";
            if (std::isnan(row.currents[k])) {
                EXPECT_EQ(s.currents[k], "i" + sub + " = — A");
            } else {
                EXPECT_NEAR(s.meshCurrents[k], row.currents[k], row.currents[k] * 1e-6);
                EXPECT_EQ(s.currents[k], "i" + sub + " = " + magnitudeText(static_cast<float>(row.currents[k]), "#.00") + " A");
            }
        }
    }
}

TEST(Power, ZeroOhmCellDissipatesNothing) {
    const auto s = solveCircuit(CircuitType::ThreeBranch, CircuitGrid::defaultCircuit(), wide(0));
    ASSERT_TRUE(s.readOut.has_value());
    EXPECT_EQ(s.readOut->current, 9.0f);
    EXPECT_EQ(s.readOut->voltage, 0.0f);
    EXPECT_EQ(s.readOut->power, 0.0);
    EXPECT_EQ(s.readOut->currentText, "i₁ =  9.00 A");
    EXPECT_FALSE(hasNonFiniteText(s.readOut->powerText));
    EXPECT_EQ(s.readOut->voltageText, "V = " + figureText(0.0, "-#.00") + " V");
}

TEST(Power, NegativeCurrentThroughWireShowsUnsignedZero) {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    grid.at(tall(0)) = backwards(12.0f);
    const auto s = solveCircuit(CircuitType::ThreeBranch, grid, wide(6));
    EXPECT_EQ(s.readOut->voltageText, "V = " + figureText(0.0, "-#.00") + " V");
    EXPECT_EQ(s.readOut->powerText, "P = " + figureText(0.0, "-#.00") + " W");
}

TEST(ReadOut, NothingForCellsOutsideTheCircuit) {
    const auto grid = CircuitGrid::defaultCircuit();
    EXPECT_FALSE(solveCircuit(CircuitType::TwoBranch, grid, wide(4)).readOut.has_value());
    EXPECT_FALSE(solveCircuit(CircuitType::TwoBranch, grid, tall(5)).readOut.has_value());
    EXPECT_FALSE(solveCircuit(CircuitType::Series, grid, tall(3)).readOut.has_value());
    EXPECT_FALSE(solveCircuit(CircuitType::Series, grid, wide(2)).readOut.has_value());
    EXPECT_FALSE(solveCircuit(CircuitType::ThreeBranch, grid, std::nullopt).readOut.has_value());
    EXPECT_FALSE(solveCircuit(CircuitType::ThreeBranch, grid, wide(12)).readOut.has_value());
    EXPECT_FALSE(solveCircuit(CircuitType::ThreeBranch, grid, tall(7)).readOut.has_value());
}

TEST(ReadOut, LeftSideCarriesTheFirstMeshCurrent) {
    const auto grid = build({{tall(0), resistor(2)}, {wide(1), forwards(12)}, {tall(1), resistor(4)},
                             {tall(3), resistor(4)}, {tall(5), resistor(2)}});
    for (auto type : {CircuitType::Series, CircuitType::TwoBranch, CircuitType::ThreeBranch}) {
        const auto s = solveCircuit(type, grid, tall(0));
        ASSERT_TRUE(s.solvable);
        ASSERT_TRUE(s.readOut.has_value());
        EXPECT_EQ(s.readOut->currentText.substr(0, 8), "i₁ =  ");
        EXPECT_EQ(s.readOut->current, s.meshCurrents[0]);
    }
}

// ---- a selected source reads out its own figures ----

// V is the source's voltage as a rise in the way the read-out current flows,
// P = V·I the power it delivers (ngspice on the default circuit: 12 V across
// the source, 9 A through it, 108 W delivered).
TEST(SourceReadOut, ShowsItsOwnVoltageCurrentAndPower) {
    struct Case {
        const char* name;
        CircuitType type;
        CircuitGrid grid;
        CellRef source;
        const char* current;
        const char* voltage;
        const char* power;
    };
    CircuitGrid reversed = CircuitGrid::defaultCircuit();
    reversed.at(tall(0)) = backwards(12.0f);
    CircuitGrid onTheRight = build({{tall(6), forwards(12)}, {tall(1), resistor(6)}, {tall(3), resistor(4)},
                                    {tall(5), resistor(3)}});
    CircuitGrid charged =
        build({{tall(0), forwards(12)}, {wide(0), resistor(2)}, {tall(1), forwards(4)}, {tall(3), resistor(4)}});
    const Case cases[] = {
        {"default circuit's 12 V source", CircuitType::ThreeBranch, CircuitGrid::defaultCircuit(), tall(0),
         "i₁ =  9.00 A", "V = 12.00 V", "P = 108.00 W"},
        {"two branches: 6 and 4 ohm in parallel", CircuitType::TwoBranch, CircuitGrid::defaultCircuit(), tall(0),
         "i₁ =  5.00 A", "V = 12.00 V", "P = 60.00 W"},
        {"series: 6 ohm", CircuitType::Series, CircuitGrid::defaultCircuit(), tall(0), "i₁ =  2.00 A",
         "V = 12.00 V", "P = 24.00 W"},
        // Turned round, it drives the currents the other way: still 108 W delivered.
        {"reversed source", CircuitType::ThreeBranch, reversed, tall(0), "i₁ =  -9.00 A", "V = -12.00 V",
         "P = 108.00 W"},
        // On the right side of mesh 3, which is walked downwards: 4 A flows up
        // through it, i₃ = -4 A against a rise of -12 V the way mesh 3 is walked.
        {"source on the right side", CircuitType::ThreeBranch, onTheRight, tall(6), "i₃ =  -4.00 A",
         "V = -12.00 V", "P = 48.00 W"},
        // 12 V through 2 ohm onto a 4 V source in the shared branch, 4 ohm on the
        // right: the top wire sits at 4 V, 4 A comes through the 2 ohm, 1 A goes
        // on through the 4 ohm and 3 A down through the 4 V source, which takes
        // 12 W while the 12 V source delivers 48 W (32 W + 4 W in the resistors).
        {"source being charged", CircuitType::TwoBranch, charged, tall(1), "i₁ - i₂ =  3.00 A", "V = -4.00 V",
         "P = -12.00 W"},
        {"source charging the other", CircuitType::TwoBranch, charged, tall(0), "i₁ =  4.00 A", "V = 12.00 V",
         "P = 48.00 W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto s = solveCircuit(c.type, c.grid, c.source);
        ASSERT_TRUE(s.readOut.has_value());
        EXPECT_EQ(s.readOut->currentText, c.current);
        EXPECT_EQ(s.readOut->voltageText, c.voltage);
        EXPECT_EQ(s.readOut->powerText, c.power);
    }
}

// ---- circuits solved by hand (Kirchhoff's voltage law walked round each
// mesh, checked against the node voltages) ----

struct HandCase {
    const char* name;
    CircuitType type;
    CircuitGrid grid;
    std::vector<float> currents;  // clockwise mesh currents, A
    CellRef probe;                // a cell whose read-out is checked
    float probeCurrent, probeVolts;
    double probeWatts;
};

TEST(HandSolved, MeshCurrentsMatchKirchhoff) {
    const HandCase cases[] = {
        // 10 V on the left; 2 ohm top of mesh 1, 4 ohm first branch, 1 ohm top
        // of mesh 2 with a 4 V (+/-) source after it, 6 ohm second branch,
        // 3 ohm top of mesh 3, 2 ohm and a 1 V (+/-) source on the right.
        // Nodes (bottom wire 0 V): 10, 4, 2 -> 6, 3 -> 1 V; branch currents 1 A.
        {"three branches, sources on three sides", CircuitType::ThreeBranch,
         build({{tall(0), forwards(10)}, {wide(0), resistor(2)}, {tall(1), resistor(4)}, {wide(2), resistor(1)},
                {wide(3), forwards(4)}, {tall(3), resistor(6)}, {wide(4), resistor(3)}, {tall(5), resistor(2)},
                {tall(6), forwards(1)}}),
         {3, 2, 1}, tall(3), 1, 6, 6},
        // 12 V (+/-) on the right with 3 ohm; the left side is a plain wire that
        // shorts the 6 and 4 ohm branches: 4 A flows up the right side
        // (counter-clockwise), nothing through the shorted branches.
        {"three branches, source on the right, left side shorted", CircuitType::ThreeBranch,
         build({{tall(6), forwards(12)}, {tall(1), resistor(6)}, {tall(3), resistor(4)}, {tall(5), resistor(3)}}),
         {-4, -4, -4}, tall(3), 0, 0, 0},
        // 1 ohm on top of mesh 1, 2 ohm shared, 3 ohm on the bottom and 4 ohm on
        // the right of mesh 2; a 4 V (-/+) source on the bottom of mesh 1 and a
        // 5 V (-/+) source lower right. Walks: 2+2 = 4, 4+3 = 2+5.
        {"two branches, sources on bottom and right", CircuitType::TwoBranch,
         build({{wide(0), resistor(1)}, {tall(1), resistor(2)}, {wide(8), resistor(3)}, {tall(3), resistor(4)},
                {wide(7), backwards(4)}, {tall(4), backwards(5)}}),
         {2, 1}, tall(1), 1, 2, 2},
        // 12 V up the left, a 3 V (-/+) source on top opposing it, a 3 V (+/-)
        // source on the right side opposing it too: 6 V over 1 + 2 + 3 ohm.
        {"series, opposing sources", CircuitType::Series,
         build({{tall(0), forwards(12)}, {wide(0), backwards(3)}, {tall(1), forwards(3)}, {wide(1), resistor(1)},
                {tall(2), resistor(2)}, {wide(6), resistor(3)}}),
         {1}, wide(6), 1, 3, 3},
        // 12 V through 2 ohm into a shared branch that is a plain wire; mesh 2's
        // 4 ohm sees no voltage.
        {"two branches, shorted shared branch", CircuitType::TwoBranch,
         build({{tall(0), forwards(12)}, {wide(0), resistor(2)}, {tall(3), resistor(4)}}),
         {6, 0}, wide(0), 6, 12, 72},
        // 9 V with 1.5 ohm + 3 ohm in the loop: 2 A.
        {"series, fractional resistance", CircuitType::Series,
         build({{tall(0), forwards(9)}, {wide(7), resistor(1.5f)}, {tall(2), resistor(3)}}),
         {2}, wide(7), 2, 3, 6},
    };
    for (const auto& c : cases) {
        const auto s = solveCircuit(c.type, c.grid, c.probe);
        ASSERT_EQ(static_cast<std::size_t>(s.meshCount), c.currents.size()) << c.name;
        EXPECT_TRUE(s.solvable) << c.name;
        for (std::size_t k = 0; k < c.currents.size(); ++k)
            EXPECT_FLOAT_EQ(s.meshCurrents[k], c.currents[k]) << c.name << " i" << k + 1;
        ASSERT_TRUE(s.readOut.has_value()) << c.name;
        EXPECT_FLOAT_EQ(s.readOut->current, c.probeCurrent) << c.name;
        EXPECT_FLOAT_EQ(s.readOut->voltage, c.probeVolts) << c.name;
        EXPECT_DOUBLE_EQ(s.readOut->power, c.probeWatts) << c.name;
    }
}


// A current or voltage is shown as the float it is held in: a far figure
// shows the digits that float carries, not its binary expansion ("V =
// 1000000015047466219876688855040.00 V" for a 1e30 V source). The power, a
// double, shows from 2^53 on the digits its double carries, then zeros.
TEST(FigureLines, SinglePrecisionFiguresShowTheDigitsTheirFloatCarries) {
    struct Case {
        std::string text;
        std::string expected;
    };
    const Case cases[] = {
        {readOutVoltageLine(1e30f), "V = 1000000000000000000000000000000.00 V"},
        {readOutVoltageLine(-123456789.0f), "V = -123456790.00 V"},  // the float is -123456792
        {readOutVoltageLine(16777215.0f), "V = 16777215.00 V"},
        {readOutVoltageLine(1e30f, FigureForm::Exponent), "V = 1.00e+30 V"},
        {readOutCurrentLine("i = ", -2e19f), "i = -20000000000000000000.00 A"},
        {readOutCurrentLine("i = ", -0.0f), "i = .00 A"},
        {meshCurrentLine("\u2081", -1e30f), "i\u2081 = 1000000000000000000000000000000.00 A"},
        {meshCurrentLine("\u2081", 3.0f), "i\u2081 = 3.00 A"},
        {readOutPowerLine(0x1p60), "P = 1152921504606847000.00 W"},
        // 10 GV across 3 ohm: V·I = 3.3333333333333336e19 W, not "...36064.00".
        {readOutPowerLine(3.3333333333333336e19), "P = 33333333333333336000.00 W"},
        {readOutPowerLine(-1.44e32), "P = -144000000000000000000000000000000.00 W"},
        {readOutPowerLine(1e300), "P = 1" + std::string(300, '0') + ".00 W"},
        {readOutPowerLine(0x1p53), "P = 9007199254740992.00 W"},
        {readOutPowerLine(0x1p53 - 1), "P = 9007199254740991.00 W"},
        {readOutPowerLine(1.5), "P = 1.50 W"},
        {readOutPowerLine(3.3333333333333336e19, FigureForm::Exponent), "P = 3.33e+19 W"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected) << c.expected;
}

}  // namespace
}  // namespace orrimax::circuits
