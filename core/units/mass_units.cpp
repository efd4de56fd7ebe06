// Mass: troy ounces, avoirdupois pounds and short tons; row 3 separates them
// from grams and kilograms. Exact: the short ton of 2000 pounds and the
// kilogram. Rounded literals, kept as given so results match the tables
// (six significant digits, from a troy ounce of 31.1035 g and a pound of
// 453.592 g): every other factor, so a pound reads 0.000499999 tons, not
// 0.0005.
#include "core/units/unit_rows.h"

namespace orrimax::units {
namespace {

constexpr Recipe gap = kNoUnit;  // a separator row's column

// Columns: Ounces (Troy), Pounds, Tons (Short), -, Grams, Kilograms.
constexpr UnitRow kRows[] = {
    {"Ounces (Troy)", "Ounces (Troy)", "28", {x(1.0), x(0.0685715), x(3.42857e-05), gap, x(31.1035), x(0.0311035)}},
    {"Pounds", "Pounds", "29", {x(14.5833), x(1.0), x(0.000499999), gap, x(453.592), x(0.453592)}},
    {"Tons", "Tons (Short)", "30", {x(29166.7), x(2000.0), x(1.0), gap, x(907185.0), x(907.185)}},
    {},
    {"Grams", "Grams", "32", {x(0.0321507), x(0.00220462), x(1.10231e-06), gap, x(1.0), x(0.001)}},
    {"Kilograms", "Kilograms", "33", {x(32.1507), x(2.20462), x(0.00110231), gap, x(1000.0), x(1.0)}},
};

}  // namespace

std::span<const UnitRow> massUnits() { return kRows; }

}  // namespace orrimax::units
