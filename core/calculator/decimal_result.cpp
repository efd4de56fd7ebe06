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

// Whole numbers from 10^15 to 2^53 show all sixteen digits, rounded to the
// unit; 2^53 itself only where the result is exactly that number, as 2^53 + 1
// would round to a unit no double holds.
bool showsEveryDigit(const ExactDecimal& e) {
    const std::optional<Wide> whole = e.wholePart();
    if (!whole || *whole < kFullFrom || *whole > kFullBelow) return false;
    return *whole < kFullBelow || e.exactly(kShownDigits + 1).has_value();
}

// A result from 2^53 on rounds to fifteen digits, which can give back a whole
// number at or below 2^53 (2^53 + 1 gives 9007199254740990); the default
// conversion would write that out in full, as if it were the exact value.
bool needsExponentForm(const ExactDecimal& e, double shown) {
    const std::optional<Wide> whole = e.wholePart();
    return (!whole || *whole >= kFullBelow) && std::fabs(shown) <= static_cast<double>(kFullBelow);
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
    const std::string plain = computedText(result);  // a zero shows no sign
    if (!std::isfinite(result) || result == 0) return plain;
    const std::optional<ExactDecimal> a = ExactDecimal::read(first.text);
    const std::optional<ExactDecimal> b = ExactDecimal::read(second.text);
    if (!a || !b) return plain;
    const std::optional<ExactDecimal> exact = exactResult(op, *a, *b);
    if (!exact || exact->zero()) return plain;
    const bool full = showsEveryDigit(*exact);
    const std::optional<double> shown = exact->rounded(full ? kShownDigits + 1 : kShownDigits);
    if (!shown) return plain;
    if (!full && needsExponentForm(*exact, *shown)) return formatMask(*shown, "#.##############e");
    return toText(*shown);
}

}  // namespace orrimax::calculator
