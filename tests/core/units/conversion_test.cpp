// The conversion run: the rows each case writes for named values, the rows it
// leaves empty, codes that name no case, and the reference tables' texts.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/gravity/planet_presets.h"
#include "core/numbers/number_text.h"
#include "core/units/conversion.h"

namespace orrimax::units {
namespace {

// A list left full by an earlier display, so that every case must empty it.
ResultList fullList() {
    ResultList list;
    // The fill stops at kWrittenRows, so row 15, the last of the list, stays empty. That matters
    // to the unit cases: they expect an empty last row, and since convert leaves that row alone,
    // old text put there would remain and fail them.
    for (int r = 0; r < kWrittenRows; ++r) {
        list.set(r, 0, "old caption");
        list.set(r, 1, "old value");
    }
    // Each test takes its own full list, so text left by one conversion cannot stand in for text
    // the next one failed to write.
    return list;
}

// One expected text at a row. The column is not stored here: the vector that holds the cell
// decides it, captions or keys being compared with column 0 and values or texts with column 1.
struct Cell {
    int row;
    std::string text;
};

// Code and value are text because convert takes both as typed, and the expected cells are text
// too, so a case pins the digits shown and not merely a number close to them.
struct UnitCase {
    const char* name;
    const char* code;
    const char* value;
    std::vector<const char*> captions;  // rows 0.. (the rest must be empty)
    std::vector<Cell> values;           // the value cells checked
    std::vector<int> emptyValueRows;    // rows whose value must be empty
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// UnitCase. Without it a failing case would be printed as raw bytes instead of its name.
void PrintTo(const UnitCase& c, std::ostream* os) { *os << c.name; }

class UnitCases : public ::testing::TestWithParam<UnitCase> {};

// Starts from a full list, converts once, then checks the captions of the whole list and the
// chosen values. A row the conversion forgot to empty still reads "old caption" or "old value" and
// fails.
TEST_P(UnitCases, WriteTheirRows) {
    const UnitCase& c = GetParam();
    ResultList list = fullList();
    // An assertion rather than an expectation: if the code were not taken as a unit case, the rows
    // would still hold the old texts and each later check would fail for the same cause.
    ASSERT_EQ(convert(c.code, c.value, list), Shown::Units);
    for (int r = 0; r < kResultRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        EXPECT_EQ(list.cell(r, 0), i < c.captions.size() ? c.captions[i] : "") << "row " << r;
        // Rows past the captions must be empty in both columns: with the twelve length captions
        // these are rows 12 to 15. A blank caption inside the list, such as row 4, still counts as
        // captioned, so its value is not checked here and has to be named in emptyValueRows.
        if (i >= c.captions.size()) {
            EXPECT_EQ(list.cell(r, 1), "") << "row " << r;
        }
    }
    // Only the listed values are compared; a captioned row that a case does not list may hold any
    // value without failing it.
    for (const Cell& cell : c.values) EXPECT_EQ(list.cell(cell.row, 1), cell.text) << "row " << cell.row;
    for (int r : c.emptyValueRows) EXPECT_EQ(list.cell(r, 1), "") << "row " << r;
}

// The position in each of these vectors is the row in the list, so the order must match what
// convert writes. In the length cases the code is the row plus one: "4" is miles in row 3 and "12"
// light years in row 11. The blank rows 4 and 9 therefore correspond to "5" and "10", which
// convert must refuse.
const std::vector<const char*> kLength = {"Inches",       "Feet",        "Yards",  "Miles",      "",
                                          "Millimeters",  "Centimeters", "Meters", "Kilometers", "",
                                          "Astron. Unit", "Light Year"};
// Mass codes are the row plus 28: "29" is pounds in row 1 and "32" grams in row 4. The blank row 3
// corresponds to "31", another code that names no case.
const std::vector<const char*> kMass = {"Ounces (Troy)", "Pounds", "Tons (Short)", "", "Grams", "Kilograms"};
// Time codes are the row plus 14, so "17" is seconds in row 3 and "23" years in row 9.
const std::vector<const char*> kTime = {"Nanoseconds", "Microseconds", "Milliseconds", "Seconds", "Minutes",
                                        "Hours",       "Days",         "Weeks",        "Months",  "Years"};
const std::vector<const char*> kSpeed = {"Miles/hour",  "Miles/minute",    "Feet/hour",      "Feet/minute",
                                         "Feet/second", "Kilometers/hour", "Kilometers/min", "Meters/second"};
const std::vector<const char*> kPressure = {"Atmospheres", "Bars", "Cm. of mercury", "In. of mercury", "Pascals"};
const std::vector<const char*> kForce = {"Newtons", "Dynes", "Pounds"};
const std::vector<const char*> kTemperature = {"Celsius", "Fahrenheit", "Kelvin"};
const std::vector<const char*> kVolume = {"Pint", "Quart", "Gallon", "Liter", "Meter Cubed"};
const std::vector<const char*> kEnergy = {"BTU", "Calories", "Electron Volts", "Joules", "Watt-Hours"};

// Several expected texts follow the rounded factors of the conversion, not the ideal result: 5280
// feet read 0.99792 miles, which is 0.000189 a foot, and 2000 pounds read 0.999998 short tons,
// which is 0.000499999 a pound. Changing a factor changes these texts. The last energy cases fix
// the edges of the input: "-1e999" reads as the largest negative double, "nan" as 0, and "-0"
// keeps its sign, while 1e300 BTU overflows to INF in electron volts.
const UnitCase kUnitCases[] = {
    {"AMile", "4", "1", kLength,
     {{0, "63360"}, {1, "5280"}, {2, "1760"}, {3, "1"}, {5, "1609340"}, {6, "160934"}, {7, "1609.34"},
      {8, "1.60934"}, {10, "1.07578e-08"}, {11, "1.70111e-13"}},
     {4, 9}},
    {"TwelveInches", "1", "12", kLength, {{0, "12"}, {1, "1"}, {2, "0.333333333333333"}, {5, "304.8"},
                                          {7, "0.3048"}}, {4, 9}},
    {"SixtyThreeThousandInchesAreOneMile", "1", "63360", kLength, {{3, "1"}}, {}},
    {"SeventeenSixtyYardsAreOneMile", "3", "1760", kLength, {{3, "1"}}, {}},
    {"FeetToMilesByTheRoundedLiteral", "2", "5280", kLength, {{3, "0.99792"}}, {}},
    {"ALightYear", "12", "1", kLength, {{7, "9.46053e+15"}, {10, "63239.7"}}, {}},
    {"EmptyTextReadsZero", "8", "", kLength, {{0, "0"}, {7, "0"}, {11, "0"}}, {4, 9}},
    {"NegativeLengthKeepsItsSign", "9", "-2", kLength, {{7, "-2000"}, {3, "-1.242746"}}, {}},
    {"AYear", "23", "1", kTime,
     {{0, "3.15579e+16"}, {3, "31557900"}, {4, "525965"}, {5, "8766.08"}, {6, "365.253"}, {7, "52.1791"},
      {8, "12.0083"}, {9, "1"}},
     {}},
    {"AMonth", "22", "1", kTime, {{6, "30.4167"}, {7, "4.34524"}, {9, "0.0832755"}}, {}},
    {"SevenDaysAreNotQuiteAWeek", "20", "7", kTime, {{7, "0.999999"}}, {}},
    {"ADayIsExactly24Hours", "20", "1", kTime, {{5, "24"}}, {}},
    {"APound", "29", "1", kMass, {{0, "14.5833"}, {1, "1"}, {2, "0.000499999"}, {4, "453.592"}, {5, "0.453592"}}, {3}},
    {"AShortTon", "30", "1", kMass, {{0, "29166.7"}, {1, "2000"}, {2, "1"}, {4, "907185"}, {5, "907.185"}}, {3}},
    {"AThousandGrams", "32", "1000", kMass, {{5, "1"}}, {3}},
    {"APoundForce", "65", "1", kForce, {{0, "4.4482"}, {1, "444822"}, {2, "1"}}, {}},
    {"ANewton", "63", "1", kForce, {{0, "1"}, {1, "100000"}, {2, "0.2248"}}, {}},
    {"AnAtmosphere", "66", "1", kPressure,
     {{0, "1"}, {1, "1.01325"}, {2, "76"}, {3, "29.921255"}, {4, "101325"}}, {}},
    {"AnInchOfMercury", "69", "1", kPressure, {{2, "2.5400004"}, {3, "1"}}, {}},
    {"ABarOfPascals", "70", "100000", kPressure, {{1, "1"}}, {}},
    {"FeetPerHourDivide", "73", "5280", kSpeed, {{0, "1"}, {2, "5280"}}, {}},
    {"AMilePerHour", "71", "1", kSpeed, {{0, "1"}, {5, "1.6092982"}, {7, "0.44702727"}}, {}},
    {"AMilePerMinute", "72", "1", kSpeed, {{2, "316800"}, {6, "1.609344"}}, {}},
    {"FreezingWater", "90", "0", kTemperature, {{0, "0"}, {1, "32"}, {2, "273.15"}}, {}},
    {"BoilingWater", "90", "100", kTemperature, {{1, "212"}, {2, "373.15"}}, {}},
    {"MinusFortyMeets", "91", "-40", kTemperature, {{0, "-40"}, {1, "-40"}}, {}},
    {"BodyTemperature", "91", "98.6", kTemperature, {{0, "37"}}, {}},
    {"AbsoluteZero", "92", "0", kTemperature, {{0, "-273.15"}, {1, "-459.67"}}, {}},
    {"KelvinOfFreezing", "92", "273.15", kTemperature, {{0, "0"}, {1, "32"}, {2, "273.15"}}, {}},
    {"AGallon", "82", "1", kVolume, {{0, "8"}, {1, "4"}, {2, "1"}, {3, "3.7854118"}, {4, "0.0037854118"}}, {}},
    {"NegativeQuarts", "81", "-2", kVolume, {{0, "-4"}, {1, "-2"}, {2, "-0.5"}}, {}},
    {"AJouleInElectronVolts", "88", "1", kEnergy, {{2, "6.25e+18"}, {3, "1"}}, {}},
    {"HugeBtuOverflowsToInfinity", "85", "1e300", kEnergy, {{0, "1e+300"}, {2, "INF"}}, {}},
    {"BeyondTheDoubleRangeReadsTheLargest", "85", "-1e999", kEnergy,
     {{0, "-1.79769313486232e+308"}, {2, "-INF"}, {4, "-5.26851850565753e+307"}}, {}},
    {"NotANumberReadsZero", "86", "nan", kEnergy, {{0, "0"}, {1, "0"}}, {}},
    {"NegativeZeroKeepsItsSign", "87", "-0", kEnergy, {{0, "-0"}, {3, "-0"}}, {}},
    {"SixtySecondsByTheRoundedLiteral", "17", "60", kTime, {{4, "1.000002"}}, {}},
    {"TwentyFourHoursByTheRoundedLiteral", "19", "24", kTime, {{6, "1.0000008"}}, {}},
    {"TwoThousandPoundsByTheRoundedLiteral", "29", "2000", kMass, {{2, "0.999998"}}, {}},
};

// The name of each case becomes the end of its test name, so names must be unique within a table
// and hold only letters, digits or underscores. The prefix Named can be used again below because
// each use belongs to a different suite.
INSTANTIATE_TEST_SUITE_P(Named, UnitCases, ::testing::ValuesIn(kUnitCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct TextCase {
    const char* name;
    double value;
    const char* text;
};

void PrintTo(const TextCase& c, std::ostream* os) { *os << c.name; }

class ValueTexts : public ::testing::TestWithParam<TextCase> {};

// Calls valueText directly, which reaches doubles that are awkward to obtain through a conversion,
// such as NaN and the smallest subnormal. Comparing text also tells -0 from 0, which comparing
// doubles would not.
TEST_P(ValueTexts, ShowTheDecimalDigitsOfTheValue) { EXPECT_EQ(valueText(GetParam().value), GetParam().text); }

// The texts carry at most fifteen significant digits without trailing zeros, few enough to drop
// the rounding noise of a product like 12 * 25.4. The largest fifteen-digit integer is still
// written out in full, while 3.15579e16 takes an exponent, and exponents have at least two digits,
// as in e-08.
const TextCase kTextCases[] = {
    {"Whole", 63360, "63360"},
    {"BinaryNoiseIsNotShown", 12 * 25.4, "304.8"},
    {"FifteenDigits", 1.0 / 3, "0.333333333333333"},
    {"Negative", -0.5, "-0.5"},
    {"NegativeZero", -0.0, "-0"},
    {"Large", 3.15579e16, "3.15579e+16"},
    {"LastFixed", 999999999999999, "999999999999999"},
    {"Small", 1.07578e-8, "1.07578e-08"},
    {"Largest", 1.7976931348623157e308, "1.79769313486232e+308"},
    {"Subnormal", -4.9406564584124654e-324, "-4.94065645841247e-324"},
    {"Infinite", 1e308 * 10, "INF"},
    {"NegativeInfinite", -1e308 * 10, "-INF"},
    {"NotANumber", std::nan(""), "NaN"},
};

INSTANTIATE_TEST_SUITE_P(Named, ValueTexts, ::testing::ValuesIn(kTextCases),
                         [](const auto& info) { return std::string(info.param.name); });

// "01", " 1", "1 " and "1.0" would all equal 1 if codes were parsed as numbers, so they show that
// the match is on the exact text. "5", "10" and "31" fall on the blank rows of the length and mass
// lists, and "Inches" is a caption, not a code.
TEST(Conversion, CodesAreComparedAsText) {
    for (const char* code : {"", "01", " 1", "1 ", "5", "10", "31", "79", "93", "115", "1.0", "Inches"}) {
        ResultList list = fullList();
        EXPECT_EQ(convert(code, "12", list), Shown::Nothing) << "'" << code << "'";
        // An unknown code must leave the display as it was, not empty it. The first and the last
        // filled row, one in each column, stand for the whole list.
        EXPECT_EQ(list.cell(0, 0), "old caption") << "'" << code << "'";
        EXPECT_EQ(list.cell(14, 1), "old value") << "'" << code << "'";
    }
}

TEST(Conversion, TheLastRowIsNeverWritten) {
    // A sample of the different kinds: two unit cases, two tables and the notation. "103" is the
    // closest call, since its Greek letters run down to row 14, directly above the row that must
    // stay untouched.
    for (const char* code : {"1", "23", "103", "105", "114"}) {
        ResultList list;
        // The caption shows that the last row is not emptied, and the value, which starts empty,
        // that it is not written.
        list.set(15, 0, "kept");
        convert(code, "5", list);
        EXPECT_EQ(list.cell(15, 0), "kept") << code;
        EXPECT_EQ(list.cell(15, 1), "") << code;
    }
}

TEST(Conversion, CellsOutsideTheListReadEmptyAndTakeNoText) {
    ResultList list;
    // Row 16 is the first past the end and column 2 the first past the two columns. Writes there
    // must be dropped and reads give an empty text, so callers need no range check of their own.
    list.set(16, 0, "x");
    list.set(-1, 1, "x");
    list.set(3, 2, "x");
    EXPECT_EQ(list.cell(16, 0), "");
    EXPECT_EQ(list.cell(-1, 1), "");
    EXPECT_EQ(list.cell(3, 2), "");
    EXPECT_EQ(list.cell(3, -1), "");
}

// Keys are compared with column 0 and texts with column 1, and a row in emptyRows must be blank in
// both. Rows in none of the three are not checked.
struct TableCase {
    const char* name;
    const char* code;
    std::vector<Cell> keys;
    std::vector<Cell> texts;
    std::vector<int> emptyRows;
};

void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

class TableCases : public ::testing::TestWithParam<TableCase> {};

TEST_P(TableCases, ShowTheirTextsWhateverTheValue) {
    const TableCase& c = GetParam();
    // The same texts must appear for an empty, a numeric, a negative and an unreadable value,
    // since a reference table takes nothing from the input field.
    for (const char* value : {"", "12", "-3.5", "word"}) {
        // A fresh full list for each value: reusing one would let the texts of the first round
        // hide a missing write in the next.
        ResultList list = fullList();
        ASSERT_EQ(convert(c.code, value, list), Shown::Table);
        for (const Cell& k : c.keys) EXPECT_EQ(list.cell(k.row, 0), k.text) << "row " << k.row;
        for (const Cell& t : c.texts) EXPECT_EQ(list.cell(t.row, 1), t.text) << "row " << t.row;
        for (int r : c.emptyRows) {
            EXPECT_EQ(list.cell(r, 0), "") << "row " << r;
            EXPECT_EQ(list.cell(r, 1), "") << "row " << r;
        }
    }
}

// Figures are compared as written, so forms such as "18986e23" and "0.15e23" must not be
// normalised on one side only. Symbols are given as code points because look-alikes exist: U+03BC
// is the Greek mu, not the micro sign U+00B5.
const TableCase kTableCases[] = {
    {"AbbreviationsAToM", "100", {{0, "a"}, {2, "ATM"}, {13, "m/s"}}, {{0, "Acceleration"}, {13, "meters/second"}}, {14}},
    {"AbbreviationsNToZ", "101", {{0, "Nm"}}, {{0, "Newton-Meter"}}, {1, 2, 7, 14}},
    {"Fundamental", "102", {{0, "\u03C0"}, {1, "e"}, {3, "g"}, {4, "G"}, {5, "k"}, {6, "H"}},
     {{0, "3.141592654"}, {1, "2.718281828"}, {3, "9.81"}, {4, "6.67e-11"}, {5, "9e9"}}, {2, 7, 14}},
    {"GreekLettersAreExactCodePoints", "103",
     {{0, "\u03B1"}, {5, "\u03BB"}, {6, "\u03BC"}, {14, "\u03D5"}}, {{5, "Lamda"}, {6, "Mu"}, {14, "Phi"}}, {}},
    {"HeatOfFusion", "104", {{0, "Water"}}, {{0, "333.5 kJ/Kg"}}, {1, 14}},
    {"PlanetsMass", "105", {{0, "Mercury"}, {8, "Pluto"}, {10, "Moon"}, {12, "Sun"}},
     {{0, "3.302e23"}, {4, "18986e23"}, {8, "0.15e23"}, {10, "7.35e22"}, {12, "1.99e30"}}, {9, 11, 13, 14}},
    // Uranus 25559 km beside Neptune's 24622 km (it had read 24764e3).
    {"PlanetsRadius", "106", {{2, "Earth"}, {6, "Uranus"}},
     {{2, "6378e3"}, {6, "25559e3"}, {7, "24622e3"}, {10, "1737.1e3"}, {12, "697000e3"}}, {9, 11, 13, 14}},
    {"PlanetsDistance", "107", {{12, "Sun"}}, {{0, "57.9e9"}, {10, "n/a"}, {12, "n/a"}}, {9, 11, 13, 14}},
    {"OrbitalPeriod", "108", {{3, "Mars"}}, {{0, "88.0"}, {3, "687.0"}, {12, "n/a"}}, {9, 11, 13, 14}},
    {"OrbitalVelocity", "109", {{7, "Neptune"}}, {{7, "5400"}, {12, "n/a"}}, {9, 11, 13, 14}},
    {"EscapeVelocity", "110", {{4, "Jupiter"}}, {{4, "59500"}, {8, "1100"}, {12, "617100"}}, {9, 11, 13, 14}},
    {"MathSymbolsAreExactCodePoints", "111", {{0, "\u2211"}, {1, "\u2206"}, {2, "\u22A5"}},
     {{2, "Perpendicular"}}, {3, 14}},
    // A beta particle is an electron: its mass beside the electron's (it had
    // read 8.363e-31), its charge 1- (it had read 1+, a positron's). The
    // alpha particle's mass is the helium nucleus's (it had read 6.65e-27, the
    // atom's), the elementary charge rounded to six digits (it had read
    // 1.60217e-19).
    {"ParticleMasses", "112", {{2, "Neutron"}, {4, "Alpha"}, {5, "Beta"}},
     {{0, "9.10938e-31"}, {1, "1.6726e-27"}, {2, "1.6749e-27"}, {4, "6.64e-27"}, {5, "9.109e-31"}, {6, "0"}},
     {3, 7, 14}},
    {"ParticleCharges", "113", {{0, "Electron"}, {5, "Beta"}},
     {{0, "1.60218e-19"}, {1, "1.60218e-19"}, {4, "2+"}, {5, "1-"}}, {3, 7, 14}},
};

INSTANTIATE_TEST_SUITE_P(Named, TableCases, ::testing::ValuesIn(kTableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The planet tables and the gravity inspector's bodies are two sets of
// figures for the same planets: mass, radius and distance from the sun agree
// to the digits the tables write.
TEST(Conversion, PlanetTablesAgreeWithTheGravityInspectorsBodies) {
    ResultList mass, radius, distance;
    convert("105", "", mass);
    convert("106", "", radius);
    convert("107", "", distance);
    // Row i of each table is taken to be preset i, so both must keep the same order of planets.
    for (std::size_t i = 0; i < gravity::kPlanetPresets.size(); ++i) {
        const gravity::PlanetPreset& p = gravity::kPlanetPresets[i];
        const int row = static_cast<int>(i);
        SCOPED_TRACE(p.name);
        // Stops at the first name out of step, since the figures after it would be compared with
        // those of another planet.
        ASSERT_EQ(mass.cell(row, 0), p.name);
        // The tolerance is relative because the masses span several powers of ten: for Mercury's
        // 3.302e23 kg it is about 1.65e20 kg.
        EXPECT_NEAR(parseNumber(mass.cell(row, 1)), p.massKg, 5e-4 * p.massKg);
        EXPECT_NEAR(parseNumber(radius.cell(row, 1)), p.radiusM, 5e-4 * p.radiusM);
        EXPECT_NEAR(parseNumber(distance.cell(row, 1)), p.sunDistanceM, 5e-4 * p.sunDistanceM);
    }
}

TEST(Conversion, EscapeVelocityOfTheSunFollowsItsMassAndRadius) {
    ResultList mass, radius, escape;
    convert("105", "", mass);
    convert("106", "", radius);
    convert("110", "", escape);
    // Row 12 is the Sun. With 1.99e30 kg and 697000e3 m the formula gives about 617146 m/s, and
    // the table's 617100 lies within the 100 m/s allowed for its rounding.
    const double m = parseNumber(mass.cell(12, 1)), r = parseNumber(radius.cell(12, 1));
    EXPECT_NEAR(parseNumber(escape.cell(12, 1)), std::sqrt(2 * 6.67e-11 * m / r), 100.0);
    // Like the Earth's: within two per cent of the same formula.
    const double earth = std::sqrt(2 * 6.67e-11 * parseNumber(mass.cell(2, 1)) / parseNumber(radius.cell(2, 1)));
    EXPECT_NEAR(parseNumber(escape.cell(2, 1)), earth, 0.02 * earth);
}

// Half a unit in the last digit a figure writes ("6.64e-27" -> 0.5e-29,
// "9.81" -> 0.005, "9e9" -> 0.5e9).
double halfLastDigit(const std::string& text) {
    // Without an exponent this is npos, and substr(0, npos) then takes the whole text as the
    // mantissa. The text must be a plain number: an "e" belonging to a word would send letters to
    // stoi, which throws.
    const std::size_t e = text.find_first_of("eE");
    const std::string mantissa = text.substr(0, e);
    const int power = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    const std::size_t point = mantissa.find('.');
    // Counts the digits after the point: "2.718281828" has 9 and no exponent, giving 0.5e-9, while
    // "6378e3" has none and power 3, giving 500.
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(mantissa.size() - point - 1);
    return 0.5 * std::pow(10.0, power - decimals);
}

// Every constant and particle figure is its reference value (CODATA 2018,
// the exact SI values, standard gravity) rounded to the digits it writes.
// The electron's charge 1.602176634e-19 C had been cut to 1.60217e-19, and
// the alpha particle had the helium atom's 6.6465e-27 kg, electrons and all,
// where the nucleus alone is 6.6447e-27 kg.
TEST(Conversion, ReferenceFiguresAreRoundedToTheirDigits) {
    struct Case {
        const char* name;
        const char* code;
        int row;
        double reference;
    };
    // The rows are positions in the tables for "102", "112" and "113", so moving a table row means
    // moving it here as well.
    const Case cases[] = {
        {"pi", "102", 0, 3.14159265358979},
        {"e", "102", 1, 2.71828182845905},
        {"standard gravity", "102", 3, 9.80665},
        {"gravitational constant", "102", 4, 6.67430e-11},
        {"Coulomb constant", "102", 5, 8.9875517923e9},
        {"Planck constant", "102", 6, 6.62607015e-34},
        {"electron mass", "112", 0, 9.1093837015e-31},
        {"proton mass", "112", 1, 1.67262192369e-27},
        {"neutron mass", "112", 2, 1.67492749804e-27},
        {"alpha particle mass", "112", 4, 6.6446573357e-27},
        {"beta particle mass", "112", 5, 9.1093837015e-31},
        {"electron charge", "113", 0, 1.602176634e-19},
        {"proton charge", "113", 1, 1.602176634e-19},
    };
    for (const Case& c : cases) {
        ResultList list;
        convert(c.code, "", list);
        const std::string text = list.cell(c.row, 1);
        // The bound follows the digits the figure itself shows: 9.81 is 0.00335 from 9.80665,
        // within 0.005, and 9e9 may be off by 0.5e9. This limits the rounding, not the number of
        // digits, which the table cases fix. The factor just above 1 absorbs floating-point error
        // for a figure right at the half.
        EXPECT_LE(std::fabs(parseNumber(text) - c.reference), halfLastDigit(text) * (1 + 1e-9))
            << c.name << " reads " << text;
    }
}

struct NotationCase {
    const char* name;
    const char* value;
    const char* shown;
};

void PrintTo(const NotationCase& c, std::ostream* os) { *os << c.name; }

class NotationCases : public ::testing::TestWithParam<NotationCase> {};

// Row 0 carries the caption and the result, and the other written rows must have been emptied of
// their old texts. The loop ends at kWrittenRows because convert does not touch the last row.
TEST_P(NotationCases, ShowTheValueInExponentForm) {
    ResultList list = fullList();
    ASSERT_EQ(convert("114", GetParam().value, list), Shown::Notation);
    EXPECT_EQ(list.cell(0, 0), "Notation:");
    EXPECT_EQ(list.cell(0, 1), GetParam().shown);
    for (int r = 1; r < kWrittenRows; ++r) {
        EXPECT_EQ(list.cell(r, 0), "");
        EXPECT_EQ(list.cell(r, 1), "");
    }
}

// The mantissa is rounded to four significant digits with ties going to the even digit: 12345 is
// halfway and becomes 1.234e+4, while 12346 becomes 1.235e+4. Trailing zeros are dropped and the
// exponent is not padded, so 0.00042 reads 4.2e-4 where valueText would write two exponent digits.
// Input is read as in the unit cases: empty text or a word gives 0, and "1e999" the largest
// double.
const NotationCase kNotationCases[] = {
    {"Thousands", "12346", "1.235e+4"}, {"HalfRoundsToEven", "12345", "1.234e+4"},
    {"Small", "0.00042", "4.2e-4"},
    {"NegativeKeepsItsSign", "-12346", "-1.235e+4"},
    {"NegativeSmallKeepsItsSign", "-0.00042", "-4.2e-4"},
    {"EmptyIsZero", "", "0e+0"},
    {"WordIsZero", "abc", "0e+0"},
    {"LargestDouble", "1e999", "1.798e+308"},
    // A subnormal double holds too few digits for four: 5e-324 is stored as
    // 4.94065645841247e-324 and read 4.941e-324.
    {"LeastSubnormal", "5e-324", "5e-324"},
    {"NegativeSubnormal", "-3e-323", "-3e-323"},
    {"SubnormalOfFourDigits", "1.237e-321", "1.237e-321"},
    {"SubnormalRoundedToFourDigits", "2.46875e-320", "2.469e-320"},
    {"SubnormalHalfRoundsToEven", "2.4685e-320", "2.468e-320"},
};

INSTANTIATE_TEST_SUITE_P(Named, NotationCases, ::testing::ValuesIn(kNotationCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orrimax::units
