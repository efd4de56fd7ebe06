#include "core/circuits/circuit_tiles.h"

#include <array>

namespace orrimax::circuits {

namespace {

using enum Component;
using enum CellLook;
constexpr Orientation W = Orientation::Horizontal;
constexpr Orientation T = Orientation::Vertical;

// The hover look of a wide resistor is the one tile named "_over".
constexpr std::array<TileRow, 24> kTiles{{
    {Wire, W, Plain, "wire_wide"},
    {Wire, W, Hover, "wire_wide_selected"},
    {Wire, W, Clicked, "wire_wide_clicked"},
    {Resistor, W, Plain, "resistor_wide"},
    {Resistor, W, Hover, "resistor_wide_over"},
    {Resistor, W, Clicked, "resistor_wide_clicked"},
    {SourceForwards, W, Plain, "battery_wide_forwards"},
    {SourceForwards, W, Hover, "battery_wide_forwards_selected"},
    {SourceForwards, W, Clicked, "battery_wide_forwards_clicked"},
    {SourceBackwards, W, Plain, "battery_wide_backwards"},
    {SourceBackwards, W, Hover, "battery_wide_backwards_selected"},
    {SourceBackwards, W, Clicked, "battery_wide_backwards_clicked"},
    {Wire, T, Plain, "wire_tall"},
    {Wire, T, Hover, "wire_tall_selected"},
    {Wire, T, Clicked, "wire_tall_clicked"},
    {Resistor, T, Plain, "resistor_tall"},
    {Resistor, T, Hover, "resistor_tall_selected"},
    {Resistor, T, Clicked, "resistor_tall_clicked"},
    {SourceForwards, T, Plain, "battery_tall_forwards"},
    {SourceForwards, T, Hover, "battery_tall_forwards_selected"},
    {SourceForwards, T, Clicked, "battery_tall_forwards_clicked"},
    {SourceBackwards, T, Plain, "battery_tall_backwards"},
    {SourceBackwards, T, Hover, "battery_tall_backwards_selected"},
    {SourceBackwards, T, Clicked, "battery_tall_backwards_clicked"},
}};

struct MarkerRow {
    int mesh;
    std::string_view name;
};
constexpr std::array<MarkerRow, 3> kMarkers{{
    {1, "circuit_current_i1"},
    {2, "circuit_current_i2"},
    {3, "circuit_current_i3"},
}};

}  // namespace

std::string_view tileName(Component component, Orientation orientation, CellLook look) {
    for (const TileRow& row : kTiles)
        if (row.component == component && row.orientation == orientation && row.look == look) return row.name;
    return {};
}

std::string_view currentMarkerName(int mesh) {
    for (const MarkerRow& row : kMarkers)
        if (row.mesh == mesh) return row.name;
    return {};
}

}  // namespace orrimax::circuits
