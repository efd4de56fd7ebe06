#include "core/motion/motion.h"

#include <cmath>

#include "core/numbers/exact_sum.h"

namespace orrimax::motion {

// Summed exactly: xo, vi·t as an exact product, and ½·A·t² as the two exact
// parts of ½·A·t, each times t (in that order, so no acceleration stays 0 at
// any finite time).
// Summed in double steps, −9.3e7 m/s against 6.2 m/s² over 3e7 s from
// −2.77 m came to −2.77 m where the body stands at −2.69 m.
double Motion::position(double t) const {
    ExactSum sum;
    sum.add(xo);
    sum.addProduct(vi, t);
    const double half = 0.5 * A, halfT = half * t;
    sum.addProduct(halfT, t);
    if (std::isfinite(halfT)) sum.addProduct(std::fma(half, t, -halfT), t);
    return sum.value();
}

// One rounding of vi + A·t.
double Motion::velocity(double t) const { return std::fma(A, t, vi); }

}  // namespace orrimax::motion
