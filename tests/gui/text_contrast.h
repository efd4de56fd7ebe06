#pragma once
// How well text stands out from its ground, read from drawn pixels: the
// ground is the commonest colour in an area, the text the colour that stands
// out most against it. Contrast is measured as the web's accessibility
// guidelines define it; 4.5:1 is their least for body text.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QRect>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orrimax::testing {

inline constexpr double kReadableContrast = 4.5;

inline double luminance(QColor c) {
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

inline double contrast(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct Reading {
    QColor ground, text;
    double ratio = 0;
};

// `area` in the image's pixels. The text's contrast is one that at least
// `minPixels` pixels reach, so that a stray pixel of a frame's corner does not
// stand for the text; of a small glyph's antialiased pixels few share a colour.
inline Reading read(const QImage& image, const QRegion& area, int minPixels = 1) {
    QHash<QRgb, int> counts;
    for (const QRect& r : area.intersected(image.rect()))
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) ++counts[image.pixel(x, y) | 0xff000000u];
    if (counts.isEmpty()) return {};
    QRgb ground = counts.begin().key();
    for (auto it = counts.begin(); it != counts.end(); ++it)
        if (it.value() > counts[ground]) ground = it.key();
    struct Colour {
        QRgb rgb;
        int count;
        double ratio;
    };
    std::vector<Colour> colours;
    for (auto it = counts.begin(); it != counts.end(); ++it)
        colours.push_back({it.key(), it.value(), contrast(QColor(it.key()), QColor(ground))});
    std::sort(colours.begin(), colours.end(), [](const Colour& a, const Colour& b) { return a.ratio > b.ratio; });
    int seen = 0;
    for (const Colour& c : colours)
        if ((seen += c.count) >= minPixels) return {QColor(ground), QColor(c.rgb), c.ratio};
    return {QColor(ground), QColor(ground), 1};
}

}  // namespace orrimax::testing
