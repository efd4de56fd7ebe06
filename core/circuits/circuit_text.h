#pragma once
// The texts of the circuit solution: warning lines, mesh equations, mesh
// current lines and the read-out of the selected cell.
#include <string>
#include <string_view>

#include "core/colour/rgb.h"

namespace orrimax::circuits {

inline constexpr Rgb kWarningColour{255, 0, 0};
inline constexpr Rgb kHintColour{100, 100, 100};

inline constexpr std::string_view kHintText = "Click a component below to change its type";
inline constexpr std::string_view kOutmostLoopWarning =
    "There must be a resistor with a defined value in the outmost loop";
inline constexpr std::string_view kNoLoopResistanceWarning =
    "There must be a resistor with a defined value in the loop";
inline constexpr std::string_view kNoSingleSolutionWarning =
    "These values give the mesh equations no single solution";

// What a figure that cannot be computed shows.
inline constexpr std::string_view kNoFigure = "—";

// `value` under `mask` ("-#.00"), or "—" when it is not finite. Zero shows
// unsigned. A value shows the digits its type carries, then zeros: 1e30f
// is "1000000000000000000000000000000.00" (formatMask(float)), the double
// 0x1p60 "1152921504606847000.00" (formatMaskCarried).
std::string figureText(double value, std::string_view mask);
std::string figureText(float value, std::string_view mask);
// The magnitude of `value` under `mask` ("#.00"), or "—".
std::string magnitudeText(double value, std::string_view mask);
std::string magnitudeText(float value, std::string_view mask);

// How a line writes its figure: with two decimals ("12.00"), or in exponent
// form with two decimals ("1.20e+1"), the compact twin for a label too
// narrow for a large figure's digits ("P = 1.44e+35 W" where the fixed form
// runs to 36 digits).
enum class FigureForm { Fixed, Exponent };

// "i₁ = 9.00 A": the magnitude of a mesh current.
std::string meshCurrentLine(std::string_view subscript, float current, FigureForm form = FigureForm::Fixed);
// "<opening>2.00 A", "V = 12.00 V", "P = 24.00 W".
std::string readOutCurrentLine(std::string_view opening, float current, FigureForm form = FigureForm::Fixed);
std::string readOutVoltageLine(float voltage, FigureForm form = FigureForm::Fixed);
std::string readOutPowerLine(double power, FigureForm form = FigureForm::Fixed);

}  // namespace orrimax::circuits
