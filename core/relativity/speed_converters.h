#pragma once
// The two speed converters beside the planes, with c = 299792458 m/s: a
// speed in m/s to a fraction of c (x / c) and a fraction of c to m/s (x · c).
// The typed text is read leniently (no number reads 0); the result is shown
// under the mask "#.0###" (at most four decimals, signed), rounded once from
// the exact value of the typed decimal's conversion, or from the double
// result where the decimal cannot be held exactly (core/numbers/exact_decimal.h).
#include <string>
#include <string_view>

namespace orrimax::relativity {

std::string metresPerSecondToC(std::string_view typed);
std::string cToMetresPerSecond(std::string_view typed);

}  // namespace orrimax::relativity
