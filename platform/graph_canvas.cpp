#include "platform/graph_canvas.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/draw/picture.h"
#include "platform/colour.h"
#include "platform/layout.h"
#include "platform/text.h"

namespace orrimax {

namespace {

constexpr double kDegreesPerRadian = 180 / M_PI;

bool isFill(const draw::Item& d) { return d.op == draw::Op::FillRect || d.op == draw::Op::FillOval; }

// A line with round ends, filled as its outline: the circles of half the
// width around both ends joined by their common tangents. A round-capped pen
// takes Qt's general stroker, which builds and flattens curves for both caps
// at every draw; a plot of a thousand short segments per curve spent most of
// its paint there. The outline's arcs have enough corners to lie within
// 1/32 of a device pixel of the circle.
void roundLine(QPainter& p, const QLineF& l, qreal width, qreal deviceScale) {
    const qreal r = width / 2;
    if (!(r > 0)) return;
    const qreal length = l.length();
    if (!(length > 0)) return;  // the pen draws no dot for a line without length
    const QPointF along(l.dx() / length, l.dy() / length);
    // Steps per half circle for a sagitta r (1 - cos(pi / 2n)) of at most 1/32 device pixel.
    const qreal deviceRadius = r * deviceScale;
    const int steps = std::clamp(static_cast<int>(std::ceil(std::numbers::pi * std::sqrt(deviceRadius * 4))), 4, 64);
    const qreal c = std::cos(std::numbers::pi / steps), s = std::sin(std::numbers::pi / steps);
    // From the right of the direction of travel round the end to its left,
    // then round the start back again.
    QVarLengthArray<QPointF, 130> outline(2 * (steps + 1));
    QPointF v(along.y() * r, -along.x() * r);
    for (int k = 0; k <= steps; ++k) {
        outline[k] = l.p2() + v;
        outline[k + steps + 1] = l.p1() - v;
        v = QPointF(v.x() * c - v.y() * s, v.x() * s + v.y() * c);
    }
    p.drawConvexPolygon(outline.constData(), static_cast<int>(outline.size()));
}

void paintItem(QPainter& p, const draw::Item& d, const CanvasLook& look, qreal deviceScale) {
    const QColor colour = toQColor(d.color);
    const double pw = d.penWidth;
    switch (d.op) {
        case draw::Op::FillRect:
            p.fillRect(QRectF(d.from.x, d.from.y, d.size.w, d.size.h), colour);
            break;
        case draw::Op::StrokeRect: {
            // Mitred, so the corners are as solid as the sides at every pixel ratio.
            QPen pen(colour, pw);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(d.from.x + pw / 2, d.from.y + pw / 2, d.size.w - pw, d.size.h - pw));
            break;
        }
        case draw::Op::Line: {
            const double shift = look.sharpHairlines && pw == 1 ? 0.5 : 0;
            const double sx = d.from.x == d.to.x ? shift : 0, sy = d.from.y == d.to.y ? shift : 0;
            const QLineF line(d.from.x + sx, d.from.y + sy, d.to.x + sx, d.to.y + sy);
            if (look.antialiased && look.lineCap == Qt::RoundCap) {
                p.setPen(Qt::NoPen);
                p.setBrush(colour);
                roundLine(p, line, pw, deviceScale);
            } else {
                p.setPen(QPen(colour, pw, Qt::SolidLine, look.lineCap, Qt::RoundJoin));
                p.drawLine(line);
            }
            break;
        }
        case draw::Op::FillOval:
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QRectF(d.from.x, d.from.y, d.size.w, d.size.h));
            break;
        case draw::Op::StrokeOval:
            p.setPen(QPen(colour, pw));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(d.from.x, d.from.y, d.size.w, d.size.h));
            break;
    }
}

void paintText(QPainter& p, const draw::Text& t) {
    p.save();
    p.setFont(layout::font(t.size));
    p.setPen(toQColor(t.colour));
    const QString text = qs(t.text);
    if (t.centred) {
        p.translate(t.at.x, t.at.y);
        p.rotate(t.rotation * kDegreesPerRadian);
        for (double size = t.size; size > 6; size -= 0.5) {
            p.setFont(layout::font(size));
            if (QFontMetricsF(p.font()).horizontalAdvance(text) / 2 <= t.at.y - 2) break;
        }
        const QFontMetricsF m(p.font());
        p.drawText(QPointF(-m.horizontalAdvance(text) / 2, (m.ascent() - m.descent()) / 2), text);
    } else {
        p.drawText(QPointF(t.at.x, t.at.y), text);
    }
    p.restore();
}

}  // namespace

GraphCanvas::GraphCanvas(PictureSource source, QWidget* parent, CanvasLook look)
    : QWidget(parent), source_(std::move(source)), look_(look) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void GraphCanvas::paintEvent(QPaintEvent*) {
    // Before the first complete drawing there is nothing to show.
    const draw::Picture* pic = picture();
    if (!pic) return;
    QPainter p(this);
    if (look_.background.isValid()) p.fillRect(rect(), look_.background);
    p.setRenderHint(QPainter::Antialiasing, look_.antialiased);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setClipRect(QRectF(0, 0, pic->width(), pic->height()));
    const auto& items = pic->items();
    const auto& texts = pic->texts();
    const QTransform& device = p.deviceTransform();
    const qreal deviceScale = std::max(std::hypot(device.m11(), device.m12()), std::hypot(device.m21(), device.m22()));
    if (underlay_) {
        // Fills first, so the underlay lies on the picture's background and under its lines.
        for (const draw::Item& d : items)
            if (isFill(d)) paintItem(p, d, look_, deviceScale);
        p.save();
        underlay_(p);
        p.restore();
    }
    std::size_t next = 0;
    for (std::size_t i = 0; i <= items.size(); ++i) {
        while (next < texts.size() && texts[next].after == i) paintText(p, texts[next++]);
        if (i == items.size()) break;
        if (!underlay_ || !isFill(items[i])) paintItem(p, items[i], look_, deviceScale);
    }
}

void GraphCanvas::enterEvent(QEnterEvent*) { emit pointerEntered(); }

namespace {
QPoint wholePixels(const QMouseEvent* e) {
    const QPointF at = e->position();
    return {int(std::floor(at.x())), int(std::floor(at.y()))};
}
}  // namespace

void GraphCanvas::mouseMoveEvent(QMouseEvent* e) {
    const QPoint at = wholePixels(e);
    emit pointerMoved(at.x(), at.y());
    if (rect().contains(at)) emit pointerMovedOn(at.x(), at.y());
}

// QWidget's double-click handler passes the second press on to this one.
void GraphCanvas::mousePressEvent(QMouseEvent* e) {
    const QPoint at = wholePixels(e);
    if (e->button() == Qt::LeftButton) emit pressed(at.x(), at.y());
}

void GraphCanvas::mouseReleaseEvent(QMouseEvent* e) {
    const QPoint at = wholePixels(e);
    if (e->button() == Qt::LeftButton) emit released(at.x(), at.y());
}

void GraphCanvas::leaveEvent(QEvent*) { emit pointerLeft(); }

}  // namespace orrimax
