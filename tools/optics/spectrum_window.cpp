#include "tools/optics/spectrum_window.h"

#include <QLabel>
#include <QPainter>
#include <QSlider>

#include "core/optics/spectrum_scale.h"
#include "platform/colour.h"
#include "platform/layout.h"
#include "platform/plot_canvas.h"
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
// low-resolution one stands in at its own size.
class SpectrumBackdrop : public QWidget {
public:
    SpectrumBackdrop(const QSlider* slider, QWidget* parent) : QWidget(parent), slider_(slider) {
        lowRes_ = picture(QStringLiteral("EMspectrumLOWRes"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (PictureRef full = picture(QStringLiteral("EMspectrum"))) full->draw(p, QRectF(rect()));
        else if (lowRes_) lowRes_->drawNatural(p, QPointF(0, 0));
        const double x = markerX(slider_->value());
        p.setPen(QPen(toQColor(kMarkerColour), kMarkerPen, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QLineF(x, kMarkerTop, x, kMarkerBottom));
    }

private:
    const QSlider* slider_;
    PictureRef lowRes_;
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
    controls_.insert(slider_->objectName(), slider_);

    backdrop_ = new SpectrumBackdrop(slider_, content());
    backdrop_->setGeometry(0, 0, kWidth, kHeight);
    backdrop_->lower();

    for (const Readout& r : kReadouts) {
        QLabel* l = layout::label(content(), QString::fromLatin1(r.name), QString::fromLatin1(r.text), r.place,
                                  r.points, false, r.align | Qt::AlignVCenter);
        layout::setTextColour(l, toQColor(r.colour));
        controls_.insert(l->objectName(), l);
    }
    auto* canvas = new PlotCanvas([this] { return &sketch_; }, content());
    canvas->setObjectName(QStringLiteral("waveCanvas"));
    canvas->setGeometry(kCanvas);
    canvas_ = canvas;
    controls_.insert(canvas->objectName(), canvas);
    QLabel* hint = layout::label(content(), QStringLiteral("Label1"),
                                 QStringLiteral("Adjust the slider to move through the spectrum"),
                                 QRect(68, 196, 405, 20), 11, false, Qt::AlignLeft | Qt::AlignVCenter);
    layout::setTextColour(hint, QColor(102, 102, 102));
    // It overlaps the slider's top edge; presses there still reach the slider.
    hint->setAttribute(Qt::WA_TransparentForMouseEvents);
    controls_.insert(hint->objectName(), hint);

    // The read-outs keep their layout texts until the slider first moves.
    wavePosition_ = kOpeningPosition;
    drawSketch();
    connect(slider_, &QSlider::valueChanged, this, &SpectrumWindow::slid);
}

void SpectrumWindow::slid(int position) {
    const SpectrumPoint point = spectrumAt(position);
    qobject_cast<QLabel*>(control(QStringLiteral("freqdisplay")))->setText(qs(frequencyCaption(point)));
    qobject_cast<QLabel*>(control(QStringLiteral("wavedisplay")))->setText(qs(wavelengthCaption(point)));
    wavePosition_ = position;
    // Below the first band the name of the last band reached stays.
    if (const auto band = bandFor(point.frequency))
        qobject_cast<QLabel*>(control(QStringLiteral("StaticText2")))->setText(qs(band->name));
    backdrop_->update();
    drawSketch();
}

void SpectrumWindow::drawSketch() {
    sketch_ = waveSketch(wavePosition_, kCanvas.height());
    canvas_->update();
}

}  // namespace orrimax::optics
