#pragma once
// The oscillation graph as drawing primitives: a 500 x 300 picture (origin top
// left, y downward, pixels). Pixel column x stands for the time t = x·r, r the
// seconds per pixel of the chosen span; a value q is drawn at
// y = 300 − (q·zoom + 150), so the centre line is y = 150 and at zoom 1 one
// unit is one pixel. The curves show 0.3 of the typed amplitude.
//
// Drawn in this order: the white background, the black centre line, light
// blue lines at the eighths of the span (doubled at the quarters) and the
// black frame; then the position, velocity and acceleration curves that are
// switched on, each a polyline through the columns 0 to 500 with a pen two
// pixels wide; then the two plain cosine traces of the extra waves,
// y = 300 − (cos(2·3.141592·f·t)·A·zoom + 150), in the pen the curves left.
// A sample that is not a finite number breaks its curve.
#include <array>

#include "core/colour/rgb.h"
#include "core/oscillations/damped_motion.h"
#include "core/draw/picture.h"

namespace orrimax::oscillations {

inline constexpr int kGraphWidth = 500;
inline constexpr int kGraphHeight = 300;
inline constexpr double kDrawnAmplitude = 0.3;

// The time spans of the graph.
struct TimeSpan {
    const char* caption;
    double secondsPerPixel;
    double seconds;                    // the whole width
    std::array<const char*, 9> ticks;  // the time-axis labels, left to right, at the eighths
};
inline constexpr std::array<TimeSpan, 4> kTimeSpans{{
    {"2π", 0.012566370614359171, 6.283185307179586,
     {"0", "π/4", "π/2", "3π/4", "π", "5π/4", "6π/4", "7π/4", "2π"}},
    {"4π", 0.025132741228718343, 12.56637061435917,
     {"0", "π/2", "π", "3π/2", "2π", "5π/2", "6π/2", "7π/2", "4π"}},
    {"6π", 0.03769911184307752, 18.84955592153876,
     {"0", "3π/4", "6π/4", "9π/4", "3π", "15π/4", "18π/4", "21π/4", "6π"}},
    {"8π", 0.05026548245743671, 25.13274122871834,
     {"0", "π", "2π", "3π", "4π", "5π", "6π", "7π", "8π"}},
}};

inline constexpr Rgb kGraphPaper{255, 255, 255};
inline constexpr Rgb kGraphInk{0, 0, 0};
inline constexpr Rgb kGraphGrid{180, 222, 255};
// Curve colours, as the legend and the read-out pair them.
inline constexpr Rgb kPositionCurve{0, 144, 81};
inline constexpr Rgb kVelocityCurve{0, 150, 255};
inline constexpr Rgb kAccelerationCurve{255, 147, 0};

// Seconds per pixel for a span row; 0 (every sample at t = 0) without one.
double secondsPerPixel(int spanRow);

struct ExtraWave {
    double amplitude = 0, frequency = 0;
};

struct GraphInputs {
    DampedMotion motion;
    int spanRow = 0;
    double zoom = 1;
    bool showPosition = true, showVelocity = true, showAcceleration = true;
    std::array<ExtraWave, 2> extraWaves{};
};

// The row y at which a value is drawn.
inline double graphY(double value, double zoom) { return 300 - (value * zoom + 150); }

void drawGraphGrid(draw::Picture& pic);
void drawGraphCurves(draw::Picture& pic, const GraphInputs& in);
void drawExtraWaves(draw::Picture& pic, const GraphInputs& in);
// All three, on a new picture.
draw::Picture oscillationGraph(const GraphInputs& in);

}  // namespace orrimax::oscillations
