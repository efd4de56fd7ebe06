#include "core/projectile/flight_picture.h"

#include <algorithm>
#include <cmath>

namespace orrimax {

namespace {

// Cuts segment p-q to the box [lo, hi] on both axes (Liang-Barsky); false
// when nothing of it lies inside.
bool clipToBox(double& x1, double& y1, double& x2, double& y2, double lo, double hiX, double hiY) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo, hiX - x1, y1 - lo, hiY - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, r);
        else t1 = std::min(t1, r);
        if (t0 > t1) return false;
    }
    const double ox = x1, oy = y1;
    x1 = ox + t0 * dx;
    y1 = oy + t0 * dy;
    x2 = ox + t1 * dx;
    y2 = oy + t1 * dy;
    return true;
}

constexpr double kMargin = 1000;  // pixels kept around the picture when cutting lines

}  // namespace

void FlightPicture::shape(DrawOp op, double x, double y, double w, double h) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return;
    if (x > width_ + kMargin || y > height_ + kMargin || x + w < -kMargin || y + h < -kMargin) return;
    items_.push_back({op, color_, pen_, x, y, w, h});
}

void FlightPicture::fillRect(double x, double y, double w, double h) { shape(DrawOp::FillRect, x, y, w, h); }
void FlightPicture::strokeRect(double x, double y, double w, double h) { shape(DrawOp::StrokeRect, x, y, w, h); }
void FlightPicture::fillOval(double x, double y, double w, double h) { shape(DrawOp::FillOval, x, y, w, h); }
void FlightPicture::strokeOval(double x, double y, double w, double h) { shape(DrawOp::StrokeOval, x, y, w, h); }

void FlightPicture::line(double x1, double y1, double x2, double y2) {
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
    const bool inside = [&] {
        const double lo = -kMargin, hx = width_ + kMargin, hy = height_ + kMargin;
        return x1 >= lo && x1 <= hx && x2 >= lo && x2 <= hx && y1 >= lo && y1 <= hy && y2 >= lo && y2 <= hy;
    }();
    if (!inside) {
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
        if (!clipToBox(x1, y1, x2, y2, -kMargin, width_ + kMargin, height_ + kMargin)) return;
    }
    items_.push_back({DrawOp::Line, color_, pen_, x1, y1, x2, y2});
}

double GraphScale::px(double x) const {
    if (rangeScale()) return (x / X) * 500;
    return ((x / X) * 500) * (X / Hm);
}

double GraphScale::py(double y) const {
    if (rangeScale()) return 500 - ((y / Hm) * 500) * (Hm / X);
    return 500 - (y / Hm) * 500;
}

void drawGraphFrame(FlightPicture& pic, double cellCount) {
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

void drawFlightCurves(FlightPicture& pic, const FlightCurves& c) {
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
        pic.strokeOval(m - 9, py - 9, 20, 20);
    }
}

}  // namespace orrimax
