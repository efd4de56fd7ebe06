#include "tools/optics/spectrum_window.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QSlider>

#include "core/optics/spectrum_scale.h"
#include "platform/colour.h"
#include "platform/layout.h"
#include "platform/graph_canvas.h"
#include "platform/text.h"
#include "platform/picture_cache.h"

namespace orrimax::optics {

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 534;
constexpr int kOpeningPosition = 500;
constexpr QRect kCanvas(68, 400, 388, 70);

// The read-outs under the slider.
struct Readout {
    const char* name;
    QRect place;
    const char* text;
    double points;
    Qt::Alignment align;
    Rgb colour;
};
constexpr Readout kReadouts[] = {
    {"freqdisplay", QRect(516, 378, 216, 20), "Frequency", 16, Qt::AlignLeft, {0, 0, 0}},
    {"StaticText2", QRect(51, 369, 423, 30), "Type", 20, Qt::AlignHCenter, {0, 0, 0}},
    {"wavedisplay", QRect(516, 450, 207, 20), "Wavelength", 16, Qt::AlignLeft, {0, 0, 0}},
};

// The spectrum picture stretched over the whole window, with the marker over
// the slider's position. Until the full picture can be opened, the
// low-resolution one stands in at its own size. The picture is rendered once
// per size and pixel ratio and kept, and a moved marker repaints only the two
// strips it leaves and enters, so dragging the slider stays quick.
class SpectrumBackdrop : public QWidget {
public:
    SpectrumBackdrop(const QSlider* slider, QWidget* parent) : QWidget(parent), slider_(slider) {
        lowRes_ = picture(QStringLiteral("EMspectrumLOWRes"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        markerX_ = markerX(slider_->value());
    }

    void markerMoved() {
        const double x = markerX(slider_->value());
        if (x == markerX_) return;
        update(markerStrip(markerX_));
        update(markerStrip(x));
        markerX_ = x;
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (const QPixmap* backdrop = rendered()) p.drawPixmap(0, 0, *backdrop);
        else if (lowRes_) lowRes_->drawNatural(p, QPointF(0, 0));
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(toQColor(kMarkerColour), kMarkerPen, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QLineF(markerX_, kMarkerTop, markerX_, kMarkerBottom));
    }

private:
    static QRect markerStrip(double x) {
        const int half = static_cast<int>(kMarkerPen) + 2;  // the pen and its antialiased edge
        return QRect(static_cast<int>(x) - half, static_cast<int>(kMarkerTop) - 1, 2 * half + 1,
                     static_cast<int>(kMarkerBottom - kMarkerTop) + 3);
    }

    // The full picture at this widget's size and pixel ratio, or nullptr while it cannot be opened.
    const QPixmap* rendered() {
        const qreal ratio = devicePixelRatioF();
        if (!cache_.isNull() && cache_.deviceIndependentSize() == QSizeF(size()) && cache_.devicePixelRatio() == ratio)
            return &cache_;
        PictureRef full = picture(QStringLiteral("EMspectrum"));
        if (!full) return nullptr;
        cache_ = QPixmap(size() * ratio);
        cache_.setDevicePixelRatio(ratio);
        cache_.fill(Qt::transparent);
        QPainter q(&cache_);
        q.setRenderHint(QPainter::Antialiasing);
        full->draw(q, QRectF(rect()));
        return &cache_;
    }

    const QSlider* slider_;
    PictureRef lowRes_;
    QPixmap cache_;
    double markerX_ = 0;
};

}  // namespace

SpectrumWindow::SpectrumWindow(QWidget* parent) : ToolWindow(QStringLiteral("spectrum"), parent) {
    setWindowTitle(QStringLiteral("Spectrum"));
    setContentSize(kWidth, kHeight);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    setWindowFlag(Qt::WindowFullscreenButtonHint, false);

    slider_ = layout::make<QSlider>(content(), QStringLiteral("slider"), QRect(68, 209, 572, 35));
    slider_->setOrientation(Qt::Horizontal);
    slider_->setRange(kSpectrumMin, kSpectrumMax);
    slider_->setValue(kOpeningPosition);
    slider_->setSingleStep(1);
    slider_->setPageStep(1);
    slider_->setTracking(true);
    slider_->setTickPosition(QSlider::NoTicks);
    slider_->setAccessibleName(QStringLiteral("Position on the spectrum"));
    controls_.add(slider_->objectName(), slider_);

    backdrop_ = new SpectrumBackdrop(slider_, content());
    backdrop_->setGeometry(0, 0, kWidth, kHeight);
    backdrop_->lower();

    for (const Readout& r : kReadouts) {
        QLabel* l = layout::label(content(), QString::fromLatin1(r.name), QString::fromLatin1(r.text), r.place,
                                  r.points, false, r.align | Qt::AlignVCenter);
        layout::setTextColour(l, toQColor(r.colour));
        controls_.add(l->objectName(), l);
    }
    auto* canvas = new GraphCanvas([this] { return &sketch_; }, content(), CanvasLook::rounded());
    canvas->setObjectName(QStringLiteral("waveCanvas"));
    canvas->setGeometry(kCanvas);
    canvas_ = canvas;
    controls_.add(canvas->objectName(), canvas);
    QLabel* hint = layout::label(content(), QStringLiteral("Label1"),
                                 QStringLiteral("Adjust the slider to move through the spectrum"),
                                 QRect(68, 196, 405, 20), 11, false, Qt::AlignLeft | Qt::AlignVCenter);
    layout::setTextColour(hint, QColor(102, 102, 102));
    // It overlaps the slider's top edge; presses there still reach the slider.
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    controls_.add(hint->objectName(), hint);

    // The read-outs keep their layout texts until the slider first moves.
    wavePosition_ = kOpeningPosition;
    drawSketch();
    connect(slider_, &QSlider::valueChanged, this, &SpectrumWindow::slid);
}

void SpectrumWindow::slid(int position) {
    const SpectrumPoint point = spectrumAt(position);
    controls_.get<QLabel>(QStringLiteral("freqdisplay"))->setText(qs(frequencyCaption(point)));
    controls_.get<QLabel>(QStringLiteral("wavedisplay"))->setText(qs(wavelengthCaption(point)));
    // Below the first band the name of the last band passed stays, also
    // when the slider jumps there (Home, a quick drag).
    if (const auto band = bandAfterMove(wavePosition_, position))
        controls_.get<QLabel>(QStringLiteral("StaticText2"))->setText(qs(band->name));
    wavePosition_ = position;
    static_cast<SpectrumBackdrop*>(backdrop_)->markerMoved();
    drawSketch();
}

void SpectrumWindow::drawSketch() {
    sketch_ = waveSketch(wavePosition_, kCanvas.height());
    canvas_->update();
}

}  // namespace orrimax::optics
