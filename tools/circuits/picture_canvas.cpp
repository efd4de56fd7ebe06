/*
 * Shows one picture, looked up by name at every paint so that an empty name or a failed lookup
 * draws nothing, and turns mouse events into signals for its owner.
 */
#include "tools/circuits/picture_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "resources/picture_cache.h"

namespace orrimax::circuits {

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);  // a click never moves the keyboard focus
}

void PictureCanvas::setPicture(const QString& name) {
    // Setting the same name again costs no repaint.
    if (name == name_) return;
    name_ = name;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent*) {
    if (name_.isEmpty()) return;
    if (auto pic = picture(name_)) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        pic->draw(p, rect());
    }
}

void PictureCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
}

void PictureCanvas::enterEvent(QEnterEvent*) { emit entered(); }

void PictureCanvas::leaveEvent(QEvent*) { emit left(); }

}  // namespace orrimax::circuits
