#pragma once
// One font size for a column of labels, so that neighbours never stand at
// different sizes: the largest size up to `points` (never below `minPoints`)
// at which the widest of `texts` fits `width` in this system's font.
#include <QStringList>

namespace orrimax::layout {

double columnPoints(const QStringList& texts, int width, double points, bool bold = false, double minPoints = 9);

}  // namespace orrimax::layout
