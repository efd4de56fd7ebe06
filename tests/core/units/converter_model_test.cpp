// The converter window's logic: kinds and their unit lists, choosing units,
// blank rows and no row, typing, the caption, the bold row, the value field's
// visibility and what a click on a result copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <ostream>
#include <string>
#include <vector>

#include "core/units/converter_model.h"

namespace orrimax::units {
namespace {

// Drives a ConverterModel the way the window does, by choosing a kind, choosing a unit and setting
// the value text, then reads back the result cells, caption, bold row and field visibility. The
// lookup helpers turn captions into row numbers, so most tests name a kind and unit instead of
// fixing positions. A model carries its code and typed text from step to step, and many tests
// depend on that: they change the kind or the row and check what stays and what is cleared. One
// parameterized suite covers the kinds' lists; the other tests each follow one sequence of steps.
int kindRowOf(std::string_view caption) {
    const auto all = kinds();
    for (std::size_t i = 0; i < all.size(); ++i)
        if (all[i].caption == caption) return static_cast<int>(i);
    return -99;
}

// Searches the rows of the kind chosen at the time of the call, so the kind must be set first. A
// miss gives -99, a negative row that the model treats as no choice rather than as row 0.
int unitRowOf(const ConverterModel& m, std::string_view entry) {
    const auto rows = m.unitRows();
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].entry == entry) return static_cast<int>(i);
    return -99;
}

// The unit lookup has to come after chooseKind, because unitRows() then lists the new kind's
// entries.
void choose(ConverterModel& m, std::string_view kind, std::string_view entry) {
    m.chooseKind(kindRowOf(kind));
    m.chooseUnit(unitRowOf(m, entry));
}

bool resultsBlank(const ConverterModel& m) {
    for (int r = 0; r < kResultRows; ++r)
        if (!m.results().cell(r, 0).empty() || !m.results().cell(r, 1).empty()) return false;
    return true;
}

// Expected state right after the kind is chosen and before any unit is: rows counts the separators
// too, blankRows holds their indices, and valueField is the expected visibility.
struct KindCase {
    const char* kind;
    std::size_t rows;
    std::vector<int> blankRows;
    bool valueField;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the kind's caption in
// failure messages.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.kind; }

class KindLists : public ::testing::TestWithParam<KindCase> {};

TEST_P(KindLists, ListTheirRowsAndBlankTheResults) {
    const KindCase& c = GetParam();
    ConverterModel m;
    // Fills the results first, so that the blank check below proves that chooseKind cleared them.
    // It also sets code 2, which must survive.
    choose(m, "Length", "Feet");
    m.setValueText("3");
    m.chooseKind(kindRowOf(c.kind));
    // An assertion rather than an expectation, since the loop indexes unitRows() up to c.rows and
    // must not run past a shorter list.
    ASSERT_EQ(m.unitRows().size(), c.rows);
    for (std::size_t r = 0; r < c.rows; ++r) {
        // Compared for equality with separator(), so both a missing separator and an unexpected
        // one fail.
        const bool blank = std::find(c.blankRows.begin(), c.blankRows.end(), static_cast<int>(r)) != c.blankRows.end();
        EXPECT_EQ(m.unitRows()[r].separator(), blank) << c.kind << " row " << r;
    }
    EXPECT_TRUE(resultsBlank(m));
    EXPECT_EQ(m.valueFieldVisible(), c.valueField);
    EXPECT_EQ(m.unitRow(), -1);
    EXPECT_EQ(m.boldRow(), -1);
    EXPECT_EQ(m.code(), "2");  // a change of kind keeps the code
}

// Length, for example, has 12 rows with separators at 4 and 9, which leaves ten units.
const KindCase kKindCases[] = {
    {"Length", 12, {4, 9}, true},   {"Mass", 6, {3}, true},        {"Time", 10, {}, true},
    {"Force", 3, {}, true},         {"Volume", 5, {}, true},       {"Energy", 5, {}, true},
    {"Temperature", 3, {}, true},   {"Speed", 8, {}, true},        {"Pressure", 5, {}, true},
    {"", 0, {}, true},              {"Constants & Data", 22, {2, 4, 6, 8, 15, 17, 20}, false},
};

// Test names must be non-empty, unique and free of spaces and punctuation, so only letters are
// kept: "Constants & Data" becomes ConstantsData, and the empty caption becomes Blank.
INSTANTIATE_TEST_SUITE_P(Each, KindLists, ::testing::ValuesIn(kKindCases), [](const auto& info) {
    std::string name;
    for (char ch : std::string(info.param.kind))
        if (std::isalpha(static_cast<unsigned char>(ch))) name += ch;
    return name.empty() ? std::string("Blank") : name;
});

TEST(ConverterModel, OpensEmpty) {
    ConverterModel m;
    EXPECT_EQ(m.caption(), "--");
    EXPECT_TRUE(m.valueFieldVisible());
    EXPECT_TRUE(m.unitRows().empty());
    EXPECT_TRUE(resultsBlank(m));
    EXPECT_EQ(m.boldRow(), -1);
    // Typing before any unit is chosen changes nothing.
    m.setValueText("12");
    EXPECT_TRUE(resultsBlank(m));
    EXPECT_EQ(m.caption(), "--");
}

TEST(ConverterModel, TwelveInches) {
    ConverterModel m;
    choose(m, "Length", "Inches");
    m.setValueText("12");
    EXPECT_EQ(m.code(), "1");
    EXPECT_EQ(m.caption(), "Inches to");
    EXPECT_EQ(m.boldRow(), 0);
    EXPECT_EQ(m.results().cell(0, 0), "Inches");
    EXPECT_EQ(m.results().cell(0, 1), "12");
    EXPECT_EQ(m.results().cell(1, 1), "1");
    // 12 inches x 25.4 = 304.8 millimeters.
    EXPECT_EQ(m.results().cell(5, 1), "304.8");
    // The result caption may be shorter than the unit list's entry for the same row.
    EXPECT_EQ(m.results().cell(10, 0), "Astron. Unit");
    EXPECT_EQ(m.unitRows()[10].entry, "Astronomical Unit");
    EXPECT_EQ(m.copyText(5), "304.8");
    EXPECT_EQ(m.copyText(4), "");  // a separator row copies the empty text
    // Deleting the value converts 0.
    m.setValueText("");
    EXPECT_EQ(m.results().cell(0, 1), "0");
    EXPECT_EQ(m.results().cell(11, 1), "0");
}

TEST(ConverterModel, TypingFirstEqualsChoosingFirst) {
    ConverterModel typedFirst, chosenFirst;
    typedFirst.setValueText("2.5");
    choose(typedFirst, "Speed", "Feet/second");
    choose(chosenFirst, "Speed", "Feet/second");
    chosenFirst.setValueText("2.5");
    for (int r = 0; r < kResultRows; ++r)
        for (int c = 0; c < 2; ++c) EXPECT_EQ(typedFirst.results().cell(r, c), chosenFirst.results().cell(r, c));
    EXPECT_EQ(chosenFirst.results().cell(4, 1), "2.5");
    EXPECT_EQ(chosenFirst.boldRow(), 4);
}

TEST(ConverterModel, ABlankRowOrNoRowShowsTheKeptUnitAgain) {
    ConverterModel m;
    choose(m, "Length", "Inches");
    m.setValueText("24");
    m.chooseUnit(4);  // the blank row between the imperial and metric units
    EXPECT_EQ(m.code(), "1");
    EXPECT_EQ(m.caption(), " to");
    // 24 inches are still 2 feet: the separator changes the caption and bold row, but not the code
    // that converts.
    EXPECT_EQ(m.results().cell(1, 1), "2");
    EXPECT_EQ(m.boldRow(), 4);  // bold on a row with no text
    m.chooseUnit(-1);
    EXPECT_EQ(m.code(), "1");
    EXPECT_EQ(m.caption(), " to");
    EXPECT_EQ(m.results().cell(1, 1), "2");
    EXPECT_EQ(m.boldRow(), -1);
}

TEST(ConverterModel, RowsOutsideTheListsCountAsNoChoice) {
    ConverterModel m;
    choose(m, "Mass", "Pounds");
    m.setValueText("1");
    // Mass has rows 0 to 5, so 6 is the first row past its end.
    m.chooseUnit(6);
    EXPECT_EQ(m.unitRow(), -1);
    EXPECT_EQ(m.boldRow(), -1);
    EXPECT_EQ(m.code(), "29");
    EXPECT_EQ(m.results().cell(0, 1), "14.5833");
    m.chooseUnit(-7);
    EXPECT_EQ(m.unitRow(), -1);
    m.chooseKind(11);
    EXPECT_EQ(m.kindRow(), -1);
    EXPECT_TRUE(m.unitRows().empty());
    m.chooseKind(-3);
    EXPECT_EQ(m.kindRow(), -1);
    EXPECT_EQ(m.copyText(16), "");
    EXPECT_EQ(m.copyText(-1), "");
    // Typing with the kept code still converts.
    m.setValueText("2");
    EXPECT_EQ(m.results().cell(1, 1), "2");
}

TEST(ConverterModel, ReferenceTablesHideTheValueField) {
    ConverterModel m;
    choose(m, "Constants & Data", "Fundamental");
    EXPECT_FALSE(m.valueFieldVisible());
    EXPECT_EQ(m.caption(), "Fundamental to");
    EXPECT_EQ(m.results().cell(5, 1), "9e9");
    EXPECT_EQ(m.boldRow(), 3);  // follows the unit list's row, not the table's
    EXPECT_EQ(m.copyText(0), "3.141592654");
    m.chooseUnit(unitRowOf(m, "Notation"));
    EXPECT_TRUE(m.valueFieldVisible());
    m.setValueText("-0.00042");
    EXPECT_EQ(m.results().cell(0, 0), "Notation:");
    // Notation is computed from the typed text, unlike the fixed table before it: the point moves
    // four places, giving -4.2e-4.
    EXPECT_EQ(m.results().cell(0, 1), "-4.2e-4");
    // This cell held 9e9 under Fundamental, so switching must clear the rows the new read-out does
    // not fill.
    EXPECT_EQ(m.results().cell(5, 1), "");
    // A blank row shows the field again, with the kept table or read-out.
    m.chooseUnit(unitRowOf(m, "Planets' Mass"));
    EXPECT_FALSE(m.valueFieldVisible());
    m.chooseUnit(8);
    EXPECT_TRUE(m.valueFieldVisible());
    EXPECT_EQ(m.results().cell(12, 0), "Sun");
}

TEST(ConverterModel, ANewKindKeepsTheLastCodeUntilOneOfItsRowsIsChosen) {
    ConverterModel m;
    choose(m, "Time", "Hours");
    m.setValueText("1");
    m.chooseKind(kindRowOf("Temperature"));
    EXPECT_TRUE(resultsBlank(m));
    m.setValueText("2");
    // The list now shows temperatures, yet typing still converts with the code kept from Hours: 2
    // hours are 120 minutes.
    EXPECT_EQ(m.results().cell(4, 0), "Minutes");
    EXPECT_EQ(m.results().cell(4, 1), "120");
    EXPECT_EQ(m.boldRow(), -1);
    m.chooseUnit(unitRowOf(m, "Celsius"));
    // The typed 2 is kept as well: 2 x 9/5 + 32 = 35.6.
    EXPECT_EQ(m.results().cell(1, 1), "35.6");
    // Temperature fills rows 0 to 2 only, so the Minutes text in row 4 must be gone.
    for (int r = 3; r < kResultRows; ++r) {
        EXPECT_EQ(m.results().cell(r, 0), "") << r;
        EXPECT_EQ(m.results().cell(r, 1), "") << r;
    }
}

TEST(ConverterModel, AMileListsItsImperialUnits) {
    ConverterModel m;
    choose(m, "Length", "Miles");
    m.setValueText("1");
    EXPECT_EQ(m.results().cell(0, 1), "63360");
    EXPECT_EQ(m.results().cell(1, 1), "5280");
    EXPECT_EQ(m.results().cell(2, 1), "1760");
    EXPECT_EQ(m.boldRow(), 3);
}

TEST(ConverterModel, EveryCaptionMapsToItsOwnCode) {
    std::vector<std::string_view> codes;
    for (const KindRow& k : kinds())
        for (const UnitRow& row : k.rows) {
            if (row.separator()) {
                EXPECT_TRUE(row.code.empty()) << k.caption;
                continue;
            }
            EXPECT_EQ(codeOfEntry(row.entry), row.code) << row.entry;
            // Counted before the code is added, so a code used by two entries, even in different
            // kinds, fails at its second appearance.
            EXPECT_EQ(std::count(codes.begin(), codes.end(), row.code), 0) << row.code;
            codes.push_back(row.code);
        }
    EXPECT_EQ(codeOfEntry(""), "");
    EXPECT_EQ(codeOfEntry("Astron. Unit"), "");  // a result caption is no entry
}

}  // namespace
}  // namespace orrimax::units
