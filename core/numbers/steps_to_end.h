#pragma once
// How many steps of a table reach the end of a motion: ⌈end ÷ step⌉, with a
// quotient within rounding of a whole number taken as that number. Neither
// figure is exact: a step typed as 0.01 is held as 0.009999999776 in single
// precision (10 ÷ it reads 1000.000002), and a flight time carries the
// rounding of its own formula (a ball thrown straight up at 9.8 m/s under
// 9.8 m/s² lands at 1.9999999999999978 s). A step whose time comes within
// that rounding of the end is the row at the end itself, not one before it.
//
// The tolerance is 2^-22 of the quotient: above a single-precision step's
// rounding (2^-24), far below any step a table shows. Not a number for an
// end or step that is not a number; an infinite end gives infinity.
#include <cmath>

namespace orrimax {

inline double stepsToEnd(double end, double step) {
    const double q = end / step;
    return std::isfinite(q) ? std::ceil(q - std::fabs(q) * 0x1p-22) : q;
}

}  // namespace orrimax
