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

}  // namespace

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
