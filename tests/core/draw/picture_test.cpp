// The drawing list every graph is painted from: what each call records, and
// what is left out so that no renderer meets coordinates it cannot hold.
#include <gtest/gtest.h>

#include <cmath>

#include "core/draw/picture.h"

namespace orrimax::draw {
namespace {

TEST(DrawPicture, ShapesKeepCornerAndSizeApartFromLineEnds) {
    struct Case { const char* name; void (Picture::*call)(double, double, double, double); Op op; };
    const Case cases[] = {
        {"fill rect", &Picture::fillRect, Op::FillRect},
        {"stroke rect", &Picture::strokeRect, Op::StrokeRect},
        {"fill oval", &Picture::fillOval, Op::FillOval},
        {"stroke oval", &Picture::strokeOval, Op::StrokeOval},
    };
    for (const Case& c : cases) {
        Picture pic;
        pic.setColor({1, 2, 3});
        pic.setPenWidth(2);
        (pic.*c.call)(10, 20, 30, 40);
        ASSERT_EQ(pic.items().size(), 1u) << c.name;
        const Item& item = pic.items()[0];
        EXPECT_EQ(item.op, c.op) << c.name;
        EXPECT_EQ(item.color, (Rgb{1, 2, 3})) << c.name;
        EXPECT_EQ(item.penWidth, 2) << c.name;
        EXPECT_EQ(item.from.x, 10) << c.name;
        EXPECT_EQ(item.from.y, 20) << c.name;
        EXPECT_EQ(item.size.w, 30) << c.name;
        EXPECT_EQ(item.size.h, 40) << c.name;
    }
}

TEST(DrawPicture, LineKeepsBothEnds) {
    Picture pic;
    pic.line(1, 2, 3, 4);
    ASSERT_EQ(pic.items().size(), 1u);
    const Item& item = pic.items()[0];
    EXPECT_EQ(item.op, Op::Line);
    EXPECT_EQ(item.from.x, 1);
    EXPECT_EQ(item.from.y, 2);
    EXPECT_EQ(item.to.x, 3);
    EXPECT_EQ(item.to.y, 4);
}

TEST(DrawPicture, ShapesOutOfReachAreLeftOut) {
    struct Case { const char* name; double x, y, w, h; };
    const Case cases[] = {
        {"not a number", NAN, 0, 10, 10},
        {"infinite size", 0, 0, INFINITY, 10},
        {"far right", 2000, 0, 10, 10},
        {"far above", 0, -2000, 10, 10},
    };
    for (const Case& c : cases) {
        Picture pic;
        pic.fillRect(c.x, c.y, c.w, c.h);
        EXPECT_TRUE(pic.items().empty()) << c.name;
    }
}

TEST(DrawPicture, LinesStayWithinReach) {
    Picture pic;
    pic.line(0, 0, NAN, 5);
    pic.line(0, 0, INFINITY, 5);
    EXPECT_TRUE(pic.items().empty());
    pic.line(250, 250, 1e300, 250);  // cut at the margin, still drawn towards it
    ASSERT_EQ(pic.items().size(), 1u);
    EXPECT_LE(pic.items()[0].to.x, 1500 + 1e-9);
    EXPECT_EQ(pic.items()[0].from.x, 250);
}

// A line whose ends lie so far apart that their difference overflows is still
// cut to the margin, with finite ends on its own course, never stored with ends
// that are not numbers.
TEST(DrawPicture, LinesWhoseSpanOverflowsAreCutWithFiniteEnds) {
    struct Case {
        const char* name;
        double x1, y1, x2, y2;
        bool crosses;
        double (*offLine)(Point);  // 0 for a point on the given line
    };
    const Case cases[] = {
        {"vertical through the picture", 0, 1e308, 0, -1e308, true, [](Point p) { return p.x; }},
        {"vertical at the middle", 250, -1.7e308, 250, 1.7e308, true, [](Point p) { return p.x - 250; }},
        {"horizontal through the picture", -1e308, 300, 1e308, 300, true, [](Point p) { return p.y - 300; }},
        // Ends of 1e308 on both axes fix the line near the picture only to
        // about 1e292: its cut ends are checked for reach, not for place.
        {"diagonal through the middle", -1e308, -1e308, 1e308, 1e308, true, nullptr},
        {"steep piece of a graph", 100, 1e308, 101, -1e308, true, [](Point p) { return p.x < 100 || p.x > 101 ? 1.0 : 0.0; }},
        {"steep piece beside the picture", 5000, 1e308, 5000, -1e308, false, [](Point p) { return p.x - 5000; }},
    };
    for (const Case& c : cases) {
        Picture pic;
        pic.line(c.x1, c.y1, c.x2, c.y2);
        if (!c.crosses) {
            EXPECT_TRUE(pic.items().empty()) << c.name;
            continue;
        }
        ASSERT_EQ(pic.items().size(), 1u) << c.name;
        const Item& item = pic.items()[0];
        for (double v : {item.from.x, item.from.y, item.to.x, item.to.y}) {
            EXPECT_TRUE(std::isfinite(v)) << c.name;
            EXPECT_GE(v, -1000 - 1e-6) << c.name;
            EXPECT_LE(v, 1500 + 1e-6) << c.name;
        }
        if (c.offLine) {
            EXPECT_NEAR(c.offLine(item.from), 0, 1e-6) << c.name;
            EXPECT_NEAR(c.offLine(item.to), 0, 1e-6) << c.name;
        }
        // The cut piece crosses the whole box in the direction it runs.
        EXPECT_GE(std::fabs(item.to.x - item.from.x) + std::fabs(item.to.y - item.from.y), 2500 - 1e-6) << c.name;
    }
}

}  // namespace
}  // namespace orrimax::draw
