// The circuit simulator's grid editor driven by an arbitrary sequence of
// clicks, component choices, typing, Return and circuit types: nothing may
// fail, no stored value is ever infinite or not a number, and the solution
// it shows is a solution of the grid it holds.
#include <cmath>
#include <string>

#include "core/circuits/circuit_editor.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
namespace circuits = orrimax::circuits;

namespace {

// Cell references, a few of them naming no cell.
circuits::CellRef cell(FuzzInput& in) {
    const bool tall = in.pick(2) == 1;
    const int index = in.pick(15) - 1;
    return tall ? circuits::tall(index) : circuits::wide(index);
}

void check(const circuits::CircuitEditor& e) {
    for (int i = 0; i < circuits::kHorizontalCells + circuits::kVerticalCells; ++i) {
        const circuits::CellRef ref =
            i < circuits::kHorizontalCells ? circuits::wide(i) : circuits::tall(i - circuits::kHorizontalCells);
        const circuits::Cell& c = e.grid().at(ref);
        require(std::isfinite(c.resistance) && std::isfinite(c.voltage), "stored values are finite");
    }
    const circuits::CircuitSolution& s = e.solution();
    require(s.meshCount == e.meshCount(), "the solution is of the shown circuit type");
    if (s.solvable)
        for (int m = 0; m < s.meshCount; ++m) require(std::isfinite(s.meshCurrents[static_cast<std::size_t>(m)]), "a solvable circuit has finite currents");
    // The shown solution is that of the grid as it stands.
    const circuits::CircuitSolution fresh = circuits::solveCircuit(e.circuitType(), e.grid(), e.selectedCell());
    require(fresh.solvable == s.solvable && fresh.warning.text == s.warning.text, "the solution follows the grid");
    for (int m = 0; m < s.meshCount; ++m)
        require(fresh.currents[static_cast<std::size_t>(m)] == s.currents[static_cast<std::size_t>(m)],
                "the shown currents are the grid's");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    circuits::CircuitEditor e;
    e.open();
    if (in.pick(2)) e.firstOpen();
    for (int step = 0; step < 64 && !in.empty(); ++step) {
        switch (in.pick(8)) {
        case 0: e.clickCell(cell(in)); break;
        case 1: e.chooseComponent(static_cast<circuits::Component>(in.pick(circuits::kComponentCount))); break;
        case 2:
        case 3: e.typeText(in.text(32)); break;
        case 4: e.pressReturn(); break;
        case 5: e.chooseCircuitType(static_cast<circuits::CircuitType>(in.pick(circuits::kCircuitTypeCount))); break;
        case 6: e.setShowCurrents(in.pick(2) == 1); break;
        case 7: (in.pick(2) ? e.pointerEntered(cell(in)) : e.pointerLeft(cell(in))); break;
        }
        check(e);
    }
    return 0;
}
