#pragma once
// Number text: how every window reads numbers from text and writes them back.
//
// Reading is lenient, in the C locale: the longest leading number of the text
// counts, anything else reads as 0, and non-finite spellings ("inf", "nan")
// read as 0 so that such values cannot be typed in.
//
// Writing goes through pattern masks ("-#.00", "#.000e", "-#.###e+", ...) or
// through the default conversion, which gives the shortest text that reads
// back to exactly the same value.
#include <cstdint>
#include <string>
#include <string_view>

namespace orrimax {

// Leading number of `text` ("12abc" -> 12, "" -> 0, "abc" -> 0, "inf" -> 0).
double parseNumber(std::string_view text);
// The same, narrowed to single precision.
float parseNumberF(std::string_view text);

// Formats `value` under a pattern mask:
//   '#' a digit place that prints no leading/trailing zero, '0' a digit place
//   that always prints, '.' the decimal point, 'e' exponent form (mantissa
//   with one integer digit), '+' after 'e' an explicit exponent sign,
//   a leading '-' the minus sign of a negative value.
// A negative value shows its minus sign under every mask (a value shown
// without its sign would be a wrong number); use formatMagnitude where a text
// shows a magnitude on purpose. Non-finite values give "NaN", "INF", "-INF".
std::string formatMask(double value, std::string_view mask);
// |value| under the mask: for texts that show a magnitude on purpose.
std::string formatMagnitude(double value, std::string_view mask);

// Default conversion: shortest text that round-trips exactly.
std::string toText(double value);
std::string toText(float value);

// Fixed spellings of the non-finite values: "NaN", "INF", "-INF"; empty for finite ones.
std::string_view nonFiniteText(double value);

// Checked truncation toward zero to a 64-bit integer: NaN gives 0, values at
// or beyond the range give the nearest limit.
std::int64_t truncToInt(double value);
// Checked truncation to a 32-bit integer, with the same rules.
std::int32_t truncToInt32(double value);

}  // namespace orrimax
