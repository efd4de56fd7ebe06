#pragma once
// Wave superposition: up to three sine waves and their sum, sampled on a
// 950 x 325 picture whose axis is row 163, a value v drawn at y = 163 − v
// (positive above the axis).
//
// For wave i at column x (x = 1 ... 950), all in double precision:
//   t   = x · timeScale / 100                      s (100 pixels a gridline)
//   A_i = (zoom / 100) amplitude_i                 pixels
//   w_i = A_i sin(2π f_i t + phase_i)              pixels
// with f_i = frequency_i / 100 in hertz (frequency_i is held in hundredths of
// a hertz, a typed 1 Hz is 100), phase_i in radians and timeScale in seconds
// per gridline: a 1 Hz wave at 1 s per gridline runs one cycle per gridline,
// for every frequency and time scale. The overall wave is the sum of w_i over
// the included waves.
//
// The curves stay inside the plot: between the frame and the row of time
// labels along the bottom, each segment cut there with room for its pen.
#include <array>
#include <numbers>
#include <string>
#include <vector>

#include "core/colour/rgb.h"
#include "core/draw/picture.h"

namespace orrimax::waves {

inline constexpr int kWaveCount = 3;
inline constexpr double kPlotWidth = 950;
inline constexpr double kPlotHeight = 325;
inline constexpr double kAxisRow = 163;
inline constexpr double kTwoPi = 2 * std::numbers::pi;
// The band the curves are drawn in: inside the frame, above the time labels.
inline constexpr double kCurveTop = 1;
inline constexpr double kCurveBottom = 305;

struct Wave {
    double amplitude = 0;  // pixels at a zoom of 100 %
    double frequency = 0;  // hundredths of a hertz
    double phase = 0;      // radians
    bool shown = false;    // its own curve is drawn
    bool included = false; // it counts in the overall wave
};

struct SuperpositionState {
    std::array<Wave, kWaveCount> waves{};
    double zoom = 0;       // percent
    double timeScale = 0;  // seconds per gridline
    bool overallShown = false;

    // The values the window opens with: three 1 Hz waves of amplitude 100
    // at zoom 100 %, all included, wave 1 and the overall wave drawn.
    static SuperpositionState opening();
};

// The value of wave i (0-based) at column x, in pixels (positive is above the axis).
double waveValue(const SuperpositionState& s, int wave, double x);
// The overall value at column x: the sum of the included waves.
double overallValue(const SuperpositionState& s, double x);
// The picture row of a value: 163 − v.
inline double rowOf(double value) { return kAxisRow - value; }

// A text drawn into the plot, its baseline's left end at (x, y). It takes
// at most `room` pixels across: a text wider than that at `pixelSize` is set
// smaller, down to 6 px, until it fits, so that it is read whole instead of
// being cut by the frame or running into the next gridline.
struct PlotText {
    double x, y;
    std::string text;
    Rgb colour;
    double pixelSize;
    double room;
};

struct SuperpositionPlot {
    draw::Picture picture{kPlotWidth, kPlotHeight};
    std::vector<PlotText> labels;  // drawn before the curves
};

inline constexpr Rgb kAxisColour{128, 190, 255};
inline constexpr Rgb kFrameColour{125, 125, 125};
inline constexpr std::array<Rgb, kWaveCount> kWaveColours{{{255, 147, 0}, {15, 127, 255}, {16, 127, 0}}};
inline constexpr Rgb kOverallColour{25, 25, 25};

// Axis, frame, nine gridlines with their time labels ("n x timeScale s",
// each with the room up to the next gridline or the frame, less the inset),
// then for each column the drawn waves in order and the overall wave on top.
// Each segment starts at the previous sample's row truncated toward zero
// (the axis before the first sample) and is cut to the curves' band.
SuperpositionPlot buildPlot(const SuperpositionState& s);

}  // namespace orrimax::waves
