#include "core/numbers/number_text.h"

#include <charconv>
#include <cmath>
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

}  // namespace

std::string typedText(double value) { return plainExponent(shortestText(value)); }
std::string typedText(float value) { return plainExponent(shortestText(value)); }

std::string_view nonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return {};
}

std::string toText(double value) { return shortestText(value); }

std::string toText(float value) { return shortestText(value); }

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
