/*
 * Holds the table of bodies and writes a chosen row as field texts; the row order is the index
 * that kDefaultPlanet relies on.
 */
#include "core/gravity/planet_presets.h"

#include "core/numbers/number_text.h"

namespace orrimax::gravity {

// Equatorial radii. Mercury's (2439.7 km) and Uranus's (25,559 km) are
// their own, not Venus's 6051.8 km and Neptune's 24,764 km.
const std::array<PlanetPreset, 9> kPlanetPresets{{
    {"Mercury", 3.302e23, 2.4397e6, 5.79e10},
    {"Venus", 4.8685e24, 6.052e6, 1.082e11},
    {"Earth", 5.9736e24, 6.378e6, 1.496e11},
    {"Mars", 6.4185e23, 3.397e6, 2.279e11},
    {"Jupiter", 1.8986e27, 7.1492e7, 7.786e11},
    {"Saturn", 5.6846e26, 6.0268e7, 1.4335e12},
    {"Uranus", 8.6832e25, 2.5559e7, 2.8725e12},
    {"Neptune", 1.0243e26, 2.4622e7, 4.4951e12},
    {"Pluto", 1.5e22, 1.151e6, 5.87e12},
}};

std::optional<PresetTexts> presetTexts(int index) {
    // Tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || index >= static_cast<int>(kPlanetPresets.size())) return std::nullopt;
    const PlanetPreset& p = kPlanetPresets[static_cast<std::size_t>(index)];
    // Three decimals in exponent form: Jupiter's 1.8986e27 kg loses its fifth digit here.
    constexpr std::string_view mask = "#.000e";
    return PresetTexts{formatMask(p.massKg, mask), formatMask(p.radiusM, mask), formatMask(p.sunDistanceM, mask)};
}

}  // namespace orrimax::gravity
