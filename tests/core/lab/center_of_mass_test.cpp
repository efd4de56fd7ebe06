// Centre of mass: named systems against Σm·x / Σm, typed fractions kept,
// signs shown, and the texts before and after the first edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/lab/center_of_mass.h"

namespace orrimax::lab {
namespace {

struct Particle {
    int row;
    const char* mass;
    const char* position;
};

struct SystemCase {
    const char* name;
    std::vector<Particle> particles;
    double expected;      // Σm·x / Σm
    const char* text;     // the result as shown
};

void PrintTo(const SystemCase& c, std::ostream* os) { *os << c.name; }

class SystemTest : public ::testing::TestWithParam<SystemCase> {};

TEST_P(SystemTest, CentreAndText) {
    const SystemCase& c = GetParam();
    CenterOfMass com;
    for (const Particle& p : c.particles) com.setRow(p.row, p.mass, p.position);
    EXPECT_NEAR(com.center(), c.expected, 1e-5 * (1 + std::fabs(c.expected)));
    EXPECT_EQ(com.resultText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Systems, SystemTest,
    ::testing::Values(SystemCase{"two_and_three_kg", {{0, "2", "0"}, {1, "3", "5"}}, 3.0, "= 3.00 m"},
                      SystemCase{"fraction_position_kept", {{0, "1", "2.9"}}, 2.9, "= 2.90 m"},
                      SystemCase{"negative_fraction_kept", {{0, "1", "-2.9"}}, -2.9, "= -2.90 m"},
                      SystemCase{"negative_centre_shows_sign", {{0, "3", "-4"}, {1, "1", "2"}}, -2.5, "= -2.50 m"},
                      SystemCase{"half_and_one_and_half", {{0, "0.5", "3"}, {1, "1.5", "1"}}, 1.5, "= 1.50 m"},
                      SystemCase{"below_one_metre", {{0, "1", "0"}, {1, "1", "1"}}, 0.5, "= .50 m"},
                      SystemCase{"last_row_counts", {{23, "2", "7.25"}}, 7.25, "= 7.25 m"},
                      SystemCase{"earth_moon_metres", {{0, "5.972e24", "0"}, {1, "7.342e22", "3.844e8"}},
                       3.844e8 * 7.342e22 / (5.972e24 + 7.342e22), "= 4668434.50 m"},
                      // The far moments cancel; the near one keeps its digits.
                      SystemCase{"far_moments_cancel", {{0, "1", "1e7"}, {1, "1", "3.3"}, {2, "1", "-1e7"}},
                       1.1, "= 1.10 m"},
                      // The same a ten billion times farther: 3.3 lies below the far moments' last place.
                      SystemCase{"farther_moments_cancel", {{0, "1", "1e17"}, {1, "1", "3.3"}, {2, "1", "-1e17"}},
                       1.1, "= 1.10 m"},
                      SystemCase{"far_moments_cancel_in_any_order",
                       {{0, "1", "-6e18"}, {1, "0.5", "-2"}, {2, "1", "6e18"}, {3, "1.5", "4"}}, 1.25, "= 1.25 m"},
                      // Moments beyond the double range (1e38 kg at 1e300 m) that cancel.
                      SystemCase{"moments_past_the_double_range_cancel",
                       {{0, "1e38", "1e300"}, {1, "2e38", "4"}, {2, "1e38", "-1e300"}}, 2.0, "= 2.00 m"}),
    [](const auto& info) { return std::string(info.param.name); });

// Seeded random systems, with far masses on both sides: x is Σm·x / Σm of the
// masses as held (single precision) and the positions as typed, rounded once,
// checked in extended precision.
TEST(CenterOfMass, CentreIsTheMomentsQuotientRoundedOnce) {
    std::mt19937 rng(20261215);
    std::uniform_int_distribution<int> count(1, CenterOfMass::kRows), side(0, 1);
    std::uniform_real_distribution<double> mass(0.01, 1000), near(-50, 50), far(1e5, 1e8);
    for (int trial = 0; trial < 2000; ++trial) {
        CenterOfMass com;
        long double moments = 0, total = 0;
        const int rows = count(rng);
        for (int row = 0; row < rows; ++row) {
            char massText[32], positionText[32];
            std::snprintf(massText, sizeof massText, "%.4f", mass(rng));
            const double x = row % 3 == 2 ? near(rng) : (side(rng) ? far(rng) : -far(rng));
            std::snprintf(positionText, sizeof positionText, "%.3f", x);
            com.setRow(row, massText, positionText);
            moments += static_cast<long double>(com.mass(row)) * com.position(row);
            total += com.mass(row);
        }
        const float want = static_cast<float>(moments / total);
        const float step = std::fabs(std::nextafter(want, 0.0f) - want);
        EXPECT_LE(std::fabs(com.center() - want), step * 1.01f) << "trial " << trial << ": "
                                                                 << com.center() << " for " << want;
    }
}

// Seeded random systems of near masses and far pairs: equal masses at +X and
// -X, their moments cancelling exactly, from kilograms at 1e10 m to 1e38 kg
// at 1e300 m (moments past the double range), each row at a random place in
// the list. The pairs leave Σm·x to the near masses and add only to Σm.
TEST(CenterOfMass, FarPairsLeaveTheNearMomentsWhole) {
    std::mt19937 rng(20261216);
    std::uniform_int_distribution<int> nearCount(1, 12), pairCount(1, 6), side(0, 1);
    std::uniform_real_distribution<double> mass(0.01, 1000), near(-50, 50), farPower(10, 300), heavyPower(0, 38);
    for (int trial = 0; trial < 2000; ++trial) {
        std::vector<int> rows(CenterOfMass::kRows);
        for (int r = 0; r < CenterOfMass::kRows; ++r) rows[static_cast<std::size_t>(r)] = r;
        std::shuffle(rows.begin(), rows.end(), rng);
        std::size_t next = 0;
        CenterOfMass com;
        long double moments = 0, total = 0;
        const int nears = nearCount(rng), pairs = pairCount(rng);
        for (int i = 0; i < nears; ++i) {
            char massText[32], positionText[32];
            std::snprintf(massText, sizeof massText, "%.4f", mass(rng));
            std::snprintf(positionText, sizeof positionText, "%.3f", near(rng));
            const int row = rows[next++];
            com.setRow(row, massText, positionText);
            moments += static_cast<long double>(com.mass(row)) * com.position(row);
            total += com.mass(row);
        }
        for (int i = 0; i < pairs; ++i) {
            char massText[32], plus[32], minus[32];
            std::snprintf(massText, sizeof massText, "%.3e", side(rng) ? mass(rng) : std::pow(10.0, heavyPower(rng)));
            const double x = std::pow(10.0, farPower(rng));
            std::snprintf(plus, sizeof plus, "%.6e", x);
            std::snprintf(minus, sizeof minus, "-%.6e", x);
            const int a = rows[next++], b = rows[next++];
            com.setRow(a, massText, plus);
            com.setRow(b, massText, minus);
            total += 2.0L * com.mass(a);
        }
        const float want = static_cast<float>(moments / total);
        const float step = std::fabs(std::nextafter(want, 0.0f) - want);
        EXPECT_LE(std::fabs(com.center() - want), step * 1.01f) << "trial " << trial << ": "
                                                                 << com.center() << " for " << want;
    }
}

// The compact form, for a label too narrow for a far centre's digits.
TEST(CenterOfMass, CompactTextWritesTheCentreInExponentForm) {
    struct Case {
        const char* position;
        const char* text;
        const char* compact;
    };
    const Case cases[] = {
        {"3", "= 3.00 m", "= 3.00e+0 m"},
        {"-12345678.9", "= -12345679.00 m", "= -1.23e+7 m"},
        {"123456789", "= 123456790.00 m", "= 1.23e+8 m"},  // the float is 123456792
        {"-1e30", "= -1000000000000000000000000000000.00 m", "= -1.00e+30 m"},
        {"0.004", "= .00 m", "= 4.00e-3 m"},
        // Centres past the single-precision range are still finite centres:
        // they read as "= INF m", the text of masses adding up to 0.
        {"1e39", "= 1000000000000000000000000000000000000000.00 m", "= 1.00e+39 m"},
        {"-3.5e38", "= -350000000000000000000000000000000000000.00 m", "= -3.50e+38 m"},
    };
    for (const Case& c : cases) {
        CenterOfMass com;
        com.setRow(0, "1", c.position);
        EXPECT_EQ(com.resultText(), c.text) << c.position;
        EXPECT_EQ(com.compactResultText(), c.compact) << c.position;
    }
}

// A finite centre beyond the single-precision range, however far (up to
// the largest position a double holds), keeps its double rather than
// becoming an infinity.
TEST(CenterOfMass, CentrePastTheFloatRangeStaysFinite) {
    struct Case {
        std::vector<Particle> particles;
        double centre;  // Σm·x / Σm
        const char* compact;
    };
    const Case cases[] = {
        {{{0, "1", "1e39"}}, 1e39, "= 1.00e+39 m"},
        {{{0, "2", "-1e300"}, {1, "2", "-3e300"}}, -2e300, "= -2.00e+300 m"},
        {{{0, "1e38", "1e300"}, {1, "3e38", "5e300"}}, 4e300, "= 4.00e+300 m"},
        {{{0, "1", "1.7e308"}, {5, "1", "1.7e308"}}, 1.7e308, "= 1.70e+308 m"},
        {{{0, "1", "-1e39"}, {1, "1", "1e39"}, {2, "1", "4.5e39"}}, 1.5e39, "= 1.50e+39 m"},
    };
    for (const Case& c : cases) {
        CenterOfMass com;
        for (const Particle& p : c.particles) com.setRow(p.row, p.mass, p.position);
        EXPECT_NEAR(com.center(), c.centre, 1e-7 * std::fabs(c.centre)) << c.compact;
        EXPECT_EQ(com.compactResultText(), c.compact);
        EXPECT_EQ(com.resultText().find("INF"), std::string::npos) << com.resultText();
    }
    // Seeded random systems of masses of one sign past the float range: the
    // centre is the moments' quotient in extended precision.
    std::mt19937 rng(20261217);
    std::uniform_int_distribution<int> count(1, CenterOfMass::kRows);
    std::uniform_real_distribution<double> mass(0.01, 1000), power(39, 300), digits(1, 10);
    for (int trial = 0; trial < 2000; ++trial) {
        CenterOfMass com;
        long double moments = 0, total = 0;
        const double sign = trial % 2 ? -1 : 1;
        const int rows = count(rng);
        for (int row = 0; row < rows; ++row) {
            char massText[32], positionText[32];
            std::snprintf(massText, sizeof massText, "%.4f", mass(rng));
            std::snprintf(positionText, sizeof positionText, "%.6e", sign * digits(rng) * std::pow(10.0, power(rng)));
            com.setRow(row, massText, positionText);
            moments += static_cast<long double>(com.mass(row)) * com.position(row);
            total += com.mass(row);
        }
        const double want = static_cast<double>(moments / total);
        ASSERT_TRUE(std::isfinite(com.center())) << "trial " << trial << ": " << com.resultText();
        EXPECT_NEAR(com.center(), want, 1e-13 * std::fabs(want)) << "trial " << trial;
    }
}

TEST(CenterOfMass, NoTextBeforeTheFirstEdit) {
    const CenterOfMass com;
    EXPECT_EQ(com.resultText(), "= ");
    EXPECT_EQ(com.compactResultText(), "= ");
}

TEST(CenterOfMass, AnEditReplacesTheRowsEarlierValues) {
    CenterOfMass com;
    com.setRow(0, "2", "0");
    com.setRow(1, "3", "5");
    com.setRow(1, "2", "4");
    EXPECT_EQ(com.resultText(), "= 2.00 m");
    com.setRow(1, "", "");
    EXPECT_EQ(com.mass(1), 0.0f);
    EXPECT_EQ(com.resultText(), "= .00 m");
}

TEST(CenterOfMass, ZeroTotalIsNotAFiniteNumber) {
    CenterOfMass com;
    com.setRow(0, "0", "4");
    EXPECT_TRUE(std::isnan(com.center()));
    EXPECT_EQ(com.resultText(), "= NaN m");
    com.setRow(0, "1", "1");
    com.setRow(1, "-1", "2");
    EXPECT_TRUE(std::isinf(com.center()));
}

// Masses typed as decimals that add up to exactly 0 leave no centre, though
// their single-precision values need not cancel (0.1f + 0.2f - 0.3f is
// about -7.45e-9, which read 53687096.00 m): the moments over a total of 0,
// infinite with the moments' sign, or not a number where they are 0 as well.
struct ZeroTotalCase {
    const char* name;
    std::vector<Particle> particles;
    const char* text;
};

void PrintTo(const ZeroTotalCase& c, std::ostream* os) { *os << c.name; }

class ZeroTotalTest : public ::testing::TestWithParam<ZeroTotalCase> {};

TEST_P(ZeroTotalTest, NoFiniteCentre) {
    const ZeroTotalCase& c = GetParam();
    CenterOfMass com;
    for (const Particle& p : c.particles) com.setRow(p.row, p.mass, p.position);
    EXPECT_EQ(com.resultText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    DecimalMasses, ZeroTotalTest,
    ::testing::Values(
        ZeroTotalCase{"tenths_moments_below", {{0, "0.1", "1"}, {1, "0.2", "2"}, {2, "-0.3", "3"}}, "= -INF m"},
        ZeroTotalCase{"tenths_moments_above", {{0, "-0.1", "1"}, {1, "-0.2", "2"}, {2, "0.3", "3"}}, "= INF m"},
        ZeroTotalCase{"seven_and_one_tenths_against_eight", {{0, "0.7", "1"}, {1, "0.1", "1"}, {2, "-0.8", "2"}}, "= -INF m"},
        ZeroTotalCase{"all_at_one_point", {{0, "0.1", "5"}, {1, "0.2", "5"}, {2, "-0.3", "5"}}, "= NaN m"},
        ZeroTotalCase{"moments_cancel_too", {{3, "0.1", "0.3"}, {9, "0.2", "-0.6"}, {17, "-0.3", "-0.3"}}, "= NaN m"},
        // Positions past exact arithmetic: the moments' sign from their doubles.
        ZeroTotalCase{"far_positions", {{0, "0.1", "1e300"}, {1, "0.2", "2e300"}, {2, "-0.3", "-1e300"}}, "= INF m"},
        // Retyped: the row first typed 0.3, then its sign added.
        ZeroTotalCase{"retyped_to_cancel",
                      {{0, "0.1", "1"}, {1, "0.2", "2"}, {2, "0.3", "3"}, {2, "-0.3", "3"}}, "= -INF m"}),
    [](const auto& info) { return std::string(info.param.name); });

// Seeded random masses in thousandths with one row typed as minus their sum,
// at positions in thousandths: the moments' sign in whole integers decides.
TEST(CenterOfMass, DecimalMassesAddingUpToZeroLeaveNoFiniteCentre) {
    std::mt19937_64 rng(20261217);
    std::uniform_int_distribution<int> count(2, 8), rowOf(0, CenterOfMass::kRows - 1);
    std::uniform_int_distribution<long long> milli(-99999, 99999);
    auto text = [](long long thousandths) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%s%lld.%03lld", thousandths < 0 ? "-" : "", std::llabs(thousandths) / 1000,
                      std::llabs(thousandths) % 1000);
        return std::string(buf);
    };
    for (int trial = 0; trial < 3000; ++trial) {
        std::vector<int> rows(CenterOfMass::kRows);
        for (int r = 0; r < CenterOfMass::kRows; ++r) rows[static_cast<std::size_t>(r)] = r;
        std::shuffle(rows.begin(), rows.end(), rng);
        const int n = count(rng);
        CenterOfMass com;
        long long total = 0, moments = 0;  // in thousandths, and millionths
        for (int i = 0; i < n; ++i) {
            const long long m = i + 1 < n ? milli(rng) : -total;
            const long long x = milli(rng);
            total += m;
            moments += m * x;
            com.setRow(rows[static_cast<std::size_t>(i)], text(m), text(x));
        }
        ASSERT_EQ(total, 0);
        const char* expected = moments > 0 ? "= INF m" : moments < 0 ? "= -INF m" : "= NaN m";
        EXPECT_EQ(com.resultText(), expected) << "trial " << trial;
    }
}

TEST(CenterOfMass, TextThatIsNoNumberReadsAsZero) {
    CenterOfMass com;
    com.setRow(0, "abc", "3");
    com.setRow(1, "2", "xyz");
    EXPECT_EQ(com.mass(0), 0.0f);
    EXPECT_EQ(com.position(1), 0.0);
    EXPECT_EQ(com.resultText(), "= .00 m");
}

TEST(CenterOfMass, RowsOutsideTheListAreIgnored) {
    CenterOfMass com;
    com.setRow(24, "1", "1");
    com.setRow(-1, "1", "1");
    EXPECT_EQ(com.resultText(), "= ");
}

}  // namespace
}  // namespace orrimax::lab
