/*
 * Maps a slider position to a point on a logarithmic wavelength scale, names the band holding it,
 * and makes the captions, marker column and wave drawing. Band tests use the single-precision
 * frequency from spectrumAt, and bandAfterMove repeats that lookup for the positions it has to
 * try. The functions share only constants, so they can be called in any order, and integer
 * positions are clamped before use.
 */
#include "core/optics/spectrum_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/numbers/number_text.h"

namespace orrimax::optics {

namespace {

constexpr double kShortest = 1e-11;        // m, at position 1000
constexpr double kDecadesLn = 32.2361913;  // 14 ln 10
constexpr double kLightSpeed = 3e8;        // m/s
constexpr const char* kCaptionMask = "##.#e";
constexpr double kInf = std::numeric_limits<double>::infinity();

// The name "Infared" is the window's own spelling. Visible light spans
// 4.0e14 to 7.9e14 Hz (750 nm down to 380 nm), infrared lies below it and
// ultraviolet above.
constexpr std::array<Band, 9> kBands{{
    {"AM Radio", 5e5, 2e6},
    {"Shortwave Radio", 2e6, 5e7},
    {"Television & FM Radio", 5e7, 8e8},
    {"Microwaves Radar", 8e8, 2e10},
    {"Telemetry", 2e10, 2e12},
    {"Infared", 2e12, 4.0e14},
    {"Visible Light", 4.0e14, 7.9e14},
    {"Ultraviolet", 7.9e14, 5e16},
    {"X-Rays and Gamma Rays", 5e16, kInf},
}};

int clampPosition(int position) { return std::clamp(position, kSpectrumMin, kSpectrumMax); }

}  // namespace

std::span<const Band> bands() { return kBands; }

SpectrumPoint spectrumAt(int position) {
    const float m = static_cast<float>(kSpectrumMax - clampPosition(position));
    const double wavelength = kShortest * std::exp(kDecadesLn * (static_cast<double>(m) / 1000));
    return {wavelength, static_cast<float>(kLightSpeed / wavelength)};
}

// Both edges are excluded, so a frequency equal to a shared edge, such as 2e6 Hz, matches neither
// neighbour and yields nothing.
std::optional<Band> bandFor(float frequency) {
    const double f = frequency;
    for (const Band& b : kBands)
        if (f > b.lowerHz && f < b.upperHz) return b;
    return std::nullopt;
}

std::optional<Band> bandAfterMove(int from, int to) {
    const auto bandAt = [](int position) { return bandFor(spectrumAt(position).frequency); };
    const int start = clampPosition(from), end = clampPosition(to);
    if (const auto band = bandAt(end)) return band;
    // The positions passed, from `end` back toward `start`: the first with a
    // band is the one a step-by-step move reached last.
    const int back = start > end ? 1 : -1;
    // A move from 20 to 10 finds no band at 10, then tries 11 upward and stops at 16, the first
    // position above 5e5 Hz. The start itself is not tried, and equal ends skip the loop.
    for (int p = end + back; (p - start) * back < 0; p += back)
        if (const auto band = bandAt(p)) return band;
    return std::nullopt;
}

std::string frequencyCaption(const SpectrumPoint& p) {
    return "Frequency: " + formatMask(p.frequency, kCaptionMask) + " Hz";
}

std::string wavelengthCaption(const SpectrumPoint& p) {
    return "Wavelength: " + formatMask(p.wavelength, kCaptionMask) + " m";
}

double markerX(int position) {
    const int v = clampPosition(position);
    // Position 500 gives p = 0.55, so x = 585 - 321.75 + 95, about 358.25.
    const float p = static_cast<float>(0.05 + static_cast<double>(kSpectrumMax - v) / 1000);
    return 585 - 585 * static_cast<double>(p) + 95;
}

draw::Picture waveSketch(int position, int height) {
    draw::Picture pic(kSketchWidth, kSketchHeight);
    pic.setPenWidth(3);
    pic.setColor(kSketchColour);
    const double half = height / 2.0;
    const double rate = clampPosition(position);
    float previous = static_cast<float>(half);
    // At position 1000 and height 300 the row is 155 + 140 sin(x / 2), between 15 and 295. The
    // first segment starts at column -1, left of the picture.
    for (float x = 0; x < kSketchWidth; x += 1) {
        const float y = static_cast<float>(half + (half - 10) * std::sin((x * rate) / 2000) + 5);
        pic.line(x - 1, previous, x, y);
        previous = y;
    }
    return pic;
}

}  // namespace orrimax::optics
