/*
 * Paints whatever picture the source callback returns at that moment, item by item in list order,
 * so later items cover earlier ones. The canvas keeps no picture of its own: after a change the
 * owner calls update(), and the next paint asks the source again. Pointer moves go out as
 * whole-pixel positions.
 */
#include "tools/orbits/primitive_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/draw/picture.h"
#include "platform/colour.h"

namespace orrimax::orbits {

namespace {

void drawPrimitive(QPainter& p, const draw::Item& d) {
    const QColor colour = toQColor(d.color);
    switch (d.op) {
        case draw::Op::FillRect:
            p.fillRect(QRectF(d.from.x, d.from.y, d.size.w, d.size.h), colour);
            break;
        case draw::Op::StrokeRect: {
            // A one-pixel frame drawn inside the box's pixels.
            QPen pen(colour, d.penWidth);
            // Qt's default bevel join would cut off the frame's corners.
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            const double half = d.penWidth / 2;
            p.drawRect(QRectF(d.from.x + half, d.from.y + half, d.size.w, d.size.h));
            break;
        }
        case draw::Op::Line: {
            QPen pen(colour, d.penWidth);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            // Axis-parallel one-pixel lines sit on pixel centres, so they stay sharp.
            const double shift = d.penWidth == 1 ? 0.5 : 0;
            // Only the axis on which both ends agree is shifted: a one-pixel line from (10, 5) to
            // (50, 5) is drawn at y = 5.5 and fills pixel row 5 instead of blurring over rows 4
            // and 5.
            const double sx = d.from.x == d.to.x ? shift : 0, sy = d.from.y == d.to.y ? shift : 0;
            p.drawLine(QLineF(d.from.x + sx, d.from.y + sy, d.to.x + sx, d.to.y + sy));
            break;
        }
        case draw::Op::FillOval:
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QRectF(d.from.x, d.from.y, d.size.w, d.size.h));
            break;
        case draw::Op::StrokeOval:
            p.setPen(QPen(colour, d.penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(d.from.x, d.from.y, d.size.w, d.size.h));
            break;
    }
}

}  // namespace

PrimitiveCanvas::PrimitiveCanvas(PictureSource source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)) {
    // Without tracking, Qt sends move events only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void PrimitiveCanvas::paintEvent(QPaintEvent*) {
    const draw::Picture* pic = source_ ? source_() : nullptr;
    if (!pic) return;
    QPainter p(this);
    p.setClipRect(rect());
    p.setRenderHint(QPainter::Antialiasing);
    for (const draw::Item& d : pic->items()) drawPrimitive(p, d);
}

void PrimitiveCanvas::mouseMoveEvent(QMouseEvent* e) {
    const QPointF at = e->position();
    // Floor rounds towards the left and top, so -0.4 becomes -1, where a plain cast would give 0.
    emit pointerMoved(int(std::floor(at.x())), int(std::floor(at.y())));
}

}  // namespace orrimax::orbits
