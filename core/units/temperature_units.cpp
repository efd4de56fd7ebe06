// Temperature: Celsius, Fahrenheit and Kelvin by their exact formulas,
//   F = (C x 1.8) + 32,  C = (F - 32) x 5/9,  K = C + 273.15,
// one operation at a time in that order; 5/9 is the double nearest to it
// (0.5555555555555556), so 98.6 F reads exactly 37 C. Each constant is also
// kept as its fraction, so a typed decimal converts exactly: the result is
// shown to fifteen significant digits of the exact value (273.16 K reads
// 0.01 C, where the doubles' difference is 0.0100000000000477). No scale has
// a lower bound: values below absolute zero convert without a message.
#include "core/units/unit_rows.h"

namespace orrimax::units {
namespace {

constexpr Ratio kNineFifths{9, 5};
constexpr Ratio kFiveNinths{5, 9};
constexpr Ratio kFreezingF{32, 1};
constexpr Ratio kFreezingK{27315, 100};
static_assert(nearest(kNineFifths) == 1.8 && nearest(kFiveNinths) == 0.5555555555555556 &&
              nearest(kFreezingK) == 273.15);

// Columns: Celsius, Fahrenheit, Kelvin.
constexpr UnitRow kRows[] = {
    {"Celsius", "Celsius", "90", {x(1.0), steps(times(kNineFifths), plus(kFreezingF)), steps(plus(kFreezingK))}},
    {"Fahrenheit", "Fahrenheit", "91",
     {steps(minus(kFreezingF), times(kFiveNinths)), x(1.0),
      steps(minus(kFreezingF), times(kFiveNinths), plus(kFreezingK))}},
    {"Kelvin", "Kelvin", "92",
     {steps(minus(kFreezingK)), steps(minus(kFreezingK), times(kNineFifths), plus(kFreezingF)), x(1.0)}},
};

}  // namespace

std::span<const UnitRow> temperatureUnits() { return kRows; }

}  // namespace orrimax::units
