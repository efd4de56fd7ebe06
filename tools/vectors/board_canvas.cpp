#include "tools/vectors/board_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/colour.h"
#include "platform/layout.h"
#include "platform/text.h"

namespace orrimax::vectors {
namespace {

void drawShape(QPainter& p, const DrawPrimitive& d) {
    const QColor colour = toQColor(d.color);
    switch (d.op) {
        case DrawOp::FillRect: p.fillRect(QRectF(d.x1, d.y1, d.x2, d.y2), colour); break;
        case DrawOp::StrokeRect:
            p.setPen(QPen(colour, d.penWidth));
            p.setBrush(Qt::NoBrush);
            p.drawRect(QRectF(d.x1 + d.penWidth / 2, d.y1 + d.penWidth / 2, d.x2 - d.penWidth, d.y2 - d.penWidth));
            break;
        case DrawOp::Line:
            p.setPen(QPen(colour, d.penWidth, Qt::SolidLine, Qt::FlatCap));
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

void drawText(QPainter& p, const BoardText& t) {
    p.setFont(layout::font(t.points > 0 ? t.points : 12));
    p.setPen(toQColor(t.colour));
    p.drawText(QPointF(t.x, t.y), qs(t.text));
}

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::CrossCursor);
}

void BoardCanvas::setPicture(BoardPicture picture) {
    picture_ = std::move(picture);
    update();
}

void BoardCanvas::paintEvent(QPaintEvent*) {
    if (!picture_) return;  // nothing of its own before the first drawing
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const auto& shapes = picture_->shapes.items();
    std::size_t next = 0;
    const auto& texts = picture_->texts;
    for (std::size_t i = 0; i <= shapes.size(); ++i) {
        while (next < texts.size() && texts[next].after == i) drawText(p, texts[next++]);
        if (i < shapes.size()) drawShape(p, shapes[i]);
    }
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    emit pointerMoved(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
}

}  // namespace orrimax::vectors
