#pragma once
// The lab tools' coloured bands: a filled strip with a bold white caption.
#include <QColor>
#include <QRect>
#include <QString>

class QWidget;

namespace orrimax::lab {

inline const QColor kHeadBand{7, 63, 128};
inline const QColor kResultBand{102, 102, 102};

// A band of `fill` at `geometry` with `caption` (bold, near-white) inset 8 points.
QWidget* band(QWidget* parent, const QString& name, const QRect& geometry, const QColor& fill, const QString& caption);

}  // namespace orrimax::lab
