#pragma once
// The motion data table: rows k = 0 … n at the times t_k = step·k (single
// precision), ending at the duration: n = ⌈duration ÷ step⌉ (the division in
// double precision, a quotient within rounding of a whole number taken as
// that number) and the last row at the duration itself; and the row at one
// chosen time. A duration below 0 but above minus one step gives the one row
// at 0, a duration of minus one step or less no rows.
//
// The step is the typed text read leniently in single precision; a step of 0
// or less reads as 0.01 in single precision (0.009999999776…), so a duration
// of 10 gives 1001 rows, the last at 10. The rows are made on demand, by
// index, so a window need not hold them; their count is capped at
// kMaxTableRows (a tiny step or a huge duration would otherwise ask for
// millions of rows or an endless table), and `cut` says the table stops short
// of the duration; such a table says so in a row of its own after the last
// row shown (cutNote).
#include <cstdint>
#include <string>
#include <string_view>

#include "core/motion/motion.h"

namespace orrimax::motion {

inline constexpr std::int64_t kMaxTableRows = 100001;

struct MotionTable {
    Motion motion;
    float step = 0.25f;
    std::int64_t rows = 0;  // rows shown, 0 … kMaxTableRows
    bool cut = false;       // the duration asks for more rows than are shown

    // Row k, each cell under `mask` (kCompactValueMask: in exponent form).
    MotionRow row(std::int64_t k, std::string_view mask = kValueMask) const;
    // Why a cut table ends where it does, for the row after its last one
    // ("Cut after 100,001 rows: the table stops at 25000 s of 1e+06 s");
    // empty for a whole table.
    std::string cutNote() const;
};

// The step a text gives (0 or less, or not a number: 0.01).
float tableStep(std::string_view text);

// The table of `m` at the step typed as `stepText`.
MotionTable buildTable(const Motion& m, std::string_view stepText);

// The row at the time typed as `text`: read with its sign, or, where the
// field itself was just edited, as its magnitude; each cell under `mask`.
MotionRow chosenRow(const Motion& m, std::string_view text, bool magnitude, std::string_view mask = kValueMask);

}  // namespace orrimax::motion
