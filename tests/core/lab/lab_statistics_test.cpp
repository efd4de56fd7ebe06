// Statistics of measured values: named series against a reference computed
// here in long double (mean, sample standard deviation, percent errors), the
// worked series, and the sheet's rows after a change of the count.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/lab/lab_statistics.h"
#include "core/lab/ziz_sheet.h"
#include "core/numbers/number_text.h"

namespace orrimax::lab {
namespace {

struct SeriesCase {
    const char* name;
    std::vector<std::string> values;
    std::string accepted;
};

void PrintTo(const SeriesCase& c, std::ostream* os) { *os << c.name; }

class SeriesTest : public ::testing::TestWithParam<SeriesCase> {};

// Textbook formulas in long double, independent of the code under test.
TEST_P(SeriesTest, MatchesTheReferenceStatistics) {
    const SeriesCase& c = GetParam();
    std::vector<long double> x;
    for (const std::string& v : c.values) x.push_back(std::stold(v));
    const long double a = std::stold(c.accepted);
    long double sum = 0;
    for (long double v : x) sum += v;
    const long double mean = sum / x.size();
    long double sq = 0;
    for (long double v : x) sq += (v - mean) * (v - mean);
    const long double sd = std::sqrt(sq / (x.size() - 1));

    const SeriesResult r = seriesStatistics(c.values, c.accepted);
    ASSERT_EQ(r.values.size(), x.size());
    const double tol = 1e-5 * (1 + std::fabs(static_cast<double>(mean)));
    EXPECT_NEAR(r.average, static_cast<double>(mean), tol);
    EXPECT_NEAR(r.deviation, static_cast<double>(sd), 1e-5 * (1 + static_cast<double>(sd)));
    EXPECT_NEAR(r.overallPercentError, static_cast<double>(100 * (mean - a) / a), 1e-3);
    for (std::size_t i = 0; i < x.size(); ++i) {
        EXPECT_NEAR(r.values[i].difference, static_cast<double>(x[i] - mean), tol) << "row " << i;
        EXPECT_NEAR(r.values[i].percentError, static_cast<double>(100 * (x[i] - a) / a), 1e-3) << "row " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Series, SeriesTest,
    ::testing::Values(SeriesCase{"one_two_three_against_two", {"1", "2", "3"}, "2"},
                      SeriesCase{"pendulum_periods", {"2.01", "1.98", "2.03", "1.99", "2.00"}, "2.006"},
                      SeriesCase{"gravity_trials", {"9.79", "9.83", "9.81", "9.76", "9.85", "9.80"}, "9.81"},
                      SeriesCase{"negative_accepted", {"-3", "-1", "-2.5"}, "-2"},
                      SeriesCase{"twenty_values", {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12",
                                                   "13", "14", "15", "16", "17", "18", "19", "20"},
                                 "10"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Series, WorkedExampleGivesExactValues) {
    const SeriesResult r = seriesStatistics({"1", "2", "3"}, "2");
    EXPECT_EQ(r.values[0].difference, -1.0f);
    EXPECT_EQ(r.values[1].difference, 0.0f);
    EXPECT_EQ(r.values[2].difference, 1.0f);
    EXPECT_EQ(r.values[0].percentError, -50.0f);
    EXPECT_EQ(r.values[1].percentError, 0.0f);
    EXPECT_EQ(r.values[2].percentError, 50.0f);
    EXPECT_EQ(r.average, 2.0f);
    EXPECT_EQ(r.deviation, 1.0f);
    EXPECT_EQ(r.overallPercentError, 0.0f);
}

TEST(Series, NegativeAcceptedValueKeepsTheQuotientsSign) {
    const SeriesResult r = seriesStatistics({"-3", "-1"}, "-2");
    EXPECT_EQ(r.values[0].percentError, 50.0f);
    EXPECT_EQ(r.values[1].percentError, -50.0f);
}

TEST(Series, OneValueHasNoDeviation) {
    const SeriesResult r = seriesStatistics({"5"}, "4");
    EXPECT_EQ(r.values[0].difference, 0.0f);
    EXPECT_EQ(r.values[0].percentError, 25.0f);
    EXPECT_EQ(r.average, 5.0f);
    EXPECT_EQ(r.overallPercentError, 25.0f);
    EXPECT_TRUE(std::isnan(r.deviation));
}

TEST(Series, EmptyAcceptedValueGivesNonFinitePercentsOnly) {
    const SeriesResult r = seriesStatistics({"-1", "0", "4"}, "");
    EXPECT_EQ(r.average, 1.0f);
    EXPECT_EQ(r.values[0].difference, -2.0f);
    EXPECT_EQ(r.deviation, static_cast<float>(std::sqrt(7.0)));
    EXPECT_TRUE(std::isinf(r.values[0].percentError) && r.values[0].percentError < 0);
    EXPECT_TRUE(std::isnan(r.values[1].percentError));
    EXPECT_TRUE(std::isinf(r.values[2].percentError) && r.values[2].percentError > 0);
    EXPECT_TRUE(std::isinf(r.overallPercentError) && r.overallPercentError > 0);
}

TEST(Series, TextThatIsNoNumberCountsAsZero) {
    const SeriesResult r = seriesStatistics({"abc", "4"}, "2");
    EXPECT_EQ(r.average, 2.0f);
    EXPECT_EQ(r.values[0].percentError, -100.0f);
}

TEST(Sheet, OpensWithEightZeroRowsAndNoResults) {
    const ZizSheet s;
    ASSERT_EQ(s.count(), 8);
    EXPECT_EQ(s.rowLabel(0), "1");
    EXPECT_EQ(s.rowLabel(7), "8");
    for (int r = 0; r < 8; ++r) {
        EXPECT_EQ(s.valueText(r), "0");
        EXPECT_EQ(s.differenceText(r), "0");
        EXPECT_EQ(s.percentErrorText(r), "0");
    }
    EXPECT_EQ(s.averageText(), "");
    EXPECT_EQ(s.deviationText(), "");
    EXPECT_EQ(s.overallPercentErrorText(), "");
}

TEST(Sheet, WorkedSeriesTexts) {
    ZizSheet s;
    s.chooseCount(3);
    s.setValue(0, "1");
    s.setValue(1, "2");
    s.setValue(2, "3");
    s.setAccepted("2");
    EXPECT_EQ(s.differenceText(0), "-1");
    EXPECT_EQ(s.differenceText(1), "0");
    EXPECT_EQ(s.differenceText(2), "1");
    EXPECT_EQ(s.percentErrorText(0), "-50");
    EXPECT_EQ(s.percentErrorText(2), "50");
    EXPECT_EQ(s.averageText(), "2");
    EXPECT_EQ(s.deviationText(), "1");
    EXPECT_EQ(s.overallPercentErrorText(), "0");
}

// Single-precision results read as the short decimals they stand for, not as
// their binary neighbours ("0.025", not "0.024999999"). With the eight rows of
// a new sheet, three values typed leave five zeros in the average.
TEST(Sheet, DecimalResultsShowNoBinaryTail) {
    ZizSheet s;
    s.setValue(0, "0.1");
    s.setValue(1, "0.2");
    s.setValue(2, "0.3");
    s.setAccepted("0.2");
    struct Case {
        const char* name;
        std::string shown;
        const char* text;
    };
    const Case cases[] = {
        {"differenceOfTheFirst", s.differenceText(0), "0.025"},
        {"differenceOfTheThird", s.differenceText(2), "0.225"},
        {"percentErrorOfTheThird", s.percentErrorText(2), "50"},
        {"percentErrorOfTheFirst", s.percentErrorText(0), "-50"},
        {"average", s.averageText(), "0.075"},
        {"differenceOfAZeroRow", s.differenceText(5), "-0.075"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.shown, c.text) << c.name;
}

// Values typed before a smaller count is chosen take no part afterwards: the
// rows shown are the rows counted.
TEST(Sheet, SmallerCountForgetsValuesOfRowsNoLongerShown) {
    ZizSheet s;
    s.chooseCount(3);
    s.setValue(0, "1");
    s.setValue(1, "2");
    s.setValue(2, "3");
    s.chooseCount(2);
    EXPECT_EQ(s.valueText(0), "0");
    EXPECT_EQ(s.valueText(1), "0");
    EXPECT_EQ(s.averageText(), "2");  // the results row keeps its texts until the next edit
    s.setValue(0, "4");
    EXPECT_EQ(s.averageText(), "2");  // (4 + 0) / 2, not (4 + 2) / 2
    EXPECT_EQ(s.differenceText(0), "2");
    EXPECT_EQ(s.differenceText(1), "-2");
    EXPECT_EQ(s.deviationText(), toText(static_cast<float>(std::sqrt(8.0))));
}

TEST(Sheet, LargerCountCountsTheNewZeroRows) {
    ZizSheet s;
    s.chooseCount(2);
    s.setValue(0, "6");
    s.setValue(1, "6");
    s.chooseCount(4);
    s.setValue(0, "8");
    EXPECT_EQ(s.averageText(), "2");  // 8 / 4: the rebuilt rows read 0
}

TEST(Sheet, CountIsClampedToTheMenu) {
    ZizSheet s;
    s.chooseCount(0);
    EXPECT_EQ(s.count(), 1);
    s.chooseCount(99);
    EXPECT_EQ(s.count(), 20);
}

TEST(Sheet, EditsOutsideTheRowsAreIgnored) {
    ZizSheet s;
    s.chooseCount(2);
    s.setValue(5, "9");
    s.setValue(-1, "9");
    EXPECT_EQ(s.averageText(), "");
}

}  // namespace
}  // namespace orrimax::lab
