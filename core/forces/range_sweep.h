#pragma once
// The dynamic-range sweep: a slider of 101 positions (0 to 100) that moves the
// selected input row from a start value to an end value.
//
//   step  = (end − start) / 100      difference in single precision, quotient in double
//   value = start + position × step  in double precision, stored in single precision
//
// Position 0 gives the start value, 100 the end value (to single-precision
// rounding); start and end are read leniently (text that is no number is 0).
#include <string>
#include <string_view>

namespace orrimax::forces {

inline constexpr int kSweepPositions = 100;  // the slider's span

struct SweepRange {
    float start = 0.0f;
    float end = 100.0f;

    static SweepRange fromTexts(std::string_view start, std::string_view end);
    double step() const;
    // The value at `position`, which is clamped to 0 .. 100; not finite only
    // when the difference of start and end overflows.
    float valueAt(int position) const;
};

// "∆ = " and the step in the default number form of single precision ("∆ = 1"
// for 0 to 100, "∆ = 0.002" for 0.1 to 0.3; a zero step "∆ = 0" whatever its
// sign bit), "∆ = --" when it overflows.
std::string stepText(const SweepRange& range);

}  // namespace orrimax::forces
