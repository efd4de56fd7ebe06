#include "core/units/exact_recipe.h"

#include <charconv>
#include <cmath>
#include <functional>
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

// Below the places exact decimals reach (10^-kDecimalPlaceLimit), with room
// for a value's own digits; not 0.
bool tiny(double v) { return v != 0.0 && std::fabs(v) < 1e-250; }

// A recipe's result from the typed decimal times 10^kTinyShift, through its
// factors (the scale passes through them; a recipe with an offset takes no
// digits from a tiny value, and gives none). None where that cannot be
// worked, or where the doubles give 0, below the least subnormal.
std::optional<std::string> tinyResult(const Recipe& recipe, std::string_view typed, double approx) {
    if (approx == 0.0) return std::nullopt;
    std::optional<ExactDecimal> exact = scaledUp(typed);
    for (const Step& s : recipe.steps) {
        if (!exact || s.op == Op::None) break;
        if (s.op != Op::Multiply && s.op != Op::Divide) return std::nullopt;
        const std::optional<ExactDecimal> constant = constantOf(s);
        exact = constant ? applyStep(*exact, s.op, *constant) : std::nullopt;
    }
    // In exponent form, as valueText writes every value below 1e-4: the
    // shortest text of the double nearest a decimal of fifteen digits is that
    // decimal.
    return exact ? tinyText(*exact, kShownDigits, [](double v) {
        char buf[32];
        const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific);
        return std::string(buf, res.ptr);
    }) : std::nullopt;
}

}  // namespace

std::optional<ExactDecimal> scaledUp(std::string_view typed) {
    const std::string_view number = leadingNumber(typed);
    if (number.empty()) return std::nullopt;
    const std::size_t e = number.find_first_of("eE");
    long long power = 0;
    if (e != std::string_view::npos) {
        const char* from = number.data() + e + 1;
        const char* end = number.data() + number.size();
        if (from != end && *from == '+') ++from;
        const auto read = std::from_chars(from, end, power);
        if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    }
    std::string shifted(number.substr(0, e));
    shifted += 'e';
    shifted += std::to_string(power + kTinyShift);
    return ExactDecimal::read(shifted);
}

std::optional<std::string> tinyText(const ExactDecimal& scaled, int digits,
                                    const std::function<std::string(double)>& write) {
    const std::optional<double> rounded = scaled.rounded(digits);
    if (!rounded || *rounded == 0.0) return std::nullopt;
    std::string text = write(*rounded);
    const std::size_t e = text.find_last_of("eE");
    if (e == std::string::npos) return std::nullopt;
    const char* from = text.data() + e + 1;
    const char* end = text.data() + text.size();
    if (from != end && *from == '+') ++from;
    int power = 0;
    const auto read = std::from_chars(from, end, power);
    if (read.ec != std::errc() || read.ptr != end) return std::nullopt;
    text.resize(e + 1);
    return text + std::to_string(power - kTinyShift);
}

std::string shownValue(const Recipe& recipe, std::string_view typed, double value) {
    const double approx = recipe.apply(value);
    // A text without a number reads 0, exactly.
    std::optional<ExactDecimal> exact = leadingNumber(typed).empty() ? ExactDecimal{} : ExactDecimal::read(typed);
    for (const Step& s : recipe.steps) {
        if (!exact || s.op == Op::None) break;
        const std::optional<ExactDecimal> constant = constantOf(s);
        exact = constant ? applyStep(*exact, s.op, *constant) : std::nullopt;
    }
    // A zero keeps the sign the doubles give it ("-0" x 1.6022e-19 is -0).
    if (exact && exact->zero()) return valueText(approx == 0.0 ? approx : 0.0);
    if (const std::optional<double> shown = exact ? exact->rounded(kShownDigits) : std::nullopt)
        return valueText(*shown);
    // Past the places exact decimals reach at the small end, a typed value or
    // result below about 1e-290 is worked 10^kTinyShift times larger: a
    // subnormal keeps fewer digits than are shown (1e-320 m read
    // 9.99988867182683e-321 m), and a normal double's product can round its
    // fifteenth digit the wrong way.
    if (tiny(value) || tiny(approx))
        if (const std::optional<std::string> text = tinyResult(recipe, typed, approx)) return *text;
    return valueText(approx);
}

}  // namespace orrimax::units
