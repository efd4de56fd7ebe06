#pragma once
// Grid scale of the flight graph. The graph's extent E (m), the larger of the
// ideal range and maximum height, spans the 500-pixel picture; behind the
// curves lies a square grid whose cell side G is a power of ten metres from
// 0.01 m to 100,000 m. The cell count C = E / G (between 1 and 10) reaches the
// picture, which spaces its grid lines 500 / C pixels apart, i.e. G metres.
//
// The bands are contiguous: every extent with 0.01 < E < 999999.9 lies in
// exactly one band, each band running from its power of ten (included) up to
// the next (excluded); the lowest starts just above 0.01 and the highest ends
// just below 999999.9. C is computed exactly as each row says (E / 100000,
// ..., E * 1, E * 10, E * 100), in double precision.
#include <optional>
#include <string>

namespace orrimax::projectile {

struct GridBand {
    double lower;           // m
    bool lowerIncluded;
    double upper;           // m, excluded
    double gridSize;        // G, m
    const char* label;      // the grid-size text, exactly as shown
    bool divides;           // C = E / factor when true, C = E * factor otherwise
    double factor;
};

inline constexpr GridBand kGridBands[] = {
    {100000, true, 999999.9, 100000, "Gridsize = 100,000 m", true, 100000},
    {10000, true, 100000, 10000, "Gridsize = 10000 m", true, 10000},
    {1000, true, 10000, 1000, "Gridsize = 1000 m", true, 1000},
    {100, true, 1000, 100, "Gridsize = 100 m", true, 100},
    {10, true, 100, 10, "Gridsize = 10 m", true, 10},
    {1, true, 10, 1, "Gridsize = 1 m", false, 1},
    {0.1, true, 1, 0.1, "Gridsize = .1 m", false, 10},
    {0.01, false, 0.1, 0.01, "Gridsize = .01 m", false, 100},
};

// The text both grid-size labels show before any extent has matched a band.
inline constexpr const char* kGridsizeAtOpen = "Gridsize:";
// The cell count before any extent has matched a band.
inline constexpr double kCellCountAtOpen = 20;

struct GridScale {
    double cellCount;   // C
    std::string label;  // "Gridsize = ..."
};

// The band holding extent E; none for E <= 0.01, E >= 999999.9 or not a number
// (the previous grid then stays).
std::optional<GridScale> gridScaleFor(double extent);

}  // namespace orrimax::projectile
