#include "core/motion/motion_table.h"

#include <cmath>

#include "core/numbers/number_text.h"
#include "core/numbers/steps_to_end.h"

namespace orrimax::motion {

MotionRow rowAt(const Motion& m, float t, std::string_view mask) {
    const double td = t;
    const float x = static_cast<float>(m.position(td));
    const float v = static_cast<float>(m.velocity(td));
    // The acceleration is the double itself: from 2^53 on, the digits it
    // carries (1e23 m/s² read 99999999999999991611392.00, its binary value).
    return {formatMask(t, mask), formatMask(x, mask), formatMask(v, mask), formatMaskCarried(m.A, mask)};
}

MotionRow MotionTable::row(std::int64_t k, std::string_view mask) const {
    // The last row of a whole table stands at the end of the motion.
    if (!cut && k > 0 && k == rows - 1) return rowAt(motion, static_cast<float>(motion.duration), mask);
    return rowAt(motion, step * static_cast<float>(k), mask);
}

namespace {

// A count with a comma between each group of three digits: "100,001".
std::string grouped(std::int64_t n) {
    std::string digits = std::to_string(n);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return digits;
}

}  // namespace

std::string MotionTable::cutNote() const {
    if (!cut) return {};
    const float last = step * static_cast<float>(rows - 1);
    return "Cut after " + grouped(rows) + " rows: the table stops at " + toText(last) + " s of " +
           toText(motion.duration) + " s";
}

float tableStep(std::string_view text) {
    const float step = parseNumberF(text);
    return step > 0 ? step : 0.01f;
}

MotionTable buildTable(const Motion& m, std::string_view stepText) {
    MotionTable table;
    table.motion = m;
    table.step = tableStep(stepText);
    // The row count: the rows before the duration and one at it; a step that
    // does not divide the duration ends with a shorter one.
    const double n = stepsToEnd(m.duration, static_cast<double>(table.step));
    if (!(n >= 0)) return table;  // negative (or not a number): no rows
    if (n + 1 > static_cast<double>(kMaxTableRows)) {
        table.rows = kMaxTableRows;
        table.cut = true;
    } else {
        table.rows = truncToInt(n) + 1;
    }
    return table;
}

MotionRow chosenRow(const Motion& m, std::string_view text, bool magnitude, std::string_view mask) {
    float t = parseNumberF(text);
    if (magnitude) t = std::fabs(t);
    return rowAt(m, t, mask);
}

}  // namespace orrimax::motion
