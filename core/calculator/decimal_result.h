#pragma once
// The text of a sum, difference or product of two typed decimals.
//
// Operands travel as decimal text but are computed with in double precision,
// so 67875.743 - 67012.5269 comes out as 863.21610000000453… where the exact
// result is 863.2161. Yet the exact result of such an operation is a whole
// multiple of a known power of ten, 10^p:
//   - the last place of a decimal text is the power of ten of its last written
//     digit ("1.25" -> -2, "1200" -> 0, "1e-5" -> -5, "8.999999e+09" -> 3);
//   - a sum or difference ends at the finer place of its two operands, a
//     product at the sum of their places.
// Reading each operand and rounding the operation cost half an ulp each, so
// the double result r lies within u(|a| + |b| + |r|) of the exact result for
// + and -, and within 3u|r| for x (u = 2^-53). Where that bound stays under
// 0.45 · 10^p, r rounded to the nearest multiple of 10^p is the exact result;
// where it has at most 15 significant digits it is shown, digit for digit.
// Whenever both operands have at most 15 significant digits and the exact
// result fits in 15, the bound holds, so such a result is always exact.
//
// Everywhere else the result is the default conversion of r, as before:
// division, an operand that is no decimal text (empty, "NaN", "INF"), places
// or operand magnitudes beyond 10^±290 (where reading no longer costs only
// half an ulp), and exact results of more than 15 significant digits.
#include <optional>
#include <string>
#include <string_view>

#include "core/calculator/arithmetic.h"
#include "core/numbers/decimal_places.h"  // lastPlace

namespace orrimax::calculator {

struct Operand {
    std::string_view text;  // as typed or shown
    double value;           // as readOperand reads it
};

// The text shown for `result`, the double value of `first op second`.
std::string resultText(Operator op, Operand first, Operand second, double result);

}  // namespace orrimax::calculator
