#pragma once
// The text of a sum, difference, product or quotient of two decimal texts.
//
// Operands travel as decimal text but are computed with in double precision,
// so 67875.743 - 67012.5269 comes out as 863.21610000000453… where the exact
// result is 863.2161, and 31719711.67 / 361902 as 87.64724060657304…, shown
// 87.647240606573, where the exact quotient 87.6472406065730502… shows
// 87.6472406065731. So the result is worked out from the two texts' decimals
// exactly, in whole numbers of up to 38 digits: a decimal text is a whole
// number of units of its last place (core/numbers/decimal_places.h), a sum or
// difference is one of the finer place, a product one of the sum of the
// places, and a quotient is divided out to beyond the shown digits with its
// remainder kept. That exact result is rounded (halves to even) to the 15
// significant digits the display shows, or to the unit from 10^15 to 2^53,
// where whole numbers show every digit.
//
// Everywhere else the result is the default conversion of the double result,
// as before: an operand that is no decimal text (empty, "NaN", "INF"), a zero
// or non-finite result (its sign and spelling as computed), places beyond
// 10^±290, and operands whose alignment would need more than 38 digits (such
// as 1e300 + 1e-300, where the double result shows the same digits).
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
