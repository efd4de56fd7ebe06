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
// unsigned.
std::string figureText(double value, std::string_view mask);
// The magnitude of `value` under `mask` ("#.00"), or "—".
std::string magnitudeText(double value, std::string_view mask);

// "i₁ = 9.00 A": the magnitude of a mesh current.
std::string meshCurrentLine(std::string_view subscript, float current);
// "<opening>2.00 A", "V = 12.00 V", "P = 24.00 W".
std::string readOutCurrentLine(std::string_view opening, float current);
std::string readOutVoltageLine(float voltage);
std::string readOutPowerLine(double power);

}  // namespace orrimax::circuits
