/*
 * Finds the place of a number's last written digit and keeps two running sums of such texts, one
 * in doubles and one exact. The exact sum answers when it can; the double sum is the fallback.
 */
#include "core/numbers/decimal_places.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax {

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
    // The ++i steps over the 'e'. Without an exponent i already stands at the end, so the loop
    // does not run and the exponent stays 0.
    for (++i; i < number.size(); ++i) {
        if (number[i] == '-') negative = true;
        else if (number[i] != '+') exponent = std::min(exponent * 10 + (number[i] - '0'), kFar);
    }
    return static_cast<int>((negative ? -exponent : exponent) - decimals);
}

void DecimalSum::add(std::string_view text) {
    if (!lastPlace(text)) return;  // no number: adds 0
    const double v = parseNumber(text);
    // Once dropped, the exact sum is not taken up again by later terms; only total_ goes on.
    if (std::fabs(v) > kDecimalMagnitudeLimit) exact_.reset();
    if (exact_) {
        const std::optional<numbers::ExactDecimal> term = numbers::ExactDecimal::read(text);
        exact_ = term ? sum(*exact_, *term) : std::nullopt;
    }
    total_ += v;
    ++terms_;
}

double DecimalSum::value() const {
    if (terms_ == 0 || !exact_ || !std::isfinite(total_)) return total_;
    return exact_->exactly(15).value_or(total_);
}

}  // namespace orrimax
