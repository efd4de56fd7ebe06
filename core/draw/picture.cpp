#include "core/draw/picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orrimax::draw {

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

void Picture::shape(Op op, double x, double y, double w, double h) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return;
    if (x > width_ + kMargin || y > height_ + kMargin || x + w < -kMargin || y + h < -kMargin) return;
    items_.push_back({op, color_, pen_, {x, y}, {}, {w, h}});
}

void Picture::fillRect(double x, double y, double w, double h) { shape(Op::FillRect, x, y, w, h); }
void Picture::strokeRect(double x, double y, double w, double h) { shape(Op::StrokeRect, x, y, w, h); }
void Picture::fillOval(double x, double y, double w, double h) { shape(Op::FillOval, x, y, w, h); }
void Picture::strokeOval(double x, double y, double w, double h) { shape(Op::StrokeOval, x, y, w, h); }

void Picture::line(double x1, double y1, double x2, double y2) {
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
    const bool inside = [&] {
        const double lo = -kMargin, hx = width_ + kMargin, hy = height_ + kMargin;
        return x1 >= lo && x1 <= hx && x2 >= lo && x2 <= hx && y1 >= lo && y1 <= hy && y2 >= lo && y2 <= hy;
    }();
    if (!inside) {
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
        if (!clipToBox(x1, y1, x2, y2, -kMargin, width_ + kMargin, height_ + kMargin)) return;
    }
    items_.push_back({Op::Line, color_, pen_, {x1, y1}, {x2, y2}, {}});
}

void Picture::text(std::string s, double x, double y, double size, Rgb colour, double rotation, bool centred) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    texts_.push_back({std::move(s), {x, y}, size, colour, rotation, centred, items_.size()});
}

}  // namespace orrimax::draw
