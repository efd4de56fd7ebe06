// The grid editor under long random runs of edits, as a student builds and
// rebuilds a circuit: clicks on shown and hidden cells, component choices
// (sources turned round and back), typed numbers (empty, not a number, beyond
// single precision, retyped), Return, circuit-type switches and the pointer
// passing over cells. After every action the cells must hold what the editing
// rules give when replayed on a plain copy of the grid, a clicked cell's
// value must read back from the entry field, and every line shown must be
// that of a fresh solution of the replayed grid (no figure left over from an
// earlier edit).
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "core/circuits/circuit_editor.h"
#include "core/circuits/circuit_solution.h"
#include "core/numbers/number_text.h"

namespace orrimax::circuits {
namespace {

std::vector<CellRef> everyCell() {
    std::vector<CellRef> cells;
    for (int i = 0; i < kHorizontalCells; ++i) cells.push_back(wide(i));
    for (int i = 0; i < kVerticalCells; ++i) cells.push_back(tall(i));
    return cells;
}

// The loop a cell belongs to first, from the drawing: the top and bottom
// wires carry two cells a loop; the left side is loop 1's; each pair of
// vertical cells to its right closes loop 1, 2 or 3. A circuit of n loops
// shows the cells of loops 1 to n.
int ownLoop(CellRef c) {
    if (c.orientation == Orientation::Horizontal) return (c.index % 6) / 2 + 1;
    return c.index == 0 ? 1 : (c.index + 1) / 2;
}

int loopCount(CircuitType t) {
    switch (t) {
        case CircuitType::Series: return 1;
        case CircuitType::TwoBranch: return 2;
        case CircuitType::ThreeBranch: return 3;
    }
    return 0;
}

// The editing rules, replayed on a plain grid.
struct Replay {
    CircuitGrid grid = CircuitGrid::defaultCircuit();
    CircuitType type = CircuitType::ThreeBranch;
    CellRef selected = tall(1);  // the first opening selects the 6 ohm resistor

    bool shown(CellRef c) const { return ownLoop(c) <= loopCount(type); }

    // A value that does not fit its cell's component is cleared.
    void clean() {
        for (CellRef ref : everyCell()) {
            Cell& c = grid.at(ref);
            if (c.part == Component::Wire) {
                c.resistance = 0.0f;
                c.voltage = 0.0f;
            } else if (c.part == Component::Resistor) {
                c.voltage = 0.0f;
            } else {
                c.resistance = 0.0f;
            }
        }
    }

    // The typed number goes into the selected cell under its component.
    void store(const std::string& text) {
        const float x = parseNumberF(text);
        Cell& c = grid.at(selected);
        switch (c.part) {
            case Component::Wire: break;
            case Component::Resistor: c.resistance = x; c.voltage = 0.0f; break;
            case Component::SourceForwards: c.voltage = x; c.resistance = 0.0f; break;
            case Component::SourceBackwards: c.voltage = -x; c.resistance = 0.0f; break;
        }
    }

    void choose(Component part) {
        Cell& c = grid.at(selected);
        if (isSource(c.part) && isSource(part) && c.part != part) c.voltage = -c.voltage;
        c.part = part;
        clean();
    }
};

std::uint32_t bits(float x) { return std::bit_cast<std::uint32_t>(x); }

std::string name(CellRef c) {
    return (c.orientation == Orientation::Horizontal ? "horizontal " : "vertical ") + std::to_string(c.index);
}

// The typed texts: named edge cases and numbers over nine decades, either sign.
std::string randomText(std::mt19937& rng) {
    static const std::array<const char*, 12> kNamed{
        "", "abc", "-", "0", "-0", "12abc", "1e40", "-1e40", "1e-50", ".5", "6", "-12"};
    if (rng() % 3 == 0) return kNamed[rng() % kNamed.size()];
    std::uniform_real_distribution<double> decade(-3.0, 6.0);
    double x = std::pow(10.0, decade(rng));
    if (rng() % 4 == 0) x = -x;
    char text[32];
    std::snprintf(text, sizeof text, "%.*g", 1 + static_cast<int>(rng() % 7), x);
    return text;
}

CellRef randomCell(std::mt19937& rng) {
    return rng() % 2 ? wide(static_cast<int>(rng() % kHorizontalCells)) : tall(static_cast<int>(rng() % kVerticalCells));
}

TEST(EditSequence, EveryActionLeavesTheReplayedCircuitFreshlySolved) {
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 rng(seed);
        CircuitEditor e;
        e.open();
        e.firstOpen();
        Replay r;
        std::string lastTyped = "6";
        std::string history;
        for (int step = 0; step < 150; ++step) {
            std::string action;
            switch (rng() % 8) {
                case 0:
                case 1: {
                    const CellRef c = randomCell(rng);
                    action = "click " + name(c);
                    e.clickCell(c);
                    if (r.shown(c)) {
                        r.selected = c;
                        // The field shows the value so that Return stores it again.
                        const Cell& cell = r.grid.at(c);
                        const float typed = parseNumberF(e.entryText());
                        switch (cell.part) {
                            case Component::Wire: EXPECT_EQ(e.entryText(), "0"); break;
                            case Component::Resistor: EXPECT_EQ(typed, cell.resistance); break;
                            case Component::SourceForwards: EXPECT_EQ(typed, cell.voltage); break;
                            case Component::SourceBackwards: EXPECT_EQ(-typed, cell.voltage); break;
                        }
                    }
                    break;
                }
                case 2: {
                    const auto part = *componentFromCode(static_cast<int>(rng() % kComponentCount));
                    action = "choose " + std::string(componentText(part));
                    e.chooseComponent(part);
                    r.choose(part);
                    break;
                }
                case 3:
                case 4: {
                    // Now and then the text typed before, as a user undoes a change by retyping it.
                    const std::string text = rng() % 5 == 0 ? lastTyped : randomText(rng);
                    action = "type \"" + text + "\"";
                    e.typeText(text);
                    r.clean();
                    r.store(text);
                    lastTyped = text;
                    break;
                }
                case 5:
                    action = "Return";
                    e.pressReturn();
                    r.store(e.entryText());
                    r.clean();
                    break;
                case 6: {
                    const auto type = *circuitTypeFromRow(static_cast<int>(rng() % kCircuitTypeCount));
                    action = "type row " + std::to_string(static_cast<int>(type));
                    e.chooseCircuitType(type);
                    r.type = type;
                    break;
                }
                default: {
                    const CellRef c = randomCell(rng);
                    action = "pointer over " + name(c);
                    e.pointerEntered(c);
                    e.pointerLeft(c);
                    break;
                }
            }
            history += action + "; ";
            SCOPED_TRACE("seed " + std::to_string(seed) + " after: " + history);

            ASSERT_EQ(e.circuitType(), r.type);
            ASSERT_EQ(e.selectedCell(), r.selected);
            for (CellRef c : everyCell()) {
                const Cell& got = e.grid().at(c);
                const Cell& want = r.grid.at(c);
                ASSERT_EQ(got.part, want.part) << name(c);
                ASSERT_EQ(bits(got.resistance), bits(want.resistance)) << name(c) << ": " << got.resistance;
                ASSERT_EQ(bits(got.voltage), bits(want.voltage)) << name(c) << ": " << got.voltage;
            }

            const CircuitSolution fresh = solveCircuit(r.type, r.grid, r.selected);
            const CircuitSolution& s = e.solution();
            ASSERT_EQ(s.warning.text, fresh.warning.text);
            for (int k = 0; k < kMaxMeshes; ++k) {
                ASSERT_EQ(s.equations[k], fresh.equations[k]);
                ASSERT_EQ(s.currents[k], fresh.currents[k]);
            }
            ASSERT_EQ(s.readOut.has_value(), r.shown(r.selected));
            if (fresh.readOut) {
                ASSERT_EQ(e.readOutCurrentText(), fresh.readOut->currentText);
                ASSERT_EQ(e.readOutVoltageText(), fresh.readOut->voltageText);
                ASSERT_EQ(e.readOutPowerText(), fresh.readOut->powerText);
            } else {
                ASSERT_EQ(e.readOutCurrentText(), "");
            }
            ASSERT_EQ(e.entryVisible(), r.grid.at(r.selected).part != Component::Wire);
        }
    }
}

}  // namespace
}  // namespace orrimax::circuits
