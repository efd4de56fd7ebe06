#include "core/motion/motion.h"

#include <cmath>

#include "core/numbers/exact_sum.h"

namespace orrimax::motion {

// Summed exactly: −9.3e7 m/s against 6.2 m/s² over 3e7 s from −2.77 m
// came to −2.77 m in double steps, where the body stands at −2.69 m.
double Motion::position(double t) const { return exactPosition(xo, vi, A, t); }

// One rounding of vi + A·t.
double Motion::velocity(double t) const { return std::fma(A, t, vi); }

}  // namespace orrimax::motion
