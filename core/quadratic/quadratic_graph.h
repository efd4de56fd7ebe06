#pragma once
// The parabola y = a·x² + b·x + c as drawing primitives on a W × H canvas
// (266 × 266 in the window), origin top left, y downward, in pixels.
//
// The graph's origin lies at the canvas's centre; a graph point (x, v) lies
// at pixel (W/2 + xs·x, H/2 − ys·v), xs and ys being the zooms (pixels per
// graph unit, 1 to 100). Ticks stand every s units (s = 1, 5, 10, 50 or 100,
// chosen by index 0 to 4; any other index draws none) up to ±133 units on
// both axes. The curve is sampled every 0.05 units (single precision) from
// x = −W/2 to W/2 and drawn as segments between neighbouring samples, each
// cut to the canvas: a steep arm that leaves the canvas keeps the part it
// draws inside. The coefficients a = b = c = 0 draw no curve.
//
// Styles: border RGB(175,175,175), axes RGB(100,100,100) and ticks
// RGB(150,150,150) at pen width 1; the curve RGB(255,0,0) at pen width 2.
// The canvas starts white.
#include "core/colour/rgb.h"
#include "core/projectile/flight_picture.h"

namespace orrimax::quadratic {

struct GraphInputs {
    float a = 0, b = 0, c = 0;
    float xZoom = 1, yZoom = 1;  // pixels per graph unit
    int tickIndex = 1;           // into kTickSpacings
    double width = 266, height = 266;
};

inline constexpr int kTickSpacings[] = {1, 5, 10, 50, 100};
inline constexpr Rgb kGraphBorder{175, 175, 175};
inline constexpr Rgb kGraphAxes{100, 100, 100};
inline constexpr Rgb kGraphTicks{150, 150, 150};
inline constexpr Rgb kGraphCurve{255, 0, 0};
// Ticks mark ±1 … ±133 spacings' worth of units at most.
inline constexpr int kTickReach = 133;
inline constexpr float kSampleStep = 0.05f;
// Samples drawn at most, whatever the canvas's width (5320 at its 266 pixels).
inline constexpr int kMaxSamples = 200000;

// Graph units between tick marks for a menu index; 0 for none.
int tickSpacing(int index);

draw::Picture quadraticGraph(const GraphInputs& in);

}  // namespace orrimax::quadratic
