#include "core/draw/picture.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orrimax::draw {

namespace {

// The value a fraction t of the way from a to b, with no difference b − a
// formed (it may overflow when a and b are far apart).
double between(double a, double b, double t) {
    if (a == b) return a;
    return a * (1 - t) + b * t;
}

// Cuts segment p-q to the box [lo, hi] on both axes (Liang-Barsky); false
// when nothing of it lies inside. The test works on half coordinates, whose
// differences never overflow; an end cut at an edge lies on that edge exactly
// and takes its other coordinate along the segment.
bool clipToBox(double& x1, double& y1, double& x2, double& y2, double lo, double hiX, double hiY) {
    const double dx = x2 / 2 - x1 / 2, dy = y2 / 2 - y1 / 2;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 / 2 - lo / 2, hiX / 2 - x1 / 2, y1 / 2 - lo / 2, hiY / 2 - y1 / 2};
    const double edge[4] = {lo, hiX, lo, hiY};
    double t0 = 0, t1 = 1;
    int edge0 = -1, edge1 = -1;  // the edge that cut each end, -1 for none
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0 && r > t0) {
            t0 = r;
            edge0 = i;
        } else if (p[i] > 0 && r < t1) {
            t1 = r;
            edge1 = i;
        }
        if (t0 > t1) return false;
    }
    const double ox1 = x1, oy1 = y1, ox2 = x2, oy2 = y2;
    auto place = [&](double t, int cut, double& x, double& y) {
        if (cut < 0) return;  // the end lies inside: kept as given
        const bool onVerticalEdge = cut < 2;
        x = onVerticalEdge ? edge[cut] : between(ox1, ox2, t);
        y = onVerticalEdge ? between(oy1, oy2, t) : edge[cut];
    };
    place(t0, edge0, x1, y1);
    place(t1, edge1, x2, y2);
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
