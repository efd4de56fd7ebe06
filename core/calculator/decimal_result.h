#pragma once
// The text of a sum, difference, product or quotient of two decimal texts.
//
// Operands travel as decimal text but are computed with in double precision,
// so 67875.743 - 67012.5269 comes out as 863.21610000000453… where the exact
// result is 863.2161, and 31719711.67 / 361902 as 87.64724060657304…, shown
// 87.647240606573, where the exact quotient 87.6472406065730502… shows
// 87.6472406065731. So the result is worked out from the two texts' decimals
// exactly (core/numbers/exact_decimal.h: rationals of 128-bit integers with a
// power of ten) and rounded once (halves to even) to the 15 significant
// digits the display shows, or to the unit from 10^15 to 2^53 (2^53 only
// itself), where whole numbers show every digit.
//
// Everywhere else the result is the default conversion of the double result,
// as before: an operand that is no decimal text (empty, "NaN", "INF"), a zero
// (shown "0" whatever its sign: 0 x -5 is 0, not "-0") or non-finite result
// (its sign and spelling as computed), places beyond 10^±290, and results
// whose exact value needs more than 128 bits (such as 1e300 + 1e-300, where
// the double result shows the same digits).
#include <string>
#include <string_view>

#include "core/calculator/arithmetic.h"

namespace orrimax::calculator {

struct Operand {
    std::string_view text;  // as typed or shown
    double value;           // as readOperand reads it
};

// The text shown for `result`, the double value of `first op second`.
std::string resultText(Operator op, Operand first, Operand second, double result);

}  // namespace orrimax::calculator
