#include "formula/picture_canvas.h"

#include <QPainter>

#include "resources/picture_cache.h"

namespace orrimax {

void PictureCanvas::setPictureName(const QString& name) {
    if (name == name_) return;
    name_ = name;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent*) {
    if (name_.isEmpty()) return;
    if (PictureRef pic = picture(name_)) {
        QPainter p(this);
        pic->draw(p, QRectF(rect()));
    }
}

}  // namespace orrimax
