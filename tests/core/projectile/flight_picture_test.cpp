#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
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

// Every ideal dot stands on its sample of the flight at 500 / E pixels per
// metre (E the larger of range and maximum height), the launch dot in column
// 0, the landing dot at sample 500; the marker's row is the flight's height
// in the pointer's column. Launches level from the ground into a pit have a
// maximum height of 0 (the "ground" rows), and drew nothing once.
TEST(FlightPicture, DotsAndMarkerOnTheFlightAtTheExtentsScale) {
    struct Launch {
        double v0, theta, yi, g, yL;
    };
    std::vector<Launch> launches = {{80.08, 0, 0, 9.81, -4.6}, {12, 0, 0, 9.8, -30}, {5, 0, 0, 1.62, -0.5},
                                    {10, 30, 15, 9.8, 0},      {10, 80, 0, 9.8, 0},  {40, -20, 100, 9.8, 3}};
    std::mt19937 rng(20261216);
    std::uniform_real_distribution<double> speed(0.5, 150), angle(-89, 89), height(-20, 200), gravity(0.5, 30);
    for (int i = 0; i < 300; ++i) {
        const Launch l{speed(rng), angle(rng), height(rng), gravity(rng), 0};
        launches.push_back({l.v0, l.theta, l.yi, l.g, l.yi - std::uniform_real_distribution<double>(0.1, 80)(rng)});
    }
    for (const Launch& l : launches) {
        SCOPED_TRACE(testing::Message() << l.v0 << " m/s at " << l.theta << " from " << l.yi << " to " << l.yL
                                        << " under " << l.g);
        const IdealFlight f = computeIdealFlight(l.v0, l.theta, l.yi, l.g, l.yL, 1);
        ASSERT_TRUE(f.valid());
        // Independently: the flight in long double, the extent from the apex.
        const long double r = static_cast<long double>(l.theta) * std::numbers::pi_v<long double> / 180;
        const long double vx = l.v0 * std::cos(r), vy = l.v0 * std::sin(r), g = l.g;
        const long double T = (vy + std::sqrt(vy * vy + 2 * g * (l.yi - l.yL))) / g;
        const long double X = vx * T, H = l.yi + vy * vy / (2 * g);
        const long double E = X > H ? X : H;
        const double column = 137;
        FlightCurves c;
        c.scale = {f.X, f.Hm};
        c.vx0 = f.vx0;
        c.vy0 = f.vy0;
        c.g = l.g;
        c.yi = l.yi;
        c.T = f.T;
        c.markerOn = true;
        c.pointerColumn = column;
        draw::Picture pic;
        drawFlightCurves(pic, c);
        auto at = [&](long double t) {
            return draw::Point{static_cast<double>(vx * t * 500 / E),
                               static_cast<double>(500 - (vy * t - g / 2 * t * t + l.yi) * 500 / E)};
        };
        const auto dots = ofColour(pic, draw::Op::FillOval, kIdealDot);
        std::size_t inside = 0;
        for (int j = 0; j <= 50; ++j) {
            const draw::Point p = at(T * (20 * j) / 500);
            if (p.x < 0 || p.x > 500 || p.y < 0 || p.y > 500) continue;
            ++inside;
            bool drawn = false;
            for (const draw::Item& d : dots)
                drawn = drawn || (std::fabs(d.from.x - p.x) < 1e-6 && std::fabs(d.from.y - p.y) < 1e-6);
            EXPECT_TRUE(drawn) << "dot " << j << " at (" << p.x << ", " << p.y << ")";
        }
        if (l.yi >= 0 && l.yL >= 0) {
            EXPECT_GE(inside, 26u);  // the launch to the landing
        }
        const long double tm = column * E / 500 / vx;  // the time in the pointer's column
        const draw::Point m = at(tm);
        if (m.y < 0 || m.y > 500) continue;
        const auto marker = ofColour(pic, draw::Op::Line, kTrackingMarker);
        ASSERT_EQ(marker.size(), 2u);
        EXPECT_NEAR(marker[1].from.y, m.y, 1e-6);
    }
}

}  // namespace
}  // namespace orrimax::projectile
