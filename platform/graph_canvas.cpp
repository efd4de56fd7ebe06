#include "platform/graph_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/draw/picture.h"
#include "platform/colour.h"

namespace orrimax {

namespace {

void paintItem(QPainter& p, const draw::Item& d) {
    const QColor colour = toQColor(d.color);
    switch (d.op) {
        case draw::Op::FillRect:
            p.fillRect(QRectF(d.from.x, d.from.y, d.size.w, d.size.h), colour);
            break;
        case draw::Op::StrokeRect:
            p.setPen(QPen(colour, d.penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(d.from.x, d.from.y, d.size.w - d.penWidth, d.size.h - d.penWidth));
            break;
        case draw::Op::Line:
            p.setPen(QPen(colour, d.penWidth));
            p.drawLine(QLineF(d.from.x, d.from.y, d.to.x, d.to.y));
            break;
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

GraphCanvas::GraphCanvas(PictureSource source, QWidget* parent) : QWidget(parent), source_(std::move(source)) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

void GraphCanvas::paintEvent(QPaintEvent*) {
    // Before the first complete drawing there is nothing to show.
    const draw::Picture* pic = source_ ? source_() : nullptr;
    if (!pic) return;
    QPainter p(this);
    for (const draw::Item& d : pic->items()) paintItem(p, d);
}

void GraphCanvas::enterEvent(QEnterEvent*) { emit pointerEntered(); }

void GraphCanvas::mouseMoveEvent(QMouseEvent* e) {
    const QPointF at = e->position();
    emit pointerMoved(int(std::floor(at.x())), int(std::floor(at.y())));
}

void GraphCanvas::leaveEvent(QEvent*) { emit pointerLeft(); }

}  // namespace orrimax
