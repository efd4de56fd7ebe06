#include "tools/orbits/primitive_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/projectile/flight_picture.h"
#include "platform/colour.h"

namespace orrimax::orbits {

namespace {

void drawPrimitive(QPainter& p, const DrawPrimitive& d) {
    const QColor colour = toQColor(d.color);
    switch (d.op) {
        case DrawOp::FillRect:
            p.fillRect(QRectF(d.x1, d.y1, d.x2, d.y2), colour);
            break;
        case DrawOp::StrokeRect: {
            // A one-pixel frame drawn inside the box's pixels.
            QPen pen(colour, d.penWidth);
            pen.setJoinStyle(Qt::MiterJoin);
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            const double half = d.penWidth / 2;
            p.drawRect(QRectF(d.x1 + half, d.y1 + half, d.x2, d.y2));
            break;
        }
        case DrawOp::Line: {
            QPen pen(colour, d.penWidth);
            pen.setCapStyle(Qt::RoundCap);
            p.setPen(pen);
            // Axis-parallel one-pixel lines sit on pixel centres, so they stay sharp.
            const double shift = d.penWidth == 1 ? 0.5 : 0;
            const double sx = d.x1 == d.x2 ? shift : 0, sy = d.y1 == d.y2 ? shift : 0;
            p.drawLine(QLineF(d.x1 + sx, d.y1 + sy, d.x2 + sx, d.y2 + sy));
            break;
        }
        case DrawOp::FillOval:
            p.setPen(Qt::NoPen);
            p.setBrush(colour);
            p.drawEllipse(QRectF(d.x1, d.y1, d.x2, d.y2));
            break;
        case DrawOp::StrokeOval:
            p.setPen(QPen(colour, d.penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(d.x1, d.y1, d.x2, d.y2));
            break;
    }
}

}  // namespace

PrimitiveCanvas::PrimitiveCanvas(PictureSource source, QWidget* parent)
    : QWidget(parent), source_(std::move(source)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void PrimitiveCanvas::paintEvent(QPaintEvent*) {
    const FlightPicture* pic = source_ ? source_() : nullptr;
    if (!pic) return;
    QPainter p(this);
    p.setClipRect(rect());
    p.setRenderHint(QPainter::Antialiasing);
    for (const DrawPrimitive& d : pic->items()) drawPrimitive(p, d);
}

void PrimitiveCanvas::mouseMoveEvent(QMouseEvent* e) {
    const QPointF at = e->position();
    emit pointerMoved(int(std::floor(at.x())), int(std::floor(at.y())));
}

}  // namespace orrimax::orbits
