// Force: newtons, dynes and pounds-force; pressure: atmospheres, bars,
// centimetres and inches of mercury, pascals. Exact: the dyne (1e-5 N), the
// bar (1e5 Pa), the standard atmosphere (101325 Pa, 76 cmHg). Rounded
// literals of three to eight significant digits: the pound-force (4.4482 N,
// 0.2248 lbf per N, 444822 dyn on its own) and every factor of the mercury
// columns and of atmospheres against bars.
#include "core/units/unit_rows.h"

namespace orrimax::units {
namespace {

// Columns: Newtons, Dynes, Pounds.
constexpr UnitRow kForce[] = {
    {"Newtons", "Newtons", "63", {x(1.0), x(100000.0), x(0.2248)}},
    {"Dynes", "Dynes", "64", {x(1e-05), x(1.0), x(2.248e-06)}},
    {"Pound Force", "Pounds", "65", {x(4.4482), x(444822.0), x(1.0)}},
};

// Columns: Atmospheres, Bars, Cm. of mercury, In. of mercury, Pascals.
constexpr UnitRow kPressure[] = {
    {"Atmospheres", "Atmospheres", "66", {x(1.0), x(1.01325), x(76.0), x(29.921255), x(101325.0)}},
    {"Bars", "Bars", "67", {x(0.98692327), x(1.0), x(75.006168), x(29.529983), x(100000.0)}},
    {"Centimeters of mercury", "Cm. of mercury", "68",
     {x(0.013157895), x(0.013332237), x(1.0), x(0.39370073), x(1333.2237)}},
    {"Inches of mercury", "In. of mercury", "69",
     {x(0.033421057), x(0.033863887), x(2.5400004), x(1.0), x(3386.3886)}},
    {"Pascals", "Pascals", "70", {x(9.8692327e-06), x(1e-05), x(0.00075006168), x(0.00029529983), x(1.0)}},
};

}  // namespace

std::span<const UnitRow> forceUnits() { return kForce; }
std::span<const UnitRow> pressureUnits() { return kPressure; }

}  // namespace orrimax::units
