#include "core/draw/clip.h"

namespace orrimax::draw {

namespace {

// The value a fraction t of the way from a to b, with no difference b − a
// formed (it may overflow when a and b are far apart).
double between(double a, double b, double t) {
    if (a == b) return a;
    return a * (1 - t) + b * t;
}

}  // namespace

bool clipToBox(double& x1, double& y1, double& x2, double& y2, const Box& box) {
    const double dx = x2 / 2 - x1 / 2, dy = y2 / 2 - y1 / 2;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 / 2 - box.left / 2, box.right / 2 - x1 / 2, y1 / 2 - box.top / 2, box.bottom / 2 - y1 / 2};
    const double edge[4] = {box.left, box.right, box.top, box.bottom};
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

}  // namespace orrimax::draw
