#include "core/motion/motion_graph.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::motion {
namespace {

constexpr double kQuarterTurn = -1.57079632;

void drawGrid(draw::Picture& pic, const std::vector<double>& columns, const std::vector<double>& offsets) {
    const double W = pic.width(), H = pic.height();
    pic.setColor(kGridColour);
    pic.setPenWidth(1);
    for (double x : columns) pic.line(x, 0, x, H);
    for (double d : offsets) {
        pic.line(0, H / 2 + d, W, H / 2 + d);
        pic.line(0, H / 2 - d, W, H / 2 - d);
    }
}

void drawFrame(draw::Picture& pic, const GraphRow& row) {
    const double W = pic.width(), H = pic.height();
    pic.setColor(kFrameColour);
    pic.setPenWidth(1);
    pic.strokeRect(0, 0, W, H);
    pic.setPenWidth(3);
    pic.line(0, H / 2, W, H / 2);
    pic.line(0, 0, 0, H);
    pic.text(std::string(row.title), 15, row.titleY, 9, kFrameColour, kQuarterTurn, true);
}

// The time axis's caption, set over the curves with a one-pixel halo of the
// background colour: a curve that passes under the caption (the default
// velocity line does) shows on both sides of it without running through its
// letters.
void drawTimeCaption(draw::Picture& pic) {
    const double x = pic.width() - 48, y = pic.height() / 2 + 12;
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx != 0 || dy != 0) pic.text(kTimeCaption, x + dx, y + dy, 9, kCaptionHalo);
    pic.text(kTimeCaption, x, y, 9, kFrameColour);
}

// The time of column x: x·duration ÷ W, the product first, so a whole
// second on a whole duration comes out whole; where the product overflows
// (a duration near the largest double), the column's share of the duration.
double columnTime(double x, double duration, double W) {
    const double product = x * duration;
    return std::isfinite(product) ? product / W : x / W * duration;
}

// The curve walk of position and velocity: one segment per pixel column from
// the previous offset to this one, skipped where the previous offset is
// exactly 0 (so the walk starts at column 1). Each column's time is worked
// out afresh, not summed step by step: a sum of rounded steps drifts off the
// column's time, enough to put a whole-second marker just past a turn and
// show a body at rest there as moving backward.
template <class Offset, class Marker>
void walk(draw::Picture& pic, double duration, Offset offset, Marker marker) {
    const double W = pic.width(), H = pic.height();
    const std::int64_t columns = truncToInt(W);
    double p = 0;
    for (std::int64_t m = 0; m < columns; ++m) {
        const double t = columnTime(static_cast<double>(m + 1), duration, W);
        const double q = offset(t);
        const double x = static_cast<double>(m);
        if (p != 0) {
            pic.line(x, H / 2 + p, x + 1, H / 2 + q);
            marker(x, q, t);
        }
        p = q;
    }
}

}  // namespace

const std::array<GraphRow, 3>& graphRows() {
    static const std::array<GraphRow, 3> rows{{
        {Graph::Position, "Position (m) >", 35, 1, kPositionColour},
        {Graph::Velocity, "Velocity (m/s) >", 40, 1, kVelocityColour},
        {Graph::Acceleration, "Acceleration (m/s\u00b2) >", 45, 5, kAccelerationColour},
    }};
    return rows;
}

bool drawableSide(double side) { return side > 0 && side <= kMaxPictureSide; }

std::vector<double> verticalGridLines(double duration, double width) {
    std::vector<double> xs;
    if (!(duration > 0) || !std::isfinite(duration) || !drawableSide(width)) return xs;
    // Lines per duration: duration ÷ step of the duration's band.
    double perSpan;
    if (duration <= 1) perSpan = 10 * duration;
    else if (duration < 25) perSpan = duration;
    else if (duration < 100) perSpan = duration / 4;
    else perSpan = duration / 10;
    const double columns = std::trunc(width);
    const double spacing = width / perSpan;
    if (spacing < 1) {
        // Closer than a pixel: every column but the first is covered.
        for (std::int64_t x = 1; x < truncToInt(columns); ++x) xs.push_back(static_cast<double>(x));
        return xs;
    }
    // Exact: columns and index are below 2^24.
    for (std::int64_t k = 1; static_cast<double>(k) < perSpan; ++k)
        xs.push_back(columns * static_cast<double>(k) / perSpan);
    return xs;
}

std::vector<double> horizontalGridOffsets(float zoom, double height) {
    std::vector<double> out;
    if (!(zoom > 0) || !std::isfinite(zoom) || !drawableSide(height)) return out;
    const float d = static_cast<float>(height * zoom / 16);
    // Lines at the axis itself lie under it, lines infinitely far off are
    // off the picture: none to draw.
    if (!(d > 0) || !std::isfinite(d)) return out;
    const double n = std::ceil(height / 32 / static_cast<double>(zoom));
    // Lines beyond the picture's height are never seen: the offsets stop at
    // the first past it, the last of the n there may be. Lines closer than a
    // pixel stand one in each pixel row instead: the same picture, with at
    // most one line per row.
    const double reach = std::min(n * static_cast<double>(d), height + static_cast<double>(d));
    if (d < 1) {
        for (double off = 1; off <= reach; ++off) out.push_back(off);
        return out;
    }
    for (std::int64_t k = 1; static_cast<double>(k) <= n; ++k) {
        const double off = static_cast<double>(k) * d;
        out.push_back(off);
        if (off > height) break;
    }
    return out;
}

std::int64_t markerInterval(double duration, double width) {
    float g;
    if (duration > 0 && duration <= 25) g = static_cast<float>(duration);
    else if (duration > 25 && duration <= 50) g = static_cast<float>(duration / 2);
    else if (duration > 50) g = static_cast<float>(duration / 5);
    else return 0;
    if (!(g > 0)) return 0;
    // The first marker falls on column N − 1 of the walk: an interval beyond
    // the width (a tiny duration asks for up to ~1e38 columns) draws none.
    const double columns = std::ceil(width / static_cast<double>(g));
    if (!(columns <= width)) return 0;
    return truncToInt(columns);
}

std::array<draw::Picture, 3> buildGraphs(const Motion& m, const GraphSettings& s) {
    const double W = s.width, H = s.height;
    if (!drawableSide(W) || !drawableSide(H)) return {draw::Picture(0, 0), draw::Picture(0, 0), draw::Picture(0, 0)};
    std::array<draw::Picture, 3> out{draw::Picture(W, H), draw::Picture(W, H), draw::Picture(W, H)};
    const std::vector<double> columns = s.grid ? verticalGridLines(m.duration, W) : std::vector<double>{};
    for (const GraphRow& row : graphRows()) {
        draw::Picture& g = out[static_cast<std::size_t>(row.graph)];
        if (s.grid) drawGrid(g, columns, horizontalGridOffsets(s.zoom[static_cast<std::size_t>(row.graph)], H));
        drawFrame(g, row);
        g.setColor(row.curve);
    }
    const float zA = s.zoom[0], zB = s.zoom[1], zC = s.zoom[2];

    // Position, with a marker every N columns: green while moving forward, red backward.
    draw::Picture& pos = out[0];
    const std::int64_t N = markerInterval(m.duration, W);
    std::int64_t c = 0;
    walk(
        pos, m.duration,
        [&](double t) {
            ++c;
            if (c > N) c = 1;  // N is at most the width, so the count never nears its limit
            return -(m.vi * t + m.xo + (0.5 * m.A) * t * t) * static_cast<double>(zA);
        },
        [&](double x, double q, double t) {
            if (N <= 0 || c != N) return;
            pos.setColor(m.A * t + m.vi >= 0 ? kForwardMarker : kBackwardMarker);
            pos.fillOval(x + 1, H / 2 + q - 1, 6, 6);
            pos.setColor(kPositionColour);
        });

    walk(out[1], m.duration, [&](double t) { return -(t * m.A + m.vi) * static_cast<double>(zB); },
         [](double, double, double) {});

    const double aRow = H / 2 - 5 * m.A * static_cast<double>(zC);
    out[2].line(0, aRow, W, aRow);

    for (draw::Picture& g : out) {
        drawTimeCaption(g);
        g.setColor(kTracerColour);
        g.setPenWidth(1.5);
    }
    if (s.tracers) {
        const double X = s.pointerX;
        const double tau = X * m.duration / W;
        const double P = m.position(tau) * static_cast<double>(zA);
        const double V = m.velocity(tau) * static_cast<double>(zB);
        draw::Picture& p = out[0];
        p.line(0, H / 2 - P, W, H / 2 - P);
        p.line(X, 0, X, H);
        p.setPenWidth(3);
        p.strokeOval(X - 6, H / 2 - P - 6, 12, 12);
        draw::Picture& v = out[1];
        v.line(X, 0, X, H);
        v.line(0, H / 2 - V, W, H / 2 - V);
        v.setPenWidth(3);
        v.strokeOval(X - 6, H / 2 - V - 6, 12, 12);
        draw::Picture& a = out[2];
        a.line(X, 0, X, H);
        a.setPenWidth(3);
        a.strokeOval(X - 6, aRow - 6, 12, 12);
    }
    return out;
}

}  // namespace orrimax::motion
