#pragma once
// The oscillations window's controls as data (see tools/orbits/form.h): the
// inputs on the left (page panel 1: the input page, and the second-wave page
// that no control turns to), the graph or the formulas in the middle (page
// panel 0) and the data panel on the right, in a 948 x 469 content area.
#include <span>

#include "platform/form.h"

namespace orrimax::oscillations {

inline constexpr int kOscillationsWidth = 948;
inline constexpr int kOscillationsHeight = 469;
inline constexpr int kGraphPanel = 0;  // middle: graph page 0, formula page 1
inline constexpr int kInputPanel = 1;  // left: input page 0, second-wave page 1

std::span<const FormRow> oscillationsForm();

}  // namespace orrimax::oscillations
