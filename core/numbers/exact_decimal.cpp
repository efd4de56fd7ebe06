/*
 * Does exact arithmetic on numbers held as a sign and (num / den)·10^place, with num and den in
 * 128 bits. Results pass through normalized, which gives them one reduced form; sums and products
 * that overflow are tried once more with the power of ten cancelled into the fraction. An
 * operation that still does not fit gives no result instead of an inexact one. Conversion to
 * double comes last, by long division into decimal digits that are then parsed as text.
 */
#include "core/numbers/exact_decimal.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/numbers/decimal_places.h"
#include "core/numbers/number_text.h"

namespace orrimax::numbers {
namespace {

// Far beyond any place a result is shown at; keeps the place arithmetic
// in range through any chain of operations.
constexpr long long kPlaceBound = 10'000;
constexpr int kWideDigits = 38;  // 10^38 < 2^128 < 10^39

// On overflow `out` still receives the wrapped product, so callers must drop it when this returns
// false.
bool times(Wide a, Wide b, Wide& out) { return !__builtin_mul_overflow(a, b, &out); }

std::optional<Wide> powerOfTen(long long n) {
    if (n < 0 || n > kWideDigits) return std::nullopt;
    Wide p = 1;
    for (long long i = 0; i < n; ++i) p *= 10;
    return p;
}

Wide gcd(Wide a, Wide b) {
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

Wide magnitude(std::int64_t v) {
    // Adding 1 before negating keeps the lowest int64 in range: -2^63 becomes 2^63 - 1, and the
    // missing 1 is added back in the wide type.
    return v < 0 ? Wide(static_cast<std::uint64_t>(-(v + 1))) + 1 : Wide(static_cast<std::uint64_t>(v));
}

// The next digit of rest / den (rest < den), leaving the new remainder in
// `rest`: 10·rest = digit·den + remainder. Ten times a remainder may not fit
// 128 bits, so large ones are added up modulo den.
int nextDigit(Wide& rest, Wide den) {
    constexpr Wide kTenthOfMax = ~Wide{0} / 10;
    if (rest <= kTenthOfMax) {
        rest *= 10;
        const auto digit = static_cast<int>(rest / den);
        rest %= den;
        return digit;
    }
    // Adds `rest` ten times modulo den and counts the wraps, which are the digit. Comparing with
    // den - rest avoids forming r + rest, which could overflow. For rest 3 and den 7 there are 4
    // wraps and 2 is left, as 30 = 4·7 + 2.
    int digit = 0;
    Wide r = 0;
    for (int i = 0; i < 10; ++i) {
        if (r >= den - rest) {
            r -= den - rest;
            ++digit;
        } else {
            r += rest;
        }
    }
    rest = r;
    return digit;
}

}  // namespace

std::optional<ExactDecimal> ExactDecimal::normalized(Wide num, Wide den, long long place, bool negative) {
    if (den == 0) return std::nullopt;
    // Zero has to leave here, because 0 % 10 stays 0 and the first loop below would not end. It
    // also loses its sign and place.
    if (num == 0) return ExactDecimal{};
    const Wide g = gcd(num, den);
    num /= g;
    den /= g;
    // Tens move from the fraction into the place: 1200 becomes 12 with place 2, and 1/40 becomes
    // 1/4 with place -1.
    for (; num % 10 == 0; num /= 10) ++place;
    for (; den % 10 == 0; den /= 10) --place;
    if (std::llabs(place) > kPlaceBound) return std::nullopt;
    ExactDecimal e;
    e.num_ = num;
    e.den_ = den;
    e.place_ = static_cast<int>(place);
    e.negative_ = negative;
    return e;
}

// Same value with the place brought towards 0 by cancelling factors 2 and 5. For 12·10^-2,
// dividing num by 2 and multiplying den by 5 uses up one ten, giving 6/5·10^-1, then 3/25. It
// stops early where the next step would overflow; the product goes to `t` first so that `e` stays
// whole.
ExactDecimal ExactDecimal::cancelled() const {
    ExactDecimal e = *this;
    for (Wide t = 0; e.place_ < 0 && (e.num_ % 2 == 0 || e.num_ % 5 == 0); ++e.place_) {
        const unsigned f = e.num_ % 2 == 0 ? 2 : 5;
        if (!times(e.den_, 10 / f, t)) break;
        e.num_ /= f;
        e.den_ = t;
    }
    for (Wide t = 0; e.place_ > 0 && (e.den_ % 2 == 0 || e.den_ % 5 == 0); --e.place_) {
        const unsigned f = e.den_ % 2 == 0 ? 2 : 5;
        if (!times(e.num_, 10 / f, t)) break;
        e.den_ /= f;
        e.num_ = t;
    }
    return e;
}

template <typename Operation>
std::optional<ExactDecimal> ExactDecimal::eitherForm(const ExactDecimal& a, const ExactDecimal& b, Operation operation) {
    if (std::optional<ExactDecimal> r = operation(a, b)) return r;
    const ExactDecimal ca = a.cancelled(), cb = b.cancelled();
    // With nothing cancelled, a second try would fail in the same way.
    if (ca == a && cb == b) return std::nullopt;
    return operation(ca, cb);
}

std::optional<ExactDecimal> ExactDecimal::read(std::string_view text) {
    const std::optional<int> place = lastPlace(text);
    if (!place || std::abs(*place) > kDecimalPlaceLimit) return std::nullopt;
    const std::string_view number = leadingNumber(text);
    Wide digits = 0;
    long long zeros = 0;  // trailing zeros not yet multiplied in
    for (const char c : number) {
        if (c == 'e' || c == 'E') break;
        if (c < '0' || c > '9') continue;
        if (c == '0') {
            if (digits != 0) ++zeros;  // leading zeros count for nothing
            continue;
        }
        // Held-back zeros are multiplied in only when a nonzero digit follows. "1.05" goes from 1
        // to 1·100 + 5 = 105, while a 1 with fifty zeros needs no wide number at all.
        const std::optional<Wide> scale = powerOfTen(zeros + 1);
        if (!scale || !times(digits, *scale, digits) || __builtin_add_overflow(digits, Wide(c - '0'), &digits))
            return std::nullopt;
        zeros = 0;
    }
    // Zeros still pending raise the place: "1.250" has last place -3 and one zero, so it becomes
    // 125 with place -2.
    return normalized(digits, 1, *place + zeros, number.front() == '-');
}

std::optional<ExactDecimal> ExactDecimal::fraction(std::int64_t num, std::int64_t den) {
    return normalized(magnitude(num), magnitude(den), 0, (num < 0) != (den < 0));
}

// Whole part of the magnitude, cut towards zero; the sign is not applied. None if it does not fit
// 128 bits.
std::optional<Wide> ExactDecimal::wholePart() const {
    Wide whole = num_ / den_;
    if (place_ < 0) {
        const std::optional<Wide> scale = powerOfTen(-place_);
        return scale ? whole / *scale : Wide{0};  // below 10^38 < 10^-place
    }
    // Digit by digit, so a wide numerator over a wide denominator still tells.
    Wide rest = num_ % den_;
    for (int i = 0; i < place_; ++i) {
        const int digit = nextDigit(rest, den_);
        if (!times(whole, 10, whole) || __builtin_add_overflow(whole, Wide(digit), &whole)) return std::nullopt;
    }
    return whole;
}

std::optional<double> ExactDecimal::rounded(int digits) const { return shown(digits, false); }

std::optional<double> ExactDecimal::exactly(int digits) const { return shown(digits, true); }

// Writes the magnitude to n significant digits and at least one more to round by. With exactOnly,
// a nonzero digit past the n kept ones gives no result, so nothing is rounded away.
std::optional<double> ExactDecimal::shown(int digits, bool exactOnly) const {
    if (num_ == 0) return 0.0;
    const auto n = static_cast<std::size_t>(std::clamp(digits, 1, 19));
    std::string kept;      // significant digits, the first one nonzero
    long long power = -1;  // power of ten of the first digit, before the place
    if (const Wide whole = num_ / den_; whole != 0) {
        kept = decimalDigits(whole);
        power = static_cast<long long>(kept.size()) - 1;
    }
    Wide rest = num_ % den_;
    while (kept.size() <= n) {
        const int digit = nextDigit(rest, den_);
        // Leading zeros of a value below 1 only lower the power: 1/40 is held as 1/4 with place
        // -1, and its digits 2, 5 start at power -1 before the place. The loop ends because num_
        // is not 0 here.
        if (kept.empty() && digit == 0) --power;
        else kept.push_back(static_cast<char>('0' + digit));
    }
    // The first digit past the kept ones, and whether anything follows it.
    const char next = kept[n];
    const bool beyond = rest != 0 || kept.find_first_not_of('0', n + 1) != std::string::npos;
    if (exactOnly && (next != '0' || beyond)) return std::nullopt;
    kept.resize(n);
    // Rounds half to even: 2.5 to one digit stays 2, 3.5 becomes 4, and 2.51 becomes 3 because
    // something follows the 5.
    if (next > '5' || (next == '5' && (beyond || (kept.back() - '0') % 2 == 1))) {
        std::size_t i = n;
        while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
        // All kept digits were 9: 99.6 to two digits turns "99" into "00", then "10" with the
        // power one higher, which is 100.
        if (i == 0) {
            kept.insert(kept.begin(), '1');
            kept.pop_back();
            ++power;
        } else {
            ++kept[i - 1];
        }
    }
    long long last = place_ + power - static_cast<long long>(n - 1);  // place of the last kept digit
    while (kept.size() > 1 && kept.back() == '0') {
        kept.pop_back();
        ++last;
    }
    if (std::llabs(last) > kDecimalPlaceLimit) return std::nullopt;
    // The digits go through parseNumber as text such as "-125e-3", so no power of ten is
    // multiplied in binary.
    return parseNumber((negative_ ? "-" : "") + kept + "e" + std::to_string(last));
}

std::optional<ExactDecimal> sum(const ExactDecimal& a, const ExactDecimal& b) {
    return ExactDecimal::eitherForm(a, b, ExactDecimal::plainSum);
}

std::optional<ExactDecimal> ExactDecimal::plainSum(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.zero()) return b;
    if (b.zero()) return a;
    // Over the least common denominator, in units of the finer place.
    const int place = std::min(a.place_, b.place_);
    const std::optional<Wide> shiftA = powerOfTen(a.place_ - place), shiftB = powerOfTen(b.place_ - place);
    const Wide g = gcd(a.den_, b.den_);
    Wide den = 0, x = 0, y = 0;
    if (!shiftA || !shiftB || !times(a.den_, b.den_ / g, den) || !times(a.num_, b.den_ / g, x) ||
        !times(x, *shiftA, x) || !times(b.num_, a.den_ / g, y) || !times(y, *shiftB, y))
        return std::nullopt;
    if (a.negative_ == b.negative_) {
        if (__builtin_add_overflow(x, y, &x)) return std::nullopt;
        return ExactDecimal::normalized(x, den, place, a.negative_);
    }
    // The wide type is unsigned, so the smaller is taken from the larger, whose sign the result
    // takes.
    return x >= y ? ExactDecimal::normalized(x - y, den, place, a.negative_)
                  : ExactDecimal::normalized(y - x, den, place, b.negative_);
}

std::optional<ExactDecimal> difference(const ExactDecimal& a, ExactDecimal b) {
    // Zero is left unsigned, so that subtracting it cannot yield a negative zero.
    if (!b.zero()) b.negative_ = !b.negative_;
    return sum(a, b);
}

std::optional<ExactDecimal> product(const ExactDecimal& a, const ExactDecimal& b) {
    return ExactDecimal::eitherForm(a, b, ExactDecimal::plainProduct);
}

std::optional<ExactDecimal> ExactDecimal::plainProduct(const ExactDecimal& a, const ExactDecimal& b) {
    if (a.zero() || b.zero()) return ExactDecimal{};
    // Reduced crosswise first, so only a truly wide result overflows.
    const Wide g1 = gcd(a.num_, b.den_), g2 = gcd(b.num_, a.den_);
    Wide num = 0, den = 0;
    if (!times(a.num_ / g1, b.num_ / g2, num) || !times(a.den_ / g2, b.den_ / g1, den)) return std::nullopt;
    return ExactDecimal::normalized(num, den, static_cast<long long>(a.place_) + b.place_, a.negative_ != b.negative_);
}

// Multiplies by the reciprocal, with num and den swapped and the place negated. Swapping keeps the
// fraction reduced, so it needs no normalizing. Division by zero gives none.
std::optional<ExactDecimal> quotient(const ExactDecimal& a, const ExactDecimal& b) {
    if (b.zero()) return std::nullopt;
    ExactDecimal reciprocal;
    reciprocal.num_ = b.den_;
    reciprocal.den_ = b.num_;
    reciprocal.place_ = -b.place_;
    reciprocal.negative_ = b.negative_;
    return product(a, reciprocal);
}

std::string decimalDigits(Wide v) {
    std::string out;
    // The body runs once even for 0, which gives "0" and not an empty string.
    do {
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return out;
}

}  // namespace orrimax::numbers
