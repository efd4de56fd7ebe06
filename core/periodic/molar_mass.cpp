#include "core/periodic/molar_mass.h"

#include <charconv>
#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::periodic {
namespace {

std::string finiteText(double value, std::string_view mask) {
    if (!std::isfinite(value)) return std::string(kNoValue);
    return formatMask(value, mask);
}

}  // namespace

std::string gramsText(double molarMass, std::string_view molesInput, std::string_view mask) {
    return finiteText(molarMass * parseNumber(molesInput), mask);
}

std::string molesText(double molarMass, std::string_view gramsInput) {
    if (molarMass == 0.0) return std::string(kNoValue);
    return finiteText(parseNumber(gramsInput) / molarMass, kThreeDecimals);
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
