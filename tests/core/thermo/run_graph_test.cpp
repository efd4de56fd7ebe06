// The graph pictures' grid, temperature labels and step points.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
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

struct LabelCase {
    const char* name;
    float system, bath;
    const char* first;
    const char* last;
};

class Labels : public ::testing::TestWithParam<LabelCase> {};

// Each label reads the temperature that the points have on the grid row below it.
TEST_P(Labels, ReadThePlotAtTheirRow) {
    const auto labels = temperatureLabels(GetParam().system, GetParam().bath);
    EXPECT_EQ(labels.front().text, GetParam().first);
    EXPECT_EQ(labels.back().text, GetParam().last);
    EXPECT_EQ(labels.front().y, 28);
    EXPECT_EQ(labels.back().y, 388);
    EXPECT_EQ(labels.front().x, 5);
}

INSTANTIATE_TEST_SUITE_P(Table, Labels,
                         ::testing::Values(LabelCase{"SystemHotter", 400, 50, "375.5", "71.9"},
                                           LabelCase{"BathHotter", 300, 450, "439.5", "309.4"},
                                           LabelCase{"Equal", 300, 300, "300", "300"}),
                         [](const auto& info) { return std::string(info.param.name); });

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
