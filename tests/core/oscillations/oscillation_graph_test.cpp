// The oscillation graph: where the curves lie for the reference motions, the
// zoom and the spans, the grid, and samples with no value.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/oscillations/oscillation_graph.h"

using namespace orrimax;
using namespace orrimax::oscillations;

namespace {

const auto caseName = [](const auto& info) {
    std::string s = info.param.name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
};

// The first polyline drawn in one colour: y at each column, from the
// segments' ends (the extra-wave traces that may follow in that pen are not
// part of it).
std::vector<double> curveYs(const draw::Picture& pic, Rgb colour) {
    std::vector<double> ys(kGraphWidth + 1, NAN);
    for (const draw::Item& d : pic.items()) {
        if (d.op != draw::Op::Line || !(d.color == colour) || d.penWidth != 2) continue;
        ys[std::size_t(d.from.x)] = d.from.y;
        ys[std::size_t(d.to.x)] = d.to.y;
        if (d.to.x == kGraphWidth) break;
    }
    return ys;
}

struct CurvePoint {
    Rgb colour;
    int x;
    double y;
};

struct GraphCase {
    const char* name;
    DampedMotion motion;
    int spanRow;
    double zoom;
    std::vector<CurvePoint> points;
};

const GraphCase kGraphs[] = {
    // No spring (ω = 0): the drawn 3 px start coasts towards 1.5 px,
    // x = 1.5·(1 + e^(−0.4t)).
    {"damped standing", {5, 2, 10, 0, 0}, 0, 1,
     {{kPositionCurve, 0, 147.0}, {kPositionCurve, 250, 148.07}, {kPositionCurve, 500, 148.38},
      {kVelocityCurve, 0, 150.6}, {kAccelerationCurve, 0, 149.76}}},
    {"undamped zoom 10", {5, 0, 10, 0, 1}, 0, 10,
     {{kPositionCurve, 0, 120}, {kPositionCurve, 125, 150}, {kPositionCurve, 250, 180}, {kPositionCurve, 500, 120},
      {kVelocityCurve, 0, 150}, {kVelocityCurve, 125, 180}, {kVelocityCurve, 250, 150}, {kVelocityCurve, 375, 120},
      {kAccelerationCurve, 0, 180}, {kAccelerationCurve, 250, 120}}},
    {"undamped 4 pi span", {5, 0, 10, 0, 1}, 1, 10,
     {{kPositionCurve, 0, 120}, {kPositionCurve, 125, 180}, {kPositionCurve, 250, 120}, {kPositionCurve, 500, 120}}},
    {"zoom 0 flat", {5, 2, 10, 0.5, 3}, 2, 0,
     {{kPositionCurve, 17, 150}, {kVelocityCurve, 333, 150}, {kAccelerationCurve, 499, 150}}},
    {"negative amplitude mirrors", {5, 2, -10, 0, 0}, 0, 1, {{kPositionCurve, 0, 153.0}, {kVelocityCurve, 0, 149.4}}},
};

class Graphs : public ::testing::TestWithParam<GraphCase> {};

TEST_P(Graphs, CurvesPassThroughTheirPoints) {
    const GraphCase& c = GetParam();
    GraphInputs in;
    in.motion = c.motion;
    in.spanRow = c.spanRow;
    in.zoom = c.zoom;
    const draw::Picture pic = oscillationGraph(in);
    for (const CurvePoint& p : c.points) {
        const std::vector<double> ys = curveYs(pic, p.colour);
        EXPECT_NEAR(ys[std::size_t(p.x)], p.y, 0.01) << "x = " << p.x;
    }
}

INSTANTIATE_TEST_SUITE_P(Oscillations, Graphs, ::testing::ValuesIn(kGraphs), caseName);

TEST(Graph, GridFirstThenCurvesInOrder) {
    GraphInputs in;
    in.motion = {5, 2, 10, 0, 2};
    const draw::Picture pic = oscillationGraph(in);
    const auto& items = pic.items();
    ASSERT_GE(items.size(), 14u);
    EXPECT_EQ(items[0].op, draw::Op::FillRect);
    EXPECT_EQ(items[0].color, kGraphPaper);
    EXPECT_EQ(items[1].color, kGraphInk);
    EXPECT_DOUBLE_EQ(items[1].from.y, 150);
    std::vector<double> gridXs;
    for (std::size_t i = 2; i < 12; ++i) {
        EXPECT_EQ(items[i].color, kGraphGrid);
        gridXs.push_back(items[i].from.x);
    }
    EXPECT_EQ(gridXs, (std::vector<double>{125, 126, 250, 251, 375, 376, 62, 187, 312, 437}));
    EXPECT_EQ(items[12].op, draw::Op::StrokeRect);
    EXPECT_EQ(items[13].color, kPositionCurve);
}

TEST(Graph, OnlyTheChosenCurves) {
    GraphInputs in;
    in.motion = {5, 2, 10, 0, 2};
    in.showPosition = false;
    in.showAcceleration = false;
    const draw::Picture pic = oscillationGraph(in);
    int position = 0, velocity = 0, acceleration = 0;
    for (const draw::Item& d : pic.items()) {
        if (d.penWidth != 2) continue;
        position += d.color == kPositionCurve;
        velocity += d.color == kVelocityCurve;
        acceleration += d.color == kAccelerationCurve;
    }
    EXPECT_EQ(position, 0);
    EXPECT_EQ(acceleration, 0);
    // Velocity, then the two extra-wave traces in the velocity pen.
    EXPECT_EQ(velocity, 3 * kGraphWidth);
}

TEST(Graph, ExtraWavesWithNoInputsLieOnTheCentreLine) {
    GraphInputs in;
    in.showPosition = in.showVelocity = in.showAcceleration = false;
    const draw::Picture pic = oscillationGraph(in);
    int traces = 0;
    for (std::size_t i = 13; i < pic.items().size(); ++i) {
        const draw::Item& d = pic.items()[i];
        EXPECT_DOUBLE_EQ(d.from.y, 150);
        EXPECT_DOUBLE_EQ(d.to.y, 150);
        EXPECT_EQ(d.penWidth, 1);  // no curve drawn: the default pen
        ++traces;
    }
    EXPECT_EQ(traces, 2 * kGraphWidth);
}

TEST(Graph, ExtraWaveFollowsItsAmplitudeAndFrequency) {
    GraphInputs in;
    in.showPosition = in.showVelocity = in.showAcceleration = false;
    in.extraWaves[0] = {20, 1 / 6.283185307179586};  // one cycle over the 2π span
    const draw::Picture pic = oscillationGraph(in);
    const draw::Item& first = pic.items()[13];
    EXPECT_NEAR(first.from.y, 130, 1e-9);
    const draw::Item& middle = pic.items()[13 + 249];
    EXPECT_NEAR(middle.to.y, 170, 1e-3);
}

TEST(Graph, MassOfZeroBreaksTheCurvesWithoutFailing) {
    GraphInputs in;
    in.motion = {0, 2, 10, 0, 2};
    const draw::Picture pic = oscillationGraph(in);
    for (const draw::Item& d : pic.items()) {
        EXPECT_TRUE(std::isfinite(d.from.x) && std::isfinite(d.from.y) && std::isfinite(d.to.x) && std::isfinite(d.to.y) &&
                    std::isfinite(d.size.w) && std::isfinite(d.size.h));
    }
}

// A period of 0.25 s at a zoom of 1e308: the values that stay finite lie far
// above and below the graph, and each piece between them crosses it from edge
// to edge; none is stored with ends that are not numbers.
TEST(Graph, HugeZoomDrawsSteepPiecesAcrossTheGraph) {
    GraphInputs in;
    in.motion = {5, 2, 10, 0, 6.283185307179586 / 0.25};
    in.zoom = 1e308;
    in.showVelocity = in.showAcceleration = false;
    const draw::Picture pic = oscillationGraph(in);
    int steep = 0;
    for (const draw::Item& d : pic.items()) {
        ASSERT_TRUE(std::isfinite(d.from.x) && std::isfinite(d.from.y) && std::isfinite(d.to.x) && std::isfinite(d.to.y));
        if (d.op == draw::Op::Line && d.color == kPositionCurve && std::fabs(d.to.y - d.from.y) > kGraphHeight + 1000)
            ++steep;
    }
    EXPECT_GT(steep, 20);
}

TEST(Graph, NoSpanRowSamplesEveryColumnAtTimeZero) {
    GraphInputs in;
    in.motion = {5, 0, 10, 0, 1};
    in.spanRow = -1;
    const std::vector<double> ys = curveYs(oscillationGraph(in), kPositionCurve);
    EXPECT_DOUBLE_EQ(ys[0], 147);
    EXPECT_DOUBLE_EQ(ys[400], 147);
}

}  // namespace
