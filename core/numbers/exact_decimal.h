#pragma once
// Exact decimal arithmetic, for results shown rounded once to their digits.
//
// Reading a decimal text and computing in doubles costs half an ulp at every
// step, and a result whose exact value lies near a half in the digit after
// the shown ones can then be shown rounded the wrong way (31719711.67 /
// 361902 is 87.6472406065730502…, shown 87.6472406065731; the double
// quotient shows ...573). A decimal text ("-12.5e-3") is exactly a rational
// number, so ExactDecimal holds it as ±num/den · 10^place, with num and den
// unsigned 128-bit integers in lowest terms, no factor ten in either (the
// tens are in the place). Sums, differences, products and quotients are
// exact; rounded() rounds the exact value once, halves to even, to the
// significant digits asked for and gives the double nearest that decimal,
// for the number-text function to write.
//
// Precision limits: exact while num and den stay below 2^128 (about 38
// digits each, after reduction and with trailing zeros taken into the
// place); an operation that would need more gives none, and so does reading
// a text whose digits do not fit or whose last place lies beyond
// 10^±kDecimalPlaceLimit. rounded() gives none where the rounded decimal's
// last digit lies beyond 10^±kDecimalPlaceLimit (it might read as a
// subnormal or beyond the double range). Callers fall back to their double
// result wherever there is none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orrimax::numbers {

__extension__ using Wide = unsigned __int128;

class ExactDecimal {
public:
    ExactDecimal() = default;  // zero

    // The decimal `text` leads with (the number parseNumber reads), exactly:
    // "-12.5e-3" is -125 · 10^-4. None for a text without a number, whose
    // digits do not fit 128 bits, or whose last place (lastPlace) lies beyond
    // 10^±kDecimalPlaceLimit.
    static std::optional<ExactDecimal> read(std::string_view text);
    // num / den; none for a zero denominator.
    static std::optional<ExactDecimal> fraction(std::int64_t num, std::int64_t den);

    bool zero() const { return num_ == 0; }
    bool negative() const { return negative_; }
    // |value| = numerator / denominator · 10^place, in lowest terms.
    Wide numerator() const { return num_; }
    Wide denominator() const { return den_; }
    int place() const { return place_; }

    // The whole part of |value| (rounded toward zero); none where it does not
    // fit 128 bits.
    std::optional<Wide> wholePart() const;

    // The value rounded once, halves to even, to `digits` significant digits
    // (1 to 19), as the double nearest that decimal; zero gives 0. None where
    // the rounded decimal's last nonzero digit lies beyond
    // 10^±kDecimalPlaceLimit.
    std::optional<double> rounded(int digits) const;
    // The double nearest the value where it is a decimal of at most `digits`
    // significant digits (1 to 19); none otherwise, and none where its last
    // nonzero digit lies beyond 10^±kDecimalPlaceLimit.
    std::optional<double> exactly(int digits) const;

    friend std::optional<ExactDecimal> sum(const ExactDecimal& a, const ExactDecimal& b);
    friend std::optional<ExactDecimal> difference(const ExactDecimal& a, ExactDecimal b);
    friend std::optional<ExactDecimal> product(const ExactDecimal& a, const ExactDecimal& b);
    // None for a zero divisor as well.
    friend std::optional<ExactDecimal> quotient(const ExactDecimal& a, const ExactDecimal& b);

    friend bool operator==(const ExactDecimal&, const ExactDecimal&) = default;

private:
    // rounded(), or exactly() for `exactOnly`.
    std::optional<double> shown(int digits, bool exactOnly) const;
    // Lowest terms, tens into the place, a canonical zero; none where the
    // place runs beyond any meaningful range.
    static std::optional<ExactDecimal> normalized(Wide num, Wide den, long long place, bool negative);
    // The same value with factors 2 and 5 of the numerator cancelled against
    // a negative place, and of the denominator against a positive one, as far
    // as they fit: the plain reduced fraction's parts or smaller. Operations
    // work on the decimal form first (a product of decimals stays a whole
    // number) and retry on this form where that overflows.
    ExactDecimal cancelled() const;
    template <typename Operation>
    static std::optional<ExactDecimal> eitherForm(const ExactDecimal& a, const ExactDecimal& b, Operation operation);
    static std::optional<ExactDecimal> plainSum(const ExactDecimal& a, const ExactDecimal& b);
    static std::optional<ExactDecimal> plainProduct(const ExactDecimal& a, const ExactDecimal& b);

    Wide num_ = 0;
    Wide den_ = 1;
    int place_ = 0;
    bool negative_ = false;
};

std::optional<ExactDecimal> sum(const ExactDecimal& a, const ExactDecimal& b);
std::optional<ExactDecimal> difference(const ExactDecimal& a, ExactDecimal b);
std::optional<ExactDecimal> product(const ExactDecimal& a, const ExactDecimal& b);
std::optional<ExactDecimal> quotient(const ExactDecimal& a, const ExactDecimal& b);

// The decimal digits of a whole number, "0" for 0.
std::string decimalDigits(Wide v);

}  // namespace orrimax::numbers
