#pragma once
// The flight graph as a list of drawing primitives: a 500 x 500 picture,
// origin top left, y downward, every coordinate in double precision (pixels).
// The drawing colour and pen width are state of the picture, in force from one
// call to the next; a new picture starts with pen width 1 (the curves' dots set
// it to 2 and nothing sets it back).
//
// Scale: the graph's extent E (the larger of range X and maximum height Hm)
// spans 500 pixels on both axes; a point (x, y) in metres maps to
//   X > Hm:  px = (x / X) 500,                py = 500 - ((y / Hm) 500)(Hm / X)
//   Hm > X:  px = ((x / X) 500)(X / Hm),      py = 500 - (y / Hm) 500
// The ground lies on row 500, the launch point in column 0.
#include <cstdint>
#include <vector>

#include "core/projectile/drag_flight.h"

#include "core/colour/rgb.h"

namespace orrimax {

enum class DrawOp { FillRect, StrokeRect, Line, FillOval, StrokeOval };

// A line runs from (x1, y1) to (x2, y2); a rectangle or oval has its bounding
// box's top-left corner at (x1, y1) and is x2 wide and y2 high.
struct DrawPrimitive {
    DrawOp op;
    Rgb color;
    double penWidth;
    double x1, y1, x2, y2;
};

class FlightPicture {
public:
    FlightPicture(double width = 500, double height = 500) : width_(width), height_(height) {}

    double width() const { return width_; }
    double height() const { return height_; }
    const std::vector<DrawPrimitive>& items() const { return items_; }
    Rgb color() const { return color_; }
    double penWidth() const { return pen_; }

    void setColor(Rgb c) { color_ = c; }
    void setPenWidth(double w) { pen_ = w; }
    void fillRect(double x, double y, double w, double h);
    void strokeRect(double x, double y, double w, double h);
    void fillOval(double x, double y, double w, double h);
    void strokeOval(double x, double y, double w, double h);
    // Lines with an end that is not a number are left out; lines reaching far
    // outside the picture are cut to a margin around it, so no renderer meets
    // coordinates it cannot hold.
    void line(double x1, double y1, double x2, double y2);

private:
    void shape(DrawOp op, double x, double y, double w, double h);

    double width_, height_;
    Rgb color_{0, 0, 0};
    double pen_ = 1;
    std::vector<DrawPrimitive> items_;
};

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
void drawGraphFrame(FlightPicture& pic, double cellCount);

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
// then the tracking marker.
void drawFlightCurves(FlightPicture& pic, const FlightCurves& c);

}  // namespace orrimax
