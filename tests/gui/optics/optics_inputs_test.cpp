// The optics window's inputs: media chosen from the pop-ups, typed and slid
// indices, the incident angle typed and slid, typed values shown whole, and
// controls turned by the wheel.
#include <QTest>

#include "tests/gui/optics/optics_fixture.h"

using namespace orrimax;
using namespace orrimax::optics;
using orrimax::testing::startTestApplication;
using orrimax::testing::turnWheel;

class OpticsInputsTest : public QObject, public orrimax::testing::OpticsWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startTestApplication(services); }
    void init() { open(); }
    void cleanup() { closeWindow(); }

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
};

QTEST_MAIN(OpticsInputsTest)
#include "optics_inputs_test.moc"
