#pragma once
// The periodic table art the window paints under its element cells, laid
// out from the placement table: one box per cell in its family's colour with
// the atomic number and symbol, the group numbers over the top box of each
// column, the period numbers beside the first column, a colour key in the
// gap over the transition metals, the captions of the two f-block rows and
// a panel with captions under the hover strip. Positions are window points;
// everything lies inside the art band y 20 to 443.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/colour/rgb.h"
#include "core/periodic/element_cells.h"

namespace orrimax::periodic {

struct FamilyStyle {
    Family family;
    std::string_view caption;  // the colour key's text
    Rgb fill;
};
extern const std::array<FamilyStyle, kFamilyCount> kFamilyStyles;
const FamilyStyle& familyStyle(Family family);

inline constexpr Rgb kArtInk{31, 58, 95};      // symbols, numbers, title
inline constexpr Rgb kArtMuted{96, 108, 128};  // group and period numbers, captions
inline constexpr Rgb kBoxBorder{118, 134, 160};

enum class ArtAlign : std::uint8_t { Left, Centre, Right };

struct ArtText {
    CellBox box;
    std::string text;
    int pixels;  // font size
    bool bold;
    Rgb colour;
    ArtAlign align;
};

struct ArtSwatch {
    CellBox box;
    Rgb fill;
};

struct TableArt {
    std::vector<ArtText> texts;       // everything but the element boxes' own texts
    std::vector<ArtSwatch> swatches;  // the colour key's squares
    CellBox hoverPanel;               // the panel behind the hover strip
};

// Built once from the placement table.
const TableArt& tableArt();

// Font sizes of a box's atomic number and symbol.
inline constexpr int kBoxNumberPixels = 7;
inline constexpr int kBoxSymbolPixels = 11;

}  // namespace orrimax::periodic
