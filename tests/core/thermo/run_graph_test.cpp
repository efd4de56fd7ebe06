// The graph pictures' grid, temperature labels and step points.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/thermo/run_graph.h"

using namespace orrimax::thermo;

TEST(Grid, RowsSkipTheMiddleAndStayOnTheCanvas) {
    const std::vector<double> expected = {179, 149, 119, 89, 59, 29, 239, 269, 299, 329, 359, 389};
    EXPECT_EQ(gridRows(kCanvasHeight), expected);
    const std::vector<double> columns = gridColumns(kCanvasWidth);
    ASSERT_EQ(columns.size(), 14u);
    EXPECT_EQ(columns.front(), 0);
    EXPECT_EQ(columns.back(), 390);
}

struct RoundCase {
    const char* name;
    double low, high;
    int most;
    std::vector<double> expected;
};

class RoundValues : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundValues, AreMultiplesOfOneTwoOrFiveTimesAPowerOfTen) {
    const RoundCase& k = GetParam();
    const std::vector<double> values = roundValues(k.low, k.high, k.most);
    ASSERT_EQ(values.size(), k.expected.size());
    for (std::size_t i = 0; i < values.size(); ++i) EXPECT_NEAR(values[i], k.expected[i], 1e-12 * (1 + std::fabs(k.expected[i])));
}

INSTANTIATE_TEST_SUITE_P(
    Table, RoundValues,
    ::testing::Values(RoundCase{"DefaultSpan", 0, 750, 8, {0, 100, 200, 300, 400, 500, 600, 700}},
                      RoundCase{"DefaultTemperatures", 50, 400, 10, {50, 100, 150, 200, 250, 300, 350, 400}},
                      RoundCase{"TwoTimesAPower", 273.15, 290, 10, {274, 276, 278, 280, 282, 284, 286, 288, 290}},
                      RoundCase{"Tenths", 300, 300.35, 4, {300, 300.1, 300.2, 300.3}},
                      RoundCase{"NoSignedZero", -3, 17, 4, {0, 5, 10, 15}},
                      RoundCase{"EmptySpan", 300, 300, 10, {}},
                      RoundCase{"ValuesBeyondTheLabelsDigits", 1e20, 1e20 + 1e5, 10, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Seeded random runs: every temperature row lies where the points of a body
// at that temperature lie, reads that temperature and leaves room for its
// label and for the time labels; every time column lies where the points of
// that time lie.
TEST(Ticks, StandWhereThePointsOfTheirValueStand) {
    std::mt19937 rng(4407);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int i = 0; i < 200; ++i) {
        const float t0A = float(uniform(1, 3000)), t0B = float(uniform(1, 3000));
        const float span = float(uniform(0.5, 20000));
        const std::vector<AxisTick> rows = temperatureTicks(t0A, t0B);
        EXPECT_GE(rows.size(), 3u);
        const double range = std::fabs(double(t0A) - t0B);
        for (const AxisTick& row : rows) {
            const float temp = std::stof(row.text);
            const StepPoints p = stepPoints(0, span, temp, temp, t0A, t0B, 0, 0);
            const GraphPoint& ofA = t0A > t0B ? p.points[0] : p.points[1];
            // Up to the single precision of the points' temperatures.
            EXPECT_NEAR(row.pos, ofA.y, 1e-3 + kPictureSize * 1.2e-7 * temp / range) << row.text;
            EXPECT_GE(row.pos, kTickTextHeight);
            EXPECT_LE(row.pos, kPictureSize - kTickTextHeight);
        }
        const std::vector<AxisTick> columns = timeTicks(span);
        ASSERT_GE(columns.size(), 4u);
        EXPECT_EQ(columns.front().text, "0");
        EXPECT_EQ(columns.back().text.substr(columns.back().text.size() - 2), " s");
        for (const AxisTick& column : columns) {
            const StepPoints p = stepPoints(std::stof(column.text), span, 1, 1, 2, 1, 0, 0);
            EXPECT_NEAR(column.pos, p.points[0].x, 1e-3 * (1 + column.pos)) << column.text;
        }
    }
    EXPECT_TRUE(temperatureTicks(300, 300).empty());
}

struct PointCase {
    const char* name;
    float tempA, tempB, t0A, t0B;
    double firstY, secondY;  // hotter body first
};

class Points : public ::testing::TestWithParam<PointCase> {};

TEST_P(Points, MapTheHotterStartToTheTop) {
    const PointCase& k = GetParam();
    const StepPoints p = stepPoints(375, 750, k.tempA, k.tempB, k.t0A, k.t0B, 1.5f, -2.0f);
    ASSERT_EQ(p.count, 4);
    EXPECT_DOUBLE_EQ(p.points[0].x, 207.5);
    EXPECT_EQ(p.points[0].picture, Picture::Temperature);
    EXPECT_EQ(p.points[0].colour, kHotterBody);
    EXPECT_NEAR(p.points[0].y, k.firstY, 1e-3);
    EXPECT_EQ(p.points[1].colour, kColderBody);
    EXPECT_NEAR(p.points[1].y, k.secondY, 1e-3);
    EXPECT_EQ(p.points[2].picture, Picture::Entropy);
    EXPECT_DOUBLE_EQ(p.points[2].y, 193);
    EXPECT_DOUBLE_EQ(p.points[3].y, 228);
}

INSTANTIATE_TEST_SUITE_P(Table, Points,
                         ::testing::Values(PointCase{"SystemHotterHalfway", 225, 50, 400, 50, 207.5, 415},
                                           PointCase{"BathHotter", 100, 300, 50, 300, 0, 332}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Points, EqualStartsDrawOnlyEntropy) {
    const StepPoints p = stepPoints(1, 750, 300, 300, 300, 300, 0, 0);
    ASSERT_EQ(p.count, 2);
    EXPECT_EQ(p.points[0].picture, Picture::Entropy);
}

// A place beyond the numbers (an entropy beyond the single-precision range,
// from masses of some 1e38 g) has no point: it is left out, not drawn at an
// infinite place.
TEST(Points, PlacesThatAreNoNumbersAreLeftOut) {
    const float huge = std::numeric_limits<float>::infinity();
    const StepPoints p = stepPoints(1, 750, 325, 50, 400, 50, huge, -huge);
    ASSERT_EQ(p.count, 2);
    for (int i = 0; i < p.count; ++i) {
        EXPECT_EQ(p.points[std::size_t(i)].picture, Picture::Temperature);
        EXPECT_TRUE(std::isfinite(p.points[std::size_t(i)].y));
    }
    const StepPoints none = stepPoints(1, 750, 325, 50, 400, 50, std::nanf(""), 0);
    ASSERT_EQ(none.count, 3);
    EXPECT_EQ(none.points[2].y, 208);
}
