/*
 * Paints one shape filling the widget and reports presses on it. The setters store colours and
 * sizes and ask for a repaint, and paintEvent draws from the stored values alone. An invalid
 * colour stands for a part that is not drawn, so a new rectangle shows nothing until a colour is
 * set.
 */
#include "platform/shape_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/painting.h"

namespace orrimax {

ShapeWidget::ShapeWidget(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {
    setFocusPolicy(Qt::NoFocus);
}

void ShapeWidget::setFill(const QColor& fill) {
    // An unchanged fill costs no repaint.
    if (fill == fill_) return;
    fill_ = fill;
    update();
}

void ShapeWidget::setBorder(const QColor& border, qreal width) {
    border_ = border;
    borderWidth_ = width;
    update();
}

void ShapeWidget::setBevel(const QColor& topLeft, const QColor& bottomRight) {
    bevelTopLeft_ = topLeft;
    bevelBottomRight_ = bottomRight;
    update();
}

void ShapeWidget::setCornerRadius(qreal radius) {
    radius_ = radius;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = rect();
    // A border is drawn inside the shape: inset by half its width.
    const qreal inset = border_.isValid() ? borderWidth_ / 2 : 0;
    switch (kind_) {
    case Kind::Oval: painting::oval(p, r.adjusted(inset, inset, -inset, -inset), fill_, border_, borderWidth_); break;
    case Kind::RoundRect: painting::roundRect(p, r, radius_, fill_, border_, borderWidth_); break;
    case Kind::Rect:
        if (fill_.isValid()) p.fillRect(r, fill_);
        if (border_.isValid()) {
            p.setPen(QPen(border_, borderWidth_));
            // At 100 by 40 with a border of 2 the inset is 1, so the pen's centre runs from 1,1 to
            // 99,39 and its outer edge meets the widget's.
            p.drawRect(r.adjusted(inset, inset, -inset, -inset));
        }
        // The top left colour alone switches the bevel on or off.
        if (bevelTopLeft_.isValid()) {
            // The last pixel column and row: 99 and 39 for a widget of 100 by 40.
            const int w = width() - 1, h = height() - 1;
            p.setPen(bevelTopLeft_);
            p.drawLine(0, 0, w, 0);
            p.drawLine(0, 0, 0, h);
            p.setPen(bevelBottomRight_);
            p.drawLine(0, h, w, h);
            p.drawLine(w, 0, w, h);
        }
        break;
    }
}

void ShapeWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed();
    // Accepted, so the press does not go on to the parent widget.
    event->accept();
}

}  // namespace orrimax
