// The selected cell's read-out: its current, voltage and power lines in
// fixed and compact form, a source's own figures, the power of zero-ohm and
// wire cells, and figures shown as the float or double they are held in.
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
