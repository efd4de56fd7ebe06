#pragma once
// Precision of the formula catalogue's formulas.
//
// Field values are single precision (float), and so is every result. In
// between, every step is done in double precision from the fields' values,
// and the result is narrowed once when it becomes the result. A product of
// two fields is exact in double, and a difference of nearly equal fields
// keeps the digits that a chain of single-precision steps would cancel away:
// with xi 964.8, vi 47, t 0.0111 and x 965.3, a = 2(x − xi − vi·t)/t² is
// −352.24 m/s², where single-precision steps gave −352.71. Solvers read the
// fields into double variables; these helpers spell out the double-precision
// division, roots and angle functions.
//
// Angles are typed in degrees and turned into radians by each equation's own
// factor. At a whole multiple of 90º the sine, cosine and tangent of an
// angle in degrees take their exact values (core/numbers/quarter_turns.h):
// from the radians cos 90º reads about 2.6e-14, so a division by it showed a
// large number where there is no solution, and a product with it a tiny
// number where the value is 0.
#include <cmath>
#include <limits>

#include "core/numbers/quarter_turns.h"

namespace orrimax::formula {

// Division in double precision, operands widened.
constexpr double quot(double a, double b) { return a / b; }

inline double root(double x) { return std::sqrt(x); }
inline double arcSine(double x) { return std::asin(x); }
inline double arcCosine(double x) { return std::acos(x); }
inline double arcTangent(double x) { return std::atan(x); }
inline double power(double base, double exponent) { return std::pow(base, exponent); }
inline double exponential(double x) { return std::exp(x); }
inline double naturalLog(double x) { return std::log(x); }
inline double magnitude(double x) { return std::fabs(x); }

// Sine, cosine and tangent of `degrees`, turned into radians by `toRadians`.
inline double sineOfDegrees(double degrees, double toRadians) {
    if (const auto q = quarterTurns(degrees)) return quarterSine(*q);
    return std::sin(degrees * toRadians);
}
inline double cosineOfDegrees(double degrees, double toRadians) {
    if (const auto q = quarterTurns(degrees)) return quarterCosine(*q);
    return std::cos(degrees * toRadians);
}
// An infinity of the sine's sign at 90º and 270º, so that a value divided by
// it is 0 and a value multiplied by it infinite.
inline double tangentOfDegrees(double degrees, double toRadians) {
    if (const auto q = quarterTurns(degrees)) {
        if (*q % 2 == 0) return 0.0;
        return quarterSine(*q) * std::numeric_limits<double>::infinity();
    }
    return std::tan(degrees * toRadians);
}

}  // namespace orrimax::formula
