#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "core/motion/motion_graph.h"
#include "core/motion/motion_inputs.h"
#include "core/motion/tracer_readout.h"

namespace orrimax::motion {
namespace {

std::vector<draw::Item> items(const draw::Picture& p, draw::Op op, Rgb c) {
    std::vector<draw::Item> out;
    for (const draw::Item& d : p.items())
        if (d.op == op && d.color == c) out.push_back(d);
    return out;
}

Motion withDuration(double d) {
    Motion m = initialMotion();
    m.duration = d;
    return m;
}

TEST(MotionGraph, VerticalGridByDuration) {
    struct Case {
        const char* name;
        double duration;
        std::vector<double> first;  // the first lines' x
        std::size_t count;
    };
    const Case cases[] = {
        {"defaults", 10, {30, 60, 90}, 9},
        {"oneSecond", 1, {30, 60}, 9},
        {"halfSecond", 0.5, {60, 120, 180, 240}, 4},
        {"twentyFive", 25, {48, 96}, 6},
        {"hundred", 100, {30, 60}, 9},
        {"zero", 0, {}, 0},
        {"negative", -5, {}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<double> xs = verticalGridLines(c.duration, 300);
        EXPECT_EQ(xs.size(), c.count) << c.name;
        for (std::size_t i = 0; i < c.first.size() && i < xs.size(); ++i) EXPECT_DOUBLE_EQ(xs[i], c.first[i]) << c.name;
        for (double x : xs) EXPECT_LT(x, 300) << c.name;
    }
}

TEST(MotionGraph, VerticalGridIsBoundedForLongDurations) {
    for (double d : {1e6, 1e300, std::numeric_limits<double>::max()}) {
        const std::vector<double> xs = verticalGridLines(d, 300);
        ASSERT_EQ(xs.size(), 299u) << d;  // one per column but the first: the picture lines closer than a pixel make
        EXPECT_EQ(xs.front(), 1);
        EXPECT_EQ(xs.back(), 299);
    }
    EXPECT_TRUE(verticalGridLines(std::numeric_limits<double>::infinity(), 300).empty());
}

TEST(MotionGraph, HorizontalGridByZoom) {
    struct Case {
        const char* name;
        float zoom;
        std::size_t count;
        double spacing;
    };
    const Case cases[] = {
        {"unit", 1.0f, 8, 15.625},
        {"tenfold", 10.0f, 1, 156.25},
        {"tenth", 0.1f, 79, static_cast<float>(250 * 0.1f / 16)},
    };
    for (const Case& c : cases) {
        const std::vector<double> offs = horizontalGridOffsets(c.zoom, 250);
        ASSERT_EQ(offs.size(), c.count) << c.name;
        EXPECT_DOUBLE_EQ(offs[0], c.spacing) << c.name;
    }
    EXPECT_TRUE(horizontalGridOffsets(0.0f, 250).empty());
    EXPECT_TRUE(horizontalGridOffsets(-1.0f, 250).empty());
    EXPECT_TRUE(horizontalGridOffsets(std::numeric_limits<float>::quiet_NaN(), 250).empty());
}

// The grids at the ends of their public range: a width or height no screen
// has gives no lines, a zoom so small that the lines come closer than a
// pixel gives one line per pixel row up to the half height the zoom-free
// grid reaches (H² ÷ 512), and every count stays bounded by the picture.
TEST(MotionGraph, GridsAtTheirExtremes) {
    const double inf = std::numeric_limits<double>::infinity();
    for (double width : {inf, -inf, std::nan(""), 1e19, kMaxPictureSide + 1, 0.0, -300.0})
        EXPECT_TRUE(verticalGridLines(10, width).empty()) << width;
    const std::vector<double> widest = verticalGridLines(10, kMaxPictureSide);
    ASSERT_EQ(widest.size(), 9u);
    EXPECT_DOUBLE_EQ(widest.back(), std::trunc(kMaxPictureSide) * 9 / 10);

    for (double height : {inf, std::nan(""), 1e40, kMaxPictureSide + 1})
        EXPECT_TRUE(horizontalGridOffsets(1.0f, height).empty()) << height;
    for (float zoom : {1e-45f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), 1e-30f,
                       0.01f}) {
        const std::vector<double> offs = horizontalGridOffsets(zoom, 250);
        ASSERT_FALSE(offs.empty()) << zoom;
        EXPECT_LE(offs.size(), 251u) << zoom;
        EXPECT_EQ(offs.front(), 1) << zoom;
        EXPECT_NEAR(offs.back(), 250.0 * 250 / 512, 4) << zoom;  // a subnormal spacing rounds by a few %
        for (std::size_t i = 1; i < offs.size(); ++i) EXPECT_EQ(offs[i] - offs[i - 1], 1) << zoom;
    }
    // A zoom whose spacing overflows single precision, or rounds to nothing.
    EXPECT_TRUE(horizontalGridOffsets(std::numeric_limits<float>::max(), 250).empty());
    EXPECT_TRUE(horizontalGridOffsets(1e-45f, 1).empty());
}

// The graphs share the grids' refusal: a width or height no picture can have
// (not a positive number up to the widest widget, infinite, NaN) builds three
// empty pictures, where the curve walk would otherwise draw a segment per
// column of an endless or enormous width. Sides a picture can have give
// commands bounded by the picture: two curves of a segment per column, a
// marker per column at most, the grid lines and a handful of shapes.
TEST(MotionGraph, GraphsRefuseASideNoPictureHas) {
    const double inf = std::numeric_limits<double>::infinity(), nan = std::nan("");
    struct Case {
        double width, height;
    };
    // The first cases build quickly whatever the graphs do with them, so a
    // graph that still draws stops the test before the endless widths.
    const double most = std::numeric_limits<double>::max();
    const Case refused[] = {{300, 1e19}, {300, kMaxPictureSide + 1}, {300, inf}, {300, nan}, {300, 0},
                            {300, -250}, {0, 250},   {-300, 250},    {nan, 250},  {inf, 250},
                            {-inf, 250}, {1e19, 250}, {most, 250},   {kMaxPictureSide + 1, 250}, {inf, inf}};
    GraphSettings s;
    s.pointerX = 150;
    for (const Case& c : refused) {
        s.width = c.width;
        s.height = c.height;
        for (const draw::Picture& g : buildGraphs(initialMotion(), s)) {
            ASSERT_EQ(g.items().size(), 0u) << c.width << " x " << c.height;
            ASSERT_EQ(g.texts().size(), 0u) << c.width << " x " << c.height;
            EXPECT_EQ(g.width(), 0);
            EXPECT_EQ(g.height(), 0);
        }
    }
    for (double side : {0.5, 1.0, 300.0, 4096.0, 20000.0}) {
        s.width = side;
        s.height = side;
        for (const draw::Picture& g : buildGraphs(withDuration(1e5), s)) {
            EXPECT_EQ(g.width(), side);
            EXPECT_FALSE(g.items().empty()) << side;
            EXPECT_LE(static_cast<double>(g.items().size()), 5 * side + 50) << side;
        }
    }
}

TEST(MotionGraph, MarkerIntervals) {
    struct Case {
        const char* name;
        double duration;
        std::int64_t columns;
    };
    const Case cases[] = {{"ten", 10, 30}, {"seven", 7, 43},    {"twentyFive", 25, 12}, {"fifty", 50, 12},
                          {"hundred", 100, 15}, {"zero", 0, 0}, {"negative", -3, 0}};
    for (const Case& c : cases) EXPECT_EQ(markerInterval(c.duration, 300), c.columns) << c.name;
}

// An interval longer than the picture puts no marker on it, and must not be
// carried into the column walk as a count near the integer limit: a duration
// of 1e-20 s asks for an interval of about 3e22 columns.
TEST(MotionGraph, NoMarkerWhereTheIntervalExceedsTheWidth) {
    struct Case {
        const char* name;
        double duration;
    };
    const Case cases[] = {{"half", 0.5},           {"tiny", 1e-20},        {"subnormalSingle", 1e-44},
                          {"smallestDouble", 5e-324}, {"justUnderOne", 0.999}};
    for (const Case& c : cases) {
        EXPECT_EQ(markerInterval(c.duration, 300), 0) << c.name;
        const auto pics = buildGraphs(withDuration(c.duration), GraphSettings{});
        EXPECT_TRUE(items(pics[0], draw::Op::FillOval, kForwardMarker).empty()) << c.name;
        EXPECT_TRUE(items(pics[0], draw::Op::FillOval, kBackwardMarker).empty()) << c.name;
    }
    // One second: the interval is the width, and the one marker lies at its right edge.
    EXPECT_EQ(markerInterval(1, 300), 300);
    const auto one = buildGraphs(withDuration(1), GraphSettings{});
    const auto marks = items(one[0], draw::Op::FillOval, kForwardMarker);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_DOUBLE_EQ(marks[0].from.x, 300);
}

// A direction marker is green while the body moves forward or stands still
// (v >= 0) and red only while it moves backward, at the time of the column
// it stands on (column x: x·duration ÷ W). Checked on motions that come to
// rest on a whole second, where a marker stands, and near it, against the
// velocity's sign worked out in whole numbers: with velocity and
// acceleration in quarters and a whole duration, 4·W·v = 4·vi·W + 4·A·x·D.
TEST(MotionGraph, MarkersShowTheDirectionAtTheirColumn) {
    constexpr std::int64_t W = 300;
    const auto check = [](std::int64_t vi4, std::int64_t a4, std::int64_t D, const char* name) {
        Motion m;
        m.xo = 1;
        m.vi = static_cast<double>(vi4) / 4;
        m.A = static_cast<double>(a4) / 4;
        m.duration = static_cast<double>(D);
        const auto pics = buildGraphs(m, GraphSettings{});
        for (const draw::Item& d : pics[0].items()) {
            if (d.op != draw::Op::FillOval) continue;
            const auto x = static_cast<std::int64_t>(d.from.x);
            const std::int64_t v = vi4 * W + a4 * x * D;
            EXPECT_EQ(d.color, v >= 0 ? kForwardMarker : kBackwardMarker)
                << name << ": vi " << m.vi << ", A " << m.A << ", duration " << D << ", column " << x;
        }
    };
    // A ball thrown up at 20 m/s under 10 m/s² stands still at its top, 2 s in.
    check(80, -40, 4, "thrownUpRestsAtTwoSeconds");
    check(120, -40, 6, "thrownUpRestsAtThreeSeconds");
    check(-40, 8, 10, "backwardThenForwardRestsAtFiveSeconds");
    std::mt19937_64 rng(20261215);
    const std::int64_t durations[] = {2, 3, 4, 5, 6, 10, 12, 15, 20, 25, 30, 40, 50, 60, 100, 150, 300};
    std::uniform_int_distribution<std::size_t> pick(0, std::size(durations) - 1);
    std::uniform_int_distribution<std::int64_t> quarter(1, 80), nudge(-2, 2);
    for (int i = 0; i < 2000; ++i) {
        const std::int64_t D = durations[pick(rng)];
        const std::int64_t a4 = quarter(rng) * (rng() % 2 ? 1 : -1);
        const std::int64_t rest = std::uniform_int_distribution<std::int64_t>(1, D - 1)(rng);
        check(-a4 * rest + (i % 2 ? nudge(rng) : 0), a4, D, "random");
    }
}

TEST(MotionGraph, DefaultPictures) {
    const auto pics = buildGraphs(initialMotion(), GraphSettings{});
    const draw::Picture& pos = pics[0];
    // Curve: one segment per column from column 1, ending at row 25 (100 m).
    const auto curve = items(pos, draw::Op::Line, kPositionColour);
    ASSERT_EQ(curve.size(), 299u);
    EXPECT_NEAR(curve.back().to.y, 25, 1e-9);
    double top = 250;
    for (const draw::Item& d : curve) top = std::min(top, d.to.y);
    EXPECT_NEAR(top, 12.5, 1e-9);  // 112.5 m at 7.5 s
    // Markers every 30 columns: green at 1 … 7 s, red at 8 and 9 s; 10 s lies outside.
    const auto green = items(pos, draw::Op::FillOval, kForwardMarker);
    const auto red = items(pos, draw::Op::FillOval, kBackwardMarker);
    EXPECT_EQ(green.size(), 7u);
    ASSERT_EQ(red.size(), 3u);
    EXPECT_NEAR(red.back().from.x, 300, 1e-9);
    // Velocity from row 95 (30 m/s) to row 135 (−10 m/s).
    const auto vel = items(pics[1], draw::Op::Line, kVelocityColour);
    ASSERT_FALSE(vel.empty());
    EXPECT_NEAR(vel.back().to.y, 135, 1e-9);
    EXPECT_NEAR(vel.front().from.y, 125 - (30 - 4.0 / 30), 1e-9);  // the first column's sample, t = 1/30 s
    // The acceleration line on row 145.
    const auto acc = items(pics[2], draw::Op::Line, kAccelerationColour);
    ASSERT_EQ(acc.size(), 1u);
    EXPECT_DOUBLE_EQ(acc[0].from.y, 145);
    // Tracer circles at the left edge: (0, 125) on position, (0, 95) on velocity.
    const auto pc = items(pos, draw::Op::StrokeOval, kTracerColour);
    ASSERT_EQ(pc.size(), 1u);
    EXPECT_DOUBLE_EQ(pc[0].from.x + 6, 0);
    EXPECT_DOUBLE_EQ(pc[0].from.y + 6, 125);
    const auto vc = items(pics[1], draw::Op::StrokeOval, kTracerColour);
    ASSERT_EQ(vc.size(), 1u);
    EXPECT_DOUBLE_EQ(vc[0].from.y + 6, 95);
    // Titles, turned a quarter anticlockwise, after the frame.
    ASSERT_EQ(pics[2].texts().size(), 10u);  // the title, then the time label over its halo of eight
    EXPECT_EQ(pics[2].texts()[0].text, "Acceleration (m/s\u00b2) >");
    EXPECT_LT(pics[2].texts()[0].rotation, 0);
}

// The time label reads clear of every curve: it is set after the curves,
// over a one-pixel halo of the background (the same text in white at the
// eight neighbouring offsets), so a curve running under it shows on both
// sides without crossing its letters. The default velocity line runs there.
TEST(MotionGraph, TimeCaptionStandsOverTheCurves) {
    const auto pics = buildGraphs(initialMotion(), GraphSettings{});
    for (const draw::Picture& g : pics) {
        std::size_t lastCurve = 0;
        for (std::size_t i = 0; i < g.items().size(); ++i) {
            const draw::Item& d = g.items()[i];
            if (d.color == kPositionColour || d.color == kVelocityColour || d.color == kAccelerationColour ||
                d.color == kForwardMarker || d.color == kBackwardMarker)
                lastCurve = i + 1;
        }
        const draw::Text* caption = nullptr;
        std::vector<draw::Point> halo;
        for (const draw::Text& t : g.texts()) {
            if (t.text != "Time (s) >") continue;
            EXPECT_GE(t.after, lastCurve);  // over every curve segment and marker
            if (t.colour == kFrameColour) {
                EXPECT_EQ(caption, nullptr);
                caption = &t;
            } else {
                EXPECT_EQ(t.colour, (Rgb{255, 255, 255}));
                EXPECT_EQ(caption, nullptr);  // the halo lies under the caption
                halo.push_back(t.at);
            }
        }
        ASSERT_TRUE(caption);
        EXPECT_DOUBLE_EQ(caption->at.x, 252);
        EXPECT_DOUBLE_EQ(caption->at.y, 137);
        ASSERT_EQ(halo.size(), 8u);
        for (const draw::Point& p : halo) {
            EXPECT_LE(std::fabs(p.x - 252), 1);
            EXPECT_LE(std::fabs(p.y - 137), 1);
            EXPECT_FALSE(p.x == 252 && p.y == 137);
        }
    }
    // The velocity line passes through the caption's box, and still reaches the right edge.
    const auto vel = items(pics[1], draw::Op::Line, kVelocityColour);
    bool crosses = false;
    for (const draw::Item& d : vel)
        crosses = crosses || (d.from.x >= 252 && d.from.x <= 298 && d.from.y >= 129 && d.from.y <= 139);
    EXPECT_TRUE(crosses);
    EXPECT_DOUBLE_EQ(vel.back().to.x, 300);
}

TEST(MotionGraph, OptionsAndFlatMotions) {
    GraphSettings off;
    off.grid = false;
    off.tracers = false;
    const auto pics = buildGraphs(initialMotion(), off);
    for (const draw::Picture& g : pics) {
        EXPECT_TRUE(items(g, draw::Op::Line, kGridColour).empty());
        EXPECT_TRUE(items(g, draw::Op::Line, kTracerColour).empty());
        EXPECT_TRUE(items(g, draw::Op::StrokeOval, kTracerColour).empty());
    }
    Motion still;
    still.duration = 10;
    const auto flat = buildGraphs(still, off);
    EXPECT_TRUE(items(flat[0], draw::Op::Line, kPositionColour).empty());
    EXPECT_TRUE(items(flat[1], draw::Op::Line, kVelocityColour).empty());
    EXPECT_EQ(items(flat[2], draw::Op::Line, kAccelerationColour)[0].from.y, 125);
    still.xo = 5;
    const auto raised = items(buildGraphs(still, off)[0], draw::Op::Line, kPositionColour);
    ASSERT_EQ(raised.size(), 299u);
    EXPECT_DOUBLE_EQ(raised[0].from.y, 120);
}

TEST(MotionGraph, HugeValuesDrawNothingOutOfBounds) {
    Motion m;
    m.xo = std::numeric_limits<double>::max();
    m.vi = std::numeric_limits<double>::max();
    m.A = -std::numeric_limits<double>::max();
    m.duration = std::numeric_limits<double>::max();
    GraphSettings s;
    s.pointerX = 150;
    for (const draw::Picture& g : buildGraphs(m, s))
        for (const draw::Item& d : g.items()) {
            EXPECT_TRUE(std::isfinite(d.from.x) && std::isfinite(d.from.y) && std::isfinite(d.to.x) && std::isfinite(d.to.y) && std::isfinite(d.size.w) && std::isfinite(d.size.h));
            EXPECT_LT(std::fabs(d.from.y), 1e4);
        }
}

TEST(TracerReadout, FollowsThePointer) {
    struct Case {
        const char* name;
        double x;
        const char* time;
        const char* position;
        const char* velocity;
        Sign positionSign, velocitySign;
    };
    const Case cases[] = {
        {"leftEdge", 0, "t = .00 s", "x = .00 m", "v = 30.00 m/s", Sign::Zero, Sign::Positive},
        {"middle", 150, "t = 5.00 s", "x = 100.00 m", "v = 10.00 m/s", Sign::Positive, Sign::Positive},
        {"top", 225, "t = 7.50 s", "x = 112.50 m", "v = .00 m/s", Sign::Positive, Sign::Zero},
        {"pastTheTop", 226, "t = 7.53 s", "x = 112.50 m", "v = -.13 m/s", Sign::Positive, Sign::Negative},
        {"lastColumn", 299, "t = 9.97 s", "x = 100.33 m", "v = -9.87 m/s", Sign::Positive, Sign::Negative},
        {"firstColumn", 1, "t = .03 s", "x = 1.00 m", "v = 29.87 m/s", Sign::Positive, Sign::Positive},
    };
    for (const Case& c : cases) {
        const TracerReadout r = readTracer(initialMotion(), c.x, 300);
        EXPECT_EQ(r.time, c.time) << c.name;
        EXPECT_EQ(r.position, c.position) << c.name;
        EXPECT_EQ(r.velocity, c.velocity) << c.name;
        EXPECT_EQ(r.acceleration, "a =  -4.00 m/s\u00b2") << c.name;
        EXPECT_EQ(r.positionSign, c.positionSign) << c.name;
        EXPECT_EQ(r.velocitySign, c.velocitySign) << c.name;
        EXPECT_EQ(r.accelerationSign, Sign::Negative) << c.name;
    }
    // A negative duration gives negative times, shown with their sign.
    EXPECT_EQ(readTracer(withDuration(-10), 150, 300).time, "t = -5.00 s");
}

// The exponent forms a narrow label falls back on: the same prefixes and
// units, three significant digits, the sign kept.
TEST(TracerReadout, ExponentForms) {
    struct Case {
        const char* name;
        Motion m;
        double x;
        const char *time, *position, *velocity, *acceleration;
    };
    const Case cases[] = {
        {"defaults", initialMotion(), 150, "t = 5.00e+0 s", "x = 1.00e+2 m", "v = 1.00e+1 m/s", "a =  -4.00e+0 m/s\u00b2"},
        {"fastProbe", {0, 1.5e9, 0, 10}, 150, "t = 5.00e+0 s", "x = 7.50e+9 m", "v = 1.50e+9 m/s", "a =  0.00e+0 m/s\u00b2"},
        {"farBehind", {-7.25e12, 0, -1e308, 1e-160}, 300, "t = 0.00e+0 s", "x = -7.25e+12 m", "v = 0.00e+0 m/s",
         "a =  -1.00e+308 m/s\u00b2"},
    };
    for (const Case& c : cases) {
        const TracerReadout r = readTracer(c.m, c.x, 300);
        EXPECT_EQ(r.timeCompact, c.time) << c.name;
        EXPECT_EQ(r.positionCompact, c.position) << c.name;
        EXPECT_EQ(r.velocityCompact, c.velocity) << c.name;
        EXPECT_EQ(r.accelerationCompact, c.acceleration) << c.name;
    }
}

// An acceleration of 2^53 or more shows the shortest decimal that reads back
// to it, then zeros, not its binary value written out: 1e23 m/s² read
// "a =  99999999999999991611392.00 m/s²". Below 2^53 it is written out as before.
TEST(TracerReadout, LongAccelerationShowsTheDigitsItCarries) {
    struct Case {
        const char* name;
        double a;
        const char* acceleration;
    };
    const Case cases[] = {
        {"hugeAcceleration", 1e23, "a =  100000000000000000000000.00 m/s\u00b2"},
        {"hugeDeceleration", -2.345e22, "a =  -23450000000000000000000.00 m/s\u00b2"},
        {"lastBelowTheBound", 9007199254740991, "a =  9007199254740991.00 m/s\u00b2"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(readTracer(Motion{0, 0, c.a, 1e-30}, 150, 300).acceleration, c.acceleration) << c.name;
}

// Position and velocity are held in single precision: from 2^24 on they show
// the shortest decimal that reads back to their float, then zeros, not the
// float's binary value ("x = -7250000216064.00 m" for -7.25e12 m).
TEST(TracerReadout, FarPositionAndVelocityShowTheDigitsTheirFloatsCarry) {
    struct Case {
        const char* name;
        Motion m;
        const char *position, *velocity;
    };
    const Case cases[] = {
        {"farBehindAndFast", {-7.25e12, -1e30, 0, 1e-160}, "x = -7250000000000.00 m",
         "v = -1000000000000000000000000000000.00 m/s"},
        {"nineDigits", {123456789, 123456789, 0, 1e-160}, "x = 123456790.00 m", "v = 123456790.00 m/s"},
        {"belowTwoToThe24", {16777215, -16777215, 0, 1e-160}, "x = 16777215.00 m", "v = -16777215.00 m/s"},
    };
    for (const Case& c : cases) {
        const TracerReadout r = readTracer(c.m, 300, 300);
        EXPECT_EQ(r.position, c.position) << c.name;
        EXPECT_EQ(r.velocity, c.velocity) << c.name;
    }
}

TEST(TracerReadout, ZoomLabels) {
    struct Case {
        int slider;
        const char* label;
    };
    const Case cases[] = {{1, " = 10%"}, {10, " = 100%"}, {33, " = 330%"}, {100, " = 1000%"}};
    for (const Case& c : cases) EXPECT_EQ(zoomLabel(zoomFactor(c.slider)), c.label) << c.slider;
    EXPECT_EQ(zoomFactor(33), 3.3f);
}

}  // namespace
}  // namespace orrimax::motion
