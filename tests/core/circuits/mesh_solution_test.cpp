// Mesh solutions against circuits solved by hand with Kirchhoff's laws, and
// circuits without a single solution or with currents past the shown range.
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

}  // namespace
}  // namespace orrimax::circuits
