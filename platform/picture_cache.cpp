#include "platform/picture_cache.h"

#include <QFile>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QSvgRenderer>

namespace orrimax {
namespace {

constexpr qreal kDisabledOpacity = 0.35;

// Renders an icon from its picture only at the sizes actually asked for, and
// keeps each rendering.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(const Picture* picture) : picture_(picture) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        painter->save();
        if (mode == QIcon::Disabled) painter->setOpacity(kDisabledOpacity);
        picture_->draw(*painter, rect);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }
    // `size` is in device pixels: the icon's logical size times `scale`.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) override {
        const bool faded = mode == QIcon::Disabled;
        const quint64 key = (quint64(size.width()) << 40) | (quint64(size.height()) << 16) |
                            (quint64(scale * 100) << 1) | quint64(faded);
        auto it = rendered_.constFind(key);
        if (it != rendered_.constEnd()) return *it;
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        {
            QPainter p(&pm);
            p.setRenderHint(QPainter::Antialiasing);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            // A greyed button shows its icon faded, at the same size and sharpness.
            if (faded) p.setOpacity(kDisabledOpacity);
            picture_->draw(p, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        pm.setDevicePixelRatio(scale);
        rendered_.insert(key, pm);
        return pm;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new PictureIconEngine(picture_); }
    QString key() const override { return QStringLiteral("OrrimaxPicture"); }

private:
    const Picture* picture_;  // held by the picture cache until the application quits
    QHash<quint64, QPixmap> rendered_;
};

}  // namespace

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
    pm.setDevicePixelRatio(ratio);
    return pm;
}

const QPixmap& Picture::keptPixmap(const QSize& logical, qreal ratio) const {
    if (kept_.isNull() || kept_.devicePixelRatio() != ratio || kept_.deviceIndependentSize().toSize() != logical)
        kept_ = pixmap(logical, ratio);
    return kept_;
}

QIcon Picture::icon() const {
    if (icon_.isNull()) icon_ = QIcon(new PictureIconEngine(this));
    return icon_;
}

QString pictureResource(const QString& name) {
    static const QHash<QString, QString> fileNames = {{QStringLiteral("rhelppage16"), QStringLiteral("rhelppage161")}};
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
    if (ratio > 1.0) {
        if (auto pic = picture(name144)) pic->draw(painter, area);
    } else if (auto pic = picture(name72)) {
        pic->drawNatural(painter, area.topLeft());
    }
}

}  // namespace orrimax
