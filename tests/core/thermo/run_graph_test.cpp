// The graph pictures' grid, temperature labels and step points.
#include <gtest/gtest.h>

#include <algorithm>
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
// at that temperature lie, reads that temperature and lies in the plot area;
// every time column lies where the points of that time lie.
TEST(Ticks, StandWhereThePointsOfTheirValueStand) {
    std::mt19937 rng(4407);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int i = 0; i < 200; ++i) {
        const float t0A = float(uniform(1, 3000)), t0B = float(uniform(1, 3000));
        const float span = float(uniform(0.5, 20000));
        const std::vector<AxisTick> rows = temperatureTicks(t0A, t0B);
        EXPECT_GE(rows.size(), 4u);
        const double range = std::fabs(double(t0A) - t0B);
        for (const AxisTick& row : rows) {
            const float temp = std::stof(row.text);
            const StepPoints p = stepPoints(0, span, temp, temp, t0A, t0B, 0, 0);
            ASSERT_EQ(p.count, 4);
            const GraphPoint& ofA = t0A > t0B ? p.points[0] : p.points[1];
            // Up to the single precision of the points' temperatures.
            EXPECT_NEAR(row.pos, ofA.y + 1, 1e-3 + kPictureSize * 1.2e-7 * temp / range) << row.text;
            EXPECT_GE(row.pos, kPlot.top);
            EXPECT_LE(row.pos, kPlot.bottom);
        }
        const std::vector<AxisTick> columns = timeTicks(span);
        ASSERT_GE(columns.size(), 4u);
        EXPECT_EQ(columns.front().text, "0");
        EXPECT_EQ(columns.back().text.substr(columns.back().text.size() - 2), " s");
        for (const AxisTick& column : columns) {
            const StepPoints p = stepPoints(std::stof(column.text), span, 1, 1, 2, 1, 0, 0);
            ASSERT_GT(p.count, 0) << column.text;
            EXPECT_NEAR(column.pos, p.points[0].x + 1, 1e-3 * (1 + column.pos)) << column.text;
        }
    }
    EXPECT_TRUE(temperatureTicks(300, 300).empty());
}

TEST(Grid, EntropyRowsEveryThreeJoulesPerKelvinFromZero) {
    const std::vector<double> rows = entropyRows();
    EXPECT_EQ(rows.front(), kEntropyZero);
    for (double y : rows) {
        EXPECT_GE(y, kPlot.top);
        EXPECT_LE(y, kPlot.bottom);
        EXPECT_EQ(std::fmod(std::fabs(y - kEntropyZero), 30.0), 0.0) << y;
    }
    EXPECT_EQ(rows.size(), 13u);  // 0 and ±3 to ±18 J/K
}

// Seeded random steps, measured from the plot area alone: a point stands
// centred on its value (time across the plot's width; the hotter start at
// its top, the colder at its bottom; zero entropy at kEntropyZero, ten
// pixels a J/K) when that value lies in the plot area, and is left out
// otherwise, so no mark's ink leaves the plot area's ink bounds.
TEST(Points, StayInsideThePlotArea) {
    std::mt19937 rng(4705);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const double width = kPlot.right - kPlot.left, height = kPlot.bottom - kPlot.top;
    int left = 0, kept = 0;
    for (int i = 0; i < 5000; ++i) {
        const float span = float(uniform(1, 2000));
        const float time = float(uniform(0, 1.3 * span));
        const float t0A = float(uniform(10, 1000)), t0B = float(uniform(10, 1000));
        // Temperatures mostly between the starts, now and then a little beyond.
        const float lo = std::min(t0A, t0B), hi = std::max(t0A, t0B), over = 0.05f * (hi - lo);
        const float tA = float(uniform(lo - over, hi + over)), tB = float(uniform(lo - over, hi + over));
        const float sA = float(uniform(-25, 25)), sB = float(uniform(-25, 25));
        const StepPoints p = stepPoints(time, span, tA, tB, t0A, t0B, sA, sB);

        const double x = kPlot.left + double(time) / span * width;
        auto tempY = [&](float t) { return kPlot.top + height * (double(hi) - t) / (double(hi) - lo); };
        const bool hotterIsA = t0A > t0B;
        struct Expected {
            Picture picture;
            double y;
        };
        const Expected expected[] = {{Picture::Temperature, tempY(hotterIsA ? tA : tB)},
                                     {Picture::Temperature, tempY(hotterIsA ? tB : tA)},
                                     {Picture::Entropy, kEntropyZero - 10.0 * sA},
                                     {Picture::Entropy, kEntropyZero - 10.0 * sB}};
        int n = 0;
        for (const Expected& e : expected) {
            const bool clearlyInside = x <= kPlot.right - 1e-3 && e.y >= kPlot.top + 1e-3 && e.y <= kPlot.bottom - 1e-3;
            const bool clearlyOutside = x > kPlot.right + 1e-3 || e.y < kPlot.top - 1e-3 || e.y > kPlot.bottom + 1e-3;
            const bool drawn = n < p.count && p.points[std::size_t(n)].picture == e.picture &&
                               std::fabs(p.points[std::size_t(n)].y + 1 - e.y) < 0.01;
            if (clearlyInside) {
                EXPECT_TRUE(drawn) << i;
            }
            if (clearlyOutside) {
                EXPECT_FALSE(drawn) << i;
            }
            if (!drawn) {
                ++left;
                continue;
            }
            ++kept;
            const GraphPoint& g = p.points[std::size_t(n++)];
            EXPECT_NEAR(g.x + 1, x, 1e-6 * (1 + x));
            // The 2 x 2 outline and its 1 px pen.
            EXPECT_GE(g.x - 0.5, kInk.left);
            EXPECT_LE(g.x + 2.5, kInk.right);
            EXPECT_GE(g.y - 0.5, kInk.top);
            EXPECT_LE(g.y + 2.5, kInk.bottom);
        }
        EXPECT_EQ(n, p.count) << i;
    }
    // Both kinds of case came up.
    EXPECT_GT(left, 1000);
    EXPECT_GT(kept, 5000);
}

struct PointCase {
    const char* name;
    float tempA, tempB, t0A, t0B;
    double firstY, secondY;  // centres, hotter body first
};

class Points : public ::testing::TestWithParam<PointCase> {};

TEST_P(Points, MapTheHotterStartToTheTop) {
    const PointCase& k = GetParam();
    const StepPoints p = stepPoints(375, 750, k.tempA, k.tempB, k.t0A, k.t0B, 1.5f, -2.0f);
    ASSERT_EQ(p.count, 4);
    EXPECT_DOUBLE_EQ(p.points[0].x + 1, 224);  // halfway across the plot, 38 to 410
    EXPECT_EQ(p.points[0].picture, Picture::Temperature);
    EXPECT_EQ(p.points[0].colour, kHotterBody);
    EXPECT_NEAR(p.points[0].y + 1, k.firstY, 1e-3);
    EXPECT_EQ(p.points[1].colour, kColderBody);
    EXPECT_NEAR(p.points[1].y + 1, k.secondY, 1e-3);
    EXPECT_EQ(p.points[2].picture, Picture::Entropy);
    EXPECT_DOUBLE_EQ(p.points[2].y + 1, 185);
    EXPECT_DOUBLE_EQ(p.points[3].y + 1, 220);
}

// The plot runs from y = 3 (the hotter start) to 397 (the colder).
INSTANTIATE_TEST_SUITE_P(Table, Points,
                         ::testing::Values(PointCase{"SystemHotterHalfway", 225, 50, 400, 50, 200, 397},
                                           PointCase{"BathHotter", 100, 300, 50, 300, 3, 318.2}),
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
    EXPECT_EQ(none.points[2].y + 1, kEntropyZero);
}
