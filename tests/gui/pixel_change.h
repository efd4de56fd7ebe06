#pragma once
// How many pixels two pictures of one control differ in clearly: in a colour
// far from the other's (RGB distances summing past 150), not by antialiasing
// or a faint frame. Pictures of different sizes differ in every pixel.
#include <QColor>
#include <QImage>
#include <cstdlib>

namespace orrimax::testing {

inline int clearlyChangedPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QColor p = a.pixelColor(x, y), q = b.pixelColor(x, y);
            if (std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) + std::abs(p.blue() - q.blue()) > 150)
                ++changed;
        }
    return changed;
}

}  // namespace orrimax::testing
