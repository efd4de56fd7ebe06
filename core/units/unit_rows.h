#pragma once
// The units of the converter as data. Each kind of quantity is one table of
// rows in the order of its unit list, separator rows included; a unit's row
// carries, for every row of its kind, the operations that turn a value in
// this unit into a value in that row's unit.
//
// The factors are the converter's own literals, one per ordered pair of units,
// not derived from a base unit: many are rounded to six (some to three or
// eight) significant digits, so the two directions of a pair need not be
// exact reciprocals (feet to miles is x 0.000189, not / 5280). Temperatures
// convert by short formulas with an offset (C -> F: (v x 1.8) + 32).
//
// Precision: double throughout; each operation's result is held as a double
// before the next one (the core library is built without contraction).
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace orrimax::units {

enum class Op : std::uint8_t { None, Multiply, Divide, Add, Subtract };

// A formula constant as an exact fraction (9/5, 5/9, 27315/100); a zero
// denominator marks a factor that is only its double literal.
struct Ratio {
    std::int64_t num = 0;
    std::int64_t den = 0;
};

struct Step {
    Op op = Op::None;
    double constant = 0.0;
    Ratio exact{};  // the constant's exact value, where the step has one
};

// At most three operations applied to the typed value in order; no operation
// at all marks a row that names no unit.
struct Recipe {
    std::array<Step, 3> steps{};

    bool empty() const { return steps[0].op == Op::None; }
    double apply(double value) const;
};

// The common one-operation recipes and the temperature formulas. A formula
// step's double is the one nearest its fraction (9/5 gives 1.8, 5/9 gives
// 0.5555555555555556), and the fraction lets the result be shown exactly.
constexpr Recipe x(double factor) { return Recipe{{Step{Op::Multiply, factor}}}; }
constexpr Recipe over(double divisor) { return Recipe{{Step{Op::Divide, divisor}}}; }
constexpr Recipe steps(Step a, Step b = {}, Step c = {}) { return Recipe{{a, b, c}}; }
constexpr double nearest(Ratio r) { return static_cast<double>(r.num) / static_cast<double>(r.den); }
constexpr Step times(Ratio r) { return {Op::Multiply, nearest(r), r}; }
constexpr Step plus(Ratio r) { return {Op::Add, nearest(r), r}; }
constexpr Step minus(Ratio r) { return {Op::Subtract, nearest(r), r}; }
// A separator column: no unit in that row.
inline constexpr Recipe kNoUnit{};

// The most rows a unit kind has (Length: twelve, two of them separators).
inline constexpr std::size_t kMaxUnitRows = 12;

// One row of a unit list. A separator row has every text empty.
struct UnitRow {
    std::string_view entry;    // caption in the unit list ("Astronomical Unit")
    std::string_view caption;  // caption of its row in the result list ("Astron. Unit")
    std::string_view code;     // conversion code, decimal text ("11"); empty for a separator
    std::array<Recipe, kMaxUnitRows> to{};  // into the unit of result row r; empty for tables

    bool separator() const { return entry.empty(); }
};

// The unit tables of each kind, in unit-list order (one source per kind).
std::span<const UnitRow> lengthUnits();
std::span<const UnitRow> timeUnits();
std::span<const UnitRow> massUnits();
std::span<const UnitRow> forceUnits();
std::span<const UnitRow> pressureUnits();
std::span<const UnitRow> speedUnits();
std::span<const UnitRow> temperatureUnits();
std::span<const UnitRow> volumeUnits();
std::span<const UnitRow> energyUnits();

}  // namespace orrimax::units
