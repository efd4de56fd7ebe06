// Temperature: Celsius, Fahrenheit and Kelvin by their exact formulas,
//   F = (C x 1.8) + 32,  C = (F - 32) x 5/9,  K = C + 273.15,
// one operation at a time in that order; 5/9 is the double nearest to it
// (0.5555555555555556), so 98.6 F reads exactly 37 C. No scale has a lower
// bound: values below absolute zero convert without a message.
#include "core/units/unit_rows.h"

namespace orrimax::units {
namespace {

constexpr double kFiveNinths = 0.5555555555555556;

// Columns: Celsius, Fahrenheit, Kelvin.
constexpr UnitRow kRows[] = {
    {"Celsius", "Celsius", "90", {x(1.0), steps(times(1.8), plus(32.0)), steps(plus(273.15))}},
    {"Fahrenheit", "Fahrenheit", "91",
     {steps(minus(32.0), times(kFiveNinths)), x(1.0), steps(minus(32.0), times(kFiveNinths), plus(273.15))}},
    {"Kelvin", "Kelvin", "92", {steps(minus(273.15)), steps(minus(273.15), times(1.8), plus(32.0)), x(1.0)}},
};

}  // namespace

std::span<const UnitRow> temperatureUnits() { return kRows; }

}  // namespace orrimax::units
