#include "core/circuits/circuit_text.h"

#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::circuits {

namespace {
constexpr std::string_view signedMask(FigureForm form) { return form == FigureForm::Fixed ? "-#.00" : "-#.00e"; }
constexpr std::string_view magnitudeMask(FigureForm form) { return form == FigureForm::Fixed ? "#.00" : "#.00e"; }
}  // namespace

namespace {

// One rule for both widths: a figure shows the digits its type carries, then
// zeros (formatMask(float) from 2^24 on, formatMaskCarried from 2^53 on: a
// power of 3.3333333333333336e19 W reads "33333333333333336000.00", not its
// binary value "33333333333333336064.00").
std::string carried(float value, std::string_view mask) { return formatMask(value, mask); }
std::string carried(double value, std::string_view mask) { return formatMaskCarried(value, mask); }

template <typename Real>
std::string figureOf(Real value, std::string_view mask) {
    if (!std::isfinite(value)) return std::string(kNoFigure);
    if (value == 0) value = 0;  // -0 (a 0 ohm cell with a negative current) reads as 0
    return carried(value, mask);
}

template <typename Real>
std::string magnitudeFigure(Real value, std::string_view mask) {
    if (!std::isfinite(value)) return std::string(kNoFigure);
    return carried(std::fabs(value), mask);
}

}  // namespace

std::string figureText(double value, std::string_view mask) { return figureOf(value, mask); }

std::string figureText(float value, std::string_view mask) { return figureOf(value, mask); }

std::string magnitudeText(double value, std::string_view mask) { return magnitudeFigure(value, mask); }

std::string magnitudeText(float value, std::string_view mask) { return magnitudeFigure(value, mask); }

std::string meshCurrentLine(std::string_view subscript, float current, FigureForm form) {
    return "i" + std::string(subscript) + " = " + magnitudeText(current, magnitudeMask(form)) + " A";
}

std::string readOutCurrentLine(std::string_view opening, float current, FigureForm form) {
    return std::string(opening) + figureText(current, signedMask(form)) + " A";
}

std::string readOutVoltageLine(float voltage, FigureForm form) {
    return "V = " + figureText(voltage, signedMask(form)) + " V";
}

std::string readOutPowerLine(double power, FigureForm form) {
    return "P = " + figureText(power, signedMask(form)) + " W";
}

}  // namespace orrimax::circuits
