// The optics window opened offscreen: the first computation, media chosen
// from the pop-ups, typed and slid indices, the incident angle typed and
// slid, inputs with no refraction, the page button and Close Window.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QAbstractItemView>
#include <QFontMetrics>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "formula/formula_toolbar.h"
#include "app/startup.h"
#include "core/numbers/number_text.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/test_application.h"
#include "tests/gui/wheel.h"
#include "tools/optics/optics_window.h"

using namespace orrimax;
using namespace orrimax::optics;
using orrimax::testing::turnWheel;
using orrimax::testing::FakeServices;
using orrimax::testing::deleteWindow;
using orrimax::testing::openExposed;
using orrimax::testing::startTestApplication;

namespace {
const QString kDeg = QStringLiteral("\u00BA");
}

class OpticsWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    OpticsWindow* window = nullptr;

    QWidget* control(const char* name) {
        QWidget* w = window->control(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QString text(const char* name) {
        QWidget* w = control(name);
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        return qobject_cast<QLineEdit*>(w)->text();
    }
    QSlider* slider(const char* name) { return qobject_cast<QSlider*>(control(name)); }
    QComboBox* popup(const char* name) { return qobject_cast<QComboBox*>(control(name)); }
    void type(const char* name, const QString& typed) {
        auto* e = qobject_cast<QLineEdit*>(control(name));
        e->setFocus();
        e->selectAll();
        if (typed.isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
        else QTest::keyClicks(e, typed);
    }
    void open() {
        QVERIFY(openExposed(window, "optics"));
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }
    void init() { open(); }
    void cleanup() {
        deleteWindow("optics");
    }

    void opensWithTheFirstComputation() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Optics"));
        QCOMPARE(window->content()->size(), QSize(819, 366));
        QCOMPARE(text("refrac1"), QStringLiteral("1"));
        QCOMPARE(text("refrac2"), QStringLiteral("2.5"));
        QCOMPARE(text("mainangle"), QStringLiteral("45"));
        QCOMPARE(slider("Slider4")->value(), 100);
        QCOMPARE(slider("Slider5")->value(), 200);
        QCOMPARE(slider("Slider1")->value(), 45);
        QCOMPARE(slider("Slider1")->orientation(), Qt::Vertical);
        // The caption under the incident-angle slider shows its angle from
        // the start (it read 0º beside the slider at 45 degrees).
        QCOMPARE(text("StaticText4"), QStringLiteral("45") + kDeg);
        QCOMPARE(text("StaticText16"), QStringLiteral("\u03B8i: 45") + kDeg);
        QCOMPARE(text("StaticText17"), QStringLiteral("n\u2081: 1"));
        QCOMPARE(text("StaticText23"), QStringLiteral("\u03B8c: "));
        QCOMPARE(text("StaticText24"), QStringLiteral("\u03B8p: 68.20") + kDeg);
        // Both medium lists hold every medium from the start; neither shows
        // a medium until one is chosen.
        for (const char* name : {"PopupMenu1", "PopupMenu2"}) {
            QCOMPARE(popup(name)->count(), 27);
            QCOMPARE(popup(name)->itemText(0), QStringLiteral("Vacuum 1.00000"));
            QCOMPARE(popup(name)->itemText(25), QStringLiteral("Diamond 2.417"));
            QCOMPARE(popup(name)->itemText(26), QStringLiteral("Custom"));
            QCOMPARE(popup(name)->currentIndex(), -1);
        }
        QCOMPARE(qobject_cast<QPushButton*>(control("PushButton1"))->text(), QStringLiteral("More Info"));
    }

    void glassToAirAtThirtyDegrees() {
        type("refrac1", QStringLiteral("1.5"));
        type("refrac2", QStringLiteral("1"));
        slider("Slider1")->setValue(60);
        QCOMPARE(text("mainangle"), QStringLiteral("30"));
        QCOMPARE(text("StaticText4"), QStringLiteral("30") + kDeg);
        QVERIFY2(text("StaticText22").startsWith(QStringLiteral("\u03B8r: 48.59")), qPrintable(text("StaticText22")));
        QCOMPARE(text("StaticText23"), QStringLiteral("\u03B8c: 41.81") + kDeg);
        QCOMPARE(text("StaticText24"), QStringLiteral("\u03B8p: 33.69") + kDeg);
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
        const Case cases[] = {{"1.00000", "1.00000", 1, "\u03B8r: 89"},
                              {"1.00000", "1.00029", 0, "\u03B8r: 88.6203016065734"},
                              {"-1.5", "1", 90, "\u03B8r: 0"},
                              {"1", "-1.5", 90, "\u03B8r: 0"},
                              {"-1", "-1.5", 60, "\u03B8r: 19.4712206344907"}};
        for (const Case& c : cases) {
            type("refrac1", QString::fromLatin1(c.n1));
            type("refrac2", QString::fromLatin1(c.n2));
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
        constexpr double degrees = 57.29577951308232;
        struct Case {
            const char *n1, *n2;
            int slider;
            double sine;  // n1 sin(thetaI) / n2
        };
        const Case cases[] = {{"-0.0000001", "1", 0, -1e-7},
                              {"1e-300", "1", 0, 1e-300},
                              {"-1e-300", "3", 0, -1e-300 / 3},
                              {"-2e-300", "-7", 60, 1e-300 / 7}};
        auto* label = qobject_cast<QLabel*>(control("StaticText22"));
        const int openingPixels = label->font().pixelSize();
        for (const Case& c : cases) {
            type("refrac1", QString::fromLatin1(c.n1));
            type("refrac2", QString::fromLatin1(c.n2));
            slider("Slider1")->setValue(c.slider);
            const QString cut = orrimax::testing::cutText(label);
            QVERIFY2(cut.isNull(), qPrintable(cut));
            QVERIFY2(label->text().endsWith(kDeg), qPrintable(label->text()));
            const std::optional<double> shown = orrimax::testing::shownNumber(label->text());
            QVERIFY2(shown && std::fabs(*shown / (c.sine * degrees) - 1) < 1e-13, qPrintable(label->text()));
        }
        // Only while such a value is shown: the usual angles keep the column's size.
        type("refrac1", QStringLiteral("1.3"));
        QCOMPARE(label->font().pixelSize(), openingPixels);
        QVERIFY(openingPixels >= 10);
    }

    // Every result label is read out by its current text.
    void resultsExposeTheirTextToAssistiveTechnology() {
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
            QCOMPARE(text("StaticText22"), QString::fromUtf8(c.refraction));
            for (const char* name : {"StaticText22", "StaticText23", "StaticText24", "StaticText26", "StaticText27"}) {
                const QString t = text(name);
                QVERIFY2(!t.contains(QStringLiteral("nan"), Qt::CaseInsensitive) &&
                             !t.contains(QStringLiteral("inf"), Qt::CaseInsensitive),
                         qPrintable(QStringLiteral("%1: %2").arg(QString::fromLatin1(c.name), t)));
            }
            int refracted = 0;
            for (const draw::Item& d : window->diagram().items()) refracted += d.color == kRefractedRay;
            QCOMPARE(refracted, 0);
        }
    }

    void choosingAMediumWritesItsIndex() {
        struct Case {
            int row;
            const char* text;
        };
        const Case cases[] = {{4, "1.36"}, {5, "1.36"}, {12, "1.62"}, {15, "1.55"}, {19, "1.72"}, {0, "1.00000"}};
        for (const Case& c : cases) {
            popup("PopupMenu2")->setCurrentIndex(c.row);
            QCOMPARE(text("refrac2"), QString::fromLatin1(c.text));
            QCOMPARE(popup("PopupMenu2")->currentIndex(), c.row);
            QCOMPARE(text("StaticText18"), QStringLiteral("n\u2082: ") + QString::fromLatin1(c.text));
        }
        QCOMPARE(popup("PopupMenu1")->currentIndex(), -1);
        popup("PopupMenu2")->setCurrentIndex(26);  // Custom
        QCOMPARE(text("refrac2"), QStringLiteral("1.00000"));
    }

    // The chosen medium shows whole, its index included: "Extra dense
    // flint, EDF-3 1.7200" showed as "Extra dense flint, EDF-3 1". A long
    // name is set smaller; the list keeps its size, and a short name,
    // "Custom" after typing too, its own.
    void chosenMediumShowsWhole() {
        for (const char* name : {"PopupMenu1", "PopupMenu2"}) {
            QComboBox* c = popup(name);
            const int listPixels = c->view()->font().pixelSize();
            for (int row = 0; row < c->count(); ++row) {
                c->setCurrentIndex(row);
                QStyleOptionComboBox option;
                option.initFrom(c);
                const QRect field = c->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, c);
                const int needed = QFontMetrics(c->font()).horizontalAdvance(c->currentText());
                QVERIFY2(needed <= field.width() - 2,
                         qPrintable(QStringLiteral("%1: %2 of %3").arg(c->currentText()).arg(needed).arg(field.width())));
                QCOMPARE(c->view()->font().pixelSize(), listPixels);
            }
            c->setCurrentIndex(19);
            QVERIFY(c->font().pixelSize() < 11);
            type(name == QByteArray("PopupMenu1") ? "refrac1" : "refrac2", QStringLiteral("1.5"));
            QCOMPARE(c->currentText(), QStringLiteral("Custom"));
            QCOMPARE(c->font().pixelSize(), 11);
        }
    }

    void typedOrSlidIndexIsCustom() {
        popup("PopupMenu1")->setCurrentIndex(25);
        QCOMPARE(text("refrac1"), QStringLiteral("2.417"));
        QCOMPARE(slider("Slider4")->value(), 100);  // the medium leaves the slider alone
        slider("Slider4")->setValue(101);
        QCOMPARE(text("refrac1"), QStringLiteral("1.01"));
        QCOMPARE(popup("PopupMenu1")->currentText(), QStringLiteral("Custom"));
        popup("PopupMenu2")->setCurrentIndex(3);
        type("refrac2", QStringLiteral("1.33"));
        QCOMPARE(popup("PopupMenu2")->currentText(), QStringLiteral("Custom"));
        QCOMPARE(popup("PopupMenu1")->currentText(), QStringLiteral("Custom"));
        slider("Slider5")->setValue(300);
        QCOMPARE(text("refrac2"), QStringLiteral("3"));
    }

    void typedAngleMovesTheSliderOnly() {
        struct Case {
            const char* typed;
            int slider;
            double incidence;
        };
        const Case cases[] = {{"30.5", 59, 31}, {"", 90, 0}, {"abc", 90, 0}, {"-10", 90, 0}, {"120", 0, 90}};
        for (const Case& c : cases) {
            type("mainangle", QString::fromLatin1(c.typed));
            QCOMPARE(slider("Slider1")->value(), c.slider);
            QCOMPARE(window->refraction().incidence, c.incidence);
            // The field keeps what was typed; the caption and the result show it.
            QCOMPARE(text("mainangle"), QString::fromLatin1(c.typed));
            QCOMPARE(text("StaticText4"), QString::fromLatin1(c.typed) + kDeg);
            QCOMPARE(text("StaticText16"), QStringLiteral("\u03B8i: ") + QString::fromLatin1(c.typed) + kDeg);
        }
    }

    // The caption under the slider shows a typed angle whole, set smaller
    // where it is wider than the caption ("33.75º" lost both ends). An angle
    // of seven figures, such as a refraction angle copied from the results,
    // still lost both ends at the smallest size: "48.59038º" read "8.59038".
    // The caption stays centred under the slider, clear of the diagram.
    void typedAngleCaptionShowsWhole() {
        auto* caption = qobject_cast<QLabel*>(control("StaticText4"));
        const QRect diagram = control("opticsgraph")->geometry();
        const QRect slider = control("Slider1")->geometry();
        for (const char* typed :
             {"45", "33.75", "12.345", "-0.25", "41.8103", "48.59038", "-19.47122", "0.0001234", "89.99999"}) {
            type("mainangle", QString::fromLatin1(typed));
            QCOMPARE(caption->text(), QString::fromLatin1(typed) + kDeg);
            const double advance = QFontMetricsF(caption->font()).horizontalAdvance(caption->text());
            QVERIFY2(advance <= caption->contentsRect().width(),
                     qPrintable(QStringLiteral("%1: %2 > %3").arg(caption->text()).arg(advance).arg(caption->contentsRect().width())));
        }
        QVERIFY(!caption->geometry().intersects(diagram));
        QVERIFY(caption->geometry().left() >= 0);
        QCOMPARE(caption->geometry().center().x(), slider.center().x());
        type("mainangle", QStringLiteral("45"));
        QCOMPARE(caption->font().pixelSize(), 12);  // a short angle at its own size
    }

    // A speed too long for its label shows in exponent form, whole: an index
    // of 1e-30 showed "Medium 1:  10000000000000000198846..." cut at the
    // label's edge, its point and unit lost. Each shown number is read back
    // against c/n worked out here.
    // A typed index or angle reads from its sign and first digit once the
    // keyboard leaves its field: with the caret left at its end,
    // -1.234567890123 read "234567890123" in medium one's 92 px field.
    void typedValuesShowTheirLeadingDigitsOnceLeft_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::newRow("negative index of medium one") << "refrac1" << "-1.234567890123";
        QTest::newRow("index of medium two with many digits") << "refrac2" << "1.0000000000000001";
        QTest::newRow("index in exponent form") << "refrac1" << "1.23456789012345e-300";
        QTest::newRow("angle with many decimals") << "mainangle" << "-33.333333333333";
        QTest::newRow("short index") << "refrac2" << "1.33";
    }
    void typedValuesShowTheirLeadingDigitsOnceLeft() {
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QVERIFY(QTest::qWaitForWindowActive(window));
        type(input.toLatin1().constData(), typed);
        auto* f = qobject_cast<QLineEdit*>(control(input.toLatin1().constData()));
        QTest::keyClick(f, Qt::Key_Tab);
        QVERIFY(!f->hasFocus());
        QCOMPARE(f->text(), typed);
        const QString shown = orrimax::testing::fieldShownFromItsEnd(f);
        QVERIFY2(shown.isNull(), qPrintable(shown));
        if (typed == QLatin1String("1.33")) QCOMPARE(f->font().pixelSize(), 12);  // a short value at its own size
    }

    // A short value the window writes in place of a long typed one (a chosen
    // medium, an index or angle slider's step) shows at the field's own size.
    void writtenValuesTakeTheFieldsSizeAgain() {
        const QString longValue = QStringLiteral("-1.23456789012345678");
        type("refrac1", longValue);
        QVERIFY(qobject_cast<QLineEdit*>(control("refrac1"))->font().pixelSize() < 12);
        popup("PopupMenu1")->setCurrentIndex(3);
        QCOMPARE(text("refrac1"), QStringLiteral("1.33"));
        QCOMPARE(qobject_cast<QLineEdit*>(control("refrac1"))->font().pixelSize(), 12);
        type("refrac2", longValue);
        slider("Slider5")->setValue(150);
        QCOMPARE(text("refrac2"), QStringLiteral("1.5"));
        QCOMPARE(qobject_cast<QLineEdit*>(control("refrac2"))->font().pixelSize(), 12);
        type("mainangle", longValue);
        slider("Slider1")->setValue(30);
        QCOMPARE(text("mainangle"), QStringLiteral("60"));
        QCOMPARE(qobject_cast<QLineEdit*>(control("mainangle"))->font().pixelSize(), 12);
    }

    // An index or angle slider turned by the wheel leaves the keyboard in the
    // field it writes (the wheel takes no keyboard to a slider): the value
    // written there is selected, so the next number typed replaces it. Typed
    // "1.4" as medium one's index, one turn of the wheel over its slider (to
    // 1.03) and "2" read "1.032" otherwise. A medium pop-up turned by the
    // wheel takes the keyboard itself, so what it writes is typed over by no
    // one.
    void aControlTurnedByTheWheelSelectsTheValueItWritesIntoTheTypedField_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("keyboardStays");
        QTest::newRow("index slider, medium one") << "Slider4" << "refrac1" << "1.4" << true;
        QTest::newRow("index slider, medium two") << "Slider5" << "refrac2" << "1.4" << true;
        QTest::newRow("incident-angle slider") << "Slider1" << "mainangle" << "30" << true;
        QTest::newRow("medium pop-up, medium one") << "PopupMenu1" << "refrac1" << "1.4" << false;
        QTest::newRow("medium pop-up, medium two") << "PopupMenu2" << "refrac2" << "1.4" << false;
    }
    void aControlTurnedByTheWheelSelectsTheValueItWritesIntoTheTypedField() {
        QFETCH(QString, control);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(bool, keyboardStays);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        if (auto* combo = qobject_cast<QComboBox*>(this->control(qPrintable(control)))) combo->setCurrentIndex(5);
        type(qPrintable(field), typed);
        auto* e = qobject_cast<QLineEdit*>(this->control(qPrintable(field)));
        QWidget* turned = this->control(qPrintable(control));
        turnWheel(turned, 1);
        QVERIFY2(e->text() != typed, qPrintable(e->text()));
        const QString written = e->text();
        QCOMPARE(e->hasFocus(), keyboardStays);
        if (!keyboardStays) {
            QVERIFY(turned->hasFocus());
            return;
        }
        QCOMPARE(e->selectedText(), written);
        QTest::keyClicks(e, QStringLiteral("2"));
        QCOMPARE(e->text(), QStringLiteral("2"));
    }

    // Seeded random runs of edits as a user makes them: indices typed
    // (empty, not numbers, negative, zero), media chosen, the index sliders
    // moved, angles typed (past either end, with decimals, empty) and slid,
    // an index shortened by Backspace, the page switched. After every edit
    // each read-out is checked against a fresh computation from what the
    // fields and the angle slider hold: Snell's law in extended precision,
    // tan thetaP = n2/n1, sin thetaC = n2/n1, the speeds c/n, the inputs
    // echoed as typed, the caption under the slider, the pop-up of a typed
    // side on "Custom", and the refracted ray drawn at thetaR.
    void seededRunsOfEditsAgreeWithAFreshComputation() {
        const char* indices[] = {"1", "1.5", "1.33", "2.417", "0", "", "-1.2", "abc", "0.01", "3", "1.0003", "0.7", "-0"};
        const char* angles[] = {"0", "30", "45.5", "", "89", "90", "-5", "120", "x", "12.75", "60", "-0.5"};
        constexpr long double kPi = 3.141592653589793238462643383279502884L;
        // Two decimals of the double's exact value, a tie to even, as the C
        // library writes them.
        const auto twoDecimals = [](double x) {
            char digits[400];
            std::snprintf(digits, sizeof digits, "%.2f", x);
            QString t = QString::fromLatin1(digits);
            if (t == QLatin1String("-0.00")) t = QStringLiteral("0.00");
            if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
            if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
            return t;
        };
        for (unsigned seed = 1; seed <= 4; ++seed) {
            std::mt19937 rng(seed);
            const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
            for (int step = 0; step < 300; ++step) {
                const int action = pick(8);
                const int side = pick(2);
                const char* fieldName = side ? "refrac2" : "refrac1";
                const char* popupName = side ? "PopupMenu2" : "PopupMenu1";
                const int angleBefore = slider("Slider1")->value();
                int chosenRow = -1;
                QString did;
                switch (action) {
                case 0:
                    type(fieldName, QString::fromLatin1(indices[pick(std::size(indices))]));
                    did = QStringLiteral("typed %1 \"%2\"").arg(QLatin1String(fieldName), text(fieldName));
                    break;
                case 1:
                    chosenRow = pick(27);
                    popup(popupName)->setCurrentIndex(chosenRow);
                    did = QStringLiteral("chose row %1 of %2").arg(chosenRow).arg(QLatin1String(popupName));
                    break;
                case 2: {
                    const char* name = side ? "Slider5" : "Slider4";
                    slider(name)->setValue(100 + pick(201));
                    did = QStringLiteral("slid %1 to %2").arg(QLatin1String(name)).arg(slider(name)->value());
                    break;
                }
                case 3:
                    type("mainangle", QString::fromLatin1(angles[pick(std::size(angles))]));
                    did = QStringLiteral("typed angle \"%1\"").arg(text("mainangle"));
                    break;
                case 4:
                    slider("Slider1")->setValue(pick(91));
                    did = QStringLiteral("slid the angle to %1").arg(slider("Slider1")->value());
                    break;
                case 5:
                    QTest::keyClick(slider("Slider1"), pick(2) ? Qt::Key_Up : Qt::Key_PageDown);
                    did = QStringLiteral("stepped the angle to %1").arg(slider("Slider1")->value());
                    break;
                case 6: {
                    auto* e = qobject_cast<QLineEdit*>(control(fieldName));
                    e->setFocus();
                    e->end(false);
                    QTest::keyClick(e, Qt::Key_Backspace);
                    did = QStringLiteral("shortened %1 to \"%2\"").arg(QLatin1String(fieldName), e->text());
                    break;
                }
                default:
                    QTest::mouseClick(qobject_cast<QPushButton*>(control("PushButton1")), Qt::LeftButton);
                    did = QStringLiteral("switched the page");
                }
                const QString where = QStringLiteral("seed %1 step %2, %3:").arg(seed).arg(step).arg(did);

                const QString a = text("refrac1"), b = text("refrac2"), angle = text("mainangle");
                // An index typed as "-0" is zero, as one typed as "0".
                const auto index = [](const QString& t) {
                    const double n = parseNumber(t.toStdString());
                    return n == 0 ? 0.0 : n;
                };
                const double n1 = index(a), n2 = index(b);
                const int v = slider("Slider1")->value();
                QString wrong;
                const auto expect = [&](const char* name, const QString& want) {
                    if (text(name) != want) wrong += QStringLiteral(" %1 \"%2\", not \"%3\";").arg(QLatin1String(name), text(name), want);
                };
                expect("StaticText16", QStringLiteral("\u03B8i: ") + angle + kDeg);
                expect("StaticText17", QStringLiteral("n\u2081: ") + a);
                expect("StaticText18", QStringLiteral("n\u2082: ") + b);
                expect("StaticText4", angle + kDeg);
                if (action == 3) {
                    const double typed = parseNumber(angle.toStdString());
                    const int want = static_cast<int>(std::clamp(std::trunc(90 - typed), 0.0, 90.0));
                    if (v != want) wrong += QStringLiteral(" the slider at %1, not %2;").arg(v).arg(want);
                } else if ((action == 4 || action == 5) && v != angleBefore) {
                    if (angle != QString::number(90 - v)) wrong += QStringLiteral(" the angle field \"%1\";").arg(angle);
                }
                if (action == 0 || action == 2 || action == 6) {
                    if (popup(popupName)->currentText() != QLatin1String("Custom")) wrong += QStringLiteral(" the pop-up not on Custom;");
                } else if (action == 1) {
                    const char* written[] = {"1.00000", "1.00029", "1.31", "1.33", "1.36", "1.36", "1.38", "1.433", "1.46",
                                             "1.473", "1.49", "1.52", "1.62", "1.523", "1.54", "1.55", "1.63", "1.57",
                                             "1.65", "1.72", "1.74", "1.77", "1.84", "1.98", "2.04", "2.417"};
                    if (chosenRow < 26 && text(fieldName) != QLatin1String(written[chosenRow]))
                        wrong += QStringLiteral(" the index \"%1\";").arg(text(fieldName));
                    if (popup(popupName)->currentIndex() != chosenRow) wrong += QStringLiteral(" the pop-up moved;");
                }

                // The angle of refraction: 15 significant digits, so within a
                // part in 1e12 of Snell's law, away from grazing where asin
                // magnifies the last digit of the inputs.
                const long double sine = static_cast<long double>(n1) / n2 * std::sin((90.0L - v) * kPi / 180);
                const QString shownR = text("StaticText22");
                const QString caption = QStringLiteral("\u03B8r: ");
                if (std::isfinite(sine) && std::fabs(sine) <= 0.9999L) {
                    const long double want = std::asin(sine) * 180 / kPi;
                    bool read = false;
                    const double got = shownR.mid(caption.size()).chopped(1).toDouble(&read);
                    if (!shownR.endsWith(kDeg) || !read || std::fabs(got - want) > 1e-12L * std::max(1.0L, std::fabs(want)))
                        wrong += QStringLiteral(" %1 against %2;").arg(shownR).arg(static_cast<double>(want), 0, 'g', 17);
                } else if (!std::isfinite(sine) || std::fabs(sine) > 1.0001L) {
                    if (shownR != caption) wrong += QStringLiteral(" %1 with no refracted ray;").arg(shownR);
                }
                const double polarising = std::atan(n2 / n1) * kRadToDeg;
                expect("StaticText24", QStringLiteral("\u03B8p: ") +
                                           (std::isfinite(polarising) ? twoDecimals(polarising) + kDeg : QString()));
                const double critical = n1 > n2 ? std::asin(n2 / n1) * kRadToDeg : NAN;
                expect("StaticText23", QStringLiteral("\u03B8c: ") +
                                           (std::isfinite(critical) ? twoDecimals(critical) + kDeg : QString()));
                expect("StaticText26", QStringLiteral("Medium 1:  ") +
                                           (std::isfinite(1 / n1) ? twoDecimals(1 / n1) + QStringLiteral(" c") : QString()));
                expect("StaticText27", QStringLiteral("Medium 2:  ") +
                                           (std::isfinite(1 / n2) ? twoDecimals(1 / n2) + QStringLiteral(" c") : QString()));

                // The refracted ray leaves C into medium two at thetaR below the normal.
                const draw::Item* bent = nullptr;
                for (const draw::Item& d : window->diagram().items())
                    if (d.color == kRefractedRay) bent = &d;
                const double thetaR = window->refraction().refraction;
                if ((thetaR >= 0 && thetaR < 90) != (bent != nullptr)) wrong += QStringLiteral(" the refracted ray drawn or not;");
                if (bent && std::fabs(std::atan2(bent->to.y - 166, bent->to.x - 166) * 180 / kPi - thetaR) > 1e-9)
                    wrong += QStringLiteral(" the refracted ray at the wrong angle;");
                QVERIFY2(wrong.isEmpty(), qPrintable(where + wrong));
            }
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
            const QString mismatch = orrimax::testing::readoutsMismatch(
                {{label("StaticText26"), 1 / std::stod(c.n1)}, {label("StaticText27"), 1 / std::stod(c.n2)}}, 2);
            QVERIFY2(mismatch.isNull(), qPrintable(mismatch));
        }
        QCOMPARE(text("StaticText27"), QStringLiteral("Medium 2:  1000.00 c"));  // fits: the fixed form stays
    }

    void diagramFollowsTheSlider() {
        QImage before = control("opticsgraph")->grab().toImage();
        slider("Slider1")->setValue(90);
        const draw::Item* bent = nullptr;
        for (const draw::Item& d : window->diagram().items())
            if (d.color == kRefractedRay) bent = &d;
        QVERIFY(bent);
        QCOMPARE(bent->to.x, 332.0);
        QCOMPARE(bent->to.y, 166.0);
        QImage after = control("opticsgraph")->grab().toImage();
        QVERIFY(before != after);
        // The refracted ray is drawn red along the normal.
        const QColor c = after.pixelColor(300, 166);
        QVERIFY2(c.red() > 120 && c.green() < 90, qPrintable(c.name()));
    }

    void pageButtonShowsTheExplanations() {
        auto* button = qobject_cast<QPushButton*>(control("PushButton1"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(qobject_cast<QStackedWidget*>(control("PagePanel1"))->currentIndex(), 1);
        QCOMPARE(button->text(), QStringLiteral("Show Graph"));
        QVERIFY(!control("opticsgraph")->isVisible());
        QVERIFY(!control("Slider1")->isVisible());
        QVERIFY(control("StaticText29")->isVisible());
        type("refrac2", QStringLiteral("1.5"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(button->text(), QStringLiteral("More Info"));
        QVERIFY(control("opticsgraph")->isVisible());
        QCOMPARE(text("StaticText18"), QStringLiteral("n\u2082: 1.5"));
    }

    void closeWindowStartsAfresh() {
        type("refrac1", QStringLiteral("2"));
        QPointer<OpticsWindow> old(window);
        MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window);
        QTRY_VERIFY(old.isNull());
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesOptics")));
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
        window->hide();
        button->trigger();
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("optics")), window);
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(OpticsWindowTest)
#include "optics_window_test.moc"
