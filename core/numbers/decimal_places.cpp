#include "core/numbers/decimal_places.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "core/numbers/number_text.h"

namespace orrimax {
namespace {

constexpr double kUlpHalf = 0x1p-53;
constexpr std::uint64_t kShownLimit = 1'000'000'000'000'000;  // 10^15: 15 digits

// `value` rounded to the nearest multiple of 10^place, as a whole count of
// that unit; none where the count has more than 15 digits. The value's 18
// significant digits are rounded, off by at most 0.005 units of that place
// when the count fits, so a value within 0.45 units of a multiple rounds to it.
std::optional<std::int64_t> unitsOf(double value, int place) {
    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 17);
    const std::string_view sci(buf, static_cast<std::size_t>(res.ptr - buf));  // "-d.ddd…e-XX"
    const std::size_t e = sci.find('e');
    std::uint64_t digits = 0;
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] >= '0' && sci[i] <= '9') digits = digits * 10 + static_cast<std::uint64_t>(sci[i] - '0');
    int power = 0;
    const std::string_view exponent = sci.substr(e + (sci[e + 1] == '+' ? 2 : 1));
    std::from_chars(exponent.data(), exponent.data() + exponent.size(), power);
    // The 18 digits stand for digits · 10^(power - 17).
    const int shift = place - (power - 17);
    if (shift < 2 || shift > 18) return std::nullopt;  // too many digits, or below the place
    std::uint64_t unit = 1;
    for (int i = 0; i < shift; ++i) unit *= 10;
    const std::uint64_t count = (digits + unit / 2) / unit;
    if (count >= kShownLimit) return std::nullopt;
    const auto magnitude = static_cast<std::int64_t>(count);
    return std::signbit(value) ? -magnitude : magnitude;
}

}  // namespace

std::optional<int> lastPlace(std::string_view text) {
    const std::string_view number = leadingNumber(text);
    if (number.empty()) return std::nullopt;
    // Saturated counts: a place this far out is refused by the limits anyway.
    constexpr long long kFar = 100'000;
    long long decimals = 0;
    bool point = false;
    std::size_t i = 0;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') point = true;
        else if (point) decimals = std::min(decimals + 1, kFar);
    }
    long long exponent = 0;
    bool negative = false;
    for (++i; i < number.size(); ++i) {
        if (number[i] == '-') negative = true;
        else if (number[i] != '+') exponent = std::min(exponent * 10 + (number[i] - '0'), kFar);
    }
    return static_cast<int>((negative ? -exponent : exponent) - decimals);
}

void DecimalSum::add(std::string_view text) {
    const std::optional<int> place = lastPlace(text);
    if (!place) return;  // no number: adds 0
    const double v = parseNumber(text);
    if (std::abs(*place) > kDecimalPlaceLimit || std::fabs(v) > kDecimalMagnitudeLimit) decimal_ = false;
    place_ = place_ ? std::min(*place_, *place) : *place;
    total_ += v;
    magnitudes_ += std::fabs(v);
    ++terms_;
}

double DecimalSum::value() const {
    if (terms_ == 0 || !decimal_ || !std::isfinite(total_)) return total_;
    const double bound = (terms_ + 1) * kUlpHalf * magnitudes_;
    const double unit = std::pow(10.0, *place_);
    if (!(bound < 0.45 * unit)) return total_;
    if (std::fabs(total_) < 0.5 * unit) return 0.0;  // a residue of texts that cancel
    const std::optional<std::int64_t> units = unitsOf(total_, *place_);
    if (!units) return total_;
    if (*units == 0) return 0.0;
    return parseNumber(std::to_string(*units) + "e" + std::to_string(*place_));
}

}  // namespace orrimax
