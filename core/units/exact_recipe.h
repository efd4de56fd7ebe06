#pragma once
// A unit recipe evaluated exactly on the typed decimal.
//
// In doubles a converted value can miss its shown digits: a formula with an
// offset loses digits to cancellation near its zero (273.16 K - 273.15 is
// 0.0100000000000477 as doubles; 31.1 F reads -0.499999999999999 C), and a
// product whose exact value lies near a half in its sixteenth digit can round
// the wrong way (486037203.359376 in x 25.4 is 12345344965.3281504 mm, to be
// shown as 12345344965.3282; the double product shows ...3281). So the typed
// decimal and each constant are taken as exact rationals (a formula constant
// as its fraction, 5/9; a factor as the decimal its literal is written in,
// 1.69788e-13), the steps are done in integers, and the result is rounded
// once, halves to even, to the fifteen significant digits the converter
// shows (core/numbers/exact_decimal.h). Precision: exact while each step's
// reduced numerator and denominator fit 128 bits (about 38 digits: a typed
// text of fifteen digits times a factor of eight) and the shown digits lie
// within 10^±290; beyond that there is no exact text and the double result
// is shown, except that a typed value or result below about 1e-250 is worked
// exactly 10^300 times larger (tinyText).
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/numbers/exact_decimal.h"
#include "core/units/unit_rows.h"

namespace orrimax::units {

// The text of `recipe`'s result for the typed text `typed`, which reads as
// `value` (no number reads 0): the exact result where it has one within the
// limits, else the double result, each as valueText writes it. Where the
// doubles give a subnormal result, the exact result's digits (tinyText).
std::string shownValue(const Recipe& recipe, std::string_view typed, double value);

// Values below the least normal double (about 2.2e-308). The subnormal double
// nearest such a value keeps fewer digits the smaller it is (1e-320 is
// 9.99988867182683e-321, 5e-324 is 4.94065645841247e-324), and its decimal
// lies beyond the places exact decimals give doubles for, so it is worked
// 10^kTinyShift times larger and its power of ten written back.
inline constexpr int kTinyShift = 300;
// The number `typed` leads with times 10^kTinyShift, exactly; none for a
// text without a number or with too many digits.
std::optional<numbers::ExactDecimal> scaledUp(std::string_view typed);
// `scaled` / 10^kTinyShift rounded once to `digits` significant digits (1 to
// 19), as `write` writes `scaled` so rounded, which must be in exponent form
// there ("...e-24", as every value below 1e-7 is); none for a value that
// rounds to 0.
std::optional<std::string> tinyText(const numbers::ExactDecimal& scaled, int digits,
                                    const std::function<std::string(double)>& write);

}  // namespace orrimax::units
