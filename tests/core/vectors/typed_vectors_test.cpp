// The Manual Input list: each typed row is one vector by its ∆X and ∆Y,
// shows its own magnitude and angle, or is typed by magnitude and direction
// and enters its components; which cells each mode types; the chain of steps.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>

#include "core/vectors/typed_vectors.h"

using namespace orrimax::vectors;

namespace {

// One typed row: the mode, the two texts typed, and what the row shows.
struct RowCase {
    const char* name;
    EntryMode mode;
    const char* first;   // ∆X, or the magnitude
    const char* second;  // ∆Y, or the angle
    BoardRow shown;
};

class TypedRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(TypedRow, ShowsTheVectorBothWays) {
    const RowCase& c = GetParam();
    TypedVectors t;
    t.setMode(c.mode);
    t.add();
    const int column = c.mode == EntryMode::Components ? 1 : 3;
    ASSERT_TRUE(t.setCell(0, column, c.first, "1"));
    ASSERT_TRUE(t.setCell(0, column + 1, c.second, "1"));
    EXPECT_EQ(t.vectors()[0].row, c.shown);
}

constexpr EntryMode kXY = EntryMode::Components;
constexpr EntryMode kPolar = EntryMode::MagnitudeDirection;

INSTANTIATE_TEST_SUITE_P(
    Table, TypedRow,
    ::testing::Values(
        RowCase{"xy_three_four", kXY, "3", "4", {"", "3", "4", "5.00", "53.13\u00BA"}},
        RowCase{"xy_second_quadrant", kXY, "-3", "4", {"", "-3", "4", "5.00", "126.87\u00BA"}},
        RowCase{"xy_down", kXY, "0", "-2", {"", "0", "-2", "2.00", "270.00\u00BA"}},
        RowCase{"xy_only_x", kXY, "3", "", {"", "3", "", "3.00", ".00\u00BA"}},
        RowCase{"xy_not_a_number", kXY, "abc", "2", {"", "abc", "2", "2.00", "90.00\u00BA"}},
        RowCase{"xy_zero", kXY, "0", "0", {"", "0", "0", ".00", ""}},
        RowCase{"xy_squares_beyond_float", kXY, "2e19", "0", {"", "2e19", "0", "20000000000000000000.00", ".00\u00BA"}},
        RowCase{"xy_far", kXY, "-1e30", "0", {"", "-1e30", "0", "1000000000000000000000000000000.00", "180.00\u00BA"}},
        RowCase{"xy_past_two_to_the_24", kXY, "123456789", "0", {"", "123456789", "0", "123456790.00", ".00\u00BA"}},
        RowCase{"xy_nothing_typed", kXY, "", " ", {"", "", " ", "", ""}},
        RowCase{"polar_five_at_thirty", kPolar, "5", "30", {"", "4.33", "2.50", "5", "30"}},
        RowCase{"polar_up", kPolar, "2", "90", {"", ".00", "2.00", "2", "90"}},
        RowCase{"polar_left", kPolar, "2", "180", {"", "-2.00", ".00", "2", "180"}},
        RowCase{"polar_negative_angle", kPolar, "3", "-90", {"", ".00", "-3.00", "3", "-90"}},
        RowCase{"polar_past_a_turn", kPolar, "1", "405", {"", ".71", ".71", "1", "405"}},
        RowCase{"polar_many_turns", kPolar, "10", "3600030", {"", "8.66", "5.00", "10", "3600030"}},
        RowCase{"polar_negative_magnitude", kPolar, "-5", "30", {"", "-4.33", "-2.50", "-5", "30"}},
        RowCase{"polar_shown_angle", kPolar, "5", "53.13\u00BA", {"", "3.00", "4.00", "5", "53.13\u00BA"}},
        RowCase{"polar_huge_on_an_axis", kPolar, "1e20", "90", {"", ".00", "100000000000000000000.00", "1e20", "90"}},
        RowCase{"polar_no_angle", kPolar, "5", "", {"", "5.00", ".00", "5", ""}},
        RowCase{"polar_nothing_typed", kPolar, "", "", {"", "", "", "", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypedModes, EachModeTypesItsOwnCells) {
    TypedVectors t;
    t.add();
    EXPECT_TRUE(t.typedColumn(0) && t.typedColumn(1) && t.typedColumn(2));
    EXPECT_FALSE(t.typedColumn(3) || t.typedColumn(4));
    EXPECT_FALSE(t.setCell(0, 3, "9", "1")) << "the magnitude is the row's result under Components";
    ASSERT_TRUE(t.setCell(0, 1, "3", "1"));
    ASSERT_TRUE(t.setCell(0, 2, "4", "1"));
    t.setMode(EntryMode::MagnitudeDirection);
    EXPECT_EQ(t.vectors()[0].row, (BoardRow{"", "3", "4", "5.00", "53.13\u00BA"})) << "switching changes no row";
    EXPECT_FALSE(t.setCell(0, 1, "7", "1"));
    EXPECT_TRUE(t.typedColumn(3) && t.typedColumn(4) && t.typedColumn(0));
    // A new magnitude keeps the direction the row showed.
    ASSERT_TRUE(t.setCell(0, 3, "10", "1"));
    EXPECT_EQ(t.vectors()[0].row, (BoardRow{"", "6.00", "8.00", "10", "53.13\u00BA"}));
    EXPECT_FALSE(t.setCell(1, 3, "1", "1")) << "no such row";
    EXPECT_FALSE(t.setCell(0, 5, "1", "1"));
}

TEST(TypedModes, NumberCellChangesNothing) {
    TypedVectors t;
    t.add();
    ASSERT_TRUE(t.setCell(0, 1, "2", "1"));
    ASSERT_TRUE(t.setCell(0, 0, "first", "1"));
    EXPECT_EQ(t.vectors()[0].row, (BoardRow{"first", "2", "", "2.00", ".00\u00BA"}));
    EXPECT_FLOAT_EQ(t.vectors()[0].step.x, 50);
}

// The chain over random rows, against running sums kept here.
TEST(TypedChain, HeadsAreRunningSumsOfTheSteps) {
    std::mt19937 rng(4501);
    std::uniform_int_distribution<int> cents(-900, 900);
    for (int trial = 0; trial < 200; ++trial) {
        TypedVectors t;
        const char* units[] = {"1", "2", "0.5", "3"};
        const std::string unit = units[trial % 4];
        const int n = 1 + trial % 12;
        double sx = 0, sy = 0;
        for (int r = 0; r < n; ++r) {
            t.add();
            const double x = cents(rng) / 100.0, y = cents(rng) / 100.0;
            ASSERT_TRUE(t.setCell(r, 1, std::to_string(x), unit));
            ASSERT_TRUE(t.setCell(r, 2, std::to_string(y), unit));
        }
        for (int r = 0; r < n; ++r) {
            const TypedVector& v = t.vectors()[static_cast<std::size_t>(r)];
            const double u = std::stod(unit);
            sx += 25 * std::stod(v.row[1]) / u;
            sy -= 25 * std::stod(v.row[2]) / u;
            EXPECT_NEAR(v.head.x, sx, 1e-3) << "trial " << trial << " row " << r;
            EXPECT_NEAR(v.head.y, sy, 1e-3) << "trial " << trial << " row " << r;
        }
    }
}

// A new unit length places the typed rows again: the heads are the running
// sums of 25·(∆X, −∆Y)/u at the new u, and the chain still ends at the
// overall row's vector, for random rows typed at another unit length.
TEST(TypedChain, ANewUnitLengthPlacesEveryVectorAgain) {
    std::mt19937 rng(4504);
    std::uniform_int_distribution<int> cents(-900, 900);
    const char* units[] = {"2", "0.5", "3", "0.25", "1"};
    for (int trial = 0; trial < 100; ++trial) {
        TypedVectors t;
        const int n = 1 + trial % 9;
        for (int r = 0; r < n; ++r) {
            t.add();
            ASSERT_TRUE(t.setCell(r, 1, std::to_string(cents(rng) / 100.0), "1"));
            ASSERT_TRUE(t.setCell(r, 2, std::to_string(cents(rng) / 100.0), "1"));
        }
        const std::string unit = units[trial % 5];
        t.setUnit(unit);
        const double u = std::stod(unit);
        double sx = 0, sy = 0;
        for (int r = 0; r < n; ++r) {
            const TypedVector& v = t.vectors()[static_cast<std::size_t>(r)];
            sx += 25 * std::stod(v.row[1]) / u;
            sy -= 25 * std::stod(v.row[2]) / u;
            EXPECT_NEAR(v.head.x, sx, 1e-3) << "trial " << trial << " row " << r;
            EXPECT_NEAR(v.head.y, sy, 1e-3) << "trial " << trial << " row " << r;
        }
        // The overall row is summed in single precision: within 1e-4 units.
        EXPECT_NEAR(t.vectors().back().head.x, 25 * t.overallX() / u, 25e-4 / u) << "trial " << trial;
        EXPECT_NEAR(t.vectors().back().head.y, -25 * t.overallY() / u, 25e-4 / u) << "trial " << trial;
    }
}

TEST(TypedChain, DeletingKeepsTheRestAndAddingExtendsTheEnd) {
    TypedVectors t;
    t.add();
    t.add();
    ASSERT_TRUE(t.setCell(0, 1, "1", "1"));
    ASSERT_TRUE(t.setCell(1, 2, "1", "1"));
    EXPECT_TRUE(t.removeLast());
    t.add();
    EXPECT_FLOAT_EQ(t.vectors()[1].head.x, 25) << "a new row is a zero vector at the chain's end";
    EXPECT_FLOAT_EQ(t.vectors()[1].head.y, 0);
    EXPECT_EQ(t.overallRow(), (BoardRow{"", "1.00", ".00", "1.00", ".00\u00BA"}));
}

TEST(Polar, AgreesWithTheCosineAndSine) {
    std::mt19937 rng(4502);
    std::uniform_real_distribution<float> magnitude(-50, 50), angle(-720, 720);
    for (int i = 0; i < 2000; ++i) {
        const float m = magnitude(rng), a = angle(rng);
        const Polar p = fromMagnitudeAndDirection(m, a);
        const double rad = static_cast<double>(a) * std::numbers::pi / 180;
        EXPECT_NEAR(p.x, m * std::cos(rad), 1e-4) << m << " at " << a;
        EXPECT_NEAR(p.y, m * std::sin(rad), 1e-4) << m << " at " << a;
    }
}

}  // namespace

// The shorter forms of a list cell are the cell's own number: whole units
// keep the digits the cell shows, not the binary value of the double it
// reads as ("1000000000000000019884624838656" for a cell of 1e30).
TEST(BoardShorterTexts, WholeUnitsShowTheCellsDigits) {
    struct Case {
        const char* cell;
        std::vector<std::string> shorter;
    };
    const Case cases[] = {
        {"-13400.00", {"-13400", "-1.34e+4", "-1.3e+4", "-1e+4"}},
        {"1000000000000000000000000000000.00", {"1000000000000000000000000000000", "1.00e+30", "1.0e+30", "1e+30"}},
        {"-340282350000000000000000000000000000000.00",
         {"-340282350000000000000000000000000000000", "-3.40e+38", "-3.4e+38", "-3e+38"}},
        {"INF", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(boardShorterTexts(c.cell), c.shorter) << c.cell;
}
