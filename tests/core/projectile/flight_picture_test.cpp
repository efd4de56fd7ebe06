#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/projectile/flight_picture.h"
#include "core/projectile/grid_scale.h"
#include "core/projectile/ideal_flight.h"
#include "core/projectile/landing_time.h"
#include "core/projectile/launch_inputs.h"

namespace orrimax::projectile {
namespace {

std::vector<draw::Item> ofColour(const draw::Picture& p, draw::Op op, Rgb c) {
    std::vector<draw::Item> out;
    for (const draw::Item& d : p.items())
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
    c.dragTime = findLandingTime({10, 30, 9.8, 15, 0, 0.05}).time;
    c.dragOn = drag;
    c.markerOn = marker;
    c.pointerColumn = column;
    return c;
}

TEST(FlightPicture, DefaultGrid) {
    draw::Picture pic;
    const double cells = gridScaleFor(computeIdealFlight(10, 30, 15, 9.8, 0, 1).X)->cellCount;
    drawGraphFrame(pic, cells);
    std::vector<double> rows, columns;
    for (const draw::Item& d : ofColour(pic, draw::Op::Line, kGridLine))
        (d.from.y == d.to.y ? rows : columns).push_back(d.from.y == d.to.y ? d.from.y : d.from.x);
    // Lines 500 / C pixels apart, C = X / 10 m: about 247.5 pixels.
    ASSERT_EQ(columns.size(), 3u);
    EXPECT_DOUBLE_EQ(columns[0], 0);
    EXPECT_NEAR(columns[1], 247.5, 0.005);
    EXPECT_NEAR(columns[2], 495, 0.005);
    ASSERT_GE(rows.size(), 2u);
    EXPECT_NEAR(rows[0], 252.5, 0.005);
    EXPECT_NEAR(rows[1], 5, 0.005);
    EXPECT_LE(rows.back(), 0);  // the last line is the first at or above the top edge
    EXPECT_EQ(ofColour(pic, draw::Op::FillRect, kGraphBackground).size(), 1u);
    EXPECT_EQ(ofColour(pic, draw::Op::StrokeRect, kGraphBorder).size(), 1u);
}

TEST(FlightPicture, GridLoopsAreBoundedForAnyCellCount) {
    for (double cells : {0.0, -3.0, double(NAN), double(INFINITY), 1e12}) {
        draw::Picture pic;
        drawGraphFrame(pic, cells);
        EXPECT_LE(pic.items().size(), 2005u) << cells;
    }
}

TEST(FlightPicture, DefaultCurvePoints) {
    draw::Picture pic;
    drawFlightCurves(pic, defaultCurves(true, false, 0));
    // 51 dots, those far below the picture after the landing left out.
    const auto dots = ofColour(pic, draw::Op::FillOval, kIdealDot);
    ASSERT_GE(dots.size(), 26u);
    ASSERT_LE(dots.size(), 51u);
    // Sample 0 is the launch point, sample 500 the landing point.
    EXPECT_NEAR(dots[0].from.x, 0, 1e-9);
    EXPECT_NEAR(dots[0].from.y, 128.75, 0.005);
    EXPECT_NEAR(dots[25].from.x, 500, 1e-9);
    EXPECT_NEAR(dots[25].from.y, 500, 1e-6);
    const auto dragDots = ofColour(pic, draw::Op::FillOval, kDragCurve);
    ASSERT_GE(dragDots.size(), 26u);
    EXPECT_NEAR(dragDots[25].from.x, 475.85, 0.005);
    EXPECT_NEAR(dragDots[25].from.y, 500.00, 0.005);
    // The apex lies on the curve at about (109.36, 97.18).
    double minY = 1e9, atX = 0;
    for (const draw::Item& d : ofColour(pic, draw::Op::Line, kIdealCurve))
        if (d.to.y < minY) minY = d.to.y, atX = d.to.x;
    EXPECT_NEAR(minY, 97.18, 0.01);
    EXPECT_NEAR(atX, 109.36, 1.0);
    // The first segment starts at the picture's corner; every line after the
    // first dot is two pixels wide.
    const auto ideal = ofColour(pic, draw::Op::Line, kIdealCurve);
    EXPECT_EQ(ideal.front().from.x, 0);
    EXPECT_EQ(ideal.front().from.y, 0);
    EXPECT_EQ(ideal.front().penWidth, 1);
    EXPECT_EQ(ideal.back().penWidth, 2);
}

TEST(FlightPicture, TrackingMarker) {
    draw::Picture pic;
    drawFlightCurves(pic, defaultCurves(false, true, 250));
    const auto lines = ofColour(pic, draw::Op::Line, kTrackingMarker);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].from.x, 250);
    EXPECT_NEAR(lines[1].from.y, 149.39, 0.005);
    const auto circle = ofColour(pic, draw::Op::StrokeOval, kTrackingMarker);
    ASSERT_EQ(circle.size(), 1u);
    EXPECT_EQ(circle[0].from.x, 241);
    EXPECT_NEAR(circle[0].from.y, 140.39, 0.005);
    EXPECT_EQ(circle[0].size.w, 20);
}

// At the launch (column 0, before the pointer first moves) and at the other
// edges the circle shows whole inside the picture, pen included, beside the
// crosshair; a point off the picture keeps its circle where it falls.
TEST(FlightPicture, MarkerCircleStaysInsideThePicture) {
    struct Case {
        double column;
        double left;  // the circle's box's left edge
    };
    const Case cases[] = {{0, 1}, {5, 1}, {10, 1}, {11, 2}, {250, 241}, {488, 479}, {489, 479}, {500, 479}, {-3, -12},
                          {520, 511}};
    for (const Case& c : cases) {
        draw::Picture pic;
        drawFlightCurves(pic, defaultCurves(true, true, c.column));
        const auto circle = ofColour(pic, draw::Op::StrokeOval, kTrackingMarker);
        ASSERT_EQ(circle.size(), 1u) << c.column;
        EXPECT_EQ(circle[0].from.x, c.left) << c.column;
        EXPECT_EQ(circle[0].penWidth, 2) << c.column;
        const double top = circle[0].from.y;
        if (c.column >= 0 && c.column <= 500) {
            EXPECT_TRUE(top >= 1 && top + 20 <= 499) << c.column;
        }
    }
}

}  // namespace
}  // namespace orrimax::projectile
