#include "core/calculator/decimal_result.h"

#include <cmath>
#include <optional>

#include "core/numbers/exact_decimal.h"
#include "core/numbers/number_text.h"

namespace orrimax::calculator {
namespace {

using numbers::ExactDecimal;
using numbers::Wide;

constexpr int kShownDigits = 15;
constexpr Wide kFullFrom = 1'000'000'000'000'000;  // 10^15
constexpr Wide kFullBelow = Wide{1} << 53;

// The digits a result shows: 15, or all sixteen of a whole number from 10^15
// to 2^53, which the display writes out in full (rounded to the unit).
int shownDigits(const ExactDecimal& e) {
    const std::optional<Wide> whole = e.wholePart();
    return whole && *whole >= kFullFrom && *whole < kFullBelow ? kShownDigits + 1 : kShownDigits;
}

std::optional<ExactDecimal> exactResult(Operator op, const ExactDecimal& a, const ExactDecimal& b) {
    switch (op) {
        case Operator::Add: return sum(a, b);
        case Operator::Subtract: return difference(a, b);
        case Operator::Multiply: return product(a, b);
        case Operator::Divide: return quotient(a, b);
    }
    return std::nullopt;
}

}  // namespace

std::string resultText(Operator op, Operand first, Operand second, double result) {
    const std::string plain = toText(result);
    if (!std::isfinite(result) || result == 0) return plain;
    const std::optional<ExactDecimal> a = ExactDecimal::read(first.text);
    const std::optional<ExactDecimal> b = ExactDecimal::read(second.text);
    if (!a || !b) return plain;
    const std::optional<ExactDecimal> exact = exactResult(op, *a, *b);
    if (!exact || exact->zero()) return plain;
    const std::optional<double> shown = exact->rounded(shownDigits(*exact));
    return shown ? toText(*shown) : plain;
}

}  // namespace orrimax::calculator
