#include "core/numbers/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace orrimax {

double parseNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    text.remove_prefix(i);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double v = 0.0;
    auto res = std::from_chars(text.data(), text.data() + text.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: keep the sign, clamp the size.
        bool neg = !text.empty() && text.front() == '-';
        std::string_view digits = text.substr(neg ? 1 : 0);
        bool tiny = false;
        auto e = digits.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < digits.size() && digits[e + 1] == '-') tiny = true;
        double big = tiny ? 0.0 : std::numeric_limits<double>::max();
        return neg ? -big : big;
    }
    if (res.ec != std::errc() || !std::isfinite(v)) return 0.0;
    return v;
}

float parseNumberF(std::string_view text) {
    return static_cast<float>(parseNumber(text));
}

std::string_view nonFiniteText(double value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "INF" : "-INF";
    return {};
}

std::string toText(double value) {
    if (auto nf = nonFiniteText(value); !nf.empty()) return std::string(nf);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::string toText(float value) {
    if (auto nf = nonFiniteText(value); !nf.empty()) return std::string(nf);
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, res.ptr);
}

std::int64_t truncToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double lim = 9223372036854775808.0;  // 2^63
    if (value >= lim) return std::numeric_limits<std::int64_t>::max();
    if (value < -lim) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::int32_t truncToInt32(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483648.0) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483649.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

}  // namespace orrimax
