// Volume: US liquid pint, quart and gallon, litre and cubic metre. Exact: the
// gallon of 4 quarts and 8 pints, and the litre (0.001 m^3). Rounded
// literals: the gallon is 3.7854118 L (eight digits of 3.785411784), and the
// litre-to-US factors carry eight digits.
// Energy: International Table BTU (1055.0559 J) and calorie (4.1868 J),
// electron volt, joule and watt-hour (3600 J). Rounded literals: every
// factor except calories and watt-hours to joules; the electron volt is taken
// as 1.6022e-19 J one way and 6.25e+18 eV per joule the other.
#include "core/units/unit_rows.h"

namespace orrimax::units {
namespace {

// Columns: Pint, Quart, Gallon, Liter, Meter Cubed.
constexpr UnitRow kVolume[] = {
    {"Pint", "Pint", "80", {x(1.0), x(0.5), x(0.125), x(0.47317647), x(0.00047317647)}},
    {"Quart", "Quart", "81", {x(2.0), x(1.0), x(0.25), x(0.94635295), x(0.00094635295)}},
    {"Gallon", "Gallon", "82", {x(8.0), x(4.0), x(1.0), x(3.7854118), x(0.0037854118)}},
    {"Liter", "Liter", "83", {x(2.1133764), x(1.0566882), x(0.26417205), x(1.0), x(0.001)}},
    {"Meter Cubed", "Meter Cubed", "84", {x(2113.3764), x(1056.6882), x(264.17205), x(1000.0), x(1.0)}},
};

// Columns: BTU, Calories, Electron Volts, Joules, Watt-Hours.
constexpr UnitRow kEnergy[] = {
    {"BTU", "BTU", "85", {x(1.0), x(251.99576), x(6.5941e+21), x(1055.0559), x(0.29307107)}},
    {"Calories", "Calories", "86", {x(0.0039683207), x(1.0), x(2.61e+19), x(4.1868), x(0.001163)}},
    {"Electron Volts", "Electron Volts", "87",
     {x(1.5185926e-22), x(3.826789e-20), x(1.0), x(1.6022e-19), x(4.4505556e-23)}},
    {"Joules", "Joules", "88", {x(0.00094781712), x(0.2388459), x(6.25e+18), x(1.0), x(0.00027777778)}},
    {"Watt-Hours", "Watt-Hours", "89", {x(3.4121416), x(859.84523), x(2.25e+22), x(3600.0), x(1.0)}},
};

}  // namespace

std::span<const UnitRow> volumeUnits() { return kVolume; }
std::span<const UnitRow> energyUnits() { return kEnergy; }

}  // namespace orrimax::units
