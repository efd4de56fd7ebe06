#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "core/motion/motion_inputs.h"
#include "core/motion/motion_table.h"
#include "core/numbers/number_text.h"

namespace orrimax::motion {
namespace {

Motion defaults() { return initialMotion(); }

Motion withDuration(double d) {
    Motion m = defaults();
    m.duration = d;
    return m;
}

TEST(MotionTable, DefaultsGiveFortyOneRowsEndingAtTheDuration) {
    const MotionTable t = buildTable(defaults(), "0.25");
    ASSERT_EQ(t.rows, 41);
    EXPECT_FALSE(t.cut);
    EXPECT_EQ(t.row(0), (MotionRow{".00", ".00", "30.00", "-4.00"}));
    EXPECT_EQ(t.row(40), (MotionRow{"10.00", "100.00", "-10.00", "-4.00"}));
    for (std::int64_t k = 0; k < t.rows; ++k) EXPECT_EQ(t.row(k).acceleration, "-4.00") << k;
}

struct CountCase {
    const char* name;
    double duration;
    const char* step;
    std::int64_t rows;
    const char* lastTime;  // nullptr when there are no rows
};

class TableCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(TableCounts, RowsAndLastTime) {
    const CountCase& c = GetParam();
    const MotionTable t = buildTable(withDuration(c.duration), c.step);
    EXPECT_EQ(t.rows, c.rows);
    EXPECT_FALSE(t.cut);
    if (c.lastTime) {
        ASSERT_GT(t.rows, 0);
        EXPECT_EQ(t.row(t.rows - 1).time, c.lastTime);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, TableCounts,
    ::testing::Values(CountCase{"tenth", 10, "0.1", 101, "10.00"},
                      // A step that does not divide the duration: a shorter last step.
                      CountCase{"stepPastTheEnd", 10, "0.3", 35, "10.00"},
                      // 10 ÷ 0.009999999776 lies just above 1000: still 1000 steps.
                      CountCase{"hundredth", 10, "0.01", 1001, "10.00"},
                      CountCase{"zeroStep", 10, "0", 1001, "10.00"},
                      CountCase{"negativeStep", 10, "-1", 1001, "10.00"},
                      CountCase{"textStep", 10, "abc", 1001, "10.00"},
                      CountCase{"shorterThanAStep", 0.1, "0.25", 2, ".10"},
                      CountCase{"zeroDuration", 0, "0.25", 1, ".00"},
                      CountCase{"lessThanOneStepBelowZero", -0.1, "0.25", 1, ".00"},
                      CountCase{"oneStepBelowZero", -1, "0.25", 0, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

// Over typed durations and steps (two decimals, so the shown times can be
// compared): the rows start at 0, climb by a step at most and never repeat,
// never pass the duration, and the last one stands at it, with the motion's
// values there.
TEST(MotionTable, RowsEndAtTheDuration) {
    std::mt19937 rng(46);
    for (int i = 0; i < 400; ++i) {
        const int durationHundredths = std::uniform_int_distribution<int>(1, 5000)(rng);
        const int stepHundredths = std::uniform_int_distribution<int>(1, 300)(rng);
        const double duration = durationHundredths / 100.0;
        const std::string step = std::to_string(stepHundredths / 100) + "." +
                                 (stepHundredths % 100 < 10 ? "0" : "") + std::to_string(stepHundredths % 100);
        const MotionTable t = buildTable(withDuration(duration), step);
        const std::string what = std::to_string(duration) + " s by " + step;
        ASSERT_FALSE(t.cut) << what;
        ASSERT_GE(t.rows, 2) << what;
        // Whole steps before the duration, and the row at it.
        const int steps = (durationHundredths + stepHundredths - 1) / stepHundredths;
        EXPECT_EQ(t.rows, steps + 1) << what;
        int previous = -1;
        for (std::int64_t k = 0; k < t.rows; ++k) {
            const int shown = static_cast<int>(std::lround(parseNumber(t.row(k).time) * 100));
            EXPECT_GT(shown, previous) << what << " row " << k;
            EXPECT_LE(shown - std::max(previous, 0), stepHundredths) << what << " row " << k;
            EXPECT_LE(shown, durationHundredths) << what << " row " << k;
            previous = shown;
        }
        EXPECT_EQ(previous, durationHundredths) << what;
        const Motion m = withDuration(duration);
        EXPECT_EQ(t.row(t.rows - 1).position, formatMask(static_cast<float>(m.position(static_cast<float>(duration))), kValueMask))
            << what;
    }
}

TEST(MotionTable, TinyStepOrHugeDurationIsCapped) {
    struct Case {
        const char* name;
        double duration;
        const char* step;
    };
    const Case cases[] = {
        {"tinyStep", 10, "0.000001"},
        {"hugeDuration", 1e300, "0.25"},
        {"largestDuration", std::numeric_limits<double>::max(), "1e-30"},
    };
    for (const Case& c : cases) {
        const MotionTable t = buildTable(withDuration(c.duration), c.step);
        EXPECT_EQ(t.rows, kMaxTableRows) << c.name;
        EXPECT_TRUE(t.cut) << c.name;
        // The last row shown is a real row of the motion, not a made-up one.
        EXPECT_EQ(t.row(t.rows - 1).acceleration, "-4.00") << c.name;
    }
    const MotionTable justUnder = buildTable(withDuration(static_cast<double>(kMaxTableRows - 1)), "1");
    EXPECT_EQ(justUnder.rows, kMaxTableRows);
    EXPECT_FALSE(justUnder.cut);
}

// A cut table says where it stops and what the duration asked for; a whole
// one has nothing to say.
TEST(MotionTable, CutTableNote) {
    struct Case {
        const char* name;
        double duration;
        const char* step;
        const char* note;
    };
    const Case cases[] = {
        {"whole", 10, "0.25", ""},
        {"tinyStep", 10, "0.000001", "Cut after 100,001 rows: the table stops at 0.1 s of 10 s"},
        {"longDuration", 1e6, "0.25", "Cut after 100,001 rows: the table stops at 25000 s of 1e+06 s"},
        {"hugeDuration", 1e300, "1", "Cut after 100,001 rows: the table stops at 1e+05 s of 1e+300 s"},
        {"noRows", -1, "0.25", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(buildTable(withDuration(c.duration), c.step).cutNote(), c.note) << c.name;
}

TEST(MotionTable, ChosenTime) {
    struct Case {
        const char* name;
        const char* text;
        bool magnitude;
        MotionRow row;
    };
    const Case cases[] = {
        {"twoAndAHalf", "2.5", false, {"2.50", "62.50", "20.00", "-4.00"}},
        {"editedNegative", "-2", true, {"2.00", "52.00", "22.00", "-4.00"}},
        {"rebuiltNegative", "-2", false, {"-2.00", "-68.00", "38.00", "-4.00"}},
        {"empty", "", false, {".00", ".00", "30.00", "-4.00"}},
    };
    for (const Case& c : cases) EXPECT_EQ(chosenRow(defaults(), c.text, c.magnitude), c.row) << c.name;
}

// Each cell's compact form is the same value in exponent form, to its three
// significant digits, over seeded motions from a crawl to the float range and
// past it (both signs); the fixed form is the one the table shows.
TEST(MotionTable, CompactRowIsTheSameValueInExponentForm) {
    std::mt19937_64 rng(20261216);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto draw = [&](double lo, double hi) {
        const double v = std::pow(10.0, lo + (hi - lo) * unit(rng));
        return (rng() & 1) ? -v : v;
    };
    const auto check = [](const MotionRow& fixed, const MotionRow& compact) {
        const std::string* f[] = {&fixed.time, &fixed.position, &fixed.velocity, &fixed.acceleration};
        const std::string* c[] = {&compact.time, &compact.position, &compact.velocity, &compact.acceleration};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(*f[i] + " / " + *c[i]);
            if (*f[i] == "INF" || *f[i] == "-INF" || *f[i] == "NaN") {
                EXPECT_EQ(*c[i], *f[i]);
                continue;
            }
            EXPECT_NE(c[i]->find('e'), std::string::npos);
            // Each rounds the same value: to 3 significant digits, and to 2 decimals.
            const double a = parseNumber(*f[i]), b = parseNumber(*c[i]);
            EXPECT_LE(std::fabs(a - b), 5.0001e-3 * std::fabs(b) + 5e-3);
        }
    };
    for (int trial = 0; trial < 400; ++trial) {
        Motion m;
        m.xo = draw(-3, 40);
        m.vi = draw(-3, 40);
        m.A = draw(-3, 310);
        m.duration = std::fabs(draw(-1, 3));
        const MotionTable t = buildTable(m, "0.25");
        for (std::int64_t k = 0; k < std::min<std::int64_t>(t.rows, 12); ++k) check(t.row(k), t.row(k, kCompactValueMask));
        const std::string at = std::to_string(std::fabs(draw(-2, 30)));
        check(chosenRow(m, at, false), chosenRow(m, at, false, kCompactValueMask));
    }
    EXPECT_EQ(rowAt(Motion{0, 30, 1e300, 10}, 0.25f, kCompactValueMask), (MotionRow{"2.50e-1", "INF", "INF", "1.00e+300"}));
    EXPECT_EQ(rowAt(Motion{0, -1e30, 0, 10}, 0.25f, kCompactValueMask),
              (MotionRow{"2.50e-1", "-2.50e+29", "-1.00e+30", "0.00e+0"}));
}

// An acceleration from 2^53 on is a whole double, and written out in full
// under "-#.00" its binary value showed digits the number does not carry:
// 1e23 m/s² read 99999999999999991611392.00 in every row and at the chosen
// time. The cell shows the shortest decimal that reads back to the
// acceleration, then zeros; the single-precision time, position and
// velocity are written out as before.
TEST(MotionTable, LongAccelerationShowsTheDigitsItCarries) {
    struct Case {
        const char* name;
        double a;
        std::string cell;
    };
    const Case cases[] = {
        {"hugeAcceleration", 1e23, "100000000000000000000000.00"},
        {"hugeDeceleration", -2.345e22, "-23450000000000000000000.00"},
        {"largestDouble", 1.7976931348623157e308, "17976931348623157" + std::string(292, '0') + ".00"},
        {"lastBelowTheBound", 9007199254740991, "9007199254740991.00"},
        {"bound", 9007199254740992, "9007199254740992.00"},
        {"defaults", -4, "-4.00"},
    };
    for (const Case& c : cases) {
        const Motion m{0, 0, c.a, 10};
        EXPECT_EQ(chosenRow(m, "2", false).acceleration, c.cell) << c.name;
        const MotionTable t = buildTable(m, "0.25");
        EXPECT_EQ(t.row(1).acceleration, c.cell) << c.name;
        EXPECT_EQ(t.row(t.rows - 1).acceleration, c.cell) << c.name;
    }

    // Seeded accelerations from 2^53 to the end of the double range, both
    // signs: the cell reads back as the acceleration, whole, with no digit
    // past the seventeenth significant one.
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> unit(0, 1);
    for (int trial = 0; trial < 2000; ++trial) {
        const double a = ((rng() & 1) ? -1.0 : 1.0) * std::pow(2.0, 53 + 970 * unit(rng));
        const std::string cell = chosenRow(Motion{0, 0, a, 10}, "1", false).acceleration;
        SCOPED_TRACE(cell);
        EXPECT_EQ(parseNumber(cell), a);
        ASSERT_GT(cell.size(), 3u);
        EXPECT_EQ(cell.substr(cell.size() - 3), ".00");
        std::string digits;
        for (char ch : cell.substr(0, cell.size() - 3))
            if (ch >= '0' && ch <= '9') digits += ch;
        EXPECT_EQ(digits.find_first_not_of('0', 17), std::string::npos);
    }
}

TEST(MotionInputs, FieldsAndStepButtons) {
    Motion m = defaults();
    EXPECT_EQ(m.xo, 0);
    EXPECT_EQ(m.vi, 30);
    EXPECT_EQ(m.A, -4);
    EXPECT_EQ(m.duration, 10);
    EXPECT_EQ(stepInput(m, Input::Duration, 1), "11");
    EXPECT_EQ(m.duration, 11);
    EXPECT_EQ(stepInput(m, Input::Position, -1), "-1");
    EXPECT_EQ(stepInput(m, Input::Acceleration, 1), "-3");
    setInput(m, Input::Velocity, "");
    EXPECT_EQ(m.vi, 0);
    setInput(m, Input::Velocity, "-");
    EXPECT_EQ(m.vi, 0);
    setInput(m, Input::Velocity, "3");
    EXPECT_EQ(m.vi, 3);
    setInput(m, Input::Duration, "inf");  // no infinite duration can be typed
    EXPECT_EQ(m.duration, 0);
}

}  // namespace
}  // namespace orrimax::motion
