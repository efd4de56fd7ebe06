/*
 * Holds the cell and component tables of the circuit grid, the checked access to its cells and the
 * rules for storing values in them. References pass through isCell before they index an array, so
 * a bad one throws instead of reading out of bounds. Value entry and clean-up keep one rule
 * between them: a cell holds only the quantity its component uses, and the other is 0.
 */
#include "core/circuits/circuit_cells.h"

#include <stdexcept>

namespace orrimax::circuits {

namespace {

struct ComponentRow {
    Component component;
    std::string_view text;
};

constexpr std::array<ComponentRow, kComponentCount> kComponents{{
    {Component::Wire, "Wire"},
    {Component::Resistor, "Resistor"},
    {Component::SourceForwards, "Voltage Source (+/-)"},
    {Component::SourceBackwards, "Voltage Source (-/+)"},
}};

}  // namespace

// Horizontal cells first (index order), then the vertical cells.
const std::array<CellPlace, kHorizontalCells + kVerticalCells> kCellPlaces{{
    {wide(0), 339, 84, 1, false},
    {wide(1), 425, 84, 1, false},
    {wide(2), 535, 84, 2, false},
    {wide(3), 623, 84, 2, false},
    {wide(4), 731, 84, 3, false},
    {wide(5), 819, 84, 3, false},
    {wide(6), 339, 331, 1, false},
    {wide(7), 425, 331, 1, false},
    {wide(8), 535, 331, 2, false},
    {wide(9), 623, 331, 2, false},
    {wide(10), 731, 331, 3, false},
    {wide(11), 819, 331, 3, false},
    {tall(0), 295, 192, 1, false},
    {tall(1), 490, 144, 1, true},
    {tall(2), 490, 247, 1, true},
    {tall(3), 685, 144, 2, true},
    {tall(4), 685, 247, 2, true},
    {tall(5), 879, 141, 3, true},  // three pixels higher than the other upper cells
    {tall(6), 879, 247, 3, true},
}};

// Compares the code with the listed components instead of casting it, so a code such as 4 or -1
// gives nothing and never becomes an invalid enum value.
std::optional<Component> componentFromCode(int code) {
    for (const auto& row : kComponents)
        if (static_cast<int>(row.component) == code) return row.component;
    return std::nullopt;
}

std::string_view componentText(Component c) {
    for (const auto& row : kComponents)
        if (row.component == c) return row.text;
    return {};
}

bool isCell(CellRef cell) {
    const int count = cell.orientation == Orientation::Horizontal ? kHorizontalCells : kVerticalCells;
    return cell.index >= 0 && cell.index < count;
}

const CellPlace& cellPlace(CellRef cell) {
    if (!isCell(cell)) throw std::out_of_range("no such circuit cell");
    // The table lists the 12 horizontal cells first, so vertical cell 3 is found at 12 + 3 = 15.
    // Reordering kCellPlaces would break this lookup.
    const int offset = cell.orientation == Orientation::Horizontal ? 0 : kHorizontalCells;
    return kCellPlaces[static_cast<std::size_t>(offset + cell.index)];
}

CircuitGrid CircuitGrid::defaultCircuit() {
    // The grid starts as all wires, so the 6, 4 and 3 ohm resistors lie in parallel across the
    // source: 12 V * (1/6 + 1/4 + 1/3) = 9 A.
    CircuitGrid grid;
    grid.at(tall(0)) = {Component::SourceForwards, 0.0f, 12.0f};
    grid.at(tall(1)) = {Component::Resistor, 6.0f, 0.0f};
    grid.at(tall(3)) = {Component::Resistor, 4.0f, 0.0f};
    grid.at(tall(5)) = {Component::Resistor, 3.0f, 0.0f};
    return grid;
}

Cell& CircuitGrid::at(CellRef cell) {
    if (!isCell(cell)) throw std::out_of_range("no such circuit cell");
    auto i = static_cast<std::size_t>(cell.index);
    return cell.orientation == Orientation::Horizontal ? wide_[i] : tall_[i];
}

const Cell& CircuitGrid::at(CellRef cell) const {
    // The cast only reuses the checked lookup: the non-const at writes nothing, and its result
    // goes out as const again.
    return const_cast<CircuitGrid*>(this)->at(cell);
}

// Works from each cell's present component, so a new component must be set first: a 6 ohm resistor
// turned into a source then drops the 6 and holds 0 V.
void CircuitGrid::clearMismatchedValues() {
    auto clean = [](Cell& c) {
        switch (c.part) {
            case Component::Wire: c.resistance = 0.0f; c.voltage = 0.0f; break;
            case Component::Resistor: c.voltage = 0.0f; break;
            case Component::SourceForwards:
            case Component::SourceBackwards: c.resistance = 0.0f; break;
        }
    };
    for (auto& c : wide_) clean(c);
    for (auto& c : tall_) clean(c);
}

// Leaves cell.part alone, so the caller passes the component the cell already has.
void enterValue(Cell& cell, Component row, float x) {
    switch (row) {
        case Component::Wire: return;
        case Component::Resistor:
            cell.resistance = x;
            cell.voltage = 0.0f;
            return;
        case Component::SourceForwards:
            cell.voltage = x;
            cell.resistance = 0.0f;
            return;
        case Component::SourceBackwards:
            // An entry of -5 is stored as +5, and 0 as -0, which still compares equal to 0.
            cell.voltage = static_cast<float>(-1.0 * static_cast<double>(x));
            cell.resistance = 0.0f;
            return;
    }
}

// Changes only the sign, 12 V to -12 V; the caller sets the new direction in cell.part.
void reverseSource(Cell& cell) {
    cell.voltage = static_cast<float>(-1.0 * static_cast<double>(cell.voltage));
}

}  // namespace orrimax::circuits
