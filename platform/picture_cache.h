#pragma once
// Named pictures, opened from the application's resources on first use and
// kept until the application quits. Every picture is drawn from one SVG
// source, so it is crisp at any device pixel ratio. The pictures of the main
// window's first paint also come rendered at build time at the sizes that
// paint shows (1x and 2x), so start-up neither parses nor renders their SVG.
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

class QPainter;

namespace orrimax {

namespace svg {
class SvgPicture;
}

class Picture {
public:
    Picture(const QString& name, std::unique_ptr<svg::SvgPicture> document);
    ~Picture();
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Natural size in points.
    QSize size() const;
    int width() const { return size().width(); }
    int height() const { return size().height(); }

    // Draws the whole picture stretched over `target`.
    void draw(QPainter& painter, const QRectF& target) const;
    // Draws it at its natural size with its top-left corner at `topLeft`.
    void drawNatural(QPainter& painter, const QPointF& topLeft) const;
    // Rendered for a device pixel ratio; the pixmap reports `logical` as its size.
    QPixmap pixmap(const QSize& logical, qreal ratio) const;
    // The same, kept and rendered again only when the size or ratio changes:
    // for a backdrop painted under every repaint of a window's controls.
    const QPixmap& keptPixmap(const QSize& logical, qreal ratio) const;
    // The picture as an icon (pictureIcon).
    QIcon icon() const;
    // Rendered at `pixels` device pixels, faded by `opacity` below 1.
    QImage image(const QSize& pixels, qreal opacity = 1.0) const;

private:
    QString name_;
    std::unique_ptr<svg::SvgPicture> document_;
    mutable QPixmap kept_;
};

using PictureRef = std::shared_ptr<const Picture>;

// The resource a picture name opens: ":/pictures/<name>.svg", except where a
// picture's file is named otherwise (rhelppage16 opens "rhelppage161").
QString pictureResource(const QString& name);

// The picture called `name`, opened on first use and held from then on.
// Returns nullptr when the resource cannot be opened; the next call tries again.
PictureRef picture(const QString& name);

// The picture called `name` as rendered at build time at exactly `pixels`
// (device pixels); a null image for any other picture or size.
QImage prerenderedPicture(const QString& name, const QSize& pixels);

// The picture called `name` at `logical` size for a device pixel ratio: the
// build-time rendering where there is one, otherwise rendered now. A null
// pixmap when there is no such picture.
QPixmap picturePixmap(const QString& name, const QSize& logical, qreal ratio);

// The picture called `name` as an icon, rendered at each size and pixel
// ratio it is shown at (1x, 2x) and faded where it is greyed; made once and
// shared. Building it opens nothing: the picture is opened only for a size
// that has no build-time rendering. A null icon when there is no such picture.
QIcon pictureIcon(const QString& name);

// Pairs drawn by pixel ratio: above 1 the 144 variant stretched over `area`,
// otherwise the 72 variant at its natural size from the area's top-left.
void drawPair(QPainter& painter, const QRectF& area, const QString& name72, const QString& name144, qreal ratio);

}  // namespace orrimax
