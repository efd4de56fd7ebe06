#pragma once
// Angles in degrees that are whole multiples of 90°, where cosine and sine
// take exact values: the radians of such an angle are never exact, so its
// cosine or sine taken from them reads a tiny number in place of 0.
//
// The multiple is counted after whole turns are taken off with fmod, which
// is exact, so 450° and -270° are met exactly too.
#include <cmath>
#include <optional>

namespace orrimax {

// How many quarter turns, 0 to 3, `degrees` is once whole turns are taken
// off; nullopt for any other angle, an infinity or not-a-number.
inline std::optional<int> quarterTurns(double degrees) {
    const double turn = std::fmod(degrees, 360.0);
    if (std::fmod(turn, 90.0) != 0.0) return std::nullopt;
    return static_cast<int>(turn / 90.0 + 4.0) % 4;
}

// cos and sin of q quarter turns (q from 0 to 3): 1, 0, -1, 0 and 0, 1, 0, -1.
inline int quarterCosine(int q) {
    constexpr int kCosine[4] = {1, 0, -1, 0};
    return kCosine[q];
}
inline int quarterSine(int q) {
    constexpr int kSine[4] = {0, 1, 0, -1};
    return kSine[q];
}

}  // namespace orrimax
