/*
 * Paints a stored pair of picture names over its rectangle and turns pointer events into signals
 * for its owner.
 */
#include "tools/quadratic/pair_canvas.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/picture_cache.h"

namespace orrimax::quadratic {

PairCanvas::PairCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::NoFocus);
}

void PairCanvas::setPair(const PicturePair& pair) {
    const QString small = QString::fromLatin1(pair.small), large = QString::fromLatin1(pair.large);
    // Setting the same pair again costs no repaint.
    if (small == small_ && large == large_) return;
    small_ = small;
    large_ = large;
    update();
}

void PairCanvas::paintEvent(QPaintEvent*) {
    // An empty small name means no picture, whatever the large one is.
    if (small_.isEmpty()) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawPair(p, rect(), small_, large_, kScalingFactor);
}

void PairCanvas::mousePressEvent(QMouseEvent* event) {
    // Other buttons emit nothing, and their presses still stop here instead of reaching the
    // parent.
    if (event->button() == Qt::LeftButton) emit pressed();
}

void PairCanvas::enterEvent(QEnterEvent*) { emit entered(); }
void PairCanvas::leaveEvent(QEvent*) { emit left(); }

}  // namespace orrimax::quadratic
