// The optics window opened offscreen: the first computation, the refraction
// angle and speeds shown whole, inputs with no refraction, the diagram, the
// page button, Close Window and the toolbar button.
#include <QTest>

#include "tests/gui/optics/optics_fixture.h"

using namespace orrimax;
using namespace orrimax::optics;
using orrimax::testing::startTestApplication;

// Drives the real window through its controls: a test types indices or moves a slider, then reads
// the labels, the diagram's items or grabbed pixels and compares them with figures worked out by
// hand. Qt Test runs init() before and cleanup() after each test, so a test counts on the opening
// state of indices 1 and 2.5 at 45 degrees unless it sets its own. The fixture's window pointer is
// shared by the tests and the reading helpers, so a test that has the window destroyed must point
// it at the new one before going on.
class OpticsWindowTest : public QObject, public orrimax::testing::OpticsWindowFixture {
    Q_OBJECT

private slots:
    // Runs once, ahead of the first init(), so the application is set up before any window is
    // opened.
    void initTestCase() { startTestApplication(services); }
    void init() { open(); }
    void cleanup() { closeWindow(); }

    void opensWithTheFirstComputation() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Optics"));
        QCOMPARE(window->content()->size(), QSize(819, 366));
        QCOMPARE(text("refrac1"), QStringLiteral("1"));
        QCOMPARE(text("refrac2"), QStringLiteral("2.5"));
        QCOMPARE(text("mainangle"), QStringLiteral("45"));
        QCOMPARE(slider("Slider4")->value(), 100);
        QCOMPARE(slider("Slider5")->value(), 200);
        // The slider holds 90 minus the incident angle. At 45 the two are equal, so this line
        // alone would not notice a reversed scale; the tests that set 60 and read 30 do.
        QCOMPARE(slider("Slider1")->value(), 45);
        QCOMPARE(slider("Slider1")->orientation(), Qt::Vertical);
        // The caption under the incident-angle slider shows its angle from
        // the start (it read 0º beside the slider at 45 degrees).
        QCOMPARE(text("StaticText4"), QStringLiteral("45") + kDeg);
        QCOMPARE(text("StaticText16"), QStringLiteral("\u03B8i: 45") + kDeg);
        QCOMPARE(text("StaticText17"), QStringLiteral("n\u2081: 1"));
        // Going from index 1 to 2.5 there is no critical angle, as its sine would be 2.5. The
        // caption then stands alone, without even the degree mark.
        QCOMPARE(text("StaticText23"), QStringLiteral("\u03B8c: "));
        // The polarizing angle is atan(n2 / n1): atan(2.5) is 68.20 degrees.
        QCOMPARE(text("StaticText24"), QStringLiteral("\u03B8p: 68.20") + kDeg);
        // Both medium lists hold every medium from the start; neither shows
        // a medium until one is chosen.
        for (const char* name : {"PopupMenu1", "PopupMenu2"}) {
            QCOMPARE(popup(name)->count(), 27);
            QCOMPARE(popup(name)->itemText(0), QStringLiteral("Vacuum 1.00000"));
            QCOMPARE(popup(name)->itemText(25), QStringLiteral("Diamond 2.417"));
            QCOMPARE(popup(name)->itemText(26), QStringLiteral("Custom"));
            // Index -1 is how a QComboBox reports that nothing is selected.
            QCOMPARE(popup(name)->currentIndex(), -1);
        }
        QCOMPARE(qobject_cast<QPushButton*>(control("PushButton1"))->text(), QStringLiteral("More Info"));
    }

    void glassToAirAtThirtyDegrees() {
        type("refrac1", QStringLiteral("1.5"));
        type("refrac2", QStringLiteral("1"));
        // 60 on the slider means 90 - 60 = 30 degrees of incidence.
        slider("Slider1")->setValue(60);
        QCOMPARE(text("mainangle"), QStringLiteral("30"));
        QCOMPARE(text("StaticText4"), QStringLiteral("30") + kDeg);
        // asin(1.5 * sin 30) = asin(0.75), about 48.59 degrees. Only the start is compared,
        // because this label shows many more digits than the two-decimal angles below.
        QVERIFY2(text("StaticText22").startsWith(QStringLiteral("\u03B8r: 48.59")), qPrintable(text("StaticText22")));
        // asin(1 / 1.5) is 41.81 degrees; the next line's angle is atan(1 / 1.5), 33.69 degrees.
        QCOMPARE(text("StaticText23"), QStringLiteral("\u03B8c: 41.81") + kDeg);
        QCOMPARE(text("StaticText24"), QStringLiteral("\u03B8p: 33.69") + kDeg);
        // The speed is 1 / n in units of c, so 1 / 1.5 gives .67, written without a leading zero.
        QCOMPARE(text("StaticText26"), QStringLiteral("Medium 1:  .67 c"));
        QCOMPARE(window->refraction().incidence, 30.0);
    }

    // The refraction angle's fifteen digits are all right, worked from the
    // typed indices: equal indices at 89 degrees showed 88.9999999999998.
    // Straight in (0 degrees) with one index typed negative, the angle is a
    // zero with a negative sign bit, which read "-0".
    void refractionAngleShowsItsDigitsRight() {
        struct Case {
            const char* n1;
            const char* n2;
            int slider;
            const char* shown;
        };
        // Slider values are 90 minus the angle: 1 is 89 degrees and 0 is grazing incidence, where
        // asin(1 / 1.00029) is 88.62. In the last case the two signs cancel, leaving asin(0.5 /
        // 1.5), 19.47 degrees.
        const Case cases[] = {{"1.00000", "1.00000", 1, "\u03B8r: 89"},
                              {"1.00000", "1.00029", 0, "\u03B8r: 88.6203016065734"},
                              {"-1.5", "1", 90, "\u03B8r: 0"},
                              {"1", "-1.5", 90, "\u03B8r: 0"},
                              {"-1", "-1.5", 60, "\u03B8r: 19.4712206344907"}};
        for (const Case& c : cases) {
            type("refrac1", QString::fromLatin1(c.n1));
            type("refrac2", QString::fromLatin1(c.n2));
            // Setting a slider to the value it already has emits no valueChanged. The fourth case
            // repeats the third one's 90, so there the typed indices alone must bring the label up
            // to date.
            slider("Slider1")->setValue(c.slider);
            QCOMPARE(text("StaticText22"), QString::fromUtf8(c.shown) + kDeg);
        }
    }

    // A refraction angle shown in exponent form fits its label whole: with a
    // tiny first index the angle is tiny too, and "θr: -3.33316410401098e-301º"
    // was cut at the label's edge, its exponent's last digit and its mark
    // lost. The shown number reads back as the angle worked out here, and the
    // column keeps its usual size for the usual angles.
    void tinyRefractionAngleShowsWhole() {
        // Degrees in a radian, 180 / pi. For sines as small as these, asin(x) equals x to within
        // the tolerance, so sine times this factor is the expected angle.
        constexpr double degrees = 57.29577951308232;
        struct Case {
            const char *n1, *n2;
            int slider;
            double sine;  // n1 sin(thetaI) / n2
        };
        // Slider 0 is 90 degrees, where the sine is just n1 / n2. The last case is at 30 degrees:
        // -2e-300 * 0.5 / -7 = 1e-300 / 7, positive because both indices are negative.
        const Case cases[] = {{"-0.0000001", "1", 0, -1e-7},
                              {"1e-300", "1", 0, 1e-300},
                              {"-1e-300", "3", 0, -1e-300 / 3},
                              {"-2e-300", "-7", 60, 1e-300 / 7}};
        auto* label = qobject_cast<QLabel*>(control("StaticText22"));
        // Taken before anything is typed, as the size the label must return to at the end.
        const int openingPixels = label->font().pixelSize();
        for (const Case& c : cases) {
            type("refrac1", QString::fromLatin1(c.n1));
            type("refrac2", QString::fromLatin1(c.n2));
            slider("Slider1")->setValue(c.slider);
            const QString cut = orrimax::testing::cutText(label);
            QVERIFY2(cut.isNull(), qPrintable(cut));
            QVERIFY2(label->text().endsWith(kDeg), qPrintable(label->text()));
            const std::optional<double> shown = orrimax::testing::shownNumber(label->text());
            // The error is measured as a ratio: a plain difference between numbers near 1e-300
            // would pass whatever the label showed. Fifteen significant digits keep the ratio well
            // within 1e-13. Testing shown first keeps an unreadable label from being dereferenced.
            QVERIFY2(shown && std::fabs(*shown / (c.sine * degrees) - 1) < 1e-13, qPrintable(label->text()));
        }
        // Only while such a value is shown: the usual angles keep the column's size.
        type("refrac1", QStringLiteral("1.3"));
        // The second index is still -7 and the incidence 30 degrees, so 1.3 gives asin(0.65 / -7),
        // about -5.3 degrees, which needs no exponent.
        QCOMPARE(label->font().pixelSize(), openingPixels);
        // Guards the comparison above: a column that was already tiny on opening would otherwise
        // pass it.
        QVERIFY(openingPixels >= 10);
    }

    // Every result label is read out by its current text.
    void resultsExposeTheirTextToAssistiveTechnology() {
        // These inputs have a critical angle, so StaticText23 holds a number here; with the
        // opening indices it would hold only its caption.
        type("refrac1", QStringLiteral("1.5"));
        type("refrac2", QStringLiteral("1"));
        slider("Slider1")->setValue(60);
        for (const char* name : {"StaticText4", "StaticText16", "StaticText17", "StaticText18", "StaticText22",
                                 "StaticText23", "StaticText24", "StaticText26", "StaticText27"}) {
            auto* l = qobject_cast<QLabel*>(control(name));
            QVERIFY2(l, name);
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(l);
            QVERIFY(spoken);
            QCOMPARE(spoken->text(QAccessible::Name), l->text());
            QVERIFY2(!l->text().isEmpty(), name);
        }
        // The loop proves only that the spoken and shown texts agree. This checks the spoken text
        // against a worked number, so two equally stale texts cannot pass.
        QCOMPARE(QAccessible::queryAccessibleInterface(control("StaticText23"))->text(QAccessible::Name),
                 QStringLiteral("\u03B8c: 41.81") + kDeg);
    }

    void noRefractionShowsNoNumberAnywhere() {
        struct Case {
            const char* name;
            const char* n1;
            const char* n2;
            const char* angle;
            const char* refraction;
        };
        // The sine n1 * sin(angle) / n2 has no usable value in any case: 1.5 * 0.707 is 1.06,
        // above 1; dividing 0.5 by 0 gives infinity; 0 / 0 is not a number. The text "nan" is
        // included because common number parsers accept it as a value.
        const Case cases[] = {
            {"total internal reflection", "1.5", "1", "45", "\u03B8r: "},
            {"an empty second index", "1", "", "30", "\u03B8r: "},
            {"a second index of 0", "1", "0", "30", "\u03B8r: "},
            {"both indices 0", "0", "0", "30", "\u03B8r: "},
            {"not a number", "abc", "nan", "30", "\u03B8r: "},
        };
        for (const Case& c : cases) {
            type("refrac1", QString::fromLatin1(c.n1));
            type("refrac2", QString::fromLatin1(c.n2));
            type("mainangle", QString::fromLatin1(c.angle));
            // The bare caption is expected, with no degree mark and nothing left over from the
            // previous case.
            QCOMPARE(text("StaticText22"), QString::fromUtf8(c.refraction));
            for (const char* name : {"StaticText22", "StaticText23", "StaticText24", "StaticText26", "StaticText27"}) {
                const QString t = text(name);
                // None of the captions contains these letters, so a match can only come from a
                // printed floating-point value.
                QVERIFY2(!t.contains(QStringLiteral("nan"), Qt::CaseInsensitive) &&
                             !t.contains(QStringLiteral("inf"), Qt::CaseInsensitive),
                         qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(c.name), t)));
            }
            int refracted = 0;
            // Each comparison adds 0 or 1, which counts the items in the refracted ray's colour.
            // The diagram has to drop the ray too, not just the label its number.
            for (const draw::Item& d : window->diagram().items()) refracted += d.color == kRefractedRay;
            QCOMPARE(refracted, 0);
        }
    }

    void longSpeedsShowWhole() {
        struct Case {
            const char *n1, *n2;
        };
        for (const Case c : {Case{"1e-30", "-1e-30"}, Case{"-0.0000001", "0.000123"}, Case{"1.5", "0.001"}}) {
            type("refrac1", QString::fromLatin1(c.n1));
            type("refrac2", QString::fromLatin1(c.n2));
            const auto label = [this](const char* name) { return qobject_cast<QLabel*>(control(name)); };
            // The expected speeds are 1 / n worked out from the same typed text, such as 1e30 and
            // -1e30 for the first case, read back to 2 decimals.
            const QString mismatch = orrimax::testing::readoutsMismatch(
                {{label("StaticText26"), 1 / std::stod(c.n1)}, {label("StaticText27"), 1 / std::stod(c.n2)}}, 2);
            QVERIFY2(mismatch.isNull(), qPrintable(mismatch));
        }
        // Rests on the loop's last case, whose second index 0.001 gives 1 / 0.001 = 1000. A case
        // added after it would change this label.
        QCOMPARE(text("StaticText27"), QStringLiteral("Medium 2:  1000.00 c"));  // fits: the fixed form stays
    }

    void diagramFollowsTheSlider() {
        QImage before = control("opticsgraph")->grab().toImage();
        // 90 on the slider is an incidence of 0, where the ray passes straight through whatever
        // the indices are, so the expected end point needs no trigonometry.
        slider("Slider1")->setValue(90);
        const draw::Item* bent = nullptr;
        // The last item in the refracted ray's colour is kept; if there is none, bent stays null
        // and the check below fails before it is dereferenced.
        for (const draw::Item& d : window->diagram().items())
            if (d.color == kRefractedRay) bent = &d;
        QVERIFY(bent);
        QCOMPARE(bent->to.x, 332.0);
        QCOMPARE(bent->to.y, 166.0);
        QImage after = control("opticsgraph")->grab().toImage();
        QVERIFY(before != after);
        // The refracted ray is drawn red along the normal.
        const QColor c = after.pixelColor(300, 166);
        // The pixel lies on the ray, 32 short of its end at x = 332. The colour limits are loose
        // so that blended edges of the line still count as red.
        QVERIFY2(c.red() > 120 && c.green() < 90, qPrintable(c.name()));
    }

    void pageButtonShowsTheExplanations() {
        auto* button = qobject_cast<QPushButton*>(control("PushButton1"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(qobject_cast<QStackedWidget*>(control("PagePanel1"))->currentIndex(), 1);
        QCOMPARE(button->text(), QStringLiteral("Show Graph"));
        // isVisible() is also false when a parent is hidden, so controls on the page that was
        // turned away from count as hidden.
        QVERIFY(!control("opticsgraph")->isVisible());
        QVERIFY(!control("Slider1")->isVisible());
        QVERIFY(control("StaticText29")->isVisible());
        // Typed while the graph page is hidden; its label must already show the new index once the
        // page is back.
        type("refrac2", QStringLiteral("1.5"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), QStringLiteral("More Info"));
        QVERIFY(control("opticsgraph")->isVisible());
        QCOMPARE(text("StaticText18"), QStringLiteral("n\u2082: 1.5"));
    }

    void closeWindowStartsAfresh() {
        type("refrac1", QStringLiteral("2"));
        // A QPointer turns null when its object is destroyed, which the plain window pointer
        // cannot show.
        QPointer<OpticsWindow> old(window);
        MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window);
        // Waits with the event loop running, so a deletion put off to a later event is seen as
        // well.
        QTRY_VERIFY(old.isNull());
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesOptics")));
        // The old pointer now refers to a destroyed object, so it is replaced before text() or
        // cleanup() can use it.
        window = qobject_cast<OpticsWindow*>(WindowRegistry::instance().existing(QStringLiteral("optics")));
        QVERIFY(window && window->isVisible());
        QCOMPARE(text("refrac1"), QStringLiteral("1"));
    }

    void toolbarButtonOpensIt() {
        QWidget* main = WindowRegistry::instance().existing(QStringLiteral("formulaWindow"));
        QVERIFY(main);
        QAction* button = nullptr;
        for (QAction* a : main->findChild<formula::FormulaToolbar*>()->actions())
            if (a->text() == QStringLiteral("Optics")) button = a;
        QVERIFY(button && button->isEnabled());
        // Hidden rather than closed, so the button has to show this same window again; the
        // registry check below would catch a second one.
        window->hide();
        button->trigger();
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("optics")), window);
        QVERIFY(window->isVisible());
    }
};

// Supplies main(). The class is declared in a source file, so its moc output has to be included
// after it for Q_OBJECT and the test slots to work.
QTEST_MAIN(OpticsWindowTest)
#include "optics_window_test.moc"
