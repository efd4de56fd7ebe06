#pragma once
// Number text: how every window reads numbers from text and writes them back.
// Standard library only; every conversion works in the C conventions (a '.'
// decimal point) whatever the user's locale is.
//
// Reading is lenient: the longest leading number of the text counts,
// anything else reads as 0, and non-finite spellings ("inf", "nan",
// "infinity") read as 0 so that such values cannot be typed in.
//
// Writing goes through pattern masks ("-#.00", "#.000e", "-#.###e+", ...) or
// through the default conversion, which shows at most the digits the type
// carries reliably (7 significant digits for single precision, 15 for
// double), so a result never ends in a binary tail ("0.3", not
// "0.30000000000000004").
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orrimax {

namespace numbers {
class ExactDecimal;
}

// Leading number of `text`, read as a double:
//   optional blanks (space, tab, line breaks), an optional '+' or '-',
//   digits with at most one '.', needing at least one digit ("-.5", "5."),
//   then an optional exponent 'e'/'E' [sign] digits, taken only when it is
//   complete ("1e" and "1e+" read 1, "1e3x" reads 1000).
// No leading number gives 0 ("", "abc", "-", ".", "inf", "nan", "0x10" -> 0).
// A magnitude beyond the double range reads as the largest double with the
// typed sign; one below the smallest subnormal reads as 0. Never throws.
double parseNumber(std::string_view text);
// The part of `text` that parseNumber reads: the sign (a '-' only; a '+' is
// left out), digits, point and complete exponent ("  -0.5e3x" gives "-0.5e3");
// empty when the text has no leading number. For work on the typed decimal
// digits themselves.
std::string_view leadingNumber(std::string_view text);
// The same value rounded to single precision (the double read first, then
// narrowed). A magnitude beyond the float range reads as the largest float
// with the typed sign, so no infinity can be typed in.
float parseNumberF(std::string_view text);

// Formats `value` under a pattern mask.
//
// Places: '#' and '0' are digit places, '.' the decimal point, 'e' (or 'E')
// switches to exponent form; a '-' or '+' marks a sign position and other
// characters are ignored.
//   Before the point, '0' places always print (zero padded: "00.0" shows 5
//   as "05.0"), '#' places print no leading zero: 0.5 under "-#.00" is ".50",
//   0 under "#.00" is ".00". Integer digits beyond the places always print:
//   1234.5 under "#.0" is "1234.5".
//   After the point, the value is rounded to as many decimals as the mask has
//   places; the decimals up to the last '0' place always print, the '#'
//   places after it drop their trailing zeros: "#.0##" shows 1.5 as "1.5",
//   2 as "2.0", 1.23456 as "1.235"; "#.##0" always shows three decimals.
//   When every decimal is dropped the point goes too: 2 under "#.##" is "2".
//   A text with no digit at all shows "0": 0 under "#" or "#.##" is "0".
// Exponent form: scientific notation, a mantissa with one integer digit (more
// only where the mask forces them with '0' places) and the mask's decimals
// with the rules above, then 'e' and the power of ten with its sign always
// written and no padding: 1234.56 under "#.000e" is "1.235e+3", 0.045 is
// "4.500e-2"; 0.005 under "-##.00e" is "5.00e-3". A '+' after the 'e' changes nothing, the sign is
// always there. Zero is "0" with the forced decimals: "0.000e+0", "0e+0".
// Rounding is that of the exact binary value to the shown digits, halves to
// even (as printf does in the C locale): 0.125 under "#.00" is ".12".
// Sign: a negative value shows its minus sign under every mask, also under
// masks without '-' (a value shown without its sign would be a wrong number);
// use formatMagnitude where a text shows a magnitude on purpose. A value
// that rounds to zero shows no sign: -0.001 under "-#.00" is ".00".
// Non-finite values give "NaN", "INF", "-INF".
// Every text reads back through parseNumber as the decimal number it shows;
// only the largest doubles can round up to a decimal beyond the double range
// ("1.80e+308"), which reads back as the largest double.
std::string formatMask(double value, std::string_view mask);
// A single-precision value under a mask, as formatMask of the double, but
// under a mask without an exponent a float from 2^24 on (a whole number)
// shows the shortest decimal that reads back to the same float and then its
// zeros, where the double would write out its binary value, digits a float
// does not carry: 1e30f under "-#.00" is "1000000000000000000000000000000.00",
// not "1000000015047466219876688855040.00"; the largest float is
// "340282350000000000000000000000000000000.00". The text reads back through
// parseNumberF to the same float. The rule of formatMaskCarried at the float's
// width.
std::string formatMask(float value, std::string_view mask);
// An exact decimal (core/numbers/exact_decimal.h) under a mask without an
// exponent, by the rules above, its digits rounded once, halves to even, from
// the exact value: every digit shown is the value's own, however long the
// number, where a double in fixed form shows its binary value
// (4479449712e9 worked in doubles showed 4479449711999999488). None for a
// mask with an exponent or where the rounded value outgrows 128 bits.
std::optional<std::string> formatMask(const numbers::ExactDecimal& value, std::string_view mask);
// `value` under a mask without an exponent, as formatMask, but a double from
// 2^53 on (a whole number) shows the shortest decimal that reads back to it
// and then its zeros, where formatMask writes out its binary value, digits
// the double does not carry: 2.345e22 under "-#.00" is
// "23450000000000000000000.00", not "23450000000000001572864.00". For
// read-outs of values that may run past the digits a double holds.
std::string formatMaskCarried(double value, std::string_view mask);
// A result worked both exactly and in double: `exact` under a mask without an
// exponent where it can be shown (every digit its own, rounded once), else
// the double `approx` by formatMaskCarried (where exact arithmetic ran out).
std::string formatMaskExactOr(const std::optional<numbers::ExactDecimal>& exact, double approx,
                              std::string_view mask);
// |value| under the mask: for texts that show a magnitude on purpose.
std::string formatMagnitude(double value, std::string_view mask);

// Default conversion: the value rounded (halves to even, from its exact
// binary value) to 15 significant digits for a double or 7 for a float, then
// written as the shortest text that reads back to that rounded value, in
// fixed or exponent form, whichever is shorter (fixed on a tie): "0.3" for
// 0.1 + 0.2, "0.025" for 0.024999999f, "100", "1e+20", "1.5e-05", "-0".
// A text never pads a number with zeros past its shown digits: a whole number
// up to 2^24 (float) or 2^53 (double), where the type holds every whole
// number, shows all its digits ("16777216" for 2^24 as a float); any other
// value whose integer part is longer than the shown digits takes exponent
// form ("8.999999e+09" for 9e9f, not "8999999000"). So the text reads back
// to the rounded value it shows, and a whole number written out in full is
// exactly the value.
// Non-finite values give the spellings of nonFiniteText.
std::string toText(double value);
std::string toText(float value);

// The default conversion of a computed result: as toText, but a zero reads
// "0" whatever its sign bit (a product or quotient with a negative factor
// gives −0, which no result should show; a value typed as "-0" and echoed
// back keeps toText's "-0").
std::string computedText(double value);
std::string computedText(float value);

// Single precision for a value that may lie past its range: whether `value`
// is finite but past the largest float (3e39, which a float would make INF),
// the value narrowed to single precision except such a one, which keeps its
// double since an infinity stands for no value at all, and its default text:
// a float's digits, or the same seven digits of the double ("7.284611e+43").
bool beyondSingle(double value);
double narrowToSingle(double value);
std::string singleText(double value);

// The text a user would type to get exactly this value back, for values
// re-shown in the field they were typed into: the shortest text that reads
// back to the same binary value, with the exponent written without '+' and
// leading zeros ("3e8", "2e-6", "1.5e-7", "1e20"; "1000", "0.001").
std::string typedText(double value);
std::string typedText(float value);

// Fixed spellings of the non-finite values: "NaN", "INF", "-INF"; empty for finite ones.
std::string_view nonFiniteText(double value);

// Checked truncation toward zero to a 64-bit integer: NaN gives 0, values at
// or beyond the range (infinities included) give the nearest limit. Every
// conversion of a floating-point value to an integer goes through these.
std::int64_t truncToInt(double value);
// Checked truncation to a 32-bit integer, with the same rules.
std::int32_t truncToInt32(double value);

}  // namespace orrimax
