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
// is shown.
#include <string>
#include <string_view>

#include "core/units/unit_rows.h"

namespace orrimax::units {

// The text of `recipe`'s result for the typed text `typed`, which reads as
// `value` (no number reads 0): the exact result where it has one within the
// limits, else the double result, each as valueText writes it.
std::string shownValue(const Recipe& recipe, std::string_view typed, double value);

}  // namespace orrimax::units
