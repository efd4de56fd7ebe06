#include "core/projectile/flight_picture.h"

#include <algorithm>
#include <cmath>

namespace orrimax::projectile {

// Each coordinate is divided by the extent alone. Going through the other
// figure, as (y / Hm) (Hm / X), made a level launch from the ground
// (Hm = 0) a 0/0 at every point: a flight with a range and a landing drew
// no curve, dot or marker.
double GraphScale::px(double x) const {
    if (rangeScale()) return (x / X) * 500;
    return (x / Hm) * 500;
}

double GraphScale::py(double y) const {
    if (rangeScale()) return 500 - (y / X) * 500;
    return 500 - (y / Hm) * 500;
}

double markerCircleEdge(double at, double side) {
    const double edge = at - 9;
    if (!(at >= 0 && at <= side)) return edge;  // a point off the picture keeps its circle
    return std::clamp(edge, kMarkerInset, side - 20 - kMarkerInset);
}

void drawGraphFrame(draw::Picture& pic, double cellCount) {
    const double W = pic.width(), H = pic.height();
    pic.setColor(kGraphBackground);
    pic.fillRect(1, 1, W - 1, H - 1);
    const double d = 500 / cellCount;
    // A spacing that is not a positive number draws no grid; at most 1000
    // lines each way keep the loops bounded whatever the cell count.
    if (d > 0 && std::isfinite(d)) {
        pic.setColor(kGridLine);
        double y = std::ceil(H);
        for (int i = 0; i < 1000 && y > 0; ++i) {
            y = y - d;
            pic.line(0, y, W, y);
        }
        double x = 0;
        for (int i = 0; i < 1000 && x < W; ++i) {
            pic.line(x, 0, x, H);
            x = x + d;
        }
    }
    pic.setColor(kGraphBorder);
    pic.strokeRect(0, 0, W, H);
    pic.setColor(kTopLine);
    pic.line(0, 1, W, 1);
}

void drawFlightCurves(draw::Picture& pic, const FlightCurves& c) {
    const GraphScale& s = c.scale;
    // Each curve keeps its previous point in single precision.
    float idealX = 0, idealY = 0, dragX = 0, dragY = 0;
    for (int i = -19; i <= 1000; ++i) {
        const bool dot = i % 20 == 0;
        if (c.idealOn) {
            const double t = c.T * (i / 500.0);
            const double px = s.px(c.vx0 * t);
            const double py = s.py(c.vy0 * t - 0.5 * c.g * t * t + c.yi);
            pic.setColor(kIdealCurve);
            pic.line(idealX, idealY, px, py);
            idealX = static_cast<float>(px);
            idealY = static_cast<float>(py);
            if (dot) {
                pic.setColor(kIdealDot);
                pic.setPenWidth(2);
                pic.fillOval(px, py, 6, 6);
            }
        }
        if (c.dragOn) {
            const double t = (i / 500.0) * c.dragTime;
            const double px = s.px(c.drag.x(t));
            const double py = s.py(c.drag.y(t));
            pic.setColor(kDragCurve);
            pic.line(dragX, dragY, px, py);
            dragX = static_cast<float>(px);
            dragY = static_cast<float>(py);
            if (dot) {
                pic.setPenWidth(2);
                pic.fillOval(px, py, 6, 6);
            }
        }
    }
    if (c.markerOn) {
        const double m = c.pointerColumn;
        const double t = s.rangeScale() ? c.T * (m / 500) : c.T * ((s.Hm / s.X) * m / 500);
        const double py = s.py(c.vy0 * t - 0.5 * c.g * t * t + c.yi);
        pic.setColor(kTrackingMarker);
        pic.line(m, 0, m, pic.height());
        pic.line(0, py, pic.width(), py);
        pic.strokeOval(markerCircleEdge(m, pic.width()), markerCircleEdge(py, pic.height()), 20, 20);
    }
}

}  // namespace orrimax::projectile
