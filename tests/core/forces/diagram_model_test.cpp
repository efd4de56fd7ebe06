// The force-diagram window's model: set-ups, remembered values, the friction
// switch, the selected row and the range sweep.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iterator>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "core/forces/diagram_model.h"
#include "core/numbers/number_text.h"

namespace orrimax::forces {
namespace {

class Model : public testing::Test {
protected:
    DiagramModel m;
    void SetUp() override { m.open(); }
    std::string text(int row) const { return std::string(m.rowText(row)); }
};

TEST_F(Model, OpensOnSituationA) {
    ASSERT_NE(m.situation(), nullptr);
    EXPECT_EQ(m.situation()->letter, 'A');
    EXPECT_EQ(m.title(), "Block pulled along with a tension");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(text(i), "0") << i;
    EXPECT_EQ(text(5), "9.8");
    EXPECT_FLOAT_EQ(m.storedValue(1, 5), 9.8f);
    EXPECT_TRUE(m.rowShown(5));
    EXPECT_FALSE(m.rowShown(6));
    EXPECT_EQ(m.equation(kMassOneX), "m₁:    ΣFx = T·cosφ - μ(m₁g - T·sinφ) = m₁a");
    EXPECT_EQ(m.equation(kMassOneY), "m₁:    ΣFy = N + T·sinφ - m₁g = 0");
    EXPECT_EQ(m.equation(kMassTwoX), "m₂:    ");
    EXPECT_EQ(m.scene(), "fbd_simA");
    EXPECT_EQ(m.mainStyle(), TextStyle::Warning);
    EXPECT_EQ(m.mainText(), "Not enough tension to cause an acceleration");
    EXPECT_EQ(m.rangeCaption(), "Dynamic Range");
    EXPECT_EQ(m.rangeUnit(), "m");
}

TEST_F(Model, WorkedValuesOfAThroughTheRows) {
    const char* typed[] = {"10", "50", "30", "0.2", "0.3"};
    for (int i = 0; i < 5; ++i) m.editRow(i, typed[i]);
    EXPECT_EQ(m.mainText(), "a = 2.87m/s²");
    EXPECT_EQ(m.mainStyle(), TextStyle::Result);
    EXPECT_EQ(m.line(0), "Min Tension to overcome static friction: 28.94 N");
    m.setFriction(false);
    EXPECT_EQ(m.mainText(), "a = 4.33m/s²");
    EXPECT_EQ(m.equation(kMassOneX), "m₁:    ΣFx = T·cosφ = m₁a");
    EXPECT_EQ(m.scene(), "fbd_simA_alt");
    EXPECT_EQ(text(0), "10");  // the switch touches no row
}

// The compact texts write the same results in exponent form, for a label too
// narrow for a large number's digits; words and "--" stay as they are.
TEST_F(Model, CompactTextsWriteTheResultsInExponentForm) {
    EXPECT_EQ(m.compactMainText(), "Not enough tension to cause an acceleration");
    const char* typed[] = {"10", "50", "30", "0.2", "0.3"};
    for (int i = 0; i < 5; ++i) m.editRow(i, typed[i]);
    EXPECT_EQ(m.compactMainText(), "a = 2.87e+0m/s²");
    EXPECT_EQ(m.compactLine(0), "Min Tension to overcome static friction: 2.89e+1 N");
    // L: 1 kg pulled up by 1e30 N under 9.8 m/s², a = (T - m₁g) / m₁.
    m.choose("L");
    m.editRow(0, "1");
    m.editRow(1, "1e30");
    EXPECT_EQ(m.mainText(), "a = 1000000000000000000000000000000.00m/s²\rT = 1000000000000000000000000000000.00 N");
    EXPECT_EQ(m.compactMainText(), "a = 1.00e+30m/s²\rT = 1.00e+30 N");
}

// A change of situation empties the further lines in both forms: the
// compact ones kept the lines of the situation before (A's minimum tensions
// stood beside C, which has no further lines), and likewise E's third line
// kept F's.
TEST_F(Model, CompactLinesAreEmptiedWithTheLinesOnAChangeOfSituation) {
    struct Case {
        const char* from;
        std::vector<const char*> typed;  // from row 0
        const char* to;
    };
    for (const Case& c : {Case{"A", {"10", "50", "30", "0.2", "0.3"}, "C"}, Case{"F", {"10", "30", "8"}, "E"},
                          Case{"B", {"30"}, "G"}, Case{"E", {"10", "5", nullptr, "0.2", "0.3"}, "I"}}) {
        m.choose(c.from);
        for (std::size_t i = 0; i < c.typed.size(); ++i)
            if (c.typed[i]) m.editRow(int(i), c.typed[i]);
        m.choose(c.to);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(m.compactLine(k).empty(), m.line(k).empty()) << c.from << " to " << c.to << ", line " << k << ": "
                                                                   << m.compactLine(k);
        }
    }
}

TEST_F(Model, FirstVisitOfEShowsItsRows) {
    m.choose("E");
    EXPECT_EQ(m.title(), "Half-Atwood");
    const char* names[] = {"m₁ =", "m₂ =", "g =", "µk =", "µs ="};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m.rowName(i), names[i]) << i;
    EXPECT_EQ(text(0), "0");
    EXPECT_EQ(text(2), "9.8");
    EXPECT_FALSE(m.rowShown(5));
    EXPECT_FALSE(m.rowShown(6));
    EXPECT_EQ(m.scene(), "fbd_simE");
}

TEST_F(Model, EachSituationKeepsItsValuesButGravityIsReset) {
    m.choose("E");
    m.editRow(0, "5");
    m.editRow(2, "3.7");
    m.choose("F");
    EXPECT_EQ(text(0), "0");
    m.choose("E");
    EXPECT_EQ(text(0), "5");
    EXPECT_EQ(text(2), "9.8");
    EXPECT_FLOAT_EQ(m.storedValue(5, 2), 9.8f);
}

TEST_F(Model, TextThatIsNoNumberComesBackAsZero) {
    m.editRow(1, "abc");
    EXPECT_FLOAT_EQ(m.storedValue(1, 1), 0.0f);
    m.choose("B");
    m.choose("A");
    EXPECT_EQ(text(1), "0");
}

// A stored value shown again reads back as itself: the text of the refill is
// parsed and stored once more, so a text that rounds would change the value.
TEST_F(Model, StoredValuesComeBackUnchanged) {
    struct Row {
        const char* typed;
        const char* shown;
    };
    const Row rows[] = {
        {"16777217", "16777216"},    // stored as 2^24: not "16777220"
        {"1.0000001", "1.0000001"},  // not "1"
        {"0.1", "0.1"},
        {"123456789", "123456792"},  // the float's own value
        {"3e8", "3e8"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        m.choose("A");
        m.editRow(0, row.typed);
        const float stored = m.storedValue(1, 0);
        EXPECT_EQ(stored, parseNumberF(row.typed));
        for (int visit = 0; visit < 3; ++visit) {
            m.choose("B");
            m.choose("A");
            EXPECT_EQ(text(0), row.shown);
            EXPECT_EQ(m.storedValue(1, 0), stored);
        }
    }
}

// G after F: both keep g in row 3, which already reads 9.8.
TEST_F(Model, GravityIsStoredEvenWhenTheRowAlreadyReadsIt) {
    m.choose("F");
    m.choose("G");
    EXPECT_FLOAT_EQ(m.storedValue(7, 3), 9.8f);
    EXPECT_EQ(text(3), "9.8");
}

TEST_F(Model, UnknownCaptionOnlyRefreshes) {
    m.choose("C");
    m.editRow(0, "10");
    m.choose("Untitled");
    EXPECT_EQ(m.situation()->letter, 'C');
    EXPECT_EQ(text(0), "10");
}

TEST_F(Model, ScenesFollowTheFrictionSwitch) {
    struct Row { const char* caption; bool friction; const char* scene; };
    const Row rows[] = {
        {"B", false, "fbd_simB_alt"}, {"D", false, "fbd_simD_alt"}, {"I", false, "fbd_simI_alt"},
        {"J", false, "fbd_simJ"},     {"K", true, "fbd_simK"},      {"L", false, "fbd_simL"},
        {"M", false, "fbd_simM"},     {"H", true, "fbd_simH"},
    };
    for (const Row& r : rows) {
        m.setFriction(r.friction);
        m.choose(r.caption);
        EXPECT_EQ(m.scene(), r.scene) << r.caption;
    }
}

TEST_F(Model, EquationLinesFollowTheSwitch) {
    m.choose("J");
    EXPECT_EQ(m.equation(kMassTwoY), "m₂:    ΣFy = T - m₂g = m₂a");
    m.setFriction(false);
    EXPECT_EQ(m.equation(kMassTwoY), "m₂:     ΣFy = T - m₂g = m₂a");
    m.choose("H");
    EXPECT_EQ(m.equation(kMassTwoX), "m₂:    ΣFx = T - m₂g·sinθ₂ = m₂a");
}

TEST_F(Model, SelectingARowDressesTheRange) {
    EXPECT_TRUE(m.selectRow(3));
    EXPECT_EQ(m.rangeCaption(), "Dynamic Range of µk =");
    EXPECT_EQ(m.rangeUnit(), "");
    EXPECT_TRUE(m.selectRow(0));
    EXPECT_EQ(m.rangeCaption(), "Dynamic Range of m₁ =");
    EXPECT_EQ(m.rangeUnit(), "kg");
}

TEST_F(Model, OnlyShownRowsCanBeSelected) {
    m.choose("J");
    for (int row : {-1, 3, 6, 7, 100}) EXPECT_FALSE(m.selectRow(row)) << row;
    EXPECT_EQ(m.selectedRow(), 0);
}

// A selection left from a situation with more rows never drives a row the
// new situation hides, and the range box names the new situation's row.
TEST_F(Model, SweepNeverDrivesAHiddenRowLeftFromAnotherSituation) {
    m.choose("C");
    ASSERT_TRUE(m.selectRow(5));
    m.choose("J");
    EXPECT_EQ(m.selectedRow(), 0);
    EXPECT_EQ(m.rangeCaption(), "Dynamic Range of m₁ =");
    EXPECT_TRUE(m.sweep(30, SweepRange{}));
    EXPECT_EQ(text(0), "30");
    EXPECT_FLOAT_EQ(m.storedValue(10, 5), 0.0f);
    EXPECT_FLOAT_EQ(m.storedValue(10, 0), 30.0f);
}

TEST_F(Model, ASelectionTheNewSituationShowsIsKept) {
    ASSERT_TRUE(m.selectRow(2));
    m.choose("E");
    EXPECT_EQ(m.selectedRow(), 2);
    EXPECT_EQ(m.rangeCaption(), "Dynamic Range of g =");
    EXPECT_EQ(m.rangeUnit(), "m/s²");
}

TEST_F(Model, SweepResolvesAtEveryStep) {
    m.choose("J");
    m.editRow(1, "1");
    ASSERT_TRUE(m.selectRow(0));
    const SweepRange range = SweepRange::fromTexts("1", "5");
    m.sweep(50, range);  // m₁ = 3
    EXPECT_EQ(text(0), "3");
    EXPECT_EQ(m.mainText(), "a = 4.90m/s²\rT = 14.70 N");
    m.sweep(0, range);  // m₁ = 1 balances m₂
    EXPECT_EQ(m.mainText(), "a = .00m/s²\rT = 9.80 N");
    m.sweep(100, range);  // m₁ = 5
    EXPECT_EQ(text(0), "5");
    EXPECT_FLOAT_EQ(m.storedValue(10, 0), 5.0f);
}

TEST_F(Model, RowsOutsideTheWindowAreIgnored) {
    m.editRow(-1, "5");
    m.editRow(7, "5");
    EXPECT_EQ(m.rowText(7), "");
    EXPECT_FLOAT_EQ(m.storedValue(0, 0), 0.0f);
    EXPECT_FLOAT_EQ(m.storedValue(14, 0), 0.0f);
    EXPECT_EQ(m.line(3), "");
}

// Seeded random runs of edits: values typed (numbers, words, empty text,
// extremes), situations chosen, the friction switch, rows selected and swept.
// After every step each situation holds what was last entered into it (g
// back at 9.8 when it is chosen), the rows read back those values, and the
// results are those a fresh solve of the rows gives: no text of an earlier
// situation or state is left behind.
TEST(ModelRandomRuns, EveryStepShowsAFreshSolveOfTheRememberedValues) {
    std::mt19937 rng(20261217);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const char* const kOdd[] = {"", "abc", "-0", "0", "1e30", "-1e30", "1e-30", "90", "180", "-90", "45", "5abc"};
    const char* const kLetters = "ABCDEFGHIJKLM";
    for (int run = 0; run < 60; ++run) {
        DiagramModel m;
        m.open();
        std::array<std::array<float, kRowCount>, kSituationCount> expected{};
        int number = 1, selected = 0;
        bool friction = true;
        expected[0][5] = 9.8f;
        for (int step = 0; step < 60; ++step) {
            const int op = pick(20);
            std::string did;
            if (op < 3) {
                const char letter = kLetters[pick(kSituationCount)];
                m.choose(std::string(1, letter));
                number = situationByCaption(std::string(1, letter))->number;
                expected[std::size_t(number - 1)][std::size_t(situationByNumber(number)->gravityRow)] = 9.8f;
                if (selected >= situationByNumber(number)->rowCount) selected = 0;
                did = std::string("choose ") + letter;
            } else if (op < 4) {
                friction = !friction;
                m.setFriction(friction);
                did = "friction";
            } else if (op < 6) {
                const int row = pick(kRowCount);
                if (m.selectRow(row)) selected = row;
                EXPECT_EQ(row < situationByNumber(number)->rowCount, selected == row);
                did = "select " + std::to_string(row);
            } else if (op < 8) {
                const SweepRange range{float(pick(21) - 10), float(pick(201))};
                const int position = pick(101);
                ASSERT_TRUE(m.sweep(position, range));
                expected[std::size_t(number - 1)][std::size_t(selected)] = parseNumberF(toText(range.valueAt(position)));
                did = "sweep " + std::to_string(position);
            } else {
                const int row = pick(kRowCount);
                char typed[32];
                if (pick(4) == 0) std::snprintf(typed, sizeof typed, "%s", kOdd[pick(std::size(kOdd))]);
                else std::snprintf(typed, sizeof typed, "%.2f", std::uniform_real_distribution<double>(-5, 60)(rng));
                m.editRow(row, typed);
                expected[std::size_t(number - 1)][std::size_t(row)] = parseNumberF(typed);
                did = "row " + std::to_string(row) + " = '" + typed + "'";
            }
            SCOPED_TRACE("run " + std::to_string(run) + ", step " + std::to_string(step) + ": " + did);
            ASSERT_EQ(m.situation()->number, number);
            ASSERT_EQ(m.selectedRow(), selected);
            for (int s = 1; s <= kSituationCount; ++s)
                for (int row = 0; row < kRowCount; ++row)
                    ASSERT_EQ(m.storedValue(s, row), expected[std::size_t(s - 1)][std::size_t(row)]) << s << ", " << row;
            RowValues rows{};
            for (int row = 0; row < kRowCount; ++row) {
                rows[std::size_t(row)] = expected[std::size_t(number - 1)][std::size_t(row)];
                ASSERT_EQ(parseNumberF(m.rowText(row)), rows[std::size_t(row)]) << row;
            }
            const Solution fresh = solveSituation(number, rows, friction);
            EXPECT_EQ(m.mainText(), fresh.mainText);
            if (fresh.style) {
                EXPECT_EQ(m.mainStyle(), *fresh.style);
            }
            for (int k = 0; k < 3; ++k) EXPECT_EQ(m.line(k), fresh.lines[std::size_t(k)].value_or("")) << k;
            if (testing::Test::HasFailure()) return;
        }
    }
}

TEST(ModelBeforeOpening, WritesNothingAndSolvesNothing) {
    DiagramModel m;
    m.editRow(0, "5");
    m.setFriction(false);
    EXPECT_FALSE(m.sweep(10, SweepRange{}));
    EXPECT_EQ(m.mainText(), "");
    EXPECT_EQ(m.title(), "");
}

struct SweepCase {
    const char* name;
    const char* start;
    const char* end;
    int position;
    float value;
    const char* step;
};

const SweepCase kSweeps[] = {
    {"initialRange", "0", "100", 37, 37.0f, "∆ = 1"},
    {"downwards", "10", "0", 25, 7.5f, "∆ = -0.1"},
    {"downwardsHalfway", "10", "0", 50, 5.0f, "∆ = -0.1"},
    {"unitRange", "0", "1", 33, static_cast<float>(0.01 * 33), "∆ = 0.01"},
    {"startNotANumber", "abc", "50", 100, 50.0f, "∆ = 0.5"},
    {"equalEnds", "4", "4", 70, 4.0f, "∆ = 0"},
    // An end typed as "-0" is zero: the step between two zeros is 0, not "-0".
    {"zeroToMinusZero", "0", "-0", 60, 0.0f, "∆ = 0"},
    {"minusZeroToMinusZero", "-0", "-0", 60, 0.0f, "∆ = 0"},
    {"clampedAbove", "0", "100", 101, 100.0f, "∆ = 1"},
    {"clampedBelow", "0", "100", -1, 0.0f, "∆ = 1"},
    {"overflowingRange", "-3e38", "3e38", 10, 0.0f, "∆ = --"},
    // The ends are single precision: the step shows single precision's digits.
    {"decimalEnds", "0.1", "0.3", 100, 0.3f, "∆ = 0.002"},
    {"gravityRange", "9.8", "19.6", 100, 19.6f, "∆ = 0.098"},
};

class Sweep : public testing::TestWithParam<SweepCase> {};

TEST_P(Sweep, ValueAndStep) {
    const SweepCase& c = GetParam();
    const SweepRange range = SweepRange::fromTexts(c.start, c.end);
    EXPECT_EQ(stepText(range), c.step);
    if (std::string(c.step) == "∆ = --") {
        DiagramModel m;
        m.open();
        EXPECT_FALSE(m.sweep(c.position, range));
        EXPECT_EQ(m.rowText(0), "0");
        return;
    }
    EXPECT_EQ(range.valueAt(c.position), c.value);
}

// Over seeded random ends typed with up to three decimals, the step shown is
// (end − start) ÷ 100 worked here in whole thousandths, to the digits single
// precision carries: at most seven significant digits (no tail of the ends'
// binary rounding), within the rounding of the typed ends.
TEST(SweepStep, ShowsTheTypedRangesStepToSinglePrecision) {
    std::mt19937 rng(45);
    std::uniform_int_distribution<long long> thousandths(-200000, 200000);
    for (int n = 0; n < 5000; ++n) {
        const long long start = thousandths(rng), end = thousandths(rng);
        auto typed = [](long long v) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "%s%lld.%03lld", v < 0 ? "-" : "", std::llabs(v) / 1000, std::llabs(v) % 1000);
            return std::string(buf);
        };
        const std::string text = stepText(SweepRange::fromTexts(typed(start), typed(end)));
        const std::string where = typed(start) + " to " + typed(end) + ": " + text;
        ASSERT_EQ(text.rfind("∆ = ", 0), 0u) << where;
        const std::string number = text.substr(std::string("∆ = ").size());
        const std::string mantissa = number.substr(0, number.find('e'));
        const std::size_t first = mantissa.find_first_not_of("-0.");
        const std::size_t digits = first == std::string::npos ? 0
            : std::count_if(mantissa.begin() + static_cast<std::ptrdiff_t>(first), mantissa.end(),
                            [](char ch) { return ch >= '0' && ch <= '9'; });
        EXPECT_LE(digits, 7u) << where;
        const double exact = double(end - start) / 100000.0;
        // Each end is off by at most half a unit in its last place of single precision.
        const double ends = (std::fabs(double(start)) + std::fabs(double(end))) / 1000.0 * 6e-8 / 100.0;
        EXPECT_NEAR(std::strtod(number.c_str(), nullptr), exact, ends + 5e-7 * std::fabs(exact) + 1e-12) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, Sweep, testing::ValuesIn(kSweeps),
                         [](const testing::TestParamInfo<SweepCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orrimax::forces
