/*
 * Keeps a copy of the last board picture and paints it on demand, turning each drawing item into
 * QPainter calls. setPicture() stores the picture and schedules a repaint; paintEvent() then
 * merges its shapes and texts into one sequence. Mouse input changes nothing here and only leaves
 * as signals.
 */
#include "tools/vectors/board_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "platform/colour.h"
#include "platform/layout.h"
#include "platform/text.h"

namespace orrimax::vectors {
namespace {

void drawShape(QPainter& p, const draw::Item& d) {
    const QColor colour = toQColor(d.color);
    switch (d.op) {
        case draw::Op::FillRect: p.fillRect(QRectF(d.from.x, d.from.y, d.size.w, d.size.h), colour); break;
        case draw::Op::StrokeRect:
            p.setPen(QPen(colour, d.penWidth));
            p.setBrush(Qt::NoBrush);
            // Qt centres the pen on the path, so the outline is moved in by half its width: a
            // 10-wide box with a pen of 2 is drawn 8 wide from 1, covering 0 to 10.
            p.drawRect(QRectF(d.from.x + d.penWidth / 2, d.from.y + d.penWidth / 2, d.size.w - d.penWidth, d.size.h - d.penWidth));
            break;
        case draw::Op::Line:
            p.setPen(QPen(colour, d.penWidth, Qt::SolidLine, Qt::FlatCap));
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

void drawText(QPainter& p, const BoardText& t) {
    // A size of zero or less means 12 points.
    p.setFont(layout::font(t.points > 0 ? t.points : 12));
    p.setPen(toQColor(t.colour));
    p.drawText(QPointF(t.x, t.y), qs(t.text));
}

}  // namespace

BoardCanvas::BoardCanvas(QWidget* parent) : QWidget(parent) {
    // Without tracking, Qt sends moves only while a button is held.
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
    // A text is drawn before the shape whose index equals its `after`; the extra last pass serves
    // texts following every shape. Texts must be sorted by `after`, since one that is passed over
    // holds back all the later ones.
    for (std::size_t i = 0; i <= shapes.size(); ++i) {
        while (next < texts.size() && texts[next].after == i) drawText(p, texts[next++]);
        if (i < shapes.size()) drawShape(p, shapes[i]);
    }
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event) {
    const QPointF at = event->position();
    // Floor, unlike a plain cast, takes -0.5 to -1 and not to 0, the first pixel.
    emit pointerMoved(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
}

void BoardCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
}

}  // namespace orrimax::vectors
