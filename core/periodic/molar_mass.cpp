#include "core/periodic/molar_mass.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "core/numbers/exact_decimal.h"
#include "core/numbers/number_text.h"

namespace orrimax::periodic {
namespace {

using numbers::ExactDecimal;
using numbers::Wide;

// The decimal a typed input stands for; a text without a number reads 0.
std::optional<ExactDecimal> typedDecimal(std::string_view text) {
    return leadingNumber(text).empty() ? ExactDecimal{} : ExactDecimal::read(text);
}

// The decimal a molar mass stands for: the shortest that reads back to its
// double, which is the exact sum of the mass texts (at most 15 digits).
std::optional<ExactDecimal> molarMassDecimal(double molarMass) { return ExactDecimal::read(typedText(molarMass)); }

// The decimals a mask shows ("0.000" -> 3).
int decimalsOf(std::string_view mask) {
    const std::size_t point = mask.find('.');
    return point == std::string_view::npos ? 0 : static_cast<int>(mask.size() - point - 1);
}

// `value` rounded once to `places` decimals, halves to even, as the double
// nearest that decimal; none where exact arithmetic runs out.
std::optional<double> roundedToPlaces(const ExactDecimal& value, int places) {
    if (value.zero()) return 0.0;
    const std::optional<ExactDecimal> unit = ExactDecimal::read("1e-" + std::to_string(places));
    const std::optional<ExactDecimal> scaled = unit ? quotient(value, *unit) : std::nullopt;
    const std::optional<Wide> whole = scaled ? scaled->wholePart() : std::nullopt;
    if (!whole) return std::nullopt;
    int digits = 0;
    for (Wide w = *whole; w != 0; w /= 10) ++digits;
    if (digits > 19) return std::nullopt;
    if (digits > 0) return value.rounded(digits);  // the last of those digits stands at 10^-places
    // Below one unit of the last place: 0 or one unit, a half going to 0 (even).
    const std::optional<ExactDecimal> twice = product(*scaled, ExactDecimal::fraction(2, 1).value());
    const std::optional<Wide> twiceWhole = twice ? twice->wholePart() : std::nullopt;
    if (!twiceWhole) return std::nullopt;
    const bool half = twice->numerator() == 1 && twice->denominator() == 1 && twice->place() == 0;
    if (*twiceWhole == 0 || half) return 0.0;
    const std::optional<double> one = unit->rounded(1);
    if (!one) return std::nullopt;
    return value.negative() ? -*one : *one;
}

// `approx` under `mask`, or the exact value behind it rounded once to the
// mask's decimals where that is known: the double product or quotient can
// lie on the other side of a half than the exact one (153.8215 g/mol times
// 1 mol read 153.821 g).
std::string resultText(double approx, const std::optional<ExactDecimal>& exact, std::string_view mask) {
    if (!std::isfinite(approx)) return std::string(kNoValue);
    const std::optional<double> shown = exact ? roundedToPlaces(*exact, decimalsOf(mask)) : std::nullopt;
    return formatMask(shown.value_or(approx), mask);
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
