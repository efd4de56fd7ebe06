// Length: inches, feet, yards and miles; millimetres to kilometres;
// astronomical units and light years. Rows 4 and 9 separate the three groups.
// Exact: the inch is 25.4 mm, the foot 12 in, the yard 3 ft, the mile 5280 ft.
// Rounded literals, kept as given so results match the tables: the
// metric-to-imperial factors (0.0393701 in per mm), feet to miles
// (x 0.000189), miles to metric (1609340 mm), and every factor of the
// astronomical unit and the light year.
#include "core/units/unit_rows.h"

namespace orrimax::units {
namespace {

constexpr Recipe gap = kNoUnit;  // a separator row's column

// Columns: Inches, Feet, Yards, Miles, -, Millimeters, Centimeters, Meters,
// Kilometers, -, Astron. Unit, Light Year.
constexpr UnitRow kRows[] = {
    {"Inches", "Inches", "1",
     {x(1), over(12), over(36), over(63360), gap, x(25.4), x(2.54), x(0.0254), x(2.54e-5), gap, x(1.69788e-13),
      x(2.68484e-18)}},
    {"Feet", "Feet", "2",
     {x(12), x(1), over(3), x(0.000189), gap, x(304.8), x(30.48), x(0.3048), x(0.0003048), gap, x(2.03746e-12),
      x(3.22181e-17)}},
    {"Yards", "Yards", "3",
     {x(36), x(3), x(1), over(1760), gap, x(914.4), x(91.44), x(0.9144), x(0.0009144), gap, x(6.11238e-12),
      x(9.66532e-17)}},
    {"Miles", "Miles", "4",
     {x(63360), x(5280), x(1760), x(1), gap, x(1609340), x(160934), x(1609.34), x(1.60934), gap, x(1.07578e-8),
      x(1.70111e-13)}},
    {},
    {"Millimeters", "Millimeters", "6",
     {x(0.0393701), x(0.00328084), x(0.00109361), x(6.21373e-7), gap, x(1), x(0.1), x(0.001), x(1e-6), gap,
      x(6.68458e-15), x(1.05702e-19)}},
    {"Centimeters", "Centimeters", "7",
     {x(0.393701), x(0.0328084), x(0.0109361), x(6.21373e-6), gap, x(10), x(1), x(0.01), x(1e-5), gap,
      x(6.68458e-14), x(1.05702e-18)}},
    {"Meters", "Meters", "8",
     {x(39.3701), x(3.28084), x(1.09361), x(0.000621373), gap, x(1000), x(100), x(1), x(0.001), gap,
      x(6.68458e-12), x(1.05702e-16)}},
    {"Kilometers", "Kilometers", "9",
     {x(39370.1), x(3280.84), x(1093.61), x(0.621373), gap, x(1000000), x(100000), x(1000), x(1), gap,
      x(6.68458e-9), x(1.05702e-13)}},
    {},
    {"Astronomical Unit", "Astron. Unit", "11",
     {x(5.88969e12), x(4.90807e11), x(1.63602e11), x(9.29561e7), gap, x(1.49598e14), x(1.49598e13),
      x(1.49598e11), x(1.49598e8), gap, x(1), x(1.58129e-5)}},
    {"Light Years", "Light Year", "12",
     {x(3.72462e17), x(3.10385e16), x(1.03462e16), x(5.87852e12), gap, x(9.46053e18), x(9.46053e17),
      x(9.46053e15), x(9.46053e12), gap, x(63239.7), x(1)}},
};

}  // namespace

std::span<const UnitRow> lengthUnits() { return kRows; }

}  // namespace orrimax::units
