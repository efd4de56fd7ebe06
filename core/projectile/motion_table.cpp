#include "core/projectile/motion_table.h"

#include <cmath>
#include <string>

#include "core/numbers/number_text.h"
#include "core/numbers/steps_to_end.h"
#include "core/projectile/drag_flight.h"

namespace orrimax::projectile {

namespace {

MotionRow stateRow(double t, double vx, double vy, double x, double y) {
    MotionRow r;
    r.empty = false;
    r.t = t;
    r.angle = velocityDirection(vx, vy, kRadToDegTable);
    r.speed = std::sqrt(vx * vx + vy * vy);
    // Squares beyond the double range: the speed is within it.
    if (std::isinf(r.speed) && std::isfinite(vx) && std::isfinite(vy)) r.speed = std::hypot(vx, vy);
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
    const double r = kDegToRad * in.theta;
    return {in.v0 * std::cos(r), in.v0 * std::sin(r), std::fabs(in.g), in.yi};
}

// The note of a table that stops at `lastTime` short of `flightTime`, its
// times under `mask`.
std::string cutNote(const MotionTable& table, std::size_t dataRows, double lastTime, double flightTime,
                    std::string_view mask) {
    const std::string flight = std::isfinite(flightTime) ? "the " + formatMaskCarried(flightTime, mask) + " s flight"
                                                         : "an endless flight";
    const std::string stop = "the table stops at " + formatMaskCarried(lastTime, mask) + " s of " + flight;
    if (table.capped) return "Cut after " + std::to_string(dataRows) + " rows: " + stop;
    return "The step no longer moves the time on: " + stop;
}

// Appends the data rows: at dt, 2 dt, ... (the running time summed in double
// precision, so a row's values belong to the time it shows) while they come
// before `end`, then the row at `end` itself, where the
// flight lands. A step that reaches `end` within rounding is that last row
// (steps_to_end.h), whichever way the running time has rounded, so the
// landing is never listed twice. Returns the time of the last row. A table
// that stops short of `end` (at the row cap, or where the step no longer
// moves the running time on) is marked cut.
template <class RowAt>
double fillRows(MotionTable& table, double end, double dt, RowAt rowAt) {
    const double landingStep = stepsToEnd(end, dt);
    double steps = 0;
    double t = 0;
    while (end > t && dt > 0) {
        if (table.rows.size() > kMaxTableRows) {
            table.capped = true;
            break;
        }
        const double next = t + dt;
        if (!(next > t)) break;  // the step is below the running time's resolution
        steps += 1;
        if (next >= end || steps >= landingStep) {
            table.rows.push_back(rowAt(end));
            return end;
        }
        t = next;
        table.rows.push_back(rowAt(t));
    }
    table.cut = dt > 0 && end > t;
    return t;
}

DragMotion dragMotion(const LaunchInputs& in) {
    return {in.v0, kDegToRad * in.theta, std::fabs(in.g), in.k, in.yi};
}

MotionRow dragState(const DragMotion& m, double t) {
    return stateRow(t, m.vx(t), m.vy(t), m.x(t), m.y(t));
}

TableCells valueCells(const MotionRow& row, std::string_view mask) {
    return {formatMaskCarried(row.t, mask),  formatMaskCarried(row.angle, mask),
            formatMaskCarried(row.speed, mask), formatMaskCarried(row.vy, mask),
            formatMaskCarried(row.x, mask),  formatMaskCarried(row.y, mask)};
}

// Fills the note of a cut table's closing row in both forms.
void writeCutNote(MotionRow& closing, const MotionTable& table, double lastTime, double flightTime) {
    const std::size_t dataRows = table.rows.size() - 1;
    closing.note = cutNote(table, dataRows, lastTime, flightTime, kTableMask);
    closing.compactNote = cutNote(table, dataRows, lastTime, flightTime, kCompactTableMask);
}

}  // namespace

TableCells rowCells(const MotionRow& row) {
    if (row.empty) return {row.note, "", "", "", "", ""};
    return valueCells(row, kTableMask);
}

TableCells compactRowCells(const MotionRow& row) {
    if (row.empty) return {row.compactNote, "", "", "", "", ""};
    return valueCells(row, kCompactTableMask);
}

bool isNoteRow(const TableCells& cells) {
    if (cells[0].empty()) return false;
    for (std::size_t i = 1; i < cells.size(); ++i)
        if (!cells[i].empty()) return false;
    return true;
}

MotionTable idealMotionTable(const LaunchInputs& in, double flightTime, double step) {
    MotionTable table;
    table.rows.push_back({});  // spacer before the data
    const IdealLaunch launch = idealLaunch(in);
    const double last = fillRows(table, flightTime, std::fabs(step), [&](double t) { return launch.at(t); });
    MotionRow closing;  // spacer after the data
    if (table.cut) writeCutNote(closing, table, last, flightTime);
    table.rows.push_back(closing);
    return table;
}

MotionRow idealRowAt(const LaunchInputs& in, double t) { return idealLaunch(in).at(t); }

MotionTable dragMotionTable(const LaunchInputs& in, double dragTime, double step) {
    MotionTable table;
    table.rows.push_back({});
    const DragMotion m = dragMotion(in);
    const double last = fillRows(table, dragTime, std::fabs(step), [&](double t) { return dragState(m, t); });
    if (table.cut) {
        MotionRow closing;
        writeCutNote(closing, table, last, dragTime);
        table.rows.push_back(closing);
    }
    return table;
}

MotionRow dragRowAt(const LaunchInputs& in, double t) { return dragState(dragMotion(in), t); }

}  // namespace orrimax::projectile
