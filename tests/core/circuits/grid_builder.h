#pragma once
// Builds test circuits cell by cell.
#include <initializer_list>
#include <utility>

#include "core/circuits/circuit_cells.h"

namespace orrimax::circuits::testing {

inline Cell resistor(float ohms) { return {Component::Resistor, ohms, 0.0f}; }
// A (+/-) source: stores the typed number.
inline Cell forwards(float volts) { return {Component::SourceForwards, 0.0f, volts}; }
// A (-/+) source: stores the typed number negated.
inline Cell backwards(float volts) { return {Component::SourceBackwards, 0.0f, -volts}; }

inline CircuitGrid build(std::initializer_list<std::pair<CellRef, Cell>> cells) {
    CircuitGrid grid;
    for (const auto& [ref, cell] : cells) grid.at(ref) = cell;
    return grid;
}

}  // namespace orrimax::circuits::testing
