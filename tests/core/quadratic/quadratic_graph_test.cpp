// The parabola's drawing: frame and ticks by the menu's spacing and zoom,
// the curve's samples on y = ax² + bx + c, steep arms kept on both sides,
// and no curve for a = b = c = 0.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/quadratic/quadratic_graph.h"

namespace orrimax::quadratic {
namespace {

bool same(Rgb a, Rgb b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

std::vector<draw::Item> withColour(const draw::Picture& pic, Rgb colour) {
    std::vector<draw::Item> out;
    for (const draw::Item& d : pic.items())
        if (same(d.color, colour)) out.push_back(d);
    return out;
}

struct TickCase {
    const char* name;
    int index;
    float xZoom, yZoom;
    int horizontalTicks;  // tick rectangles on the horizontal axis inside the canvas
    int verticalTicks;
    double nearestX;      // pixel column of the first tick right of the centre
};

void PrintTo(const TickCase& c, std::ostream* os) { *os << c.name; }

class TickTest : public ::testing::TestWithParam<TickCase> {};

TEST_P(TickTest, TicksBySpacingAndZoom) {
    const TickCase& c = GetParam();
    GraphInputs in;
    in.tickIndex = c.index;
    in.xZoom = c.xZoom;
    in.yZoom = c.yZoom;
    const auto ticks = withColour(quadraticGraph(in), kGraphTicks);
    int horizontal = 0, vertical = 0;
    double nearest = 1e9;
    for (const draw::Item& d : ticks) {
        ASSERT_EQ(d.op, draw::Op::StrokeRect);
        if (d.size.w == 2 && d.size.h == 7) {
            ++horizontal;
            if (d.from.x > 133) nearest = std::min(nearest, d.from.x);
        } else if (d.size.w == 7 && d.size.h == 2) {
            ++vertical;
        }
    }
    EXPECT_EQ(horizontal, c.horizontalTicks);
    EXPECT_EQ(vertical, c.verticalTicks);
    if (c.horizontalTicks > 0) {
        EXPECT_EQ(nearest, c.nearestX);
    }
}

INSTANTIATE_TEST_SUITE_P(Ticks, TickTest,
                         ::testing::Values(TickCase{"opening_every_five", 1, 1, 1, 52, 52, 138},
                                           TickCase{"every_unit", 0, 1, 1, 264, 264, 134},
                                           TickCase{"every_hundred", 4, 1, 1, 2, 2, 233},
                                           TickCase{"zoomed_out_of_view", 1, 100, 1, 0, 52, 0},
                                           TickCase{"every_ten_zoom_two", 2, 2, 2, 12, 12, 153},
                                           TickCase{"no_spacing_chosen", -1, 1, 1, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Graph, FrameAndAxes) {
    const draw::Picture pic = quadraticGraph({});
    const auto border = withColour(pic, kGraphBorder);
    ASSERT_EQ(border.size(), 1u);
    EXPECT_EQ(border[0].op, draw::Op::StrokeRect);
    EXPECT_EQ(border[0].size.w, 266);
    const auto axes = withColour(pic, kGraphAxes);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].from.x, 133);
    EXPECT_EQ(axes[1].from.y, 133);
}

TEST(Graph, NoCurveForZeroCoefficients) {
    EXPECT_TRUE(withColour(quadraticGraph({}), kGraphCurve).empty());
}

// Every segment end lies on the curve (where it is inside the canvas).
TEST(Graph, SegmentsFollowTheParabola) {
    GraphInputs in;
    in.a = 0.5f;
    in.b = -2;
    in.c = -6;
    in.xZoom = 10;
    in.yZoom = 4;
    const auto curve = withColour(quadraticGraph(in), kGraphCurve);
    ASSERT_GT(curve.size(), 100u);
    for (const draw::Item& d : curve) {
        EXPECT_EQ(d.penWidth, 2);
        const double x = (d.to.x - 133) / 10;
        const double y = 0.5 * x * x - 2 * x - 6;
        if (d.to.y > 0 && d.to.y < 266) {
            EXPECT_NEAR(d.to.y, 133 - 4 * y, 1e-2) << "x=" << x;
        }
    }
}

TEST(Graph, StraightLineDrawnWhole) {
    GraphInputs in;
    in.b = 1;
    const auto curve = withColour(quadraticGraph(in), kGraphCurve);
    ASSERT_FALSE(curve.empty());
    EXPECT_NEAR(curve.front().from.x, 0, 0.2);
    EXPECT_NEAR(curve.front().from.y, 266, 0.2);
    EXPECT_NEAR(curve.back().to.x, 266, 0.2);
    EXPECT_NEAR(curve.back().to.y, 0, 0.2);
}

TEST(Graph, HorizontalLineAboveTheAxis) {
    GraphInputs in;
    in.c = 5;
    for (const draw::Item& d : withColour(quadraticGraph(in), kGraphCurve)) {
        EXPECT_EQ(d.from.y, 128);
        EXPECT_EQ(d.to.y, 128);
    }
}

struct SteepCase {
    const char* name;
    float a;
};

void PrintTo(const SteepCase& c, std::ostream* os) { *os << c.name; }

class SteepTest : public ::testing::TestWithParam<SteepCase> {};

// A steep parabola leaves the canvas on both sides of its vertex (the top
// edge opening upwards, the bottom edge opening downwards).
TEST_P(SteepTest, BothArmsReachTheEdge) {
    GraphInputs in;
    in.a = GetParam().a;
    bool left = false, right = false;
    for (const draw::Item& d : withColour(quadraticGraph(in), kGraphCurve)) {
        const double top = std::min(d.from.y, d.to.y), bottom = std::max(d.from.y, d.to.y);
        const bool crosses = in.a > 0 ? top <= 0 : bottom >= 266;
        if (crosses) {
            if (std::max(d.from.x, d.to.x) <= 133.2) left = true;
            if (std::min(d.from.x, d.to.x) >= 132.8) right = true;
        }
    }
    EXPECT_TRUE(left);
    EXPECT_TRUE(right);
}

INSTANTIATE_TEST_SUITE_P(Steep, SteepTest,
                         ::testing::Values(SteepCase{"ten_thousand", 1e4f}, SteepCase{"hundred_thousand", 1e5f},
                                           SteepCase{"million", 1e6f}, SteepCase{"downward", -1e5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Graph, OverflowingCoefficientsDrawOnlyFiniteSegments) {
    GraphInputs in;
    in.a = 3e38f;
    in.b = 3e38f;
    const draw::Picture pic = quadraticGraph(in);
    for (const draw::Item& d : pic.items()) {
        EXPECT_TRUE(std::isfinite(d.from.x) && std::isfinite(d.from.y) && std::isfinite(d.to.x) && std::isfinite(d.to.y) && std::isfinite(d.size.w) && std::isfinite(d.size.h));
    }
}

// A canvas of any size draws a bounded number of samples: a width beyond the
// single-precision step (where x + 0.05 no longer moves x) or not a number
// neither hangs nor overflows the sample count.
TEST(Graph, AnyCanvasSizeDrawsABoundedCurve) {
    const double sizes[] = {5e4, 1e30, 1e9, 3e38, -266, 0, std::nan(""), HUGE_VAL};
    for (double size : sizes) {
        GraphInputs in;
        in.a = 1;
        in.width = size;
        in.height = size;
        const draw::Picture pic = quadraticGraph(in);
        EXPECT_LE(pic.items().size(), 4u + 133u * 4u + 200000u) << size;
    }
}

TEST(Graph, UnitParabolaLeavesTheTopNearEleven) {
    GraphInputs in;
    in.a = 1;
    double firstInside = 1e9;
    for (const draw::Item& d : withColour(quadraticGraph(in), kGraphCurve))
        if (d.to.y >= 0 && d.to.x < firstInside) firstInside = d.to.x;
    EXPECT_NEAR((firstInside - 133), -std::sqrt(133.0), 0.1);
}

}  // namespace
}  // namespace orrimax::quadratic
