// Time: nanoseconds to years. Exact: the SI prefixes, the minute (60 s), hour,
// day and week. Rounded literals (six significant digits, kept as given): every
// factor into minutes and longer from a shorter unit, and every factor of the
// month (730 hours) and of the year (365.253 days); a year is 12.0083 months.
#include "core/units/unit_rows.h"

namespace orrimax::units {
namespace {

// Columns: Nanoseconds, Microseconds, Milliseconds, Seconds, Minutes, Hours,
// Days, Weeks, Months, Years.
constexpr UnitRow kRows[] = {
    {"Nanoseconds", "Nanoseconds", "14",
     {x(1.0), x(0.001), x(1e-6), x(1e-9), x(1.66667e-11), x(2.77778e-13), x(1.15741e-14), x(1.65344e-15),
      x(3.80518e-16), x(3.16878e-17)}},
    {"Microseconds", "Microseconds", "15",
     {x(1000.0), x(1.0), x(0.001), x(1e-6), x(1.66667e-8), x(2.77778e-10), x(1.15741e-11), x(1.65344e-12),
      x(3.80518e-13), x(3.16878e-14)}},
    {"Milliseconds", "Milliseconds", "16",
     {x(1000000.0), x(1000.0), x(1.0), x(0.001), x(1.66667e-5), x(2.77778e-7), x(1.15741e-8), x(1.65344e-9),
      x(3.80518e-10), x(3.16878e-11)}},
    {"Seconds", "Seconds", "17",
     {x(1e9), x(1000000.0), x(1000.0), x(1.0), x(0.0166667), x(0.000277778), x(1.15741e-5), x(1.65344e-6),
      x(3.80518e-7), x(3.16878e-8)}},
    {"Minutes", "Minutes", "18",
     {x(6e10), x(6e7), x(60000.0), x(60.0), x(1.0), x(0.0166667), x(0.000694444), x(9.92063e-5), x(2.28311e-5),
      x(1.90127e-6)}},
    {"Hours", "Hours", "19",
     {x(3.6e12), x(3.6e9), x(3600000.0), x(3600.0), x(60.0), x(1.0), x(0.0416667), x(0.00595238), x(0.00136986),
      x(0.000114076)}},
    {"Days", "Days", "20",
     {x(8.64e13), x(8.64e10), x(8.64e7), x(86400.0), x(1440.0), x(24.0), x(1.0), x(0.142857), x(0.0328767),
      x(0.00273782)}},
    {"Weeks", "Weeks", "21",
     {x(6.048e14), x(6.048e11), x(6.048e8), x(604800.0), x(10080.0), x(168.0), x(7.0), x(1.0), x(0.230137),
      x(0.0191648)}},
    {"Months", "Months", "22",
     {x(2.628e15), x(2.628e12), x(2.628e9), x(2628000.0), x(43800.0), x(730.0), x(30.4167), x(4.34524), x(1.0),
      x(0.0832755)}},
    {"Years", "Years", "23",
     {x(3.15579e16), x(3.15579e13), x(3.15579e10), x(3.15579e7), x(525965.0), x(8766.08), x(365.253), x(52.1791),
      x(12.0083), x(1.0)}},
};

}  // namespace

std::span<const UnitRow> timeUnits() { return kRows; }

}  // namespace orrimax::units
