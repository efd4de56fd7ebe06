/*
 * Records drawing calls into two lists, one of shapes and lines and one of texts, for a renderer
 * to replay. Rectangles and ovals pass one filter that keeps or drops them whole, while a line is
 * cut at the margin box. Shapes and lines copy the colour and pen width in force at the call, so
 * set those first.
 */
#include "core/draw/picture.h"

#include "core/draw/clip.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace orrimax::draw {

namespace {

constexpr double kMargin = 1000;  // pixels kept around the picture when cutting lines

}  // namespace

void Picture::shape(Op op, double x, double y, double w, double h) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(w) || !std::isfinite(h)) return;
    // With a width of 500, a left edge at 1500 is kept and one at 1501 dropped. What overlaps the
    // margin box is stored uncut.
    if (x > width_ + kMargin || y > height_ + kMargin || x + w < -kMargin || y + h < -kMargin) return;
    items_.push_back({op, color_, pen_, {x, y}, {}, {w, h}});
}

void Picture::fillRect(double x, double y, double w, double h) { shape(Op::FillRect, x, y, w, h); }
void Picture::strokeRect(double x, double y, double w, double h) { shape(Op::StrokeRect, x, y, w, h); }
void Picture::fillOval(double x, double y, double w, double h) { shape(Op::FillOval, x, y, w, h); }
void Picture::strokeOval(double x, double y, double w, double h) { shape(Op::StrokeOval, x, y, w, h); }

void Picture::line(double x1, double y1, double x2, double y2) {
    if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
    const bool inside = [&] {
        const double lo = -kMargin, hx = width_ + kMargin, hy = height_ + kMargin;
        return x1 >= lo && x1 <= hx && x2 >= lo && x2 <= hx && y1 >= lo && y1 <= hy && y2 >= lo && y2 <= hy;
    }();
    if (!inside) {
        // An infinite end fails the inside test and must stop here, since clipToBox needs finite
        // ends.
        if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
        if (!clipToBox(x1, y1, x2, y2, {-kMargin, -kMargin, width_ + kMargin, height_ + kMargin})) return;
    }
    items_.push_back({Op::Line, color_, pen_, {x1, y1}, {x2, y2}, {}});
}

void Picture::text(std::string s, double x, double y, double size, Rgb colour, double rotation, bool centred) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    // The item count ties the text to its place: after three items it is 3, and later shapes cover
    // it.
    texts_.push_back({std::move(s), {x, y}, size, colour, rotation, centred, items_.size()});
}

}  // namespace orrimax::draw
