#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/projectile/flight_picture.h"
#include "core/projectile/grid_scale.h"
#include "core/projectile/ideal_flight.h"
#include "core/projectile/landing_time.h"
#include "core/projectile/launch_inputs.h"

namespace orrimax {
namespace {

std::vector<DrawPrimitive> ofColour(const FlightPicture& p, DrawOp op, Rgb c) {
    std::vector<DrawPrimitive> out;
    for (const DrawPrimitive& d : p.items())
        if (d.op == op && d.color == c) out.push_back(d);
    return out;
}

FlightCurves defaultCurves(bool drag, bool marker, double column) {
    const IdealFlight f = computeIdealFlight(10, 30, 15, 9.8, 0, 1);
    FlightCurves c;
    c.scale = {f.X, f.Hm};
    c.vx0 = f.vx0;
    c.vy0 = f.vy0;
    c.g = 9.8;
    c.yi = 15;
    c.T = f.T;
    c.drag = {10, f.thetaR, 9.8, 0.05, 15};
    c.dragTime = findLandingTime({10, 30, 9.8, 15, 0, 0.05}, 10).time;
    c.dragOn = drag;
    c.markerOn = marker;
    c.pointerColumn = column;
    return c;
}

TEST(FlightPicture, DefaultGrid) {
    FlightPicture pic;
    const double cells = gridScaleFor(computeIdealFlight(10, 30, 15, 9.8, 0, 1).X)->cellCount;
    drawGraphFrame(pic, cells);
    std::vector<double> rows, columns;
    for (const DrawPrimitive& d : ofColour(pic, DrawOp::Line, kGridLine))
        (d.y1 == d.y2 ? rows : columns).push_back(d.y1 == d.y2 ? d.y1 : d.x1);
    // Lines 500 / C pixels apart, C = X / 10 m: about 247.5 pixels.
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_DOUBLE_EQ(columns[0], 0);
    EXPECT_NEAR(columns[1], 247.5, 0.005);
    EXPECT_NEAR(columns[2], 495, 0.005);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_NEAR(rows[0], 252.5, 0.005);
    EXPECT_NEAR(rows[1], 5, 0.005);
    EXPECT_LE(rows.back(), 0);  // the last line is the first at or above the top edge
    EXPECT_EQ(ofColour(pic, DrawOp::FillRect, kGraphBackground).size(), 1u);
    EXPECT_EQ(ofColour(pic, DrawOp::StrokeRect, kGraphBorder).size(), 1u);
}

TEST(FlightPicture, GridLoopsAreBoundedForAnyCellCount) {
    for (double cells : {0.0, -3.0, double(NAN), double(INFINITY), 1e12}) {
        FlightPicture pic;
        drawGraphFrame(pic, cells);
        EXPECT_LE(pic.items().size(), 2005u) << cells;
    }
}

TEST(FlightPicture, DefaultCurvePoints) {
    FlightPicture pic;
    drawFlightCurves(pic, defaultCurves(true, false, 0));
    // 51 dots, those far below the picture after the landing left out.
    const auto dots = ofColour(pic, DrawOp::FillOval, kIdealDot);
    ASSERT_GE(dots.size(), 26u);
    ASSERT_LE(dots.size(), 51u);
    // Sample 0 is the launch point, sample 500 the landing point.
    EXPECT_NEAR(dots[0].x1, 0, 1e-9);
    EXPECT_NEAR(dots[0].y1, 128.75, 0.005);
    EXPECT_NEAR(dots[25].x1, 500, 1e-9);
    EXPECT_NEAR(dots[25].y1, 500, 1e-6);
    const auto dragDots = ofColour(pic, DrawOp::FillOval, kDragCurve);
    ASSERT_GE(dragDots.size(), 26u);
    EXPECT_NEAR(dragDots[25].x1, 475.85, 0.005);
    EXPECT_NEAR(dragDots[25].y1, 500.00, 0.005);
    // The apex lies on the curve at about (109.36, 97.18).
    double minY = 1e9, atX = 0;
    for (const DrawPrimitive& d : ofColour(pic, DrawOp::Line, kIdealCurve))
        if (d.y2 < minY) minY = d.y2, atX = d.x2;
    EXPECT_NEAR(minY, 97.18, 0.01);
    EXPECT_NEAR(atX, 109.36, 1.0);
    // The first segment starts at the picture's corner; every line after the
    // first dot is two pixels wide.
    const auto ideal = ofColour(pic, DrawOp::Line, kIdealCurve);
    EXPECT_EQ(ideal.front().x1, 0);
    EXPECT_EQ(ideal.front().y1, 0);
    EXPECT_EQ(ideal.front().penWidth, 1);
    EXPECT_EQ(ideal.back().penWidth, 2);
}

TEST(FlightPicture, TrackingMarker) {
    FlightPicture pic;
    drawFlightCurves(pic, defaultCurves(false, true, 250));
    const auto lines = ofColour(pic, DrawOp::Line, kTrackingMarker);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].x1, 250);
    EXPECT_NEAR(lines[1].y1, 149.39, 0.005);
    const auto circle = ofColour(pic, DrawOp::StrokeOval, kTrackingMarker);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0].x1, 241);
    EXPECT_NEAR(circle[0].y1, 140.39, 0.005);
    EXPECT_EQ(circle[0].x2, 20);
}

TEST(FlightPicture, LinesStayWithinReach) {
    FlightPicture pic;
    pic.line(0, 0, NAN, 5);
    pic.line(0, 0, INFINITY, 5);
    EXPECT_TRUE(pic.items().empty());
    pic.line(250, 250, 1e300, 250);  // cut at the margin, still drawn towards it
    ASSERT_EQ(pic.items().size(), 1u);
    EXPECT_LE(pic.items()[0].x2, 1500 + 1e-9);
    EXPECT_EQ(pic.items()[0].x1, 250);
}

}  // namespace
}  // namespace orrimax
