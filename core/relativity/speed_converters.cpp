#include "core/relativity/speed_converters.h"

#include <cstdint>
#include <optional>

#include "core/numbers/exact_decimal.h"
#include "core/numbers/number_text.h"
#include "core/relativity/relativity_calc.h"

namespace orrimax::relativity {
namespace {

using numbers::ExactDecimal;

constexpr std::string_view kMask = "#.0###";

// The conversion under the mask, rounded once from its exact value where the
// typed decimal is read exactly, else the double result under it (from 2^53
// on its digits and then zeros, not its binary value). The double
// product or quotient can lie on the other side of a half than the exact one
// (12345.6789 c read 3701141423109.7363 m/s for ...109.7362), and a long one
// shows its binary tail (-1e20 c read -29979245800000000626484314112.0 m/s).
std::string convertedText(double approx, const std::optional<ExactDecimal>& exact) {
    return formatMaskExactOr(exact, approx, kMask);
}

// c as an exact decimal.
std::optional<ExactDecimal> speedOfLight() {
    return ExactDecimal::fraction(static_cast<std::int64_t>(kSpeedOfLight), 1);
}

}  // namespace

std::string metresPerSecondToC(std::string_view typed) {
    const std::optional<ExactDecimal> x = ExactDecimal::read(typed), c = speedOfLight();
    return convertedText(parseNumber(typed) / kSpeedOfLight, x && c ? quotient(*x, *c) : std::nullopt);
}

std::string cToMetresPerSecond(std::string_view typed) {
    const std::optional<ExactDecimal> x = ExactDecimal::read(typed), c = speedOfLight();
    return convertedText(parseNumber(typed) * kSpeedOfLight, x && c ? product(*x, *c) : std::nullopt);
}

}  // namespace orrimax::relativity
