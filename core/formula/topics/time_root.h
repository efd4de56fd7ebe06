#pragma once
// Which root of a position equation s = si + vi·t + ½·a·t², solved for the
// time t, the catalogue shows. Each equation forms its two roots in its own
// order and precision; this only chooses between them.
//
// The clock runs forward from the start, so the shown time is the earliest
// root at or after t = 0: a ball dropped from a height gets its landing time,
// not the same time before the drop. When the position asked for is the
// starting one (one root is the start itself), the other root is shown where
// it lies ahead, since a body that comes back to its start is asked when it
// comes back. When both roots lie before the start, or the equation has no
// real root, the root the formula is written for stands.
#include <algorithm>

namespace orrimax {

// `written`: the root of the formula as written; `other`: the second root;
// `atStart`: the position asked for equals the starting position.
inline double timeAhead(double written, double other, bool atStart) {
    if (atStart) {
        // The roots are 0 and the time of the return; the written formula may
        // give the 0 as a tiny difference of two equal square roots.
        const double back = std::max(written, other);
        return back > 0 ? back : 0.0;
    }
    const bool writtenAhead = written >= 0, otherAhead = other >= 0;
    if (writtenAhead && otherAhead) return std::min(written, other);
    if (otherAhead) return other;
    return written;
}

}  // namespace orrimax
