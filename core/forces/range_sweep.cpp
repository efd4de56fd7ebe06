#include "core/forces/range_sweep.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::forces {

SweepRange SweepRange::fromTexts(std::string_view start, std::string_view end) {
    return {parseNumberF(start), parseNumberF(end)};
}

double SweepRange::step() const { return static_cast<double>(end - start) / static_cast<double>(kSweepPositions); }

float SweepRange::valueAt(int position) const {
    const int p = std::clamp(position, 0, kSweepPositions);
    return static_cast<float>(step() * static_cast<double>(p) + static_cast<double>(start));
}

std::string stepText(const SweepRange& range) {
    const double step = range.step();
    // Start and end at opposite ends of the float range overflow their difference.
    // The difference carries single precision only, and so does the step shown:
    // 0.1 to 0.3 steps by 0.002, not by 0.00200000017881393. From 0 to an
    // end typed as "-0" the step is 0, not "-0".
    return "∆ = " + (std::isfinite(step) ? computedText(static_cast<float>(step)) : std::string("--"));
}

}  // namespace orrimax::forces
