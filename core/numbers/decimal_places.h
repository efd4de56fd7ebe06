#pragma once
// Decimal places of numbers written as text, and sums of such numbers told
// exactly.
//
// A number written in decimals, "1.25" or "8.999999e+09", is a whole multiple
// of the power of ten of its last written digit, its last place ("1.25" -> -2,
// "1200" -> 0, "1e-5" -> -5, "8.999999e+09" -> 3). A sum of such numbers is a
// whole multiple of 10^p, p the finest of their places. Reading each text and
// adding in double precision cost half an ulp each, so the double sum lies
// within (n + 1) u Σ|v| of the exact sum for n terms (u = 2^-53); where that
// stays under 0.45 · 10^p, the double sum rounded to the nearest multiple of
// 10^p is the exact sum. So texts that cancel give exactly 0, where float or
// double sums of their binary values leave a residue such as 3.6e-07.
#include <optional>
#include <string_view>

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
    // wherever it can be told and has at most 15 significant digits (see
    // above); otherwise the double sum of the values read.
    double value() const;

private:
    double total_ = 0;
    double magnitudes_ = 0;  // Σ|v|
    int terms_ = 0;
    std::optional<int> place_;  // the finest place of the terms
    bool decimal_ = true;       // every term's place is known and within the limits
};

}  // namespace orrimax
