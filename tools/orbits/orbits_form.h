#pragma once
// The orbits window's controls as data (see form.h): the input group on the
// left, the page panel in the middle (0: Kepler's laws, 1: the orbit with its
// sliders and read-out, 2: more equations) and the results and converters on
// the right, in a 993 x 481 content area.
#include <span>

#include "platform/form.h"

namespace orrimax::orbits {

inline constexpr int kOrbitsWidth = 993;
inline constexpr int kOrbitsHeight = 481;
inline constexpr int kOrbitPanel = 0;  // the middle page panel

std::span<const FormRow> orbitsForm();

}  // namespace orrimax::orbits
