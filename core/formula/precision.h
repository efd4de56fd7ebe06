#pragma once
// Precision of the formula catalogue's formulas.
//
// Field values are single precision (float). The rule every single-precision
// topic follows, operation by operation, from left to right:
//   - a sum, difference or product of two floats, and a negation, is a float;
//   - every division is done in double, both operands widened;
//   - any step with a literal (2.0, 0.5, an angle factor) or with a double
//     operand (a quotient, a root, a trigonometric value) is a double;
//   - square roots and trigonometric functions take and return double;
//   - the final value is narrowed to float when it becomes the result.
//
// Plain C++ arithmetic already follows the first and third rules (float op
// float stays float on this target, float op double is double, and the core
// is built without contraction into fused multiply-adds). It departs in three
// places, which these helpers cover:
//   - float / float is a float division: write quot(a, b);
//   - std::sqrt(float) and friends have float overloads: use root(), arcSine(), ...;
//   - an int literal keeps a product in float (2 * x): write 2.0 * x.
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

// Narrowing to single precision, where a formula keeps an intermediate value
// in a single-precision variable.
constexpr float single(double x) { return static_cast<float>(x); }

}  // namespace orrimax::formula
