#include "core/units/exact_recipe.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/numbers/exact_decimal.h"
#include "core/numbers/number_text.h"
#include "core/units/conversion.h"

namespace orrimax::units {
namespace {

using numbers::ExactDecimal;

constexpr int kShownDigits = 15;

// The exact value of a step's constant: its fraction, or else the decimal
// its double literal was written as (the shortest text that reads back to it).
std::optional<ExactDecimal> constantOf(const Step& s) {
    if (s.exact.den != 0) return ExactDecimal::fraction(s.exact.num, s.exact.den);
    if (!std::isfinite(s.constant)) return std::nullopt;
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, s.constant);
    if (res.ec != std::errc()) return std::nullopt;
    return ExactDecimal::read(std::string_view(buf, static_cast<std::size_t>(res.ptr - buf)));
}

std::optional<ExactDecimal> applyStep(const ExactDecimal& v, Op op, const ExactDecimal& c) {
    switch (op) {
    case Op::Multiply: return product(v, c);
    case Op::Divide: return quotient(v, c);
    case Op::Add: return sum(v, c);
    case Op::Subtract: return difference(v, c);
    case Op::None: break;
    }
    return v;
}

}  // namespace

std::string shownValue(const Recipe& recipe, std::string_view typed, double value) {
    const double approx = recipe.apply(value);
    // A text without a number reads 0, exactly.
    std::optional<ExactDecimal> exact = leadingNumber(typed).empty() ? ExactDecimal{} : ExactDecimal::read(typed);
    for (const Step& s : recipe.steps) {
        if (!exact || s.op == Op::None) break;
        const std::optional<ExactDecimal> constant = constantOf(s);
        exact = constant ? applyStep(*exact, s.op, *constant) : std::nullopt;
    }
    if (!exact) return valueText(approx);
    // A zero keeps the sign the doubles give it ("-0" x 1.6022e-19 is -0).
    if (exact->zero()) return valueText(approx == 0.0 ? approx : 0.0);
    const std::optional<double> shown = exact->rounded(kShownDigits);
    return valueText(shown ? *shown : approx);
}

}  // namespace orrimax::units
