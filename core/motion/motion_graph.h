#pragma once
// The three motion graphs (position, velocity, acceleration against time) as
// drawing lists, for canvases of W × H pixels (300 × 250 in the window).
//
// Geometry: time 0 at the left edge, the duration at the right edge (column x
// stands for x·duration/W); the time axis on the row H/2; a value u lies on
// the row H/2 − u·s with the scale s = zoom pixels per m (position), per m/s
// (velocity) and 5·zoom per m/s² (acceleration). The scales do not follow the
// data: a curve that leaves the picture is clipped.
//
// Order on each picture: white, grid lines, frame, axes, axis title, curve
// (with direction markers on the position curve), the time label "Time (s) >"
// with a one-pixel white halo, tracer lines, tracer circle. The texts are
// 9 px, in the frame colour; the time label's baseline starts at
// (W − 48, H/2 + 12).
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/colour/rgb.h"
#include "core/motion/motion.h"
#include "core/draw/picture.h"

namespace orrimax::motion {

enum class Graph { Position = 0, Velocity = 1, Acceleration = 2 };

// What a build reads besides the motion.
struct GraphSettings {
    std::array<float, 3> zoom{1.0f, 1.0f, 1.0f};  // per graph, 0.1 … 10
    double pointerX = 0;                          // tracer column, pixels
    bool grid = true;
    bool tracers = true;
    double width = 300, height = 250;
};

// Colours of the graphs.
inline constexpr Rgb kGridColour{194, 223, 255};
inline constexpr Rgb kFrameColour{76, 76, 76};
inline constexpr Rgb kPositionColour{24, 178, 0};
inline constexpr Rgb kVelocityColour{198, 36, 17};
inline constexpr Rgb kAccelerationColour{72, 94, 212};
inline constexpr Rgb kForwardMarker{16, 120, 0};
inline constexpr Rgb kBackwardMarker{255, 0, 0};
inline constexpr Rgb kTracerColour{255, 147, 0};
inline constexpr Rgb kCaptionHalo{255, 255, 255};
inline constexpr const char* kTimeCaption = "Time (s) >";

// One graph's make-up: title, where the title stands, pixels per unit at zoom 1.
struct GraphRow {
    Graph graph;
    const char* title;
    double titleY;
    double unitScale;
    Rgb curve;
};
const std::array<GraphRow, 3>& graphRows();

// The largest side a picture can have on screen (a widget's largest size);
// the grids and the graphs refuse a larger one, which would ask for more
// lines than any screen shows.
inline constexpr double kMaxPictureSide = 16777215;

// A side a picture can have: a positive number up to kMaxPictureSide (so not
// infinite and not NaN).
bool drawableSide(double side);

// The vertical grid lines' x positions for a duration: one per whole time
// step (0.1 s up to 1 s, 1 s under 25 s, 4 s under 100 s, 10 s beyond),
// stopping short of the right edge. Where lines would come closer than a
// pixel, one line stands in each pixel column instead: the same picture,
// with at most W lines. A width that is not a positive number up to
// kMaxPictureSide has none.
std::vector<double> verticalGridLines(double duration, double width);

// The horizontal grid lines' distance from the time axis, each drawn above
// and below it: k·d for k = 1 … ⌈H ÷ 32 ÷ z⌉, d = H·z ÷ 16 (single
// precision), stopping at the first beyond the height H. Where d is below a
// pixel, one line stands in each pixel row as far instead, so there are at
// most H + 1 lines. A zoom that is not a positive number, a height that is
// not a positive number up to kMaxPictureSide, or a d that rounds to 0 or
// overflows draws none.
std::vector<double> horizontalGridOffsets(float zoom, double height);

// Columns between direction markers on the position curve: ⌈W ÷ g⌉ with g
// the duration (up to 25 s), half of it (up to 50 s) or a fifth of it
// (beyond), in single precision; 0 (no markers) for a duration of 0 or less
// and where the interval exceeds the width, so no marker falls on the
// picture (any duration under 1 s).
std::int64_t markerInterval(double duration, double width);

// The three pictures of one build. A width or height that is not a
// drawableSide gives three empty pictures of no size: the curves walk one
// column at a time, and no screen shows such a picture.
std::array<draw::Picture, 3> buildGraphs(const Motion& m, const GraphSettings& s);

}  // namespace orrimax::motion
