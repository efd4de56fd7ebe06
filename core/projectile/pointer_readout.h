#pragma once
// Read-out of the tracked flight at the pointer's column over the graph.
//
// The ideal flight is recomputed from the inputs (gravity as its magnitude,
// the launch speed with its sign, as the graph draws it), and the column pₓ (0..499) maps to a time on the flight the way
// the graph maps it: range scale (X > Hm) t = (pₓ/500) T; height scale
// (Hm > X) t = (pₓ/500) Hm / vx0 while pₓ is left of the landing column
// L = 500 X/Hm, "---" in all seven labels right of it, nothing at L; no
// read-out when X equals Hm or either is not a number. Ideal tracking writes
// x, y, t, vx0, vy, speed and direction (vy, speed and direction held in
// single precision; the direction with its quadrant, as in the motion
// tables, so a launch above 90º reads above 90º while it rises); drag
// tracking writes x, y and t of the flight under drag at the time in
// proportion to the pointer's distance along the drag reach X_T = x_d(T_m)
// (T_m the ideal flight time of the last main calculation), " N/A" once that
// flight is below the landing height.
#include <cstdint>

#include "core/projectile/flight_picture.h"
#include "core/projectile/launch_inputs.h"
#include "core/projectile/panel_labels.h"

namespace orrimax::projectile {

inline constexpr Rgb kIdealReadoutColour{0, 0, 0};
inline constexpr Rgb kDragReadoutColour{0, 0, 255};
inline constexpr const char* kNoReadout = "---";

enum class TrackingMode : std::int64_t { Ideal = 0, Drag = 1 };

struct ReadoutResult {
    bool colourSet = false;  // the three position and time labels take `colour`
    Rgb colour;
};

// Writes the read-out labels that this move changes into `board`.
ReadoutResult pointerReadout(const LaunchInputs& in, double mainTime, std::int64_t tracking,
                             std::int64_t column, LabelBoard& board);

// The pointer left the graph: "---" in all seven labels.
void clearReadout(LabelBoard& board);

}  // namespace orrimax::projectile
