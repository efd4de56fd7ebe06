#include "platform/picture_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/picture_cache.h"

namespace orrimax {

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);  // a click never moves the keyboard focus
}

void PictureCanvas::setPicture(const QString& name) {
    if (name == name_) return;
    name_ = name;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent*) {
    if (name_.isEmpty()) return;
    if (PictureRef pic = picture(name_)) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        pic->draw(p, QRectF(rect()));
    }
}

void PictureCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
}

void PictureCanvas::enterEvent(QEnterEvent*) { emit entered(); }

void PictureCanvas::leaveEvent(QEvent*) { emit left(); }

}  // namespace orrimax
