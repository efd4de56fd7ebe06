#pragma once
// How a picture's SVG source becomes pixels: stretched over the whole image
// on each axis (the aspect ratio is not kept), antialiased, on a transparent
// background. The pictures rendered at build time (resources/tools/prerender)
// and those rendered at run time both come from here, so they agree pixel for
// pixel.
#include <QImage>
#include <QPainter>

#include "platform/svg/svg_picture.h"

namespace orrimax {

// `pixels` is the size in device pixels; `opacity` below 1 fades the picture
// (a greyed icon).
inline QImage renderPicture(svg::SvgPicture& picture, const QSize& pixels, qreal opacity = 1.0) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.setOpacity(opacity);
    picture.render(p, QRectF(QPointF(0, 0), QSizeF(pixels)));
    return image;
}

}  // namespace orrimax
