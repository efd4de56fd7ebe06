#pragma once
// Decimal places of numbers written as text, and sums of such numbers told
// exactly.
//
// A number written in decimals, "1.25" or "8.999999e+09", is a whole multiple
// of the power of ten of its last written digit, its last place ("1.25" -> -2,
// "1200" -> 0, "1e-5" -> -5, "8.999999e+09" -> 3). A sum of such numbers is
// exactly a decimal again, told by exact decimal arithmetic
// (core/numbers/exact_decimal.h), where float or double sums of their binary
// values leave a residue such as 3.6e-07 for texts that cancel.
#include <optional>
#include <string_view>

#include "core/numbers/exact_decimal.h"

namespace orrimax {

// The power of ten of the last digit of the number `text` leads with (the
// number parseNumber reads); none for a text without one.
std::optional<int> lastPlace(std::string_view text);

// Beyond these places, or magnitudes, a decimal text may read as a
// subnormal, as zero or as the largest double: no longer within half an ulp.
inline constexpr int kDecimalPlaceLimit = 290;
inline constexpr double kDecimalMagnitudeLimit = 1e290;

// The sum of numbers given as text, each read as parseNumber reads it (a text
// without a number adds 0).
class DecimalSum {
public:
    void add(std::string_view text);
    // The exact sum of the texts' decimals, correctly rounded to a double,
    // wherever it is a decimal of at most 15 significant digits and every
    // text's place and value lie within the limits above; otherwise the
    // double sum of the values read.
    double value() const;

private:
    double total_ = 0;
    int terms_ = 0;
    std::optional<numbers::ExactDecimal> exact_ = numbers::ExactDecimal{};  // none once it cannot be told
};

}  // namespace orrimax
