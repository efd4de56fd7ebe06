#pragma once
// Planet gravity presets of the gravity pop-up: surface gravity in m/s^2, as
// the text written into the gravity field. The last row, "Custom", writes
// nothing. Venus and Uranus share "8.87".
#include <cstddef>
#include <string_view>

namespace orrimax::projectile {

struct PlanetPreset {
    std::string_view name;
    std::string_view gravityText;  // m/s^2; empty for "Custom"
};

inline constexpr PlanetPreset kPlanetPresets[] = {
    {"Mercury", "3.7"}, {"Venus", "8.87"},  {"Earth", "9.8"},    {"Mars", "3.711"},
    {"Jupiter", "24.79"}, {"Saturn", "10.44"}, {"Uranus", "8.87"}, {"Neptune", "11.15"},
    {"Pluto", "0.58"},  {"Sun", "274"},     {"Moon", "1.62"},    {"Custom", ""},
};

inline constexpr std::size_t kPlanetCount = std::size(kPlanetPresets);
inline constexpr int kEarthRow = 2;
inline constexpr int kCustomRow = 11;

}  // namespace orrimax::projectile
