/*
 * Paints by name, choosing the source at paint time: a pair goes to drawPair, while a single
 * picture uses its build-time rendering if one fits the canvas exactly and otherwise opens the
 * SVG. The setters only store names and request a repaint when something changed.
 */
#include "platform/picture_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/picture_cache.h"

namespace orrimax {

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::NoFocus);  // a click never moves the keyboard focus
}

void PictureCanvas::setPicture(const QString& name) { setPicturePair(name, QString(), 1); }

void PictureCanvas::setPicturePair(const QString& name72, const QString& name144, qreal ratio) {
    if (name72 == name_ && name144 == name144_ && ratio == ratio_) return;
    name_ = name72;
    name144_ = name144;
    ratio_ = ratio;
    update();
}

void PictureCanvas::paintEvent(QPaintEvent*) {
    if (name_.isEmpty()) return;
    if (!name144_.isEmpty()) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        drawPair(p, rect(), name_, name144_, ratio_);
        return;
    }
    const QSize pixels = size() * devicePixelRatioF();
    // A null result is remembered too, so a missing rendering is not looked up at every repaint. A
    // 100 by 50 canvas at ratio 2 asks for 200 by 100 pixels.
    if (prerenderedName_ != name_ || prerenderedPixels_ != pixels) {
        prerenderedName_ = name_;
        prerenderedPixels_ = pixels;
        prerendered_ = QPixmap::fromImage(prerenderedPicture(name_, pixels));
        prerendered_.setDevicePixelRatio(devicePixelRatioF());
    }
    if (!prerendered_.isNull()) {
        QPainter p(this);
        p.drawPixmap(rect(), prerendered_);
    } else if (PictureRef pic = picture(name_)) {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        pic->draw(p, QRectF(rect()));
    }
}

// The base handler is not called, so a press of any button stays accepted and does not go on to
// the parent.
void PictureCanvas::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit pressed();
}

void PictureCanvas::enterEvent(QEnterEvent*) { emit entered(); }

void PictureCanvas::leaveEvent(QEvent*) { emit left(); }

}  // namespace orrimax
