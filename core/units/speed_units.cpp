// Speed: miles, feet and kilometres per hour, minute or second, and metres per
// second. Exact: the factors among miles, feet and kilometres per minute and
// second written in full (88 ft/s per mi/min, 0.3048 m/s per ft/s, 3.6 km/h
// per m/s). Many others are the converter's literals of a few significant
// digits (mi/h to km/h is x 1.6092982, ft/h to m/s x 8.47e-05); feet per hour
// to miles per hour is the one division.
#include "core/units/unit_rows.h"

namespace orrimax::units {
namespace {

// Columns: Miles/hour, Miles/minute, Feet/hour, Feet/minute, Feet/second,
// Kilometers/hour, Kilometers/min, Meters/second.
constexpr UnitRow kRows[] = {
    {"Miles/hour", "Miles/hour", "71",
     {x(1.0), x(0.016666192), x(5280.0), x(87.997494), x(1.4666249), x(1.6092982), x(0.026821636), x(0.44702727)}},
    {"Miles/minute", "Miles/minute", "72",
     {x(60.0), x(1.0), x(316800.0), x(5280.0), x(88.0), x(96.56064), x(1.609344), x(26.8224)}},
    {"Feet/hour", "Feet/hour", "73",
     {over(5280.0), x(3.156574e-06), x(1.0), x(0.0166667), x(0.0002778), x(0.0003048), x(5.08001e-06), x(8.47e-05)}},
    {"Feet/minute", "Feet/minute", "74",
     {x(0.01136396), x(0.00018939394), x(60.0), x(1.0), x(0.016666667), x(0.018288), x(0.0003048), x(0.00508)}},
    {"Feet/second", "Feet/second", "75",
     {x(0.6818376), x(0.011363636), x(3600.0), x(60.0), x(1.0), x(1.09728), x(0.018288), x(0.3048)}},
    {"Kilometers/hour", "Kilometers/hour", "76",
     {x(0.62138889), x(0.010356187), x(3280.84), x(54.680665), x(0.911344), x(1.0), x(0.016666667), x(0.27777778)}},
    {"Kilometers/minute", "Kilometers/min", "77",
     {x(37.283333), x(0.62137119), x(196848.0), x(3280.84), x(54.680665), x(60.0), x(1.0), x(16.666667)}},
    {"Meters/second", "Meters/second", "78",
     {x(2.237), x(0.037282272), x(11811.0), x(196.85039), x(3.28084), x(3.6), x(0.06), x(1.0)}},
};

}  // namespace

std::span<const UnitRow> speedUnits() { return kRows; }

}  // namespace orrimax::units
