// Statistics of measured values: named series against a reference computed
// here in long double (mean, sample standard deviation, percent errors), the
// worked series, and the sheet's rows after a change of the count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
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

// An accepted value of zero is zero however it is typed: a minus sign on it
// ("-0", "-0.0", "-0e-3") turned every infinite percent error round, so 5
// against "-0" read -INF and -2 read INF, where against "0" they read INF
// and -INF. The sign of an infinite percent error is that of x - a.
class ZeroAcceptedTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ZeroAcceptedTest, InfinitiesTakeTheDifferencesSign) {
    ZizSheet sheet;
    sheet.chooseCount(3);
    sheet.setValue(0, "5");
    sheet.setValue(1, "-2");
    sheet.setValue(2, "0");
    sheet.setAccepted(GetParam());
    EXPECT_EQ(sheet.percentErrorText(0), "INF");
    EXPECT_EQ(sheet.percentErrorText(1), "-INF");
    EXPECT_EQ(sheet.percentErrorText(2), "NaN");
    EXPECT_EQ(sheet.overallPercentErrorText(), "INF");  // the average is 1
    // Retyped below the average of 1: the overall error turns with it.
    sheet.setValue(0, "-4");
    EXPECT_EQ(sheet.percentErrorText(0), "-INF");
    EXPECT_EQ(sheet.overallPercentErrorText(), "-INF");
}

INSTANTIATE_TEST_SUITE_P(Spellings, ZeroAcceptedTest,
                         ::testing::Values("0", "-0", "-0.0", "-.0", "-0e-3", "-0.000e+7", "", "abc"));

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

// Measured decimals give the decimals a student works out by hand: the sums
// and differences run in double precision and only the results are narrowed
// to single precision, so no noise shows in the seventh digit.
TEST(Sheet, WorkedSeriesShowNoNoiseDigits) {
    struct Series {
        const char* name;
        std::vector<const char*> values;
        const char* accepted;
        std::vector<const char*> differences;
        std::vector<const char*> percentErrors;
        const char* average;
        const char* deviation;
        const char* overall;
    };
    const Series series[] = {
        {"gravityAroundItsAcceptedValue", {"9.7", "9.9", "9.8"}, "9.8", {"-0.1", "0.1", "0"},
         {"-1.020408", "1.020408", "0"}, "9.8", "0.1", "0"},
        {"aroundTen", {"9.8", "10.1", "10.4"}, "10", {"-0.3", "0", "0.3"}, {"-2", "1", "4"}, "10.1", "0.3", "1"},
        // The naive double sum 0.6000000000000001 would leave -5.551115e-17 in row 2.
        {"tenthsWhoseSumRounds", {"0.1", "0.2", "0.3"}, "0.2", {"-0.1", "0", "0.1"}, {"-50", "0", "50"}, "0.2", "0.1",
         "0"},
        // From the values' doubles: 1.999997e-06, -5.329511e-09, 1.0659e-08 and 1.732049e-06.
        {"manyDigitsMillionthsApart", {"18763.453235", "18763.453235", "18763.453238"}, "18763.453236",
         {"-1e-06", "-1e-06", "2e-06"}, {"-5.329509e-09", "-5.329509e-09", "1.065902e-08"}, "18763.45", "1.732051e-06",
         "0"},
    };
    for (const Series& c : series) {
        SCOPED_TRACE(c.name);
        ZizSheet s;
        s.chooseCount(static_cast<int>(c.values.size()));
        for (std::size_t i = 0; i < c.values.size(); ++i) s.setValue(static_cast<int>(i), c.values[i]);
        s.setAccepted(c.accepted);
        for (std::size_t i = 0; i < c.values.size(); ++i) {
            EXPECT_EQ(s.differenceText(static_cast<int>(i)), c.differences[i]) << "row " << i;
            EXPECT_EQ(s.percentErrorText(static_cast<int>(i)), c.percentErrors[i]) << "row " << i;
        }
        EXPECT_EQ(s.averageText(), c.average);
        EXPECT_EQ(s.deviationText(), c.deviation);
        EXPECT_EQ(s.overallPercentErrorText(), c.overall);
    }
}

// Series of hundredths k/100, against their statistics taken in whole
// numbers: the exact sum Σk gives the average Σk / (100 n), one correctly
// rounded division; a value equal to the average shows a difference of "0".
TEST(Series, HundredthsAgainstWholeNumberArithmetic) {
    std::mt19937 rng(1901);
    std::uniform_int_distribution<int> hundredths(-5000, 5000);
    std::uniform_int_distribution<int> count(2, 20);
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = count(rng);
        std::vector<int> k(static_cast<std::size_t>(n));
        for (int& v : k) v = hundredths(rng);
        if (trial % 3 == 0) {  // make the last value the average of the others
            long long rest = 0;
            for (int i = 0; i + 1 < n; ++i) rest += k[static_cast<std::size_t>(i)];
            if (rest % (n - 1) == 0) k.back() = static_cast<int>(rest / (n - 1));
        }
        std::vector<std::string> texts;
        long long sum = 0;
        for (int v : k) {
            texts.push_back(std::to_string(v / 100.0));
            sum += v;
        }
        const SeriesResult r = seriesStatistics(texts, "1");
        SCOPED_TRACE(trial);
        ASSERT_EQ(r.average, static_cast<float>(static_cast<double>(sum) / (100.0 * n)));
        for (int i = 0; i < n; ++i) {
            if (static_cast<long long>(k[static_cast<std::size_t>(i)]) * n == sum) {
                ASSERT_EQ(toText(r.values[static_cast<std::size_t>(i)].difference), "0") << "row " << i;
            }
            const double exact = (k[static_cast<std::size_t>(i)] * n - sum) / (100.0 * n);
            ASSERT_NEAR(r.values[static_cast<std::size_t>(i)].difference, exact, 1e-6 * (1 + std::fabs(exact)));
        }
    }
}

// The accepted value plays no part in the spread of the values: series of
// hundredths against accepted values from 1e-30 to 1e30 keep the deviation
// worked out in whole numbers, √(Σ (n·kᵢ − Σk)² / (n²(n − 1))) / 100, and
// the differences they have against an accepted value of 1. (An accepted
// value of 2e14 once read 9.7, 9.9 and 9.8 as equal: deviation 0.)
TEST(Series, AcceptedValueLeavesTheSpreadAlone) {
    std::mt19937 rng(4610);
    std::uniform_int_distribution<int> hundredths(-5000, 5000), count(2, 12), power(-30, 30);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    for (int trial = 0; trial < 2000; ++trial) {
        const int n = count(rng);
        std::vector<long long> k(static_cast<std::size_t>(n));
        std::vector<std::string> texts;
        long long sum = 0;
        for (long long& v : k) {
            v = hundredths(rng);
            sum += v;
            texts.push_back(std::to_string(static_cast<double>(v) / 100.0));  // "-12.340000"
        }
        long long squares = 0;
        for (long long v : k) squares += (n * v - sum) * (n * v - sum);
        const double deviation =
            static_cast<double>(std::sqrt(static_cast<long double>(squares) / (static_cast<long double>(n) * n * (n - 1))) / 100);
        const double a = (trial % 2 ? -1 : 1) * mantissa(rng) * std::pow(10.0, power(rng));
        const SeriesResult plain = seriesStatistics(texts, "1");
        const SeriesResult r = seriesStatistics(texts, toText(a));
        SCOPED_TRACE(::testing::Message() << "trial " << trial << ", accepted " << toText(a));
        ASSERT_NEAR(r.deviation, deviation, 1e-6 * (1 + deviation));
        ASSERT_EQ(r.deviation, plain.deviation);
        ASSERT_EQ(r.average, plain.average);
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(r.values[static_cast<std::size_t>(i)].difference, plain.values[static_cast<std::size_t>(i)].difference)
                << "row " << i;
    }
    const SeriesResult huge = seriesStatistics({"9.7", "9.9", "9.8"}, "2e14");
    EXPECT_EQ(toText(huge.deviation), "0.1");
    EXPECT_EQ(toText(huge.values[0].difference), "-0.1");
    EXPECT_EQ(toText(huge.values[2].difference), "0");
}

// Values of many digits a few units of their last place apart: each value is
// a whole count kᵢ of 10^−p, so the test works the statistics in whole
// numbers, n·kᵢ − Σk, kᵢ − k_a and Σk − n·k_a, each divided once in long
// double; every result must lie within one single-precision step of them.
// p is drawn from `lowestP` to the count of digits; a negative p writes the
// value out with −p zeros after its digits. Seeded by `seed`.
void checkManyDigitSeries(std::uint64_t seed, int lowestP) {
    std::mt19937_64 rng(seed);
    std::uniform_int_distribution<int> count(2, 20), digits(8, 15), offset(-9, 9), sign(0, 1);
    auto withinAStep = [](float got, long double exact) {
        const auto f = static_cast<float>(exact);
        return got == f || got == std::nextafter(f, 0.0f) || got == std::nextafter(f, 2.0f * f);
    };
    for (int trial = 0; trial < 3000; ++trial) {
        const int n = count(rng);
        const int nd = digits(rng);
        std::uniform_int_distribution<long long> first(1, 8), next(0, 9);  // no carry into a 16th digit
        long long base = first(rng);
        for (int i = 1; i < nd; ++i) base = base * 10 + next(rng);
        const int p = std::uniform_int_distribution<int>(std::min(lowestP, nd), nd)(rng);  // decimals
        const long long s = sign(rng) ? -1 : 1;
        auto text = [&](long long k) {  // k · 10^−p written out
            std::string digitsText = std::to_string(k < 0 ? -k : k);
            if (p < 0) digitsText.append(static_cast<std::size_t>(-p), '0');
            if (p > 0) {
                if (static_cast<int>(digitsText.size()) <= p) digitsText.insert(0, p + 1 - digitsText.size(), '0');
                digitsText.insert(digitsText.size() - p, ".");
            }
            return (k < 0 ? "-" : "") + digitsText;
        };
        std::vector<long long> k(static_cast<std::size_t>(n));
        std::vector<std::string> texts;
        long long sum = 0;
        for (long long& v : k) {
            v = s * (base + offset(rng));
            sum += v;
            texts.push_back(text(v));
        }
        const long long ka = s * (base + offset(rng));
        const SeriesResult r = seriesStatistics(texts, text(ka));
        SCOPED_TRACE(::testing::Message() << "trial " << trial << ", " << texts[0] << " and " << texts[1]);
        const long double unit = std::pow(10.0L, -p);
        long double squares = 0;
        for (int i = 0; i < n; ++i) {
            const long long spread = n * k[static_cast<std::size_t>(i)] - sum;
            const long double d = static_cast<long double>(spread) * unit / n;
            squares += d * d;
            const long double pct = 100.0L * static_cast<long double>(k[static_cast<std::size_t>(i)] - ka) /
                                    static_cast<long double>(ka);
            ASSERT_TRUE(withinAStep(r.values[static_cast<std::size_t>(i)].difference, d))
                << "row " << i << ": " << r.values[static_cast<std::size_t>(i)].difference << " for "
                << static_cast<double>(d);
            ASSERT_TRUE(withinAStep(r.values[static_cast<std::size_t>(i)].percentError, pct))
                << "row " << i << ": " << r.values[static_cast<std::size_t>(i)].percentError << " for "
                << static_cast<double>(pct);
        }
        const long double deviation = std::sqrt(squares / (n - 1));
        ASSERT_NEAR(r.deviation, static_cast<double>(deviation), 2e-7 * static_cast<double>(deviation));
        const long double overall =
            100.0L * static_cast<long double>(sum - n * ka) / (static_cast<long double>(n) * static_cast<long double>(ka));
        ASSERT_TRUE(withinAStep(r.overallPercentError, overall))
            << r.overallPercentError << " for " << static_cast<double>(overall);
    }
}

// Decimals: taken from the values' doubles, the differences lost their sixth
// digit (the worked series manyDigitsMillionthsApart above).
TEST(Series, ManyDigitValuesAgainstWholeNumberArithmetic) { checkManyDigitSeries(1957, 0); }

// Whole numbers written out past 2^53, where a double no longer holds every
// whole number: 262322159998090000 and 262322160000000000 are 1910000
// apart, but their doubles 1910016 (the value was read back in all the
// digits of its double, 262322159998089984).
TEST(Series, ManyDigitWholeNumbersWrittenOutInFull) { checkManyDigitSeries(5317, -6); }

// Values of both signs that nearly cancel, each a whole count kᵢ of 10^−p:
// the average Σk / (n·10^p) worked in whole numbers. From the values' doubles
// 734.6, 616.1, -734.8, -616.1 and 0.2 averaged 1.364464e-14, not 0.
TEST(Series, ValuesThatCancelKeepTheirAverage) {
    std::mt19937_64 rng(2417);
    std::uniform_int_distribution<int> pairs(1, 10), digits(4, 12), residue(-3, 3), places(0, 9);
    for (int trial = 0; trial < 3000; ++trial) {
        const int nd = digits(rng);
        const int p = places(rng);
        long long low = 1;
        for (int i = 1; i < nd; ++i) low *= 10;
        std::uniform_int_distribution<long long> magnitude(low, 10 * low - 1);
        std::vector<long long> k;
        for (int i = pairs(rng); i > 0; --i) {
            const long long v = magnitude(rng);
            k.push_back(v);
            k.push_back(-v - residue(rng));
        }
        if (trial % 2) k.push_back(residue(rng));
        std::vector<std::string> texts;
        long long sum = 0;
        for (long long v : k) {
            sum += v;
            texts.push_back(toText(static_cast<double>(v)) + "e-" + std::to_string(p));
        }
        const SeriesResult r = seriesStatistics(texts, "1");
        const long double exact = static_cast<long double>(sum) / (static_cast<long double>(k.size()) * std::pow(10.0L, p));
        SCOPED_TRACE(::testing::Message() << "trial " << trial << ", " << texts[0] << " and " << texts[1]);
        const auto f = static_cast<float>(exact);
        ASSERT_TRUE(r.average == f || r.average == std::nextafter(f, 0.0f) || r.average == std::nextafter(f, 2.0f * f))
            << r.average << " for " << static_cast<double>(exact);
    }
    EXPECT_EQ(toText(seriesStatistics({"734.6", "616.1", "-734.8", "-616.1", "0.2"}, "1").average), "0");
    EXPECT_EQ(toText(seriesStatistics({"12345678.90123", "-12345678.90122"}, "1").average), "5e-06");
}

// Values near the top of the double range, beyond the exact decimals: the
// statistics worked here in long double, whose range holds their sums and
// hundredfold differences. Each result must lie within one single-precision
// step of them, or be infinite with their sign where they pass the float
// range. The sum of 1e308 and 1e308 overflowed a double and gave the
// deviation INF and differences -INF for two equal values, and
// 100 (2e306 - 1e305) overflowed to an INF percent error for 1900 %.
TEST(Series, ValuesNearTheTopOfTheDoubleRange) {
    static_assert(std::numeric_limits<long double>::max_exponent > std::numeric_limits<double>::max_exponent + 16);
    auto shows = [](float got, long double exact) {
        if (std::fabs(exact) > static_cast<long double>(std::numeric_limits<float>::max()) * (1 + 0x1p-24L))
            return std::isinf(got) && std::signbit(got) == std::signbit(exact);
        const auto f = static_cast<float>(exact);
        return got == f || got == std::nextafter(f, 0.0f) || got == std::nextafter(f, 2.0f * f);
    };
    std::mt19937_64 rng(3081);
    std::uniform_int_distribution<int> count(1, 20), power(290, 307), acceptedPower(280, 307), sign(0, 3), repeat(0, 2);
    std::uniform_real_distribution<double> mantissa(1.0, 1.79);
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<std::string> texts;
        const int n = count(rng);
        for (int i = 0; i < n; ++i) {
            if (i > 0 && repeat(rng) == 0) {
                texts.push_back(texts.back());  // equal values: a difference of exactly 0 where the average is one
                continue;
            }
            const double v = (sign(rng) == 0 ? -1 : 1) * mantissa(rng) * std::pow(10.0, power(rng));
            texts.push_back(typedText(v));
        }
        const double av = (sign(rng) == 0 ? -1 : 1) * mantissa(rng) * std::pow(10.0, acceptedPower(rng));
        const std::string accepted = typedText(av);
        std::vector<long double> x;
        long double sum = 0;
        for (const std::string& t : texts) {
            x.push_back(static_cast<long double>(parseNumber(t)));
            sum += x.back();
        }
        const long double a = static_cast<long double>(parseNumber(accepted));
        const long double mean = sum / n;
        long double squares = 0;
        for (long double v : x) squares += (v - mean) * (v - mean);

        const SeriesResult r = seriesStatistics(texts, accepted);
        SCOPED_TRACE(::testing::Message() << "trial " << trial << ": " << texts[0] << " of " << n << " against "
                                          << accepted);
        ASSERT_TRUE(shows(r.average, mean)) << r.average;
        ASSERT_TRUE(shows(r.overallPercentError, 100 * (mean - a) / a)) << r.overallPercentError;
        if (n > 1) {
            ASSERT_TRUE(shows(r.deviation, std::sqrt(squares / (n - 1)))) << r.deviation;
        }
        for (int i = 0; i < n; ++i) {
            const auto row = static_cast<std::size_t>(i);
            ASSERT_TRUE(shows(r.values[row].difference, x[row] - mean)) << "row " << i << ": " << r.values[row].difference;
            ASSERT_TRUE(shows(r.values[row].percentError, 100 * (x[row] - a) / a))
                << "row " << i << ": " << r.values[row].percentError;
        }
    }
}

TEST(Sheet, WorkedSeriesNearTheTopOfTheDoubleRange) {
    struct Row {
        std::vector<std::string> values;
        std::string accepted;
        std::vector<std::string> shown;  // deviation, then each difference and percent error
    };
    const Row rows[] = {
        {{"1e308", "1e308"}, "1e308", {"0", "0", "0", "0", "0"}},
        {{"9e307", "9e307", "9e307"}, "1", {"0", "0", "INF", "0", "INF", "0", "INF"}},
        {{"2e306"}, "1e305", {"NaN", "0", "1900"}},
        {{"1.7e308"}, "-1.7e308", {"NaN", "0", "-200"}},
    };
    for (const Row& row : rows) {
        ZizSheet sheet;
        sheet.chooseCount(static_cast<int>(row.values.size()));
        sheet.setAccepted(row.accepted);
        for (std::size_t i = 0; i < row.values.size(); ++i) sheet.setValue(static_cast<int>(i), row.values[i]);
        std::vector<std::string> shown{sheet.deviationText()};
        for (int i = 0; i < sheet.count(); ++i) {
            shown.push_back(sheet.differenceText(i));
            shown.push_back(sheet.percentErrorText(i));
        }
        EXPECT_EQ(shown, row.shown) << row.values[0] << " against " << row.accepted;
    }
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
