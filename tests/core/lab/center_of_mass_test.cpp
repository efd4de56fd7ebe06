// Centre of mass: named systems against Σm·x / Σm, typed fractions kept,
// signs shown, and the texts before and after the first edit.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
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
                       3.844e8 * 7.342e22 / (5.972e24 + 7.342e22), "= 4668435.00 m"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CenterOfMass, NoTextBeforeTheFirstEdit) {
    const CenterOfMass com;
    EXPECT_EQ(com.resultText(), "= ");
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
