#pragma once
// Colours of the five value rows: the round marker and the row background.
// The marker is green for the unknown, blue for the field the slider strip
// sweeps and grey otherwise; the unknown's row is white in live calculation.
#include "core/colour/rgb.h"

namespace orrimax::formula {

inline constexpr Rgb kMarkerUnknown{0, 255, 0};
inline constexpr Rgb kMarkerSlider{0, 125, 255};
inline constexpr Rgb kMarkerPlain{125, 125, 125};
inline constexpr Rgb kRowUnknown{255, 255, 255};
inline constexpr Rgb kRowPlain{230, 230, 230};

// Colours of a newly built window, before anything recolours the rows.
inline constexpr Rgb kMarkerAtCreation[5] = {
    {0, 125, 255}, {153, 153, 153}, {153, 153, 153}, {153, 153, 153}, {0, 255, 0}};
inline constexpr Rgb kRowAtCreation[5] = {
    {230, 230, 230}, {230, 230, 230}, {230, 230, 230}, {230, 230, 230}, {247, 247, 247}};

}  // namespace orrimax::formula
