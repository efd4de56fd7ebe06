/*
 * Builds a filled strip and its caption label as parent and child, so both move together.
 */
#include "tools/lab/lab_bands.h"

#include <QLabel>
#include <QPalette>

#include "platform/layout.h"

namespace orrimax::lab {

QWidget* band(QWidget* parent, const QString& name, const QRect& geometry, const QColor& fill, const QString& caption) {
    auto* strip = layout::make<QWidget>(parent, name, geometry);
    // A plain child QWidget paints no background by default; without this the palette colour would
    // not show.
    strip->setAutoFillBackground(true);
    QPalette p = strip->palette();
    p.setColor(QPalette::Window, fill);
    strip->setPalette(p);
    QLabel* text = layout::label(strip, name + QStringLiteral("Caption"), caption, QRect(8, 2, 461, 20), 13, true);
    layout::setTextColour(text, QColor(255, 254, 254));
    return strip;
}

}  // namespace orrimax::lab
