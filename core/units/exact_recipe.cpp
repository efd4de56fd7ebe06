#include "core/units/exact_recipe.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>

#include "core/numbers/number_text.h"
#include "core/units/conversion.h"

namespace orrimax::units {
namespace {

__extension__ using Wide = __int128;

// A reduced fraction keeps its numerator below 2^126 and its denominator
// below 2^123, so ten times a remainder still fits the 127 bits of Wide.
constexpr Wide kNumLimit = Wide{1} << 126;
constexpr Wide kDenLimit = Wide{1} << 123;
constexpr std::size_t kShownDigits = 15;

struct Fraction {
    Wide num = 0;
    Wide den = 1;  // always positive
};

bool product(Wide a, Wide b, Wide& out) { return !__builtin_mul_overflow(a, b, &out); }

Wide gcd(Wide a, Wide b) {
    while (b != 0) {
        const Wide t = a % b;
        a = b;
        b = t;
    }
    return a;
}

std::optional<Fraction> reduced(Wide num, Wide den) {
    if (den == 0 || num <= -kNumLimit || num >= kNumLimit || den <= -kNumLimit || den >= kNumLimit)
        return std::nullopt;
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Wide g = gcd(num < 0 ? -num : num, den);
    if (g > 1) {
        num /= g;
        den /= g;
    }
    if (den >= kDenLimit) return std::nullopt;
    return Fraction{num, den};
}

std::optional<Wide> powerOfTen(long long n) {
    Wide p = 1;
    for (long long i = 0; i < n; ++i)
        if (!product(p, 10, p)) return std::nullopt;
    return p;
}

// The typed decimal as a fraction: "-12.5e-3" is -125 / 10^4.
std::optional<Fraction> readDecimal(std::string_view typed) {
    const std::string_view text = leadingNumber(typed);
    if (text.empty()) return Fraction{};
    Wide digits = 0;
    long long place = 0;  // power of ten of the last mantissa digit
    bool point = false;
    std::size_t i = 0;
    const bool negative = text[0] == '-';
    if (negative) ++i;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        if (text[i] == '.') {
            point = true;
            continue;
        }
        if (!product(digits, 10, digits)) return std::nullopt;
        digits += text[i] - '0';
        if (point) --place;
    }
    long long exponent = 0;
    bool expNegative = false;
    for (++i; i < text.size(); ++i) {
        if (text[i] == '-' || text[i] == '+') {
            expNegative = text[i] == '-';
            continue;
        }
        exponent = exponent * 10 + (text[i] - '0');
        if (exponent > 1000) return std::nullopt;  // far beyond the limits anyway
    }
    place += expNegative ? -exponent : exponent;
    const std::optional<Wide> scale = powerOfTen(place < 0 ? -place : place);
    if (!scale) return std::nullopt;
    if (negative) digits = -digits;
    if (place < 0) return reduced(digits, *scale);
    Wide num = 0;
    if (!product(digits, *scale, num)) return std::nullopt;
    return reduced(num, 1);
}

// The exact value of a step's constant: its fraction, or else the decimal
// its double literal was written as (the shortest text that reads back to it).
std::optional<Fraction> constantOf(const Step& s) {
    if (s.exact.den != 0) return reduced(s.exact.num, s.exact.den);
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, s.constant);
    if (res.ec != std::errc() || !std::isfinite(s.constant)) return std::nullopt;
    return readDecimal(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

std::optional<Fraction> applyStep(const Fraction& v, Op op, const Fraction& c) {
    Wide n = 0, d = 0, t = 0;
    switch (op) {
    case Op::Multiply:
        if (!product(v.num, c.num, n) || !product(v.den, c.den, d)) return std::nullopt;
        return reduced(n, d);
    case Op::Divide:
        if (!product(v.num, c.den, n) || !product(v.den, c.num, d)) return std::nullopt;
        return reduced(n, d);
    case Op::Add:
    case Op::Subtract:
        if (!product(v.num, c.den, n) || !product(c.num, v.den, t) || !product(v.den, c.den, d)) return std::nullopt;
        if (op == Op::Add ? __builtin_add_overflow(n, t, &n) : __builtin_sub_overflow(n, t, &n)) return std::nullopt;
        return reduced(n, d);
    case Op::None: break;
    }
    return v;
}

std::string decimalDigits(Wide v) {
    std::string out;
    do {
        out.insert(out.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    return out;
}

// `f`, not zero, rounded to fifteen significant digits, halves to even, as the value
// text of the double that holds those digits.
std::string shown(const Fraction& f) {
    const Wide size = f.num < 0 ? -f.num : f.num;
    const Wide whole = size / f.den;
    Wide rest = size % f.den;
    std::string digits;  // significant digits, the first one nonzero
    long long power = -1;  // power of ten of the first digit
    if (whole != 0) {
        digits = decimalDigits(whole);
        power = static_cast<long long>(digits.size()) - 1;
    }
    while (digits.size() <= kShownDigits) {
        rest *= 10;
        const auto digit = static_cast<char>('0' + static_cast<int>(rest / f.den));
        rest %= f.den;
        if (digits.empty() && digit == '0') --power;
        else digits.push_back(digit);
    }
    // The digits past the fifteenth, and whether anything follows them.
    const std::string dropped = digits.substr(kShownDigits);
    digits.resize(kShownDigits);
    const bool beyond = rest != 0 || dropped.find_first_not_of('0', 1) != std::string::npos;
    const bool pastHalf = dropped[0] > '5' || (dropped[0] == '5' && beyond);
    const bool half = dropped[0] == '5' && !beyond;
    if (pastHalf || (half && (digits.back() - '0') % 2 == 1)) {
        std::size_t i = kShownDigits;
        while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++power;
        } else {
            ++digits[i - 1];
        }
    }
    std::string text = f.num < 0 ? "-" : "";
    text += digits.substr(0, 1) + "." + digits.substr(1) + "e" + std::to_string(power);
    return valueText(parseNumber(text));
}

}  // namespace

std::string shownValue(const Recipe& recipe, std::string_view typed, double value) {
    const double approx = recipe.apply(value);
    std::optional<Fraction> exact = readDecimal(typed);
    for (const Step& s : recipe.steps) {
        if (!exact || s.op == Op::None) break;
        const std::optional<Fraction> constant = constantOf(s);
        exact = constant ? applyStep(*exact, s.op, *constant) : std::nullopt;
    }
    if (!exact) return valueText(approx);
    // A zero keeps the sign the doubles give it ("-0" x 1.6022e-19 is -0).
    if (exact->num == 0) return valueText(approx == 0.0 ? approx : 0.0);
    return shown(*exact);
}

}  // namespace orrimax::units
