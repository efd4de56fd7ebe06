#pragma once
// Library colours as Qt colours.
#include <QColor>

#include "core/colour/rgb.h"

namespace orrimax {

inline QColor toQColor(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace orrimax
