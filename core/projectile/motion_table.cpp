#include "core/projectile/motion_table.h"

#include <cmath>

#include "core/numbers/number_text.h"
#include "core/projectile/drag_flight.h"

namespace orrimax::projectile {

namespace {

MotionRow stateRow(double t, double vx, double vy, double x, double y) {
    MotionRow r;
    r.empty = false;
    r.t = t;
    r.angle = std::atan(vy / vx) * kRadToDegTable;
    r.speed = std::sqrt(vx * vx + vy * vy);
    r.vy = vy;
    r.x = x;
    r.y = y;
    return r;
}

struct IdealLaunch {
    double vx, vy0, g, y0;
    MotionRow at(double t) const {
        return stateRow(t, vx, vy0 - g * t, vx * t, vy0 * t - (0.5 * g) * (t * t) + y0);
    }
};

IdealLaunch idealLaunch(const LaunchInputs& in) {
    const double r = kDegFlight * in.theta;
    return {in.v0 * std::cos(r), in.v0 * std::sin(r), std::fabs(in.g), in.yi};
}

DragMotion dragMotion(const LaunchInputs& in) {
    return {in.v0, kDegFlight * in.theta, std::fabs(in.g), in.k, in.yi};
}

MotionRow dragState(const DragMotion& m, double t) {
    return stateRow(t, m.vx(t), m.vy(t), m.x(t), m.y(t));
}

}  // namespace

TableCells rowCells(const MotionRow& row) {
    if (row.empty) return {};
    return {formatMask(row.t, kTableMask),     formatMask(row.angle, kTableMask),
            formatMask(row.speed, kTableMask), formatMask(row.vy, kTableMask),
            formatMask(row.x, kTableMask),     formatMask(row.y, kTableMask)};
}

MotionTable idealMotionTable(const LaunchInputs& in, double flightTime, double step) {
    MotionTable table;
    table.rows.push_back({});  // spacer before the data
    const double dt = std::fabs(step);
    const IdealLaunch launch = idealLaunch(in);
    float t = 0;
    while (flightTime > t && dt > 0) {
        if (table.rows.size() > kMaxTableRows) {
            table.capped = true;
            break;
        }
        const float next = static_cast<float>(static_cast<double>(t) + dt);
        if (!(next > t)) break;  // the step is below the running time's resolution
        t = next;
        table.rows.push_back(launch.at(static_cast<double>(t)));
    }
    table.rows.push_back({});  // spacer after the data
    return table;
}

MotionRow idealRowAt(const LaunchInputs& in, double t) { return idealLaunch(in).at(t); }

MotionTable dragMotionTable(const LaunchInputs& in, double dragTime, double step) {
    MotionTable table;
    table.rows.push_back({});
    const double dt = std::fabs(step);
    const DragMotion m = dragMotion(in);
    double t = 0;
    while (dragTime > t && dt > 0) {
        if (table.rows.size() > kMaxTableRows) {
            table.capped = true;
            break;
        }
        const double next = t + dt;
        if (!(next > t)) break;
        t = next;
        table.rows.push_back(dragState(m, t));
    }
    return table;
}

MotionRow dragRowAt(const LaunchInputs& in, double t) { return dragState(dragMotion(in), t); }

}  // namespace orrimax::projectile
