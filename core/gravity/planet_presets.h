#pragma once
// The gravity inspector's nine bodies: mass (kg), radius (m) and distance
// from the sun (m), written into their fields under the mask "#.000e", so a
// preset reaches the computation with four significant digits.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace orrimax::gravity {

struct PlanetPreset {
    std::string_view name;
    double massKg;
    double radiusM;
    double sunDistanceM;
};
extern const std::array<PlanetPreset, 9> kPlanetPresets;
// The body the window opens with.
inline constexpr int kDefaultPlanet = 2;  // Earth

// The three field texts a choice writes.
struct PresetTexts {
    std::string mass, radius, sunDistance;
};
// The texts of row `index`; nothing for an index outside the table.
std::optional<PresetTexts> presetTexts(int index);

}  // namespace orrimax::gravity
