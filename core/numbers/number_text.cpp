#include "core/numbers/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace orrimax {

namespace {

template <typename Real>
std::string shortestText(Real value) {
    if (auto nf = nonFiniteText(value); !nf.empty()) return std::string(nf);
    char buf[64];  // the longest shortest form of a double is 24 characters
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

// "3e+08" -> "3e8", "2e-06" -> "2e-6".
std::string plainExponent(std::string text) {
    const auto e = text.find('e');
    if (e == std::string::npos) return text;
    std::size_t digits = e + 1;
    std::string sign;
    if (digits < text.size() && (text[digits] == '+' || text[digits] == '-')) {
        if (text[digits] == '-') sign = "-";
        ++digits;
    }
    while (digits + 1 < text.size() && text[digits] == '0') ++digits;
    return text.substr(0, e + 1) + sign + text.substr(digits);
}

// The digits of a number and where its first one stands: the value is
// 0.d1d2d3… × 10^(power + 1), trailing zeros dropped ("0" for zero).
struct Significand {
    bool negative = false;
    std::string digits;
    int power = 0;
};

// `value` rounded to `digits` significant digits, halves to even from its
// exact binary value (as printf rounds).
template <typename Real>
Significand rounded(Real value, int digits) {
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, digits - 1);
    const std::string sci(buf, res.ptr);  // "-d.ddddde+XX"
    const auto e = sci.find('e');
    Significand s;
    s.negative = sci[0] == '-';
    for (std::size_t i = s.negative ? 1 : 0; i < e; ++i)
        if (sci[i] != '.') s.digits += sci[i];
    s.power = std::stoi(sci.substr(e + 1));
    return s;
}

// Every whole number up to 2^24 (float) or 2^53 (double) has a value of its
// own; such a value is shown with all its digits, whatever their number.
template <typename Real>
bool wholeHeldExactly(Real value) {
    constexpr Real limit = Real(std::uint64_t{1} << std::numeric_limits<Real>::digits);
    return std::fabs(value) <= limit && std::trunc(value) == value;
}

template <typename Real>
Significand exactWhole(Real value) {
    Significand s;
    s.negative = std::signbit(value);
    s.digits = std::to_string(static_cast<std::uint64_t>(std::fabs(value)));
    s.power = static_cast<int>(s.digits.size()) - 1;
    return s;
}

// `value` rounded to `digits` significant digits and written in the shorter
// of fixed and exponent form, as std::to_chars writes the shortest text
// (fixed on a tie, the exponent with a sign and at least two digits). Fixed
// form is only taken when it needs no zeros beyond the shown digits: a whole
// number the type holds exactly shows all its digits (16777216), any other
// value past the shown digits takes exponent form (8.999999e+09, never
// 8999999000). The decimal is formatted directly, not read back, so values
// next to the top of the range cannot overflow.
template <typename Real>
std::string roundedText(Real value, int digits) {
    if (auto nf = nonFiniteText(value); !nf.empty()) return std::string(nf);
    Significand s = rounded(value, digits);
    bool fixedAllowed = s.power < digits;
    if (!fixedAllowed && wholeHeldExactly(value)) {
        s = exactWhole(value);
        fixedAllowed = true;
    }
    std::string& mantissa = s.digits;
    while (mantissa.size() > 1 && mantissa.back() == '0') mantissa.pop_back();
    const int power = s.power;
    const std::string sign = s.negative ? "-" : "";

    std::string exponentForm = mantissa.substr(0, 1);
    if (mantissa.size() > 1) exponentForm += "." + mantissa.substr(1);
    const int magnitude = power < 0 ? -power : power;
    exponentForm += std::string(power < 0 ? "e-" : "e+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    if (!fixedAllowed) return sign + exponentForm;

    std::string fixedForm;
    const int count = static_cast<int>(mantissa.size());
    if (mantissa == "0") {
        fixedForm = "0";
    } else if (power < 0) {
        fixedForm = "0." + std::string(static_cast<std::size_t>(-power - 1), '0') + mantissa;
    } else if (power + 1 >= count) {
        fixedForm = mantissa + std::string(static_cast<std::size_t>(power + 1 - count), '0');
    } else {
        fixedForm = mantissa.substr(0, static_cast<std::size_t>(power + 1)) + "." +
                    mantissa.substr(static_cast<std::size_t>(power + 1));
    }
    return sign + (fixedForm.size() <= exponentForm.size() ? fixedForm : exponentForm);
}

}  // namespace

std::string typedText(double value) { return plainExponent(shortestText(value)); }
std::string typedText(float value) { return plainExponent(shortestText(value)); }

std::string_view nonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return {};
}

std::string toText(double value) { return roundedText(value, 15); }

std::string toText(float value) { return roundedText(value, 7); }

std::string computedText(double value) { return toText(value + 0.0); }  // −0 + 0 is +0

std::string computedText(float value) { return toText(value + 0.0f); }

bool beyondSingle(double value) { return std::isfinite(value) && std::isinf(static_cast<float>(value)); }

double narrowToSingle(double value) {
    return beyondSingle(value) ? value : static_cast<double>(static_cast<float>(value));
}

std::string singleText(double value) {
    return beyondSingle(value) ? formatMask(value, "-#.######e") : toText(static_cast<float>(value));
}

std::int64_t truncToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double limit = 9223372036854775808.0;  // 2^63, exact in a double
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value < -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::int32_t truncToInt32(double value) {
    if (std::isnan(value)) return 0;
    // Every value above -2^31 - 1 truncates into range.
    if (value >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483649.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace orrimax
