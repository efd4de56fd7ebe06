/*
 * Draws an ellipse with its axes and foci from two slider positions. orbitGeometry reduces them to
 * whole-pixel half-axes, which settle the shape and focus distance; orbitPicture uses those for
 * colours and discs, but the unrounded extents for the outline and axes. Both clamp the sliders
 * alike, so they work from the same extents. Later shapes cover earlier ones, so the background
 * must come first and the discs last.
 */
#include "core/orbits/orbit_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/numbers/number_text.h"

namespace orrimax::orbits {

namespace {

int clampSlider(int value) { return std::clamp(value, 0, kSliderMax); }

// The discs are centred on the foci themselves.
constexpr double kSunRadius = 5;
constexpr double kFocusRadius = 3;

constexpr double kOutlinePen = 1;

struct OutlineBox {
    double x, y, w, h;
};

// The ellipse's box for a full width W and height H centred on (200, 200),
// pulled in by half the pen where it reaches the picture's edge, so the
// stroke, centred on the box, is not cut there.
OutlineBox outlineBox(double W, double H) {
    const double half = kOutlinePen / 2;
    // At W = 400 the edges move from 0 and 400 to 0.5 and 399.5, leaving a width of 399; at W = 0
    // both are 200 and the width is 0.
    const double left = std::max(200 - W / 2, half), right = std::min(200 + W / 2, kPictureSize - half);
    const double top = std::max(200 - H / 2, half), bottom = std::min(200 + H / 2, kPictureSize - half);
    return {left, top, std::max(right - left, 0.0), std::max(bottom - top, 0.0)};
}

}  // namespace

OrbitGeometry orbitGeometry(int widthSlider, int heightSlider) {
    const int W = clampSlider(widthSlider);
    const int H = kSliderMax - clampSlider(heightSlider);
    OrbitGeometry g;
    g.h = truncToInt32(W / 2.0);
    g.v = truncToInt32(H / 2.0);
    const std::int64_t hh = std::int64_t(g.h) * g.h, vv = std::int64_t(g.v) * g.v;
    // Extents of 339 and 338 count as a circle, since both halve to 169. Each branch subtracts the
    // smaller square, keeping the root real: W = 400 and H = 240 give h = 200, v = 120 and c =
    // √25600 = 160.
    if (g.h > g.v) {
        g.shape = OrbitShape::Wide;
        g.c = truncToInt32(std::sqrt(double(hh - vv)));
    } else if (g.v > g.h) {
        g.shape = OrbitShape::Tall;
        g.c = truncToInt32(std::sqrt(double(vv - hh)));
    }
    return g;
}

draw::Picture orbitPicture(int widthSlider, int heightSlider) {
    const double W = clampSlider(widthSlider);
    const double s2 = clampSlider(heightSlider);
    const double H = kSliderMax - s2;
    const OrbitGeometry g = orbitGeometry(widthSlider, heightSlider);
    const double c = g.c;
    const OutlineBox outline = outlineBox(W, H);

    draw::Picture pic(kPictureSize, kPictureSize);
    pic.setColor(kSpace);
    pic.fillRect(0, 0, kPictureSize, kPictureSize);

    pic.setColor(kOutline);
    pic.strokeOval(outline.x, outline.y, outline.w, outline.h);

    const bool wide = g.shape == OrbitShape::Wide, tall = g.shape == OrbitShape::Tall;
    pic.setColor(wide ? kMajorAxis : tall ? kMinorAxis : kCircleAxis);
    pic.line(200 - W / 2, 200, 200 + W / 2, 200);
    pic.setColor(tall ? kMajorAxis : wide ? kMinorAxis : kCircleAxis);
    // Half of s2 is the gap above the orbit: s2 = 160 gives H = 240 and a line from 80 to 320,
    // centred on 200.
    pic.line(200, s2 / 2, 200, H + s2 / 2);

    switch (g.shape) {
        case OrbitShape::Wide:
            pic.setColor(kSun);
            // The radius is taken off because the oval is placed by its box's corner: c = 160 puts
            // the box at x = 35 and the Sun's centre at 40.
            pic.fillOval(200 - c - kSunRadius, 200 - kSunRadius, 2 * kSunRadius, 2 * kSunRadius);
            pic.setColor(kEmptyFocus);
            pic.fillOval(200 + c - kFocusRadius, 200 - kFocusRadius, 2 * kFocusRadius, 2 * kFocusRadius);
            break;
        case OrbitShape::Tall:
            pic.setColor(kSun);
            pic.fillOval(200 - kSunRadius, 200 + c - kSunRadius, 2 * kSunRadius, 2 * kSunRadius);
            pic.setColor(kEmptyFocus);
            pic.fillOval(200 - kFocusRadius, 200 - c - kFocusRadius, 2 * kFocusRadius, 2 * kFocusRadius);
            break;
        case OrbitShape::Circular:
            pic.setColor(kSun);
            pic.fillOval(200 - kSunRadius, 200 - kSunRadius, 2 * kSunRadius, 2 * kSunRadius);
            break;
    }
    return pic;
}

}  // namespace orrimax::orbits
