#include "formula/shape_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/painting.h"

namespace orrimax {

ShapeWidget::ShapeWidget(Kind kind, QWidget* parent) : QWidget(parent), kind_(kind) {}

void ShapeWidget::setFill(const QColor& fill) {
    if (fill == fill_) return;
    fill_ = fill;
    update();
}

void ShapeWidget::setBorder(const QColor& border) {
    border_ = border;
    update();
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRectF r = rect();
    switch (kind_) {
    case Kind::Rect:
        p.fillRect(r, fill_);
        if (border_.isValid()) {
            p.setPen(border_);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        break;
    case Kind::RoundRect: painting::roundRect(p, r, radius_, fill_, border_); break;
    case Kind::Oval: painting::oval(p, r.adjusted(0.5, 0.5, -0.5, -0.5), fill_, border_); break;
    }
}

void ShapeWidget::mousePressEvent(QMouseEvent* event) {
    emit pressed();
    event->accept();
}

}  // namespace orrimax
