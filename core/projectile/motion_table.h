#pragma once
// Motion tables: a flight listed row by row at a fixed time step, and the
// one-row state of a flight at a typed time. Six columns, each value under the
// mask "-0.0##":
//   T (s)     time since launch
//   θ (º)     direction of the velocity with its quadrant,
//             velocityDirection(vx, vy, 57.29577951), degrees (-180 to 180;
//             above 90 for a flight moving back towards negative x and up)
//   V (m/s)   speed sqrt(vx^2 + vy^2)
//   Vy (m/s)  vertical velocity, positive upwards
//   X (m)     horizontal distance from the launch point
//   Y (m)     height
// Angles convert with pi/180. Gravity is taken as its magnitude and the
// step as its magnitude.
//
// Both tables end at the landing: rows at dt, 2dt, ... before the flight's
// end, then a last row at the landing time itself, so no row lies below the
// landing height; a step that reaches the landing within rounding is that
// last row (steps_to_end.h), so the landing is listed once. The running time
// is summed in double precision in both tables: summed in single precision it
// drifts from the multiples of the step by more than the shown digits (at a
// 0.2 s step the row meant for 134.8 s stood at 134.79909 s, and its x 2.6 m
// short of x(134.8)). Ideal table: vx = v0 cos, vy = vy0 - g t, x = vx t,
// y = vy0 t - (g/2) t^2 + y0, up to the ideal flight time, between an empty
// row before and after. Drag table: the closed form of drag_flight.h, up to
// the drag landing time, after one empty row.
//
// Bounds: at most kMaxTableRows data rows; a step that is not a positive number
// gives no data rows, and the rows end where the step no longer advances the
// running time; a flight time that is not a number gives no data rows. A table
// that stops short of the flight time says so in its last row: the ideal
// table's closing spacer, or a row added after the drag table's data, carries
// a note in place of the six values ("Cut after 1000 rows: the table stops at
// 50.0 s of the 52.002 s flight").
//
// Each row also has a compact form for a list too narrow for its texts: the
// same values under kCompactTableMask, and the note with its times under that
// mask. Cut at a cell's edge, a long fixed-form number shows digits without
// its magnitude: a launch at 1e30 m/s flies for
// "102040816326530583756883886080.0" s.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/projectile/launch_inputs.h"

namespace orrimax::projectile {

inline constexpr std::array<std::string_view, 6> kTableHeadings = {"T (s)",    "θ (º)", "V (m/s)",
                                                                   "Vy (m/s)", "X (m)", "Y (m)"};
inline constexpr std::size_t kMaxTableRows = 1000;
inline constexpr const char* kTableMask = "-0.0##";
// The same values in exponent form, with the mask's own decimals.
inline constexpr const char* kCompactTableMask = "-0.0##e";
inline constexpr const char* kMaxRowsMessage = "The maximum number of rows cannot exceed 1000";

struct MotionRow {
    bool empty = true;  // a spacer row with empty cells
    double t = 0, angle = 0, speed = 0, vy = 0, x = 0, y = 0;
    std::string note;   // on an empty row: why the table ends short of the flight
    std::string compactNote;  // the same note with its times under kCompactTableMask
};

struct MotionTable {
    std::vector<MotionRow> rows;
    bool capped = false;  // the flight needed more than kMaxTableRows rows
    bool cut = false;     // the rows stop short of the flight time (capped, or the step stalled)
};

// A row's six cells: the six values under the mask, six empty texts for a
// spacer, or a note in the first cell and five empty ones.
using TableCells = std::array<std::string, 6>;
TableCells rowCells(const MotionRow& row);
// The same cells in compact form: values under kCompactTableMask, the compact
// note, empty texts where the row has none.
TableCells compactRowCells(const MotionRow& row);
// A list's row as shown: its cells, and the same cells in compact form.
struct ShownRow {
    TableCells cells;
    TableCells compact;
};
// A row of cells that holds a note rather than values.
bool isNoteRow(const TableCells& cells);

// `in.g` is used as its magnitude; `flightTime` is the ideal flight time.
MotionTable idealMotionTable(const LaunchInputs& in, double flightTime, double step);
MotionRow idealRowAt(const LaunchInputs& in, double t);

// `dragTime` is the drag landing time (not a number when there is none).
MotionTable dragMotionTable(const LaunchInputs& in, double dragTime, double step);
MotionRow dragRowAt(const LaunchInputs& in, double t);

}  // namespace orrimax::projectile
