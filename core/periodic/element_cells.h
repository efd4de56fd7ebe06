#pragma once
// The placement table of the periodic table window: one row per element
// cell, the invisible hot-spot over that element's box of the table art.
// The same rows place the cells and draw the art, so the two cannot drift
// apart. Positions are window points (origin at the content's top left, y
// down); the table art fills the band y 20 to 443 of the 622 × 538 window.
//
// Each row also holds the hover texts the strip under the table shows while
// the pointer is over the cell. They are a data set of their own, not read
// from the element records: bare names (IUPAC spellings) and masses with
// digits of their own ("4.0026" where the record has "4.002602").
#include <array>
#include <cstdint>
#include <string_view>

#include "core/periodic/element_records.h"

namespace orrimax::periodic {

// Colour family of a box in the table art, following the element's series.
enum class Family : std::uint8_t {
    AlkaliMetal,
    AlkalineEarthMetal,
    TransitionMetal,
    OtherMetal,
    Metalloid,
    NonMetal,
    Halogen,
    NobleGas,
    Lanthanide,
    Actinide,
};
inline constexpr int kFamilyCount = 10;

struct CellBox {
    int x, y, w, h;  // window points
    constexpr bool contains(int px, int py) const { return px >= x && px < x + w && py >= y && py < y + h; }
    friend constexpr bool operator==(const CellBox&, const CellBox&) = default;
};

struct ElementCell {
    int number;                  // atomic number, 1 to 110
    std::string_view cellName;   // the cell control's name ("Canvas2" is hydrogen)
    CellBox box;
    std::string_view symbol;     // "H"
    Family family;
    std::string_view hoverName;  // "Hydrogen"
    std::string_view hoverMass;  // "1.00794"
    std::string_view hoverCharge;  // "+1"; "--" for the noble gases and elements 104 to 110
};

// All cells, by rising atomic number.
const std::array<ElementCell, kElementCount>& elementCells();

// The cell of atomic number `number`; nullptr outside 1 to 110.
const ElementCell* elementCell(int number);

// The cell under a window point; nullptr in the gaps between cells and
// anywhere off the table.
const ElementCell* cellAt(int x, int y);

// The hover strip under the table: its four labels, left to right, with the
// caption the table art writes over each.
struct StripLabel {
    std::string_view name;     // "an", "en", "amm", "ic"
    CellBox box;
    std::string_view caption;  // "Atomic Number"
};
inline constexpr std::array<StripLabel, 4> kHoverStrip{{
    {"an", {65, 375, 90, 20}, "Atomic Number"},
    {"en", {167, 375, 150, 20}, "Element"},
    {"amm", {329, 376, 125, 19}, "Atomic Mass"},
    {"ic", {461, 375, 89, 20}, "Ionic Charge"},
}};

// The band of the window the table art fills.
inline constexpr CellBox kArtBand{0, 20, 622, 423};

}  // namespace orrimax::periodic
