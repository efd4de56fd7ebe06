/*
 * Each helper saves the painter, draws one antialiased shape and restores it, so the caller's pen,
 * brush and hints survive; an invalid colour leaves out the fill or the outline.
 */
#pragma once
// Shapes the layouts draw with colours set at run time: rounded rectangles,
// ovals and plain rectangles.
#include <QColor>
#include <QPainter>
#include <QRectF>

namespace orrimax::painting {

inline void roundRect(QPainter& p, const QRectF& r, qreal radius, const QColor& fill, const QColor& border,
                      qreal penWidth = 1.0) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(border.isValid() ? QPen(border, penWidth) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    // A pen is centred on its path, so a 2-wide border moves the path in by 1 on each side and
    // stays inside `r`.
    const qreal inset = border.isValid() ? penWidth / 2 : 0;
    p.drawRoundedRect(r.adjusted(inset, inset, -inset, -inset), radius, radius);
    p.restore();
}

// `r` is not inset here: half the border's width falls outside it.
inline void oval(QPainter& p, const QRectF& r, const QColor& fill, const QColor& border, qreal penWidth = 1.0) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(border.isValid() ? QPen(border, penWidth) : QPen(Qt::NoPen));
    p.setBrush(fill.isValid() ? QBrush(fill) : QBrush(Qt::NoBrush));
    p.drawEllipse(r);
    p.restore();
}

}  // namespace orrimax::painting
