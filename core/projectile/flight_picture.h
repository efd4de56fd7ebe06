#pragma once
// The flight graph, drawn into a 500 x 500 drawing list (core/draw/picture.h):
// origin top left, y downward, every coordinate in double precision (pixels).
// The curves' dots set the pen width to 2 and nothing sets it back.
//
// Scale: the graph's extent E (the larger of range X and maximum height Hm)
// spans 500 pixels on both axes; a point (x, y) in metres maps to
//   X > Hm:  px = (x / X) 500,                py = 500 - (y / X) 500
//   Hm > X:  px = (x / Hm) 500,               py = 500 - (y / Hm) 500
// The ground lies on row 500, the launch point in column 0.
#include "core/colour/rgb.h"
#include "core/draw/picture.h"
#include "core/projectile/drag_flight.h"

namespace orrimax::projectile {

// Colours of the graph.
inline constexpr Rgb kGraphBackground{250, 250, 250};
inline constexpr Rgb kGridLine{0, 128, 255};
inline constexpr Rgb kGraphBorder{125, 125, 125};
inline constexpr Rgb kTopLine{200, 200, 200};
inline constexpr Rgb kIdealCurve{150, 150, 150};
inline constexpr Rgb kIdealDot{0, 0, 0};
inline constexpr Rgb kDragCurve{255, 0, 0};
inline constexpr Rgb kTrackingMarker{255, 128, 0};

// The graph's mapping from metres to pixels (see the header comment).
struct GraphScale {
    double X = 0;   // ideal range, m
    double Hm = 0;  // ideal maximum height, m

    bool rangeScale() const { return X > Hm; }
    bool heightScale() const { return Hm > X; }
    bool drawable() const { return rangeScale() || heightScale(); }
    double px(double x) const;
    double py(double y) const;
};

// Background, grid (lines 500 / cellCount pixels apart, up from the bottom and
// right from the left edge), border and the line under the top edge.
void drawGraphFrame(draw::Picture& pic, double cellCount);

struct FlightCurves {
    GraphScale scale;
    // Ideal flight: x = vx0 t, y = vy0 t - g/2 t^2 + yi, flight time T.
    double vx0 = 0, vy0 = 0, g = 0, yi = 0, T = 0;
    bool idealOn = true;
    // Flight under drag and its landing time.
    DragMotion drag;
    double dragTime = 0;
    bool dragOn = false;
    // Tracking marker on the ideal flight at the pointer's column.
    bool markerOn = false;
    double pointerColumn = 0;
};

// Both curves, sampled from 19/500 of the flight time before the launch to
// twice the flight time (samples -19 to 1000), with a dot every 20 samples,
// then the tracking marker: a crosshair through the ideal flight's point in
// the pointer's column and a circle 20 pixels across around it, its box's
// corner 9 pixels left of and above the point.
void drawFlightCurves(draw::Picture& pic, const FlightCurves& c);

// The marker circle's left (or top) edge for a point at `at` on a picture
// side `side` pixels long: at - 9, moved inside the picture where the circle
// would cross its edge (as at the launch, in column 0), so it shows whole
// beside the crosshair; kMarkerInset keeps its 2-pixel pen inside too. A
// point off the picture keeps at - 9.
inline constexpr double kMarkerInset = 1;
double markerCircleEdge(double at, double side);

}  // namespace orrimax::projectile
