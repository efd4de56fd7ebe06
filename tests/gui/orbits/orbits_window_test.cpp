// The orbits window opened offscreen: the opening orbit, planet choice and
// Calculate through the controls, the sliders live, the pointer read-out, the
// converters, the pages, and the window's life under Close Window.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>
#include <cmath>

#include "formula/formula_toolbar.h"
#include "app/startup.h"
#include "core/orbits/orbit_picture.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tests/gui/wheel.h"
#include "tools/orbits/orbits_window.h"

using namespace orrimax;
using namespace orrimax::orbits;
using orrimax::testing::turnWheel;
using orrimax::testing::FakeServices;
using orrimax::testing::deleteWindow;
using orrimax::testing::openExposed;
using orrimax::testing::startTestApplication;

class OrbitsWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    OrbitsWindow* window = nullptr;

    QWidget* control(const char* name) { return orrimax::testing::requiredControl(window, name); }
    QString text(const char* name) { return orrimax::testing::shownText(control(name)); }
    void type(const char* field, const QString& typed) {
        auto* e = qobject_cast<QLineEdit*>(control(field));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, typed);
    }
    QSlider* slider(const char* name) { return qobject_cast<QSlider*>(control(name)); }
    void open() {
        QVERIFY(openExposed(window, "orbits"));
    }
    QImage canvasImage() { return control("Canvas1")->grab().toImage(); }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }
    void init() {
        services.messages.clear();
        open();
    }
    void cleanup() {
        deleteWindow("orbits");
    }

    void opensOnVenusAndTheOrbitPage() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Orbits"));
        QCOMPARE(window->content()->size(), QSize(993, 481));
        QCOMPARE(qobject_cast<QComboBox*>(control("PopupMenu1"))->currentText(), QStringLiteral("Venus"));
        QCOMPARE(text("aaxis"), QStringLiteral("0.7233"));
        QCOMPARE(text("ecc"), QStringLiteral("0.0068"));
        QCOMPARE(slider("Slider1")->value(), 400);
        QCOMPARE(slider("Slider2")->value(), 0);
        QCOMPARE(slider("Slider2")->orientation(), Qt::Vertical);
        QVERIFY(control("Canvas1")->isVisible());
        QVERIFY(!control("Canvas2")->isVisible());
        QCOMPARE(text("PushButton2"), QStringLiteral("More Info"));
        QCOMPARE(text("xinau"), QStringLiteral("X: 1.35 AU"));
        QCOMPARE(text("op"), QStringLiteral("Orbital Period: .615 yr"));
        // Every control lies inside the window.
        for (QWidget* w : window->content()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(window->content()->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }

    void earthFromTheChooser() {
        qobject_cast<QComboBox*>(control("PopupMenu1"))->setCurrentIndex(3);
        QCOMPARE(text("aaxis"), QStringLiteral("1.0"));
        QCOMPARE(text("baxis"), QStringLiteral(".9999"));
        QCOMPARE(text("cir"), QStringLiteral("Circumference: 6.283 AU"));
        QCOMPARE(text("av"), QStringLiteral("Average Velocity: 29804 m/s"));
        QCOMPARE(text("Perihelion"), QStringLiteral("Perihelion: .98 AU"));
        QCOMPARE(text("aphelion"), QStringLiteral("Aphelion: 1.02 AU"));
        // A·e, from the unrounded B behind ".9999"
        QCOMPARE(text("focusdistance"), QStringLiteral("Focus Distance: .017 AU"));
    }

    // Every result line and read-out is read out by its current text.
    void resultsExposeTheirTextToAssistiveTechnology() {
        qobject_cast<QComboBox*>(control("PopupMenu1"))->setCurrentIndex(3);
        for (const char* name : {"op", "cir", "sc", "av", "Perihelion", "aphelion", "focusdistance", "xinau", "yinau"}) {
            auto* l = qobject_cast<QLabel*>(control(name));
            QVERIFY2(l, name);
            QCOMPARE(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name), l->text());
            QVERIFY2(!l->text().isEmpty(), name);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(control("focusdistance"))->text(QAccessible::Name),
                 QStringLiteral("Focus Distance: .017 AU"));
    }

    // The picture shows the navy sky, the white outline and the yellow Sun
    // at the left focus of a wide orbit.
    void pictureShowsTheSunAtTheFocus() {
        qobject_cast<QComboBox*>(control("PopupMenu1"))->setCurrentIndex(11);  // Haley's Comet
        QCOMPARE(slider("Slider2")->value(), 298);
        const QImage img = canvasImage().scaled(400, 400);
        QCOMPARE(img.pixelColor(380, 20), QColor(0, 0, 80));
        const OrbitGeometry g = orbitGeometry(400, 298);
        const QColor sun = img.pixelColor(200 - g.c + 1, 200);
        QVERIFY2(sun.red() > 200 && sun.green() > 200 && sun.blue() < 80, qPrintable(sun.name()));
        const QColor focus = img.pixelColor(200 + g.c, 200);
        QVERIFY2(focus.red() > 150 && focus.red() == focus.blue(), qPrintable(focus.name()));
    }

    void calculateFromTypedAxes() {
        type("aaxis", QStringLiteral("2"));
        type("baxis", QStringLiteral("1"));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(text("ecc"), QStringLiteral(".8660"));
        QCOMPARE(slider("Slider2")->value(), 200);
        QCOMPARE(text("op"), QStringLiteral("Orbital Period: 2.828 yr"));
        QCOMPARE(text("aaxis"), QStringLiteral("2"));
    }

    void calculateWithLargerBExplainsAndGoesOn() {
        type("aaxis", QStringLiteral("1"));
        type("baxis", QStringLiteral("2"));
        QTest::keyClick(control("baxis"), Qt::Key_Return);  // Return presses Calculate
        QCOMPARE(services.messages, QStringList{"The major axis must be larger than the minor axis."});
        QCOMPARE(text("ecc"), QStringLiteral(".8660"));
        QCOMPARE(slider("Slider2")->value(), 200);
        // Worked out with B as the major axis, in every figure.
        QCOMPARE(text("op"), QStringLiteral("Orbital Period: 2.828 yr"));
        QCOMPARE(text("sc"), QStringLiteral("Scale: 4.000 AU"));
        QCOMPARE(text("av"), QStringLiteral("Average Velocity: 16249 m/s"));
        QCOMPARE(text("focusdistance"), QStringLiteral("Focus Distance: 1.732 AU"));
        QCOMPARE(text("aaxis"), QStringLiteral("1"));
        QCOMPARE(text("baxis"), QStringLiteral("2"));
    }

    void calculateAtExtremeScalesKeepsACircleRound_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("e");
        QTest::newRow("equal huge axes") << "1e200" << "1e200" << ".0000";
        QTest::newRow("equal tiny axes") << "1e-170" << "1e-170" << ".0000";
        QTest::newRow("tiny axes two to one") << "2e-162" << "1e-162" << ".8660";
    }
    void calculateAtExtremeScalesKeepsACircleRound() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, e);
        type("aaxis", a);
        type("baxis", b);
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(text("ecc"), e);
        QVERIFY(text("op").endsWith(QStringLiteral(" yr")));
        QVERIFY(!text("focusdistance").contains(QStringLiteral("NaN")));
    }

    // A figure too long for its label at the least size shows in exponent
    // form, whole: axes of 2e30 and 1e30 AU showed "Orbital Period:
    // 282842712474619..." cut at the label's edge, its point and unit lost.
    // Each shown number is read back against the orbit worked out here:
    // P = a^1.5 yr, C = pi(3(a+b) - sqrt((3a+b)(a+3b))), scale 2a, (1 -+ e)a and
    // sqrt(a^2 - b^2), e = sqrt(1 - b^2/a^2).
    void longFiguresShowWhole_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::newRow("huge") << 2e30 << 1e30;
        QTest::newRow("large, fits") << 2e6 << 1e6;
        QTest::newRow("huge, round") << 5e25 << 5e25;
    }
    void longFiguresShowWhole() {
        QFETCH(double, a);
        QFETCH(double, b);
        type("aaxis", QString::number(a, 'g', 17));
        type("baxis", QString::number(b, 'g', 17));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        QVERIFY(services.messages.isEmpty());
        const double e = std::sqrt(1 - (b / a) * (b / a)), pi = 3.141592653589793;
        struct Figure {
            const char* label;
            double value;
            // Of the fixed form, or of the exponent form's mantissa; two where
            // the eccentricity counts, which the window takes as shown in its
            // field, to four decimals.
            int decimals;
        };
        const Figure figures[] = {
            {"op", std::pow(a, 1.5), 3},
            {"cir", pi * (3 * (a + b) - std::sqrt((3 * a + b) * (a + 3 * b))), 3},
            {"sc", 2 * a, 3},
            {"Perihelion", (1 - e) * a, 2},
            {"aphelion", (1 + e) * a, 2},
            {"focusdistance", std::sqrt(a * a - b * b), 3},
        };
        for (const Figure& f : figures) {
            auto* l = qobject_cast<QLabel*>(control(f.label));
            const QString mismatch = orrimax::testing::readoutMismatch(l, f.value, f.decimals);
            QVERIFY2(mismatch.isNull(), qPrintable(mismatch));
        }
        const QString cut = orrimax::testing::cutText(qobject_cast<QLabel*>(control("av")));
        QVERIFY2(cut.isNull(), qPrintable(cut));
    }

    void calculateWithoutAnOrbitExplainsAndBlanks() {
        type("aaxis", QStringLiteral("-1"));
        type("baxis", QStringLiteral("-2"));
        QTest::keyClick(control("baxis"), Qt::Key_Return);
        QCOMPARE(services.messages.size(), 1);
        QCOMPARE(text("op"), QStringLiteral("Orbital Period:"));
        QCOMPARE(text("sc"), QStringLiteral("Scale:"));
        QVERIFY(!text("ecc").contains(QStringLiteral("NaN")));
        type("aaxis", QString());
        type("baxis", QString());
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        QCOMPARE(services.messages.size(), 2);
        QCOMPARE(text("av"), QStringLiteral("Average Velocity:"));
    }

    void slidersReshapeLive() {
        qobject_cast<QComboBox*>(control("PopupMenu1"))->setCurrentIndex(3);
        const QImage before = canvasImage();
        slider("Slider1")->setValue(200);  // as a drag reports each value
        QCOMPARE(text("aaxis"), QStringLiteral("1.0000"));
        QCOMPARE(text("baxis"), QStringLiteral(".5000"));
        QCOMPARE(text("ecc"), QStringLiteral(".8660"));
        QVERIFY(canvasImage() != before);
        // Nearly round: the eccentricity of the axes, not 0.
        slider("Slider1")->setValue(400);
        slider("Slider2")->setValue(2);
        QCOMPARE(text("ecc"), QStringLiteral(".0999"));
    }

    // Venus with the height slider at 1: the figures of A .7233 and B .7215.
    void nearlyRoundVenus() {
        qobject_cast<QComboBox*>(control("PopupMenu1"))->setCurrentIndex(2);
        slider("Slider2")->setValue(1);
        QCOMPARE(text("ecc"), QStringLiteral(".0707"));
        QCOMPARE(text("Perihelion"), QStringLiteral("Perihelion: .67 AU"));
        QCOMPARE(text("aphelion"), QStringLiteral("Aphelion: .77 AU"));
        QCOMPARE(text("focusdistance"), QStringLiteral("Focus Distance: .051 AU"));
    }

    // Every name and description a screen reader hears is plain text, also
    // of the information pages' wrapped paragraphs.
    void accessibleNamesHaveNoControlCharacters() {
        const QStringList found = orrimax::testing::namesWithControlCharacters(window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    void pointerReadOut() {
        qobject_cast<QComboBox*>(control("PopupMenu1"))->setCurrentIndex(3);
        type("aaxis", QStringLiteral("1"));
        type("baxis", QStringLiteral("0.5"));
        // The pointer enters the window, then moves over the orbit.
        QTest::mouseMove(window->windowHandle(), control("Canvas1")->mapTo(window, QPoint(299, 100)));
        QTest::mouseMove(window->windowHandle(), control("Canvas1")->mapTo(window, QPoint(300, 100)));
        QCOMPARE(text("xinau"), QStringLiteral("X: .500 AU"));
        QCOMPARE(text("yinau"), QStringLiteral("Y: .433 AU"));
    }

    // Held down on the picture and dragged off it, the pointer reads nothing
    // new: the read-out keeps the last column on the picture.
    void pointerDraggedOffThePictureReadsNothingNew() {
        qobject_cast<QComboBox*>(control("PopupMenu1"))->setCurrentIndex(3);
        type("aaxis", QStringLiteral("1"));
        type("baxis", QStringLiteral("0.5"));
        QWidget* canvas = control("Canvas1");
        const QPoint offGraph[] = {{-1, 100}, {-40, 100}, {canvas->width(), 100}, {canvas->width() + 60, 100},
                                   {300, -10}, {300, canvas->height() + 10}};
        for (const QPoint& at : offGraph) {
            QTest::mouseMove(window->windowHandle(), canvas->mapTo(window, QPoint(299, 100)));
            QTest::mouseMove(window->windowHandle(), canvas->mapTo(window, QPoint(300, 100)));
            QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(300, 100));
            QTest::mouseMove(canvas, at);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
            QCOMPARE(text("xinau"), QStringLiteral("X: .500 AU"));
            QCOMPARE(text("yinau"), QStringLiteral("Y: .433 AU"));
        }
    }

    // The read-out follows the orbit as drawn: a tall orbit has its minor
    // axis across and its major axis upright; an orbit typed with B above A
    // is drawn and read with B across.
    void pointerReadOutFollowsTheDrawnOrbit() {
        auto pointAt = [&](int x) {
            QTest::mouseMove(window->windowHandle(), control("Canvas1")->mapTo(window, QPoint(x == 0 ? 1 : x - 1, 100)));
            QTest::mouseMove(window->windowHandle(), control("Canvas1")->mapTo(window, QPoint(x, 100)));
        };
        qobject_cast<QComboBox*>(control("PopupMenu1"))->setCurrentIndex(3);  // Earth
        slider("Slider1")->setValue(200);  // 200 wide, 400 high
        QCOMPARE(text("aaxis"), QStringLiteral("1.0000"));
        QCOMPARE(text("baxis"), QStringLiteral(".5000"));
        pointAt(300);  // the outline's right end
        QCOMPARE(text("xinau"), QStringLiteral("X: .500 AU"));
        QCOMPARE(text("yinau"), QStringLiteral("Y: .000 AU"));
        pointAt(200);  // the top of the major axis
        QCOMPARE(text("xinau"), QStringLiteral("X: .000 AU"));
        QCOMPARE(text("yinau"), QStringLiteral("Y: 1.000 AU"));

        type("aaxis", QStringLiteral("1"));
        type("baxis", QStringLiteral("2"));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        pointAt(350);
        QCOMPARE(text("xinau"), QStringLiteral("X: 1.500 AU"));
        QCOMPARE(text("yinau"), QStringLiteral("Y: .661 AU"));  // √(1 − .75²) · 1
    }

    // The read-out over a huge orbit shows the pointer's place whole, in
    // exponent form where the fixed one is wider than its label, and reads
    // as the place worked out from the picture's own scale: the outline's
    // half width in pixels stands for the major semi-axis. Fixed, 1e30 AU
    // showed "X: 100000000000000001988..." cut at the label's edge.
    void pointerReadOutOverAHugeOrbitShowsWhole() {
        struct Case {
            double a, b;
            int x;
        };
        for (const Case c : {Case{2e30, 1e30, 300}, Case{2e30, 1e30, 13}, Case{2e6, 1e6, 250}, Case{2, 1, 371}}) {
            type("aaxis", QString::number(c.a, 'g', 17));
            type("baxis", QString::number(c.b, 'g', 17));
            QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
            QVERIFY(services.messages.isEmpty());
            QTest::mouseMove(window->windowHandle(), control("Canvas1")->mapTo(window, QPoint(c.x + 1, 100)));
            QTest::mouseMove(window->windowHandle(), control("Canvas1")->mapTo(window, QPoint(c.x, 100)));
            const OrbitGeometry g = orbitGeometry(slider("Slider1")->value(), slider("Slider2")->value());
            const double across = (c.x - 200.0) / g.h;
            const double x = across * c.a, y = std::sqrt(1 - across * across) * c.b;
            const QString mismatch = orrimax::testing::readoutsMismatch(
                {{qobject_cast<QLabel*>(control("xinau")), x}, {qobject_cast<QLabel*>(control("yinau")), y}}, 3);
            QVERIFY2(mismatch.isNull(), qPrintable(mismatch));
        }
    }

    // A long value the window writes into a field is set smaller, and where
    // even 9 pixels cannot hold it, shown from its sign and first digit: with
    // the caret at its end, a slider on an orbit of 2e30 AU left A reading
    // only its last digits.
    void writtenFieldsShowTheirLeadingDigits() {
        type("aaxis", QStringLiteral("2e30"));
        type("baxis", QStringLiteral("1e30"));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        slider("Slider1")->setValue(300);
        QVERIFY2(text("aaxis").startsWith(QStringLiteral("15000000000")), qPrintable(text("aaxis")));
        type("m2", QStringLiteral("-1e20"));
        QVERIFY2(text("au2").startsWith(QStringLiteral("-668458134")), qPrintable(text("au2")));
        for (const char* name : {"aaxis", "baxis", "ecc", "au2"}) {
            const QString shown = orrimax::testing::fieldShownFromItsEnd(qobject_cast<QLineEdit*>(control(name)));
            QVERIFY2(shown.isNull(), qPrintable(shown));
        }
        type("m2", QStringLiteral("1"));
        QCOMPARE(qobject_cast<QLineEdit*>(control("au2"))->font().pixelSize(), 12);  // a short value at its own size
    }

    // Return in the eccentricity presses Calculate, which writes the
    // eccentricity of the two axes over the typed one and leaves the keyboard
    // in the field: its text is selected then, so the next number typed
    // replaces it instead of joining it (".8660" and "0.9" made ".86600.9").
    void returnInARewrittenFieldLetsTypingReplaceIt_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("A 2, B 1") << "2" << "1" << "0.5" << ".8660";
        QTest::newRow("a circle") << "1" << "1" << "0.3" << ".0000";
        QTest::newRow("B above A, after the message") << "1" << "2" << "0.1" << ".8660";
        QTest::newRow("Venus as it opens") << "" << "" << "0.25" << ".0068";
    }

    void returnInARewrittenFieldLetsTypingReplaceIt() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (!a.isEmpty()) type("aaxis", a);
        if (!b.isEmpty()) type("baxis", b);
        auto* ecc = qobject_cast<QLineEdit*>(control("ecc"));
        ecc->setFocus(Qt::TabFocusReason);
        QCOMPARE(ecc->selectedText(), ecc->text());
        QTest::keyClicks(ecc, typed);
        QTest::keyClick(ecc, Qt::Key_Return);
        QCOMPARE(text("ecc"), shown);
        QVERIFY(ecc->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.9"));
        QCOMPARE(text("ecc"), QStringLiteral("0.9"));
    }

    // A slider turned by the wheel leaves the keyboard in the field being
    // typed in, and reshapes the orbit: A, B and e are all written anew. The
    // text written into that field is selected, so the next number typed
    // replaces it: "2" typed as A, one turn of the wheel over the width
    // slider (A .7233 from Venus's scale) and "5" read ".72335" otherwise.
    void aSliderTurnedByTheWheelSelectsWhatItWritesIntoTheTypedField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("typed");
        QTest::newRow("A, width") << "aaxis" << "Slider1" << "2";
        QTest::newRow("B, height") << "baxis" << "Slider2" << "0.3";
        QTest::newRow("e, width") << "ecc" << "Slider1" << "0.5";
        QTest::newRow("A, height") << "aaxis" << "Slider2" << "7";
    }

    void aSliderTurnedByTheWheelSelectsWhatItWritesIntoTheTypedField() {
        QFETCH(QString, field);
        QFETCH(QString, slider);
        QFETCH(QString, typed);
        QVERIFY(QTest::qWaitForWindowActive(window));
        type(qPrintable(field), typed);
        auto* e = qobject_cast<QLineEdit*>(control(qPrintable(field)));
        QSlider* s = this->slider(qPrintable(slider));
        const int before = s->value();
        // Towards the middle of its travel: the width slider stands at its
        // top, the height slider at its bottom.
        turnWheel(s, before > 200 ? -1 : 1);
        QVERIFY(s->value() != before);
        QVERIFY(e->hasFocus());
        QVERIFY(e->text() != typed);
        QCOMPARE(e->selectedText(), e->text());
        QTest::keyClicks(e, QStringLiteral("5"));
        QCOMPARE(e->text(), QStringLiteral("5"));
    }

    void convertersFollowTyping() {
        type("au1", QStringLiteral("1"));
        QCOMPARE(text("m1"), QStringLiteral("1.496e+11"));
        type("m2", QStringLiteral("2.99196e11"));
        QCOMPARE(text("au2"), QStringLiteral("2.000"));
        // A paste changes the text without keystrokes.
        qobject_cast<QLineEdit*>(control("au1"))->setText(QStringLiteral("2"));
        QCOMPARE(text("m1"), QStringLiteral("2.992e+11"));
    }

    void pagesAndLinks() {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton2")), Qt::LeftButton);
        QVERIFY(control("Canvas2")->isVisible());
        QVERIFY(control("StaticText22")->isVisible());
        QVERIFY(!control("Canvas1")->isVisible());
        QCOMPARE(text("PushButton2"), QStringLiteral("Show Graph"));
        QTest::mouseClick(control("StaticText40"), Qt::LeftButton);
        QVERIFY(control("StaticText38")->isVisible());
        QVERIFY(!control("StaticText22")->isVisible());
        QTest::mouseClick(control("StaticText41"), Qt::LeftButton);
        QVERIFY(control("StaticText22")->isVisible());
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton2")), Qt::LeftButton);
        QVERIFY(control("Canvas1")->isVisible());
    }

    void closeWindowHidesAndKeepsTheOrbit() {
        qobject_cast<QComboBox*>(control("PopupMenu1"))->setCurrentIndex(4);
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window) == false ||
                window->isHidden());
        QVERIFY(window->isHidden());
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("orbits")), window);
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesOrbits")));
        QVERIFY(window->isVisible());
        QCOMPARE(text("aaxis"), QStringLiteral("1.5237"));
    }

    void closeBoxBuildsAFreshWindow() {
        qobject_cast<QComboBox*>(control("PopupMenu1"))->setCurrentIndex(4);
        QPointer<OrbitsWindow> old(window);
        window->close();
        QTRY_VERIFY(old.isNull());
        open();
        QCOMPARE(text("aaxis"), QStringLiteral("0.7233"));
    }

    void toolbarButtonOpensTheOneWindow() {
        QWidget* main = WindowRegistry::instance().existing(QStringLiteral("formulaWindow"));
        QVERIFY(main);
        auto* toolbar = main->findChild<formula::FormulaToolbar*>();
        QAction* button = nullptr;
        for (QAction* a : toolbar->actions())
            if (a->text() == QStringLiteral("Orbits")) button = a;
        QVERIFY(button && button->isEnabled());
        window->hide();
        button->trigger();
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("orbits")), window);
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(OrbitsWindowTest)
#include "orbits_window_test.moc"
