#include "core/calculator/decimal_result.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/numbers/decimal_places.h"
#include "core/numbers/number_text.h"

namespace orrimax::calculator {
namespace {

constexpr double kUlpHalf = 0x1p-53;

bool withinLimits(const Operand& o, int place) {
    return std::abs(place) <= kDecimalPlaceLimit && std::fabs(o.value) <= kDecimalMagnitudeLimit;
}

}  // namespace

std::string resultText(Operator op, Operand first, Operand second, double result) {
    const std::string plain = toText(result);
    if (op == Operator::Divide || !std::isfinite(result)) return plain;
    const std::optional<int> a = lastPlace(first.text);
    const std::optional<int> b = lastPlace(second.text);
    if (!a || !b || !withinLimits(first, *a) || !withinLimits(second, *b)) return plain;

    const bool product = op == Operator::Multiply;
    const int place = product ? *a + *b : std::min(*a, *b);
    if (std::abs(place) > kDecimalPlaceLimit) return plain;
    const double bound = product ? 3 * std::fabs(result) * kUlpHalf
                                 : (std::fabs(first.value) + std::fabs(second.value) + std::fabs(result)) * kUlpHalf;
    if (!(bound < 0.45 * std::pow(10.0, place))) return plain;

    const std::optional<std::int64_t> units = unitsOf(result, place);
    // A zero result is exact already (x - x, 0 · y) and keeps its sign.
    if (!units || *units == 0) return plain;
    return toText(parseNumber(std::to_string(*units) + "e" + std::to_string(place)));
}

}  // namespace orrimax::calculator
