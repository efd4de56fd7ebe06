#include "core/periodic/molar_mass.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/numbers/exact_decimal.h"
#include "core/numbers/number_text.h"

namespace orrimax::periodic {
namespace {

using numbers::ExactDecimal;

// The decimal a typed input stands for; a text without a number reads 0.
std::optional<ExactDecimal> typedDecimal(std::string_view text) {
    return leadingNumber(text).empty() ? ExactDecimal{} : ExactDecimal::read(text);
}

// The decimal a molar mass stands for: the shortest that reads back to its
// double, which is the exact sum of the mass texts (at most 15 digits).
std::optional<ExactDecimal> molarMassDecimal(double molarMass) { return ExactDecimal::read(typedText(molarMass)); }

// The exact value behind a result under `mask` where that is known, else
// `approx` under `mask`: the double product or quotient can lie on the other
// side of a half than the exact one (153.8215 g/mol times 1 mol read
// 153.821 g), and a long one shows its binary tail (1e15 mol at 4479.449712
// g/mol read 4479449711999999488.00 g). Past the reach of exact arithmetic
// the double shows its own digits and then zeros (1e36 mol of water read
// 18015280000000000221466274278982811648.00 g).
std::string resultText(double approx, const std::optional<ExactDecimal>& exact, std::string_view mask) {
    if (!std::isfinite(approx)) return std::string(kNoValue);
    return formatMaskExactOr(exact, approx, mask);
}

}  // namespace

std::string gramsText(double molarMass, std::string_view molesInput, std::string_view mask) {
    const std::optional<ExactDecimal> m = molarMassDecimal(molarMass), n = typedDecimal(molesInput);
    return resultText(molarMass * parseNumber(molesInput), m && n ? product(*m, *n) : std::nullopt, mask);
}

std::string molesText(double molarMass, std::string_view gramsInput) {
    if (molarMass == 0.0) return std::string(kNoValue);
    const std::optional<ExactDecimal> m = molarMassDecimal(molarMass), g = typedDecimal(gramsInput);
    return resultText(parseNumber(gramsInput) / molarMass, m && g ? quotient(*g, *m) : std::nullopt, kThreeDecimals);
}

std::string molarMassText(double molarMass) {
    std::string text;
    if (std::isfinite(molarMass)) {
        // to_chars keeps the '.' whatever the user's locale is.
        char buffer[40];
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, molarMass, std::chars_format::general, 12).ptr;
        text.assign(buffer, end);
    } else {
        text = std::string(nonFiniteText(molarMass));
    }
    return text + " g/mol";
}

}  // namespace orrimax::periodic
