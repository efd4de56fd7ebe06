#pragma once
// The electromagnetic spectrum scale behind the spectrum window's slider.
//
// A slider position v (0 to 1000, left to right: long to short wavelengths):
//   m      = 1000 - v                                  (single precision, exact)
//   lambda = 1e-11 e^(32.2361913 (m / 1000))   metres  (double precision;
//            32.2361913 is 14 ln 10 to nine figures, used as written)
//   f      = 3e8 / lambda                      hertz   (computed in double,
//            held in single precision; the caption and the band test use it)
// lambda runs from just under 1000 m at 0 to 1e-11 m at 1000, f from 3e5 Hz
// to 3e19 Hz. A position outside 0 to 1000 is taken at the nearer end.
//
// Bands: the first row whose open interval (lower, upper) holds f names it;
// f at or below 5e5 Hz (positions 0 to 15) names no band.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/draw/picture.h"

namespace orrimax::optics {

inline constexpr int kSpectrumMin = 0;
inline constexpr int kSpectrumMax = 1000;

struct Band {
    std::string_view name;
    double lowerHz;  // f must be greater
    double upperHz;  // f must be less; infinity for the last band
};

std::span<const Band> bands();

struct SpectrumPoint {
    double wavelength;  // m
    float frequency;    // Hz
};
SpectrumPoint spectrumAt(int position);

// The band holding `frequency`, or nothing.
std::optional<Band> bandFor(float frequency);

// The band the band label names after the slider moves from position `from`
// to `to`: the band at `to`; where `to` lies below the first band, the band
// last passed on the way there, as a slider moved one position at a time
// leaves it; nothing when the move passes no band (the label keeps its text).
std::optional<Band> bandAfterMove(int from, int to);

// "Frequency: <f> Hz" and "Wavelength: <lambda> m", both under the mask "##.#e".
std::string frequencyCaption(const SpectrumPoint& p);
std::string wavelengthCaption(const SpectrumPoint& p);

// The orange marker over the spectrum picture: a vertical line at
//   x = 585 - 585 p + 95,  p = 0.05 + (1000 - v) / 1000 (single precision),
// from y = 105 to y = 190, 3 pixels wide: 65.75 at 0, 650.75 at 1000.
double markerX(int position);
inline constexpr double kMarkerTop = 105;
inline constexpr double kMarkerBottom = 190;
inline constexpr double kMarkerPen = 3;
inline constexpr Rgb kMarkerColour{255, 155, 0};

// The wave sketch for a canvas `height` pixels high: a red sine over 500
// columns, advancing position / 2000 radians per pixel, swinging
// height/2 - 10 around row height/2 + 5 (a flat line at position 0).
inline constexpr double kSketchWidth = 500;
inline constexpr double kSketchHeight = 300;
inline constexpr Rgb kSketchColour{255, 0, 0};
draw::Picture waveSketch(int position, int height);

}  // namespace orrimax::optics
