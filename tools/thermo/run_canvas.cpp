#include "tools/thermo/run_canvas.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>

#include "platform/colour.h"
#include "platform/layout.h"

namespace orrimax::thermo {

namespace {

constexpr double kTickPoints = 10;
constexpr double kSmallestTickPixels = 6;
// Room between a label and the plot's ink or the picture's outline.
constexpr double kLabelGap = 2;

// White background and the outline for a surface of the canvas's size, with
// grid lines at `rows` (y) and `columns` (x) across `lines`.
void drawFrame(QPainter& p, Rgb grid, Rgb outline, const std::vector<double>& rows, const std::vector<double>& columns,
               const QRectF& lines) {
    const int w = kCanvasWidth, h = kCanvasHeight;
    p.fillRect(QRectF(1, 1, w - 1, h - 1), toQColor(kPaper));
    p.setPen(toQColor(grid));
    for (double y : rows) p.drawLine(QPointF(lines.left(), y), QPointF(lines.right(), y));
    for (double x : columns) p.drawLine(QPointF(x, lines.top()), QPointF(x, lines.bottom()));
    p.setPen(toQColor(outline));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0, 0, w - 1, h - 1));
}

// The pictures' grid spans the curves' ink area alone, so no line runs
// through a label.
const QRectF kInkRect(QPointF(kInk.left, kInk.top), QPointF(kInk.right, kInk.bottom));

std::vector<double> positions(const std::vector<AxisTick>& ticks) {
    std::vector<double> out;
    for (const AxisTick& t : ticks) out.push_back(t.pos);
    return out;
}

void useTickText(QPainter& p) {
    p.setFont(layout::font(kTickPoints));
    p.setPen(toQColor(kTickText));
}

// The temperature labels in the strip left of the plot, each beside its
// row, right-aligned, moved only as far as keeps it inside the picture and
// above the time labels' strip; set smaller where the strip is too narrow.
void drawTemperatureLabels(QPainter& p, const std::vector<AxisTick>& ticks) {
    useTickText(p);
    const QRectF strip(QPointF(kLabelGap, 1), QPointF(kInk.left - kLabelGap, kInk.bottom));
    p.setFont(layout::shrunkFont(p.font(), kSmallestTickPixels, [&](const QFont& f) {
        const QFontMetricsF m(f);
        return std::all_of(ticks.begin(), ticks.end(), [&](const AxisTick& t) {
            return m.horizontalAdvance(QString::fromStdString(t.text)) <= strip.width();
        });
    }));
    const QFontMetricsF metrics(p.font());
    p.save();
    p.setClipRect(strip);  // a label no size fits is cut at the strip, never drawn into the plot
    for (const AxisTick& t : ticks) {
        const QString text = QString::fromStdString(t.text);
        const double top = std::clamp(t.pos - metrics.height() / 2, strip.top(), strip.bottom() - metrics.height());
        p.drawText(QPointF(strip.right() - metrics.horizontalAdvance(text), top + metrics.ascent()), text);
    }
    p.restore();
}

// The time labels along the foot, each centred under its column and kept
// inside the picture; from the right, a label that would touch the one
// after it is left out, so the last, with the unit, always stands.
void drawTimeLabels(QPainter& p, const std::vector<AxisTick>& ticks) {
    useTickText(p);
    const QFontMetricsF metrics(p.font());
    const double baseline = kPictureSize - metrics.descent() - 1;
    double nextLeft = kPictureSize;
    for (auto t = ticks.rbegin(); t != ticks.rend(); ++t) {
        const QString text = QString::fromStdString(t->text);
        const double width = metrics.horizontalAdvance(text);
        const double left = std::clamp(t->pos - width / 2, kLabelGap, kPictureSize - kLabelGap - width);
        if (left + width + kLabelGap > nextLeft) continue;
        p.drawText(QPointF(left, baseline), text);
        nextLeft = left;
    }
}

}  // namespace

void RunPictures::begin(const Frame& frame, qreal pixelRatio) {
    frame_ = frame;
    points_.clear();
    drawFrames(pixelRatio);
}

void RunPictures::drawFrames(qreal pixelRatio) {
    for (QImage& image : images_) {
        image = QImage(QSize(kPictureSize, kPictureSize) * pixelRatio, QImage::Format_RGB32);
        image.setDevicePixelRatio(pixelRatio);
        image.fill(Qt::white);
    }
    const std::vector<double> columns = positions(frame_.time);
    {
        QPainter p(&images_[std::size_t(Picture::Temperature)]);
        drawFrame(p, kPictureGrid, kFrame, positions(frame_.temperature), columns, kInkRect);
        drawTemperatureLabels(p, frame_.temperature);
        drawTimeLabels(p, frame_.time);
    }
    QPainter p(&images_[std::size_t(Picture::Entropy)]);
    // The entropy picture's outline is in its grid colour.
    drawFrame(p, kPictureGrid, kPictureGrid, entropyRows(), columns, kInkRect);
    drawTimeLabels(p, frame_.time);
}

void RunPictures::draw(const std::vector<GraphPoint>& points) {
    if (points.empty() || images_[0].isNull()) return;
    points_.insert(points_.end(), points.begin(), points.end());
    drawPoints(points.data(), points.data() + points.size());
}

void RunPictures::drawPoints(const GraphPoint* first, const GraphPoint* last) {
    std::array<QPainter, 2> painters;
    for (std::size_t i = 0; i < images_.size(); ++i) {
        painters[i].begin(&images_[i]);
        painters[i].setRenderHint(QPainter::Antialiasing);  // smooth curves, not pixel staircases
        painters[i].setBrush(Qt::NoBrush);
    }
    for (const GraphPoint* g = first; g != last; ++g) {
        QPainter& p = painters[std::size_t(g->picture)];
        p.setPen(QPen(toQColor(g->colour), 1));
        p.drawEllipse(QRectF(g->x, g->y, 2, 2));
    }
}

void RunPictures::setPixelRatio(qreal pixelRatio) {
    if (images_[0].isNull() || images_[0].devicePixelRatio() == pixelRatio) return;
    drawFrames(pixelRatio);
    if (!points_.empty()) drawPoints(points_.data(), points_.data() + points_.size());
}

const QImage* RunPictures::picture(Picture which) const {
    const QImage& image = images_[std::size_t(which)];
    return image.isNull() ? nullptr : &image;
}

RunCanvas::RunCanvas(RunPictures& pictures, QWidget* parent) : QWidget(parent), pictures_(pictures) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void RunCanvas::show(Picture which) {
    if (shown_ == which) return;
    shown_ = which;
    update();
}

void RunCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(p, kCanvasGrid, kFrame, gridRows(kCanvasHeight), gridColumns(kCanvasWidth),
              QRectF(0, 0, kCanvasWidth, kCanvasHeight));
    // A window moved to a screen of another scale: pictures drawn at the old
    // ratio would be shown stretched, blurred on a finer screen.
    pictures_.setPixelRatio(devicePixelRatioF());
    if (const QImage* image = pictures_.picture(shown_)) {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRectF(0, 0, width(), height()), *image);
    }
}

}  // namespace orrimax::thermo
