// The spectrum window opened offscreen: its opening texts, the read-outs and
// band name following the slider, the marker painted over the spectrum
// picture, the wave sketch, and Close Window.
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>

#include "formula/formula_toolbar.h"
#include "app/startup.h"
#include "core/optics/spectrum_scale.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "platform/picture_cache.h"
#include "tests/gui/test_application.h"
#include "tools/optics/spectrum_window.h"

using namespace orrimax;
using namespace orrimax::optics;
using orrimax::testing::FakeServices;
using orrimax::testing::deleteWindow;
using orrimax::testing::openExposed;
using orrimax::testing::startTestApplication;

class SpectrumWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    SpectrumWindow* window = nullptr;

    QString text(const char* name) { return qobject_cast<QLabel*>(window->control(QString::fromLatin1(name)))->text(); }
    QSlider* slider() { return qobject_cast<QSlider*>(window->control(QStringLiteral("slider"))); }
    void open() {
        QVERIFY(openExposed(window, "spectrum"));
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }
    void init() { open(); }
    void cleanup() {
        deleteWindow("spectrum");
    }

    void opensWithItsLayoutTexts() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Spectrum"));
        QCOMPARE(window->content()->size(), QSize(800, 534));
        QCOMPARE(slider()->value(), 500);
        QCOMPARE(text("freqdisplay"), QStringLiteral("Frequency"));
        QCOMPARE(text("wavedisplay"), QStringLiteral("Wavelength"));
        QCOMPARE(text("StaticText2"), QStringLiteral("Type"));
        QCOMPARE(window->wavePosition(), 500);
        QVERIFY(picture(QStringLiteral("EMspectrum")));
        QVERIFY(picture(QStringLiteral("EMspectrumLOWRes")));
    }

    // The captions and the band are read out by their current text.
    void readOutsExposeTheirTextToAssistiveTechnology() {
        slider()->setValue(654);
        for (const char* name : {"freqdisplay", "wavedisplay", "StaticText2"}) {
            auto* l = qobject_cast<QLabel*>(window->control(QString::fromLatin1(name)));
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(l);
            QVERIFY(spoken);
            QCOMPARE(spoken->text(QAccessible::Name), l->text());
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(window->control(QStringLiteral("StaticText2")))->text(QAccessible::Name),
                 QStringLiteral("Visible Light"));
    }

    void slidingNamesTheBand() {
        struct Case {
            int position;
            const char* frequency;
            const char* wavelength;
            const char* band;
        };
        const Case cases[] = {
            {499, "Frequency: 2.9e+12 Hz", "Wavelength: 1e-4 m", "Infared"},
            {500, "Frequency: 3e+12 Hz", "Wavelength: 1e-4 m", "Infared"},
            {1000, "Frequency: 3e+19 Hz", "Wavelength: 1e-11 m", "X-Rays and Gamma Rays"},
            {20, "Frequency: 5.7e+5 Hz", "Wavelength: 5.2e+2 m", "AM Radio"},
            // Below the first band the last band named stays.
            {10, "Frequency: 4.1e+5 Hz", "Wavelength: 7.2e+2 m", "AM Radio"},
            {659, "Frequency: 5e+14 Hz", "Wavelength: 5.9e-7 m", "Visible Light"},
            // Red light at 745 nm is visible, 769 nm infrared; 378 nm is ultraviolet.
            {651, "Frequency: 3.9e+14 Hz", "Wavelength: 7.7e-7 m", "Infared"},
            {652, "Frequency: 4e+14 Hz", "Wavelength: 7.4e-7 m", "Visible Light"},
            {673, "Frequency: 7.9e+14 Hz", "Wavelength: 3.8e-7 m", "Ultraviolet"},
        };
        for (const Case& c : cases) {
            slider()->setValue(c.position);
            QCOMPARE(text("freqdisplay"), QString::fromLatin1(c.frequency));
            QCOMPARE(text("wavedisplay"), QString::fromLatin1(c.wavelength));
            QCOMPARE(text("StaticText2"), QString::fromLatin1(c.band));
            QCOMPARE(window->wavePosition(), c.position);
        }
    }

    // A jump below the first band (Home, or a quick drag that skips
    // positions) names the band a slow drag would have left there, not the
    // band the slider jumped from: 1 km waves were called ultraviolet.
    void jumpBelowTheFirstBandNamesTheBandPassed() {
        slider()->setValue(700);
        QCOMPARE(text("StaticText2"), QStringLiteral("Ultraviolet"));
        slider()->setFocus();
        QTest::keyClick(slider(), Qt::Key_Home);
        QCOMPARE(slider()->value(), 0);
        QCOMPARE(text("freqdisplay"), QStringLiteral("Frequency: 3e+5 Hz"));
        QCOMPARE(text("StaticText2"), QStringLiteral("AM Radio"));
        slider()->setValue(300);
        slider()->setValue(12);
        QCOMPARE(text("StaticText2"), QStringLiteral("AM Radio"));
        slider()->setValue(5);  // moving within the positions below the first band keeps the name
        QCOMPARE(text("StaticText2"), QStringLiteral("AM Radio"));
    }

    // The spectrum picture shows each band over the slider positions that
    // name it: at the marker of a position inside a band the bar has that
    // band's colour. Infrared and ultraviolet are told by their own fills
    // (taken from the middle of each); visible light is neither. Sampled at
    // 4 times the picture's size, at positions whose pixel lies wholly
    // inside their band.
    void pictureShowsEachBandWhereTheSliderNamesIt() {
        const PictureRef full = picture(QStringLiteral("EMspectrum"));
        QVERIFY(full);
        constexpr int kScale = 4;
        const QImage image = full->image(full->size() * kScale);
        const auto barAt = [&](int position) {
            return image.pixelColor(int(markerX(position) * kScale), int((kMarkerBottom - 7) * kScale));
        };
        const QColor infrared = barAt(570), ultraviolet = barAt(740);
        QVERIFY(infrared != ultraviolet);
        for (int v = 488; v <= 801; ++v) {
            const std::string band(bandFor(spectrumAt(v).frequency)->name);
            const std::string left(bandFor(spectrumAt(v - 1).frequency)->name);
            const std::string right(bandFor(spectrumAt(v + 1).frequency)->name);
            if (left != band || right != band) continue;  // next to a band's edge
            const QColor c = barAt(v);
            const QString where = QStringLiteral("%1 (%2): %3").arg(v).arg(QString::fromStdString(band), c.name());
            QVERIFY2((c == infrared) == (band == "Infared"), qPrintable(where));
            QVERIFY2((c == ultraviolet) == (band == "Ultraviolet"), qPrintable(where));
        }
    }

    void markerFollowsTheSlider() {
        for (int position : {0, 500, 1000}) {
            slider()->setValue(position);
            const QImage image = window->content()->grab().toImage();
            const int x = int(markerX(position));
            const QColor c = image.pixelColor(x, 150);
            QVERIFY2(c.red() > 230 && c.green() > 130 && c.green() < 180 && c.blue() < 40,
                     qPrintable(QStringLiteral("%1 at %2").arg(c.name()).arg(position)));
        }
    }

    void sketchFollowsTheSlider() {
        slider()->setValue(0);
        for (const draw::Item& d : window->sketch().items()) QCOMPARE(d.to.y, 40.0);
        slider()->setValue(1000);
        double lo = 1e9;
        for (const draw::Item& d : window->sketch().items()) lo = std::min(lo, d.to.y);
        QVERIFY(lo < 16);
    }

    void closeWindowStartsAfresh() {
        slider()->setValue(800);
        QPointer<SpectrumWindow> old(window);
        MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window);
        QTRY_VERIFY(old.isNull());
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesSpectrum")));
        window = qobject_cast<SpectrumWindow*>(WindowRegistry::instance().existing(QStringLiteral("spectrum")));
        QVERIFY(window && window->isVisible());
        QCOMPARE(slider()->value(), 500);
        QCOMPARE(text("StaticText2"), QStringLiteral("Type"));
    }

    void toolbarButtonOpensIt() {
        QWidget* main = WindowRegistry::instance().existing(QStringLiteral("formulaWindow"));
        QVERIFY(main);
        QAction* button = nullptr;
        for (QAction* a : main->findChild<formula::FormulaToolbar*>()->actions())
            if (a->text() == QStringLiteral("Spectrum")) button = a;
        QVERIFY(button && button->isEnabled());
        window->hide();
        button->trigger();
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("spectrum")), window);
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(SpectrumWindowTest)
#include "spectrum_window_test.moc"
