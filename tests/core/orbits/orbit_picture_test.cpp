// The orbit picture from the slider positions: outline, axis colours by
// shape, and the Sun and the empty focus on the foci.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/orbits/orbit_picture.h"

using namespace orrimax;
using namespace orrimax::orbits;

namespace {

std::vector<draw::Item> ofKind(const draw::Picture& pic, draw::Op op) {
    std::vector<draw::Item> out;
    for (const draw::Item& d : pic.items())
        if (d.op == op) out.push_back(d);
    return out;
}

struct Box {
    double x, y, w, h;
};

struct PictureCase {
    const char* name;
    int widthSlider, heightSlider;
    OrbitShape shape;
    int h, v, c;
    Box outline;  // the drawn ellipse's box: the sliders' extent, pulled in at the picture's edge
    Rgb horizontal, vertical;  // axis colours
    double sunX, sunY;         // centre of the Sun's disc
    bool emptyFocus;
    double focusX, focusY;
};

const PictureCase kPictures[] = {
    {"Venus opening circle", 400, 0, OrbitShape::Circular, 200, 200, 0, {0.5, 0.5, 399, 399}, kCircleAxis,
     kCircleAxis, 200, 200, false, 0, 0},
    {"both sliders at 200", 200, 200, OrbitShape::Circular, 100, 100, 0, {100, 100, 200, 200}, kCircleAxis,
     kCircleAxis, 200, 200, false, 0, 0},
    {"Haley wide", 400, 298, OrbitShape::Wide, 200, 51, 193, {0.5, 149, 399, 102}, kMajorAxis, kMinorAxis, 7, 200,
     true, 393, 200},
    {"tall", 301, 0, OrbitShape::Tall, 150, 200, 132, {49.5, 0.5, 301, 399}, kMinorAxis, kMajorAxis, 200, 332, true,
     200, 68},
    // Round by the whole-pixel half-axes, one pixel taller than wide.
    {"round by truncation", 200, 199, OrbitShape::Circular, 100, 100, 0, {100, 99.5, 200, 201}, kCircleAxis,
     kCircleAxis, 200, 200, false, 0, 0},
    {"no width", 0, 0, OrbitShape::Tall, 0, 200, 200, {200, 0.5, 0, 399}, kMinorAxis, kMajorAxis, 200, 400, true, 200,
     0},
};

const auto caseName = [](const auto& info) {
    std::string s = info.param.name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
};

class Picture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(Picture, Drawing) {
    const PictureCase& c = GetParam();
    const OrbitGeometry g = orbitGeometry(c.widthSlider, c.heightSlider);
    EXPECT_EQ(g.shape, c.shape);
    EXPECT_EQ(g.h, c.h);
    EXPECT_EQ(g.v, c.v);
    EXPECT_EQ(g.c, c.c);

    const draw::Picture pic = orbitPicture(c.widthSlider, c.heightSlider);
    ASSERT_FALSE(pic.items().empty());
    const draw::Item& background = pic.items().front();
    EXPECT_EQ(background.op, draw::Op::FillRect);
    EXPECT_EQ(background.color, kSpace);
    EXPECT_EQ(background.size.w, 400);

    const auto outlines = ofKind(pic, draw::Op::StrokeOval);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].color, kOutline);
    EXPECT_DOUBLE_EQ(outlines[0].from.x, c.outline.x);
    EXPECT_DOUBLE_EQ(outlines[0].from.y, c.outline.y);
    EXPECT_DOUBLE_EQ(outlines[0].size.w, c.outline.w);
    EXPECT_DOUBLE_EQ(outlines[0].size.h, c.outline.h);

    const auto axes = ofKind(pic, draw::Op::Line);
    ASSERT_EQ(axes.size(), 2u);
    EXPECT_EQ(axes[0].color, c.horizontal);
    EXPECT_DOUBLE_EQ(axes[0].from.y, 200);
    EXPECT_DOUBLE_EQ(axes[0].to.x - axes[0].from.x, c.widthSlider);
    EXPECT_EQ(axes[1].color, c.vertical);
    EXPECT_DOUBLE_EQ(axes[1].from.x, 200);
    EXPECT_DOUBLE_EQ(axes[1].from.y, c.heightSlider / 2.0);
    EXPECT_DOUBLE_EQ(axes[1].to.y - axes[1].from.y, 400 - c.heightSlider);

    const auto discs = ofKind(pic, draw::Op::FillOval);
    ASSERT_EQ(discs.size(), c.emptyFocus ? 2u : 1u);
    EXPECT_EQ(discs[0].color, kSun);
    EXPECT_DOUBLE_EQ(discs[0].from.x + discs[0].size.w / 2, c.sunX);
    EXPECT_DOUBLE_EQ(discs[0].from.y + discs[0].size.h / 2, c.sunY);
    EXPECT_DOUBLE_EQ(discs[0].size.w, 10);
    if (c.emptyFocus) {
        EXPECT_EQ(discs[1].color, kEmptyFocus);
        EXPECT_DOUBLE_EQ(discs[1].from.x + discs[1].size.w / 2, c.focusX);
        EXPECT_DOUBLE_EQ(discs[1].from.y + discs[1].size.h / 2, c.focusY);
        EXPECT_DOUBLE_EQ(discs[1].size.w, 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Orbits, Picture, ::testing::ValuesIn(kPictures), caseName);

// Over every shape the sliders can make, the Sun sits on a focus of the drawn
// ellipse: at the focal distance of half-axes between the whole-pixel halves
// and the exact ones, on the major axis, on the Sun's side.
TEST(Picture, SunOnAFocusOfTheDrawnEllipse) {
    for (int w = 0; w <= 400; w += 7) {
        for (int s = 0; s <= 400; s += 11) {
            const draw::Picture pic = orbitPicture(w, s);
            const double a = w / 2.0, b = (400 - s) / 2.0;  // the ellipse the sliders give
            double lo = 1e9, hi = 0;
            for (double ha : {a - 0.5, a})
                for (double hb : {b - 0.5, b}) {
                    const double f = std::sqrt(std::abs(ha * ha - hb * hb));
                    lo = std::min(lo, f);
                    hi = std::max(hi, f);
                }
            const draw::Item sun = ofKind(pic, draw::Op::FillOval).at(0);
            const double dx = sun.from.x + 5 - 200, dy = sun.from.y + 5 - 200;
            const double d = std::hypot(dx, dy);
            EXPECT_GE(d, lo - 1) << w << ", " << s;
            EXPECT_LE(d, hi) << w << ", " << s;
            EXPECT_TRUE(dx == 0 || dy == 0) << w << ", " << s;
            if (a > b + 1) {
                EXPECT_LE(dx, 0) << w << ", " << s;
            }
            if (b > a + 1) {
                EXPECT_GE(dy, 0) << w << ", " << s;
            }
        }
    }
}

// The outline's one-pixel stroke, centred on its box, lies wholly inside the
// 400 x 400 picture for every slider position, so no side of the orbit is
// cut at the canvas's edge; the box matches the sliders' extent elsewhere.
TEST(Picture, OutlineIsDrawnWholeInsideThePicture) {
    for (int w = 0; w <= 400; w += 3) {
        for (int s = 0; s <= 400; s += 5) {
            const draw::Item o = ofKind(orbitPicture(w, s), draw::Op::StrokeOval).at(0);
            const double half = o.penWidth / 2;
            EXPECT_GE(o.from.x - half, 0) << w << ", " << s;
            EXPECT_GE(o.from.y - half, 0) << w << ", " << s;
            EXPECT_LE(o.from.x + o.size.w + half, 400) << w << ", " << s;
            EXPECT_LE(o.from.y + o.size.h + half, 400) << w << ", " << s;
            const double H = 400 - s;
            EXPECT_NEAR(o.size.w, w, w >= 399 ? 1 : 0) << w << ", " << s;
            EXPECT_NEAR(o.size.h, H, H >= 399 ? 1 : 0) << w << ", " << s;
        }
    }
}

TEST(Picture, SlidersBeyondTheirEndsDrawAsAtTheEnds) {
    EXPECT_EQ(orbitPicture(-20, 900).items().size(), orbitPicture(0, 400).items().size());
    const OrbitGeometry g = orbitGeometry(900, -5);
    EXPECT_EQ(g.h, 200);
    EXPECT_EQ(g.v, 200);
}

}  // namespace
