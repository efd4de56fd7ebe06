#include "platform/picture_cache.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QResource>

#include "platform/module_entry.h"
#include "platform/picture_render.h"

namespace orrimax {
namespace {

constexpr qreal kDisabledOpacity = 0.35;

// Renders an icon only at the sizes actually asked for and keeps each
// rendering: the build-time rendering where there is one for that size,
// otherwise the picture, opened then.
class PictureIconEngine : public QIconEngine {
public:
    explicit PictureIconEngine(const QString& name) : name_(name) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        PictureRef pic = picture(name_);
        if (!pic) return;
        painter->save();
        if (mode == QIcon::Disabled) painter->setOpacity(kDisabledOpacity);
        pic->draw(*painter, rect);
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
        // A greyed button shows its icon faded, at the same size and sharpness.
        QImage image = faded ? QImage() : prerenderedPicture(name_, size);
        if (image.isNull())
            if (PictureRef pic = picture(name_)) image = pic->image(size, faded ? kDisabledOpacity : 1.0);
        QPixmap pm = QPixmap::fromImage(std::move(image));
        pm.setDevicePixelRatio(scale);
        rendered_.insert(key, pm);
        return pm;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override { return size; }
    QIconEngine* clone() const override { return new PictureIconEngine(name_); }
    QString key() const override { return QStringLiteral("OrrimaxPicture"); }

private:
    QString name_;
    QHash<quint64, QPixmap> rendered_;
};

// The SVG module's entry point, loaded when the first picture is opened and
// kept; null, said once, when it cannot be loaded (pictures are then blank).
svg::OpenFunction svgModule() {
    static const svg::OpenFunction open = [] {
        const ModuleEntry loaded = loadModuleEntry(QStringLiteral("liborrimax_svg.so"), svg::kOpenSymbol);
        if (!loaded.entry) qWarning("Orrimax cannot draw its pictures: %s", qPrintable(loaded.problem));
        return reinterpret_cast<svg::OpenFunction>(loaded.entry);
    }();
    return open;
}

}  // namespace

Picture::Picture(const QString& name, std::unique_ptr<svg::SvgPicture> document)
    : name_(name), document_(std::move(document)) {}
Picture::~Picture() = default;

QSize Picture::size() const { return document_->defaultSize(); }

void Picture::draw(QPainter& painter, const QRectF& target) const {
    // The aspect ratio is not kept: a picture fills the area it is drawn into.
    document_->render(painter, target);
}

void Picture::drawNatural(QPainter& painter, const QPointF& topLeft) const {
    draw(painter, QRectF(topLeft, QSizeF(size())));
}

QImage Picture::image(const QSize& pixels, qreal opacity) const { return renderPicture(*document_, pixels, opacity); }

QPixmap Picture::pixmap(const QSize& logical, qreal ratio) const {
    QPixmap pm = QPixmap::fromImage(image(logical * ratio));
    pm.setDevicePixelRatio(ratio);
    return pm;
}

const QPixmap& Picture::keptPixmap(const QSize& logical, qreal ratio) const {
    if (kept_.isNull() || kept_.devicePixelRatio() != ratio || kept_.deviceIndependentSize().toSize() != logical)
        kept_ = pixmap(logical, ratio);
    return kept_;
}

QIcon Picture::icon() const { return pictureIcon(name_); }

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
    const auto open = svgModule();
    if (!open) return nullptr;
    std::unique_ptr<svg::SvgPicture> document(open(path));
    if (!document) return nullptr;  // not held: the next call opens it again
    PictureRef pic = std::make_shared<const Picture>(name, std::move(document));
    held.insert(name, pic);
    return pic;
}

QImage prerenderedPicture(const QString& name, const QSize& pixels) {
    // Named as the picture's SVG file; the pixels of an ARGB32 premultiplied
    // image, row after row (resources/tools/prerender), stored uncompressed.
    const QResource raw(QStringLiteral(":/prerendered/%1@%2x%3.argb32")
                            .arg(QFileInfo(pictureResource(name)).completeBaseName())
                            .arg(pixels.width())
                            .arg(pixels.height()));
    if (!raw.isValid()) return {};
    const qsizetype bytes = qsizetype(pixels.width()) * pixels.height() * 4;
    // The image reads the program's own bytes, which live as long as it does;
    // a painter that writes to it gets a copy first.
    if (raw.compressionAlgorithm() != QResource::NoCompression || raw.size() != bytes ||
        reinterpret_cast<quintptr>(raw.data()) % 4 != 0)
        return {};
    return QImage(raw.data(), pixels.width(), pixels.height(), pixels.width() * 4, QImage::Format_ARGB32_Premultiplied);
}

QPixmap picturePixmap(const QString& name, const QSize& logical, qreal ratio) {
    const QSize pixels = logical * ratio;
    if (pixels.isEmpty()) return {};
    QImage image = prerenderedPicture(name, pixels);
    if (image.isNull())
        if (PictureRef pic = picture(name)) image = pic->image(pixels);
    if (image.isNull()) return {};
    QPixmap pm = QPixmap::fromImage(std::move(image));
    pm.setDevicePixelRatio(ratio);
    return pm;
}

QIcon pictureIcon(const QString& name) {
    static QHash<QString, QIcon> icons;
    auto it = icons.constFind(name);
    if (it != icons.constEnd()) return *it;
    if (!QFile::exists(pictureResource(name))) return {};
    const QIcon icon(new PictureIconEngine(name));
    icons.insert(name, icon);
    return icon;
}

void drawPair(QPainter& painter, const QRectF& area, const QString& name72, const QString& name144, qreal ratio) {
    if (ratio > 1.0) {
        if (auto pic = picture(name144)) pic->draw(painter, area);
    } else if (auto pic = picture(name72)) {
        pic->drawNatural(painter, area.topLeft());
    }
}

}  // namespace orrimax
