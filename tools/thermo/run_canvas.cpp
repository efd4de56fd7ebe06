#include "tools/thermo/run_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/colour.h"
#include "platform/layout.h"

namespace orrimax::thermo {

namespace {

constexpr double kTickPoints = 10;

// White background and the outline for a surface of the canvas's size, with
// grid lines at `rows` (y) and `columns` (x).
void drawFrame(QPainter& p, Rgb grid, Rgb outline, const std::vector<double>& rows, const std::vector<double>& columns) {
    const int w = kCanvasWidth, h = kCanvasHeight;
    p.fillRect(QRectF(1, 1, w - 1, h - 1), toQColor(kPaper));
    p.setPen(toQColor(grid));
    for (double y : rows) p.drawLine(QPointF(0, y), QPointF(w, y));
    for (double x : columns) p.drawLine(QPointF(x, 0), QPointF(x, h));
    p.setPen(toQColor(outline));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, w - 1, h - 1));
}

std::vector<double> positions(const std::vector<AxisTick>& ticks) {
    std::vector<double> out;
    for (const AxisTick& t : ticks) out.push_back(t.pos);
    return out;
}

// The time labels along the foot, each just right of its column and kept
// inside the picture.
void drawTimeLabels(QPainter& p, const std::vector<AxisTick>& ticks) {
    p.setFont(layout::font(kTickPoints));
    p.setPen(toQColor(kTickText));
    const QFontMetricsF metrics(p.font());
    for (const AxisTick& t : ticks) {
        const QString text = QString::fromStdString(t.text);
        const double x = std::min(t.pos + 3, kPictureSize - metrics.horizontalAdvance(text) - 3);
        p.drawText(QPointF(x, kPictureSize - metrics.descent() - 1), text);
    }
}

}  // namespace

void RunPictures::begin(const Frame& frame, qreal pixelRatio) {
    for (QImage& image : images_) {
        image = QImage(QSize(kPictureSize, kPictureSize) * pixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::white);
    }
    const std::vector<double> columns = positions(frame.time);
    {
        QPainter p(&images_[std::size_t(Picture::Temperature)]);
        drawFrame(p, kPictureGrid, kFrame, positions(frame.temperature), columns);
        // Each temperature stands just above its row.
        p.setFont(layout::font(kTickPoints));
        p.setPen(toQColor(kTickText));
        const QFontMetricsF metrics(p.font());
        for (const AxisTick& t : frame.temperature)
            p.drawText(QPointF(5, t.pos - metrics.descent() - 1), QString::fromStdString(t.text));
        drawTimeLabels(p, frame.time);
    }
    QPainter p(&images_[std::size_t(Picture::Entropy)]);
    // The entropy picture's outline is in its grid colour.
    drawFrame(p, kPictureGrid, kPictureGrid, gridRows(kCanvasHeight), columns);
    drawTimeLabels(p, frame.time);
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
    drawFrame(p, kCanvasGrid, kFrame, gridRows(kCanvasHeight), gridColumns(kCanvasWidth));
    if (const QImage* image = pictures_.picture(shown_)) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, width(), height()), *image);
    }
}

}  // namespace orrimax::thermo
