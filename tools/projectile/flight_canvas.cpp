/*
 * Paints a finished flight picture and passes the pointer's movements on as signals. Every paint
 * asks the source for the current picture and replays its primitives in order, so later ones cover
 * earlier ones; the canvas keeps no picture of its own.
 */
#include "tools/projectile/flight_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/projectile/flight_picture.h"
#include "platform/colour.h"

namespace orrimax::projectile {

namespace {


void drawPrimitive(QPainter& p, const DrawPrimitive& d) {
    const QColor colour = toQColor(d.color);
    switch (d.op) {
        case DrawOp::FillRect:
            // For rectangles and ovals x2 and y2 are a width and a height; for a line they are its
            // end point.
            p.fillRect(QRectF(d.x1, d.y1, d.x2, d.y2), colour);
            break;
        case DrawOp::StrokeRect:
            p.setPen(QPen(colour, d.penWidth));
            p.setBrush(Qt::NoBrush);
            // The pen adds its own width to the outline, so a box 100 wide with a pen of 1 is
            // passed as 99.
            p.drawRect(QRectF(d.x1, d.y1, d.x2 - d.penWidth, d.y2 - d.penWidth));
            break;
        case DrawOp::Line:
            p.setPen(QPen(colour, d.penWidth));
            p.drawLine(QLineF(d.x1, d.y1, d.x2, d.y2));
            break;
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

FlightCanvas::FlightCanvas(PictureSource source, QWidget* parent) : QWidget(parent), source_(std::move(source)) {
    // Without tracking, Qt reports moves only while a button is held.
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void FlightCanvas::paintEvent(QPaintEvent*) {
    // Before the first complete drawing there is nothing to show.
    const FlightPicture* pic = source_ ? source_() : nullptr;
    if (!pic) return;
    QPainter p(this);
    for (const DrawPrimitive& d : pic->items()) drawPrimitive(p, d);
}

void FlightCanvas::enterEvent(QEnterEvent*) { emit pointerEntered(); }

void FlightCanvas::mouseMoveEvent(QMouseEvent* e) {
    const QPointF at = e->position();
    // Floor rather than a cast, so that -0.5 becomes -1 and not 0.
    emit pointerMoved(int(std::floor(at.x())), int(std::floor(at.y())));
}

void FlightCanvas::leaveEvent(QEvent*) { emit pointerLeft(); }

}  // namespace orrimax::projectile
