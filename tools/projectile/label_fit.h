#pragma once
// A one-line, left-aligned label whose text is wider than its layout width
// (this system font runs wider than the layout's) grows to the right, up to
// the next control on its row or its container's edge, so no caption or figure
// loses its end ("Hm = 16.254 m" keeps its unit).
class QLabel;
class QString;

namespace orrimax::projectile {

// Grows `l` (if any) to its text, as far as it may.
void fitToText(QLabel* l);
// Whether `text` fits `l` once fitToText has grown it.
bool fitsGrown(const QLabel* l, const QString& text);

}  // namespace orrimax::projectile
