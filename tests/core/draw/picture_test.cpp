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

}  // namespace
}  // namespace orrimax::draw
