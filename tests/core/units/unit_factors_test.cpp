// Every unit of every kind against an independent table of definitions: each
// unit's size in its kind's base unit, from the exact definitions (inch
// 25.4 mm, pound 453.59237 g, pound-force 4.4482216152605 N, BTU
// 1055.05585262 J, electron volt 1.602176634e-19 J, ...), and the converter's
// own year (31557900 s) and month (730 h). A value of 1 in one unit must read
// size(from) / size(to) in every other unit of its kind, within 1e-9, unless
// the pair is one of the converter's rounded literals, listed as such: then the
// cell shows exactly that literal, which lies within 0.3 % of the exact factor.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/numbers/number_text.h"
#include "core/units/conversion.h"
#include "core/units/unit_catalogue.h"

namespace orrimax::units {
namespace {

// The unit's size is kept as a ratio to one base unit, so any pair of the same kind can be derived
// without its own entry: a foot in inches is 0.3048 / 0.0254 = 12. The caption is compared by its
// characters with the catalogue's row and with the names in Rounded, so the spelling must match in
// all three.
struct Definition {
    const char* entry;  // unit-list caption
    double size;        // in the kind's base unit
};

// An entry covers one direction only. Feet to Miles is listed with 0.000189, but Miles to Feet is
// not, so that cell is held to the exact 5280 within 1e-9. If the reverse is rounded too, it needs
// an entry of its own.
struct Rounded {
    const char* from;
    const char* to;
    // Formatted through valueText before it is compared with the cell, so only the number matters
    // here, not how it is spelled: 1e-05 and 0.00001 are the same entry.
    double literal;
};

// One test parameter: the units of a kind and the pairs that do not follow the exact ratio.
struct KindDefinitions {
    // Used twice: to look the kind up by its caption, and as the last part of the test's name.
    const char* kind;
    // The order is significant: it must be that of the catalogue's rows once separators are
    // dropped.
    std::vector<Definition> units;
    // The order is free, since the test searches the whole list for each pair. Both names must
    // occur in units, or the entry is reported as unused at the end of the test.
    std::vector<Rounded> rounded;
};

// Only ratios within a kind are used, so the base unit noted beside each kind cancels out; what
// matters is that all sizes of that kind share it. Some sizes are written as expressions to keep
// full double precision: a centimeter of mercury is 101325 / 76, about 1333.2237 pascals, and an
// inch of mercury is 2.54 of those. A unit added to the catalogue needs its definition here at the
// same position, plus an entry for each direction that is rounded.
const std::vector<KindDefinitions> kDefinitions = {
    {"Length",  // metres
     {{"Inches", 0.0254}, {"Feet", 0.3048}, {"Yards", 0.9144}, {"Miles", 1609.344}, {"Millimeters", 0.001},
      {"Centimeters", 0.01}, {"Meters", 1.0}, {"Kilometers", 1000.0}, {"Astronomical Unit", 1.495978707e11},
      {"Light Years", 9.4607304725808e15}},
     {
      {"Inches", "Astronomical Unit", 1.69788e-13}, {"Inches", "Light Years", 2.68484e-18},
      {"Feet", "Miles", 0.000189}, {"Feet", "Astronomical Unit", 2.03746e-12}, {"Feet", "Light Years", 3.22181e-17},
      {"Yards", "Astronomical Unit", 6.11238e-12}, {"Yards", "Light Years", 9.66532e-17},
      {"Miles", "Millimeters", 1609340}, {"Miles", "Centimeters", 160934}, {"Miles", "Meters", 1609.34},
      {"Miles", "Kilometers", 1.60934}, {"Miles", "Astronomical Unit", 1.07578e-8},
      {"Miles", "Light Years", 1.70111e-13}, {"Millimeters", "Inches", 0.0393701},
      {"Millimeters", "Feet", 0.00328084}, {"Millimeters", "Yards", 0.00109361}, {"Millimeters", "Miles", 6.21373e-7},
      {"Millimeters", "Astronomical Unit", 6.68458e-15}, {"Millimeters", "Light Years", 1.05702e-19},
      {"Centimeters", "Inches", 0.393701}, {"Centimeters", "Feet", 0.0328084}, {"Centimeters", "Yards", 0.0109361},
      {"Centimeters", "Miles", 6.21373e-6}, {"Centimeters", "Astronomical Unit", 6.68458e-14},
      {"Centimeters", "Light Years", 1.05702e-18}, {"Meters", "Inches", 39.3701}, {"Meters", "Feet", 3.28084},
      {"Meters", "Yards", 1.09361}, {"Meters", "Miles", 0.000621373}, {"Meters", "Astronomical Unit", 6.68458e-12},
      {"Meters", "Light Years", 1.05702e-16}, {"Kilometers", "Inches", 39370.1}, {"Kilometers", "Feet", 3280.84},
      {"Kilometers", "Yards", 1093.61}, {"Kilometers", "Miles", 0.621373},
      {"Kilometers", "Astronomical Unit", 6.68458e-9}, {"Kilometers", "Light Years", 1.05702e-13},
      {"Astronomical Unit", "Inches", 5.88969e12}, {"Astronomical Unit", "Feet", 4.90807e11},
      {"Astronomical Unit", "Yards", 1.63602e11}, {"Astronomical Unit", "Miles", 9.29561e7},
      {"Astronomical Unit", "Millimeters", 1.49598e14}, {"Astronomical Unit", "Centimeters", 1.49598e13},
      {"Astronomical Unit", "Meters", 1.49598e11}, {"Astronomical Unit", "Kilometers", 1.49598e8},
      {"Astronomical Unit", "Light Years", 1.58129e-5}, {"Light Years", "Inches", 3.72462e17},
      {"Light Years", "Feet", 3.10385e16}, {"Light Years", "Yards", 1.03462e16},
      {"Light Years", "Miles", 5.87852e12}, {"Light Years", "Millimeters", 9.46053e18},
      {"Light Years", "Centimeters", 9.46053e17}, {"Light Years", "Meters", 9.46053e15},
      {"Light Years", "Kilometers", 9.46053e12}, {"Light Years", "Astronomical Unit", 63239.7}}},
    {"Time",  // seconds
     {{"Nanoseconds", 1e-9}, {"Microseconds", 1e-6}, {"Milliseconds", 1e-3}, {"Seconds", 1.0}, {"Minutes", 60.0},
      {"Hours", 3600.0}, {"Days", 86400.0}, {"Weeks", 604800.0}, {"Months", 2628000.0}, {"Years", 31557900.0}},
     {
      {"Nanoseconds", "Minutes", 1.66667e-11}, {"Nanoseconds", "Hours", 2.77778e-13},
      {"Nanoseconds", "Days", 1.15741e-14}, {"Nanoseconds", "Weeks", 1.65344e-15},
      {"Nanoseconds", "Months", 3.80518e-16}, {"Nanoseconds", "Years", 3.16878e-17},
      {"Microseconds", "Minutes", 1.66667e-8}, {"Microseconds", "Hours", 2.77778e-10},
      {"Microseconds", "Days", 1.15741e-11}, {"Microseconds", "Weeks", 1.65344e-12},
      {"Microseconds", "Months", 3.80518e-13}, {"Microseconds", "Years", 3.16878e-14},
      {"Milliseconds", "Minutes", 1.66667e-5}, {"Milliseconds", "Hours", 2.77778e-7},
      {"Milliseconds", "Days", 1.15741e-8}, {"Milliseconds", "Weeks", 1.65344e-9},
      {"Milliseconds", "Months", 3.80518e-10}, {"Milliseconds", "Years", 3.16878e-11},
      {"Seconds", "Minutes", 0.0166667}, {"Seconds", "Hours", 0.000277778}, {"Seconds", "Days", 1.15741e-5},
      {"Seconds", "Weeks", 1.65344e-6}, {"Seconds", "Months", 3.80518e-7}, {"Seconds", "Years", 3.16878e-8},
      {"Minutes", "Hours", 0.0166667}, {"Minutes", "Days", 0.000694444}, {"Minutes", "Weeks", 9.92063e-5},
      {"Minutes", "Months", 2.28311e-5}, {"Minutes", "Years", 1.90127e-6}, {"Hours", "Days", 0.0416667},
      {"Hours", "Weeks", 0.00595238}, {"Hours", "Months", 0.00136986}, {"Hours", "Years", 0.000114076},
      {"Days", "Weeks", 0.142857}, {"Days", "Months", 0.0328767}, {"Days", "Years", 0.00273782},
      {"Weeks", "Months", 0.230137}, {"Weeks", "Years", 0.0191648}, {"Months", "Days", 30.4167},
      {"Months", "Weeks", 4.34524}, {"Months", "Years", 0.0832755}, {"Years", "Hours", 8766.08},
      {"Years", "Days", 365.253}, {"Years", "Weeks", 52.1791}, {"Years", "Months", 12.0083}}},
    {"Mass",  // grams
     {{"Ounces (Troy)", 31.1034768}, {"Pounds", 453.59237}, {"Tons", 907184.74}, {"Grams", 1.0}, {"Kilograms", 1000.0}},
     {
      {"Ounces (Troy)", "Pounds", 0.0685715}, {"Ounces (Troy)", "Tons", 3.42857e-05},
      {"Ounces (Troy)", "Grams", 31.1035}, {"Ounces (Troy)", "Kilograms", 0.0311035},
      {"Pounds", "Ounces (Troy)", 14.5833}, {"Pounds", "Tons", 0.000499999}, {"Pounds", "Grams", 453.592},
      {"Pounds", "Kilograms", 0.453592}, {"Tons", "Ounces (Troy)", 29166.7}, {"Tons", "Grams", 907185.0},
      {"Tons", "Kilograms", 907.185}, {"Grams", "Ounces (Troy)", 0.0321507}, {"Grams", "Pounds", 0.00220462},
      {"Grams", "Tons", 1.10231e-06}, {"Kilograms", "Ounces (Troy)", 32.1507}, {"Kilograms", "Pounds", 2.20462},
      {"Kilograms", "Tons", 0.00110231}}},
    {"Force",  // newtons
     {{"Newtons", 1.0}, {"Dynes", 1e-5}, {"Pound Force", 4.4482216152605}},
     {
      {"Newtons", "Pound Force", 0.2248}, {"Dynes", "Pound Force", 2.248e-06}, {"Pound Force", "Newtons", 4.4482},
      {"Pound Force", "Dynes", 444822.0}}},
    {"Pressure",  // pascals
     {{"Atmospheres", 101325.0}, {"Bars", 1e5}, {"Centimeters of mercury", 101325.0 / 76.0},
      {"Inches of mercury", 101325.0 / 76.0 * 2.54}, {"Pascals", 1.0}},
     {
      {"Atmospheres", "Inches of mercury", 29.921255}, {"Bars", "Atmospheres", 0.98692327},
      {"Bars", "Centimeters of mercury", 75.006168}, {"Bars", "Inches of mercury", 29.529983},
      {"Centimeters of mercury", "Atmospheres", 0.013157895}, {"Centimeters of mercury", "Bars", 0.013332237},
      {"Centimeters of mercury", "Inches of mercury", 0.39370073}, {"Centimeters of mercury", "Pascals", 1333.2237},
      {"Inches of mercury", "Atmospheres", 0.033421057}, {"Inches of mercury", "Bars", 0.033863887},
      {"Inches of mercury", "Centimeters of mercury", 2.5400004}, {"Inches of mercury", "Pascals", 3386.3886},
      {"Pascals", "Atmospheres", 9.8692327e-06}, {"Pascals", "Centimeters of mercury", 0.00075006168},
      {"Pascals", "Inches of mercury", 0.00029529983}}},
    {"Speed",  // metres per second
     {{"Miles/hour", 0.44704}, {"Miles/minute", 26.8224}, {"Feet/hour", 0.3048 / 3600.0}, {"Feet/minute", 0.00508},
      {"Feet/second", 0.3048}, {"Kilometers/hour", 1.0 / 3.6}, {"Kilometers/minute", 1000.0 / 60.0}, {"Meters/second", 1.0}},
     {
      {"Miles/hour", "Miles/minute", 0.016666192}, {"Miles/hour", "Feet/minute", 87.997494},
      {"Miles/hour", "Feet/second", 1.4666249}, {"Miles/hour", "Kilometers/hour", 1.6092982},
      {"Miles/hour", "Kilometers/minute", 0.026821636}, {"Miles/hour", "Meters/second", 0.44702727},
      {"Feet/hour", "Miles/minute", 3.156574e-06}, {"Feet/hour", "Feet/minute", 0.0166667},
      {"Feet/hour", "Feet/second", 0.0002778}, {"Feet/hour", "Kilometers/minute", 5.08001e-06},
      {"Feet/hour", "Meters/second", 8.47e-05}, {"Feet/minute", "Miles/hour", 0.01136396},
      {"Feet/minute", "Miles/minute", 0.00018939394}, {"Feet/minute", "Feet/second", 0.016666667},
      {"Feet/second", "Miles/hour", 0.6818376}, {"Feet/second", "Miles/minute", 0.011363636},
      {"Kilometers/hour", "Miles/hour", 0.62138889}, {"Kilometers/hour", "Miles/minute", 0.010356187},
      {"Kilometers/hour", "Feet/hour", 3280.84}, {"Kilometers/hour", "Feet/minute", 54.680665},
      {"Kilometers/hour", "Feet/second", 0.911344}, {"Kilometers/hour", "Kilometers/minute", 0.016666667},
      {"Kilometers/hour", "Meters/second", 0.27777778}, {"Kilometers/minute", "Miles/hour", 37.283333},
      {"Kilometers/minute", "Miles/minute", 0.62137119}, {"Kilometers/minute", "Feet/hour", 196848.0},
      {"Kilometers/minute", "Feet/minute", 3280.84}, {"Kilometers/minute", "Feet/second", 54.680665},
      {"Kilometers/minute", "Meters/second", 16.666667}, {"Meters/second", "Miles/hour", 2.237},
      {"Meters/second", "Miles/minute", 0.037282272}, {"Meters/second", "Feet/hour", 11811.0},
      {"Meters/second", "Feet/minute", 196.85039}, {"Meters/second", "Feet/second", 3.28084}}},
    {"Volume",  // cubic metres
     {{"Pint", 0.000473176473}, {"Quart", 0.000946352946}, {"Gallon", 0.003785411784}, {"Liter", 0.001},
      {"Meter Cubed", 1.0}},
     {
      {"Pint", "Liter", 0.47317647}, {"Pint", "Meter Cubed", 0.00047317647}, {"Quart", "Liter", 0.94635295},
      {"Quart", "Meter Cubed", 0.00094635295}, {"Gallon", "Liter", 3.7854118},
      {"Gallon", "Meter Cubed", 0.0037854118}, {"Liter", "Pint", 2.1133764}, {"Liter", "Quart", 1.0566882},
      {"Liter", "Gallon", 0.26417205}, {"Meter Cubed", "Pint", 2113.3764}, {"Meter Cubed", "Quart", 1056.6882},
      {"Meter Cubed", "Gallon", 264.17205}}},
    {"Energy",  // joules
     {{"BTU", 1055.05585262}, {"Calories", 4.1868}, {"Electron Volts", 1.602176634e-19}, {"Joules", 1.0},
      {"Watt-Hours", 3600.0}},
     {
      {"BTU", "Calories", 251.99576}, {"BTU", "Electron Volts", 6.5941e+21}, {"BTU", "Joules", 1055.0559},
      {"Calories", "BTU", 0.0039683207}, {"Calories", "Electron Volts", 2.61e+19},
      {"Electron Volts", "BTU", 1.5185926e-22}, {"Electron Volts", "Calories", 3.826789e-20},
      {"Electron Volts", "Joules", 1.6022e-19}, {"Electron Volts", "Watt-Hours", 4.4505556e-23},
      {"Joules", "Calories", 0.2388459}, {"Joules", "Electron Volts", 6.25e+18},
      {"Joules", "Watt-Hours", 0.00027777778}, {"Watt-Hours", "BTU", 3.4121416},
      {"Watt-Hours", "Calories", 859.84523}, {"Watt-Hours", "Electron Volts", 2.25e+22}}},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindDefinitions. Without it, a parameter is printed as raw bytes instead of its kind's name.
void PrintTo(const KindDefinitions& d, std::ostream* os) { *os << d.kind; }

// Linear search by exact caption, where the first match wins. The result is null when no kind has
// the caption, so callers assert on it before they dereference it.
const KindRow* kindNamed(std::string_view caption) {
    // The loop variable must be a reference: the function returns its address, and a copy would be
    // gone once the loop ends.
    for (const KindRow& k : kinds())
        if (k.caption == caption) return &k;
    return nullptr;
}

// Holds no state; it only ties the test to its parameter type, so each kind runs and fails
// separately.
class UnitFactors : public ::testing::TestWithParam<KindDefinitions> {};

// First the definitions are lined up with the catalogue's rows, then each unit is converted once
// and its results are read against all units of the kind, itself included. Length, with 10 units,
// takes 10 conversions and 100 cell checks. Setup problems use ASSERT and stop the test, while
// wrong cells use EXPECT so that one run reports them all.
TEST_P(UnitFactors, OneOfEachUnitReadsItsSizeInEveryOther) {
    const KindDefinitions& d = GetParam();
    const KindRow* kind = kindNamed(d.kind);
    // Has to be an ASSERT, since the next lines dereference the pointer.
    ASSERT_NE(kind, nullptr);
    ASSERT_EQ(kind->use, KindUse::Units);

    // The kind lists exactly the defined units, in their order, around its separators.
    std::vector<int> unitRows;
    // unitRows[i] becomes the catalogue row of definition i. With a separator at row 2,
    // definitions 0, 1 and 2 would map to rows 0, 1 and 3. Result cells are addressed by the same
    // row numbers, so the separators must be counted here.
    for (std::size_t r = 0; r < kind->rows.size(); ++r)
        if (!kind->rows[r].separator()) unitRows.push_back(static_cast<int>(r));
    // Comes before the loops that index unitRows by definition, because equal sizes keep those
    // accesses in range.
    ASSERT_EQ(unitRows.size(), d.units.size());
    // The code to convert comes from the catalogue row and the expected size from the definition.
    // If the two lists were out of step, the factors of different units would be compared.
    for (std::size_t i = 0; i < d.units.size(); ++i)
        ASSERT_EQ(kind->rows[static_cast<std::size_t>(unitRows[i])].entry, d.units[i].entry);

    // Runs parallel to d.rounded and records which entries met a real pair.
    std::vector<bool> roundedSeen(d.rounded.size(), false);
    for (std::size_t i = 0; i < d.units.size(); ++i) {
        const UnitRow& from = kind->rows[static_cast<std::size_t>(unitRows[i])];
        // A new list for each source unit, so a cell left over from the previous conversion cannot
        // be taken for a result of this one.
        ResultList list;
        // Stops the test on any other outcome, since the cells read below are only meaningful
        // after a units result.
        ASSERT_EQ(convert(from.code, "1", list), Shown::Units) << from.entry;
        for (std::size_t j = 0; j < d.units.size(); ++j) {
            // The target's row in the result list is its row in the kind, and column 1 is read as
            // the converted value.
            const std::string& shown = list.cell(unitRows[j], 1);
            // The source size is on top: one mile in feet is 1609.344 / 0.3048 = 5280. When i
            // equals j the ratio is 1, so a unit's conversion to itself is checked as well.
            const double exact = d.units[i].size / d.units[j].size;
            const std::string pair = std::string(d.units[i].entry) + " -> " + d.units[j].entry;
            // Stays null for a pair that is not listed, which selects the exact check below.
            const Rounded* literal = nullptr;
            // The string_view wrappers make this a comparison of characters; two plain const char
            // pointers would compare addresses. The search does not stop at a match, so if a pair
            // were listed twice the later literal would be used and both entries marked as seen.
            for (std::size_t k = 0; k < d.rounded.size(); ++k)
                if (std::string_view(d.rounded[k].from) == d.units[i].entry &&
                    std::string_view(d.rounded[k].to) == d.units[j].entry) {
                    literal = &d.rounded[k];
                    roundedSeen[k] = true;
                }
            if (literal) {
                // A text comparison with no tolerance: a cell showing more or fewer digits than
                // the formatted literal fails, even if its value is closer to the exact factor.
                EXPECT_EQ(shown, valueText(literal->literal)) << pair;
                // Checks the table rather than the converter, and catches a mistyped literal or a
                // slipped exponent. The bound has to be this wide for entries such as Feet to
                // Miles, where 0.000189 against 0.000189394 is about 0.21 % off.
                EXPECT_LT(std::fabs(literal->literal / exact - 1.0), 3e-3) << pair;
            } else {
                // The error is relative because factors within a kind differ by many orders of
                // magnitude, and a fixed tolerance would accept nearly anything for the tiny ones.
                // It also demands enough digits: Inches to Feet shown as 0.0833333 would be off by
                // 4e-7 and fail.
                EXPECT_LE(std::fabs(parseNumber(shown) / exact - 1.0), 1e-9) << pair << ": " << shown;
            }
        }
    }
    // An entry whose names match no units of the kind is never compared above, so without this
    // loop a misspelt caption would leave its literal untested.
    for (std::size_t k = 0; k < d.rounded.size(); ++k)
        EXPECT_TRUE(roundedSeen[k]) << "no such pair: " << d.rounded[k].from << " -> " << d.rounded[k].to;
}

// The lambda names each instance after its kind. GoogleTest accepts only letters, digits and
// underscores there and requires unique names, so a kind whose caption contains a space would need
// another name at this point.
INSTANTIATE_TEST_SUITE_P(Kinds, UnitFactors, ::testing::ValuesIn(kDefinitions),
                         [](const auto& info) { return std::string(info.param.kind); });

// Temperatures convert by formulas; against the exact scales
// (F = C x 9/5 + 32, K = C + 273.15), within 1e-9 of the range spanned.
TEST(TemperatureFormulas, AgreeWithTheExactScales) {
    const KindRow* kind = kindNamed("Temperature");
    ASSERT_NE(kind, nullptr);
    // Each scale knows only its way to and from Celsius, so a pair of formulas per scale covers
    // all nine combinations. The members are plain function pointers, which lambdas convert to
    // only while they capture nothing.
    struct Scale {
        const char* entry;
        double (*toCelsius)(double);
        double (*fromCelsius)(double);
    };
    // Listed in the order of the catalogue's rows, because the test uses one index for both.
    const Scale scales[] = {
        {"Celsius", [](double c) { return c; }, [](double c) { return c; }},
        {"Fahrenheit", [](double f) { return (f - 32.0) * 5.0 / 9.0; }, [](double c) { return c * 9.0 / 5.0 + 32.0; }},
        {"Kelvin", [](double k) { return k - 273.15; }, [](double c) { return c + 273.15; }},
    };
    // Row i is taken directly as scale i, with no skipping of separators as in the units test, so
    // a separator added to this kind would fail here.
    ASSERT_EQ(kind->rows.size(), std::size(scales));
    for (std::size_t i = 0; i < std::size(scales); ++i) {
        ASSERT_EQ(kind->rows[i].entry, scales[i].entry);
        // -459.67 is absolute zero in Fahrenheit and must give 0 in Kelvin. Read as Celsius or
        // Kelvin it lies below absolute zero, so the test also requires such input to be
        // converted, not refused or clamped. -40 is the same in Celsius and Fahrenheit.
        for (double v : {-459.67, -40.0, 0.0, 37.0, 100.0, 1234.5}) {
            ResultList list;
            // The input goes in as text, but the expected value is computed from v itself, so
            // digits lost by toText would show up as a conversion error.
            ASSERT_EQ(convert(kind->rows[i].code, toText(v), list), Shown::Units);
            for (std::size_t j = 0; j < std::size(scales); ++j) {
                // Goes through Celsius: -40 Fahrenheit becomes (-40 - 32) x 5 / 9 = -40, then -40
                // + 273.15 = 233.15 Kelvin.
                const double expected = scales[j].fromCelsius(scales[i].toCelsius(v));
                // An absolute tolerance of 1.7e-6, where 1700 is the span of the inputs, 1234.5 +
                // 459.67 = 1694.17, rounded up. A relative error as in the units test would not
                // work, since an expected value can be 0.
                EXPECT_NEAR(parseNumber(list.cell(static_cast<int>(j), 1)), expected, 1e-9 * 1700)
                    << scales[i].entry << " " << v << " -> " << scales[j].entry;
            }
        }
    }
}

}  // namespace
}  // namespace orrimax::units
