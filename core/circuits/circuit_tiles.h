#pragma once
// Picture names of the circuit grid: one tile per component, orientation and
// look, and the loop-current markers of the three meshes.
#include <string_view>

#include "core/circuits/circuit_cells.h"

namespace orrimax::circuits {

enum class CellLook { Plain, Hover, Clicked };

struct TileRow {
    Component component;
    Orientation orientation;
    CellLook look;
    std::string_view name;
};

// "wire_wide", "resistor_wide_over", "battery_tall_backwards_clicked", ...
std::string_view tileName(Component component, Orientation orientation, CellLook look);
// "circuit_current_i1" to "circuit_current_i3"; empty for another mesh.
std::string_view currentMarkerName(int mesh);

}  // namespace orrimax::circuits
