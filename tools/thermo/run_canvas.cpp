#include "tools/thermo/run_canvas.h"

#include <QPainter>

#include "platform/colour.h"

namespace orrimax::thermo {

namespace {

// White background, grid and outline for a surface of the canvas's size.
void drawFrame(QPainter& p, Rgb grid, Rgb outline) {
    const int w = kCanvasWidth, h = kCanvasHeight;
    p.fillRect(QRectF(1, 1, w - 1, h - 1), toQColor(kPaper));
    p.setPen(toQColor(grid));
    for (double y : gridRows(h)) p.drawLine(QPointF(0, y), QPointF(w, y));
    for (double x : gridColumns(w)) p.drawLine(QPointF(x, 0), QPointF(x, h));
    p.setPen(toQColor(outline));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, w - 1, h - 1));
}

}  // namespace

void RunPictures::begin(const std::array<TickLabel, kTickLabelCount>& labels, qreal pixelRatio) {
    for (QImage& image : images_) {
        image = QImage(QSize(kPictureSize, kPictureSize) * pixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::white);
    }
    {
        QPainter p(&images_[std::size_t(Picture::Temperature)]);
        drawFrame(p, kPictureGrid, kFrame);
        p.setPen(toQColor(kTickText));
        for (const TickLabel& l : labels) p.drawText(QPointF(l.x, l.y), QString::fromStdString(l.text));
    }
    QPainter p(&images_[std::size_t(Picture::Entropy)]);
    drawFrame(p, kPictureGrid, kPictureGrid);  // the entropy picture's outline is in its grid colour
}

void RunPictures::draw(const std::vector<GraphPoint>& points) {
    if (points.empty() || images_[0].isNull()) return;
    std::array<QPainter, 2> painters;
    for (std::size_t i = 0; i < images_.size(); ++i) {
        painters[i].begin(&images_[i]);
        painters[i].setBrush(Qt::NoBrush);
    }
    for (const GraphPoint& g : points) {
        QPainter& p = painters[std::size_t(g.picture)];
        p.setPen(QPen(toQColor(g.colour), 1));
        p.drawEllipse(QRectF(g.x, g.y, 2, 2));
    }
}

const QImage* RunPictures::picture(Picture which) const {
    const QImage& image = images_[std::size_t(which)];
    return image.isNull() ? nullptr : &image;
}

RunCanvas::RunCanvas(const RunPictures& pictures, QWidget* parent) : QWidget(parent), pictures_(pictures) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RunCanvas::show(Picture which) {
    if (shown_ == which) return;
    shown_ = which;
    update();
}

void RunCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(p, kCanvasGrid, kFrame);
    if (const QImage* image = pictures_.picture(shown_)) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, width(), height()), *image);
    }
}

}  // namespace orrimax::thermo
