#pragma once
// Colours of the five value rows: the round marker and the row background.
// The marker is green for the unknown, blue for the field the slider strip
// sweeps and grey otherwise; the unknown's row is white in live calculation.
namespace orrimax {

struct RowColour {
    int r = 0, g = 0, b = 0;
    friend constexpr bool operator==(const RowColour&, const RowColour&) = default;
};

inline constexpr RowColour kMarkerUnknown{0, 255, 0};
inline constexpr RowColour kMarkerSlider{0, 125, 255};
inline constexpr RowColour kMarkerPlain{125, 125, 125};
inline constexpr RowColour kRowUnknown{255, 255, 255};
inline constexpr RowColour kRowPlain{230, 230, 230};

// Colours of a newly built window, before anything recolours the rows.
inline constexpr RowColour kMarkerAtCreation[5] = {
    {0, 125, 255}, {153, 153, 153}, {153, 153, 153}, {153, 153, 153}, {0, 255, 0}};
inline constexpr RowColour kRowAtCreation[5] = {
    {230, 230, 230}, {230, 230, 230}, {230, 230, 230}, {230, 230, 230}, {247, 247, 247}};

}  // namespace orrimax
