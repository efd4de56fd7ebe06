#include "core/circuits/circuit_text.h"

#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::circuits {

namespace {
constexpr std::string_view kSignedMask = "-#.00";
constexpr std::string_view kMagnitudeMask = "#.00";
}  // namespace

std::string figureText(double value, std::string_view mask) {
    if (!std::isfinite(value)) return std::string(kNoFigure);
    if (value == 0.0) value = 0.0;  // -0 (a 0 ohm cell with a negative current) reads as 0
    return formatMask(value, mask);
}

std::string magnitudeText(double value, std::string_view mask) {
    if (!std::isfinite(value)) return std::string(kNoFigure);
    return formatMagnitude(value, mask);
}

std::string meshCurrentLine(std::string_view subscript, float current) {
    return "i" + std::string(subscript) + " = " + magnitudeText(current, kMagnitudeMask) + " A";
}

std::string readOutCurrentLine(std::string_view opening, float current) {
    return std::string(opening) + figureText(current, kSignedMask) + " A";
}

std::string readOutVoltageLine(float voltage) {
    return "V = " + figureText(voltage, kSignedMask) + " V";
}

std::string readOutPowerLine(double power) {
    return "P = " + figureText(power, kSignedMask) + " W";
}

}  // namespace orrimax::circuits
