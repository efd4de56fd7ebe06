/*
 * Paints a single shape over the whole widget from stored colours; the fill, border and bevel
 * setters store their values and schedule a repaint, and paintEvent reads them.
 */
#include "tools/circuits/shape_widget.h"

#include <QPainter>

#include "platform/painting.h"

namespace orrimax::circuits {

ShapeWidget::ShapeWidget(Shape shape, QWidget* parent) : QWidget(parent), shape_(shape) {
    setFocusPolicy(Qt::NoFocus);
    // Clicks and hovering pass to whatever lies beneath, so a shape can cover a control without
    // blocking it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::setFill(const QColor& fill) {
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

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = rect();
    switch (shape_) {
        case Shape::Oval: painting::oval(p, r, fill_, border_, borderWidth_); break;
        case Shape::RoundRectangle: painting::roundRect(p, r, radius_, fill_, border_, borderWidth_); break;
        case Shape::Rectangle:
            if (fill_.isValid()) p.fillRect(rect(), fill_);
            if (border_.isValid()) {
                p.setPen(QPen(border_, borderWidth_));
                // The pen straddles its path, so the path moves in by half the width to keep the
                // stroke inside: at width 2 it runs 1 point in and covers points 0 to 2.
                p.drawRect(r.adjusted(borderWidth_ / 2, borderWidth_ / 2, -borderWidth_ / 2, -borderWidth_ / 2));
            }
            if (bevelTopLeft_.isValid()) {
                const int w = width() - 1, h = height() - 1;
                p.setPen(bevelTopLeft_);
                p.drawLine(0, 0, w, 0);
                p.drawLine(0, 0, 0, h);
                // Drawn second, so this colour takes the top right and bottom left corners.
                p.setPen(bevelBottomRight_);
                p.drawLine(0, h, w, h);
                p.drawLine(w, 0, w, h);
            }
            break;
    }
}

}  // namespace orrimax::circuits
