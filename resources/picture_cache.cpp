/*
 * Loads SVG pictures from the program's resources by name and holds the valid ones for the life of
 * the process. picture() hands out shared references to const objects, and drawing at any size,
 * including that for pixmaps and icons, ends in draw(). The table of held pictures and the icon
 * built on first use have no lock, so callers must stay on one thread.
 */
#include "resources/picture_cache.h"

#include <QFile>
#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QSvgRenderer>

namespace orrimax {

Picture::Picture(std::unique_ptr<QSvgRenderer> renderer) : renderer_(std::move(renderer)) {}
Picture::~Picture() = default;

QSize Picture::size() const { return renderer_->defaultSize(); }

void Picture::draw(QPainter& painter, const QRectF& target) const {
    // The aspect ratio is not kept: a picture fills the area it is drawn into.
    renderer_->setAspectRatioMode(Qt::IgnoreAspectRatio);
    renderer_->render(&painter, target);
}

void Picture::drawNatural(QPainter& painter, const QPointF& topLeft) const {
    draw(painter, QRectF(topLeft, QSizeF(size())));
}

QPixmap Picture::pixmap(const QSize& logical, qreal ratio) const {
    QPixmap pm(logical * ratio);
    pm.fill(Qt::transparent);
    {
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        draw(p, QRectF(QPointF(0, 0), QSizeF(pm.size())));
    }
    // Set after painting, which works in device pixels: 20 x 10 at ratio 2 is painted as 40 x 20.
    // Set earlier, the ratio would make the painter scale that target again and overshoot the
    // pixmap.
    pm.setDevicePixelRatio(ratio);
    return pm;
}

QIcon Picture::icon() const {
    if (icon_.isNull()) {
        // An empty size would give null pixmaps and an icon that stays null, hence the 32 x 32
        // fallback.
        const QSize base = size().isEmpty() ? QSize(32, 32) : size();
        icon_.addPixmap(pixmap(base, 1.0));
        icon_.addPixmap(pixmap(base, 2.0));
    }
    return icon_;
}

QString pictureResource(const QString& name) {
    static const QHash<QString, QString> fileNames = {{QStringLiteral("rhelppage16"), QStringLiteral("rhelppage161")}};
    // A name without an entry in the table is its own file name.
    return QStringLiteral(":/pictures/%1.svg").arg(fileNames.value(name, name));
}

PictureRef picture(const QString& name) {
    static QHash<QString, PictureRef> held;
    auto it = held.constFind(name);
    if (it != held.constEnd()) return *it;
    const QString path = pictureResource(name);
    if (!QFile::exists(path)) return nullptr;
    auto renderer = std::make_unique<QSvgRenderer>(path);
    if (!renderer->isValid()) return nullptr;  // not held: the next call opens it again
    PictureRef pic = std::make_shared<const Picture>(std::move(renderer));
    held.insert(name, pic);
    return pic;
}

void drawPair(QPainter& painter, const QRectF& area, const QString& name72, const QString& name144, qreal ratio) {
    // Above 1.0, say at 1.25, name144 is stretched over the area; otherwise name72 keeps its
    // natural size and the area gives just the corner.
    if (ratio > 1.0) {
        if (auto pic = picture(name144)) pic->draw(painter, area);
    } else if (auto pic = picture(name72)) {
        pic->drawNatural(painter, area.topLeft());
    }
}

}  // namespace orrimax
