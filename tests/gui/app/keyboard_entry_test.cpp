// Typing replaces what a field held when the user arrives at it by the
// keyboard: the formula window's Return steps and the vector calculator's
// Return and Next steps select the whole text of the field they enter, as
// does a window opened or brought back by a command for the field that holds
// its focus; a mouse click keeps the caret where it lands. Only the focused
// field shows a selection.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "formula/field_edit.h"
#include "formula/formula_window.h"
#include "platform/menu_router.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "tests/gui/test_application.h"
#include "tools/vectors/vector_window.h"

using namespace orrimax;
using orrimax::testing::deleteWindow;
using orrimax::testing::showFresh;
using orrimax::testing::FakeServices;
using orrimax::testing::openExposed;
using orrimax::testing::startTestApplication;

class KeyboardEntryTest : public QObject {
    Q_OBJECT
    FakeServices services;

    // The main window in front at Projectiles › Horizontal Range, its first
    // field entered from the equation list by the right arrow; null when it never shows.
    static formula::FormulaWindow* enterHorizontalRange() {
        formula::FormulaWindow* w = nullptr;
        if (!openExposed(w, "formulaWindow") || !QTest::qWaitForWindowActive(w)) return nullptr;
        w->topicList()->setCurrentRow(1);
        w->equationList()->setCurrentRow(4);
        w->equationList()->setFocus();
        QTest::keyClick(w->equationList(), Qt::Key_Right);
        return w;
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }

    // Projectiles › Horizontal Range: ∆x = vi² sin 2θ / g = 400 · sin 60º / 9.8.
    void returnStepsLetTypingReplaceTheValue() {
        formula::FormulaWindow* w = enterHorizontalRange();
        QVERIFY(w);
        QCOMPARE(w->title()->text(), QStringLiteral("Horizontal Range"));
        QVERIFY(!w->field(2)->text().isEmpty());  // gravity is filled in
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(0)));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(2)));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9.8"));
        QCOMPARE(w->field(0)->text(), QStringLiteral("20"));
        QCOMPARE(w->field(1)->text(), QStringLiteral("30"));
        QCOMPARE(w->field(2)->text(), QStringLiteral("9.8"));
        QCOMPARE(w->field(3)->text(), QStringLiteral("35.35"));
    }

    // A click into a field puts the caret where it lands: nothing is selected.
    void aClickKeepsTheCaret() {
        formula::FormulaWindow* w = nullptr;
        QVERIFY(openExposed(w, "formulaWindow"));
        w->equationList()->setFocus();
        QTest::mouseClick(w->field(2), Qt::LeftButton, {}, QPoint(w->field(2)->width() - 3, 5));
        QVERIFY(w->field(2)->hasFocus());
        QVERIFY(!w->field(2)->hasSelectedText());
    }

    // Return in the magnitude goes on to the angle, as in the main window;
    // Return in the angle moves to the next vector with the focus in its
    // magnitude. "10 Return 30 Return" makes one vector of 10 at 30º. Next
    // does the same; each field entered has its text selected.
    void returnAndNextStepsLetTypingReplaceTheValue() {
        deleteWindow("vectorWindow");
        vectors::VectorWindow* v = nullptr;
        QVERIFY(openExposed(v, "vectorWindow"));
        QVERIFY(QTest::qWaitForWindowActive(v));
        auto* magnitude = qobject_cast<QLineEdit*>(v->control(QStringLiteral("magField")));
        auto* angle = qobject_cast<QLineEdit*>(v->control(QStringLiteral("angleField")));
        auto* next = qobject_cast<QPushButton*>(v->control(QStringLiteral("nextButton")));
        QVERIFY(magnitude && angle && next);
        QVERIFY(magnitude->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("10"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(angle->hasFocus());
        QCOMPARE(angle->selectedText(), angle->text());
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(v->calculator().current(), 1);
        QVERIFY(magnitude->hasFocus());
        QCOMPARE(magnitude->selectedText(), magnitude->text());
        QCOMPARE(v->calculator().vector(0).magnitude, std::string("10"));
        QCOMPARE(v->calculator().vector(0).angle, std::string("30"));
        QCOMPARE(v->calculator().vector(1).magnitude, std::string("0"));
        next->click();
        QVERIFY(magnitude->hasFocus());
        QCOMPARE(magnitude->selectedText(), magnitude->text());
        QTest::keyClicks(magnitude, QStringLiteral("12"));
        QCOMPARE(magnitude->text(), QStringLiteral("12"));
        QCOMPARE(v->calculator().current(), 2);
    }

    // Every window a command opens: a field holding its focus has its whole
    // text selected, so the first key typed replaces it (the circuit's "6"
    // becomes "612" otherwise, the projectile's "10" "1020").
    void openedWindowsSelectTheirFocusedField_data() { orrimax::testing::addBuiltWindowRows(); }

    void openedWindowsSelectTheirFocusedField() {
        QFETCH(QString, window);
        QWidget* w = showFresh(window);
        QVERIFY(w);
        QTest::qWait(2 * 10);  // a window that places its focus a moment after opening (the circuits)
        auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!field || field->window() != w || field->text().isEmpty() || field->isReadOnly()) return;
        QVERIFY2(field->selectedText() == field->text(), qPrintable(field->objectName() + ": " + field->text()));
        w->close();
    }

    // Windows that open ready for typing: the field named has the focus, and
    // the first key typed replaces what it holds.
    void windowsOpenInAField_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::newRow("number bin") << "traywindow" << "newval";
        QTest::newRow("force diagrams") << "fbdsim" << "field";
        QTest::newRow("relativity") << "relativitywindow" << "p1velocity";
        QTest::newRow("motion") << "motionanalysis" << "initialposition";
        QTest::newRow("circuits") << "zadavezOro" << "EnterField";
        QTest::newRow("thermodynamics") << "Thermowindow" << "systemtemp";
        QTest::newRow("periodic table") << "daveduvov" << "molefield";
        QTest::newRow("optics") << "optics" << "refrac1";
        QTest::newRow("orbits") << "orbits" << "aaxis";
        QTest::newRow("vector addition") << "oldvectorWindow" << "unitlength";
        QTest::newRow("gravity inspector") << "gravityWindow" << "planetMassField";
        QTest::newRow("projectiles") << "trajectory" << "initialvelocity";  // holding 10
        QTest::newRow("superposition") << "superposition" << "EditField1";  // holding 1
        QTest::newRow("unit converter") << "mrunit" << "unitfield";
    }

    void windowsOpenInAField() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QWidget* w = showFresh(window);
        QVERIFY(w);
        QTRY_VERIFY(QApplication::focusWidget() && QApplication::focusWidget()->objectName() == field);
        auto* f = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(f);
        QTest::keyClicks(f, QStringLiteral("5"));
        QCOMPARE(f->text(), QStringLiteral("5"));
        w->close();
    }

    // Brought back to the front by its command, a window's focused field is
    // selected again: the next value replaces the last one.
    void aWindowShownAgainSelectsItsField() {
        QWidget* circuits = showFresh(QStringLiteral("zadavezOro"));
        QVERIFY(circuits);
        auto* entry = circuits->findChild<QLineEdit*>(QStringLiteral("EnterField"));
        QTRY_VERIFY(entry->hasFocus());
        QTest::keyClicks(entry, QStringLiteral("7"));
        QCOMPARE(entry->text(), QStringLiteral("7"));
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesCalculator")));
        QTRY_VERIFY(!circuits->isActiveWindow());
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesCircuits")));
        QVERIFY(QTest::qWaitForWindowActive(circuits));
        QTRY_VERIFY(entry->hasFocus());
        QTest::keyClicks(entry, QStringLiteral("8"));
        QCOMPARE(entry->text(), QStringLiteral("8"));
        circuits->close();
        deleteWindow("zozevuvuv");
    }

    // Return presses the window's default button wherever the focus stands
    // but in a text field, whose Return is its own: from a slider, a check
    // box, a pop-up, a list or another button it presses Calculate, Analyze
    // or Next once. A field that computes presses it once, not twice; the
    // vector magnitude's Return moves on to the angle instead.
    void returnPressesTheDefaultButton_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("presses");
        QTest::newRow("orbits, slider") << "orbits" << "Slider1" << "PushButton1" << 1;
        QTest::newRow("orbits, pop-up") << "orbits" << "PopupMenu1" << "PushButton1" << 1;
        QTest::newRow("orbits, More Info") << "orbits" << "PushButton2" << "PushButton1" << 1;
        QTest::newRow("orbits, field") << "orbits" << "aaxis" << "PushButton1" << 1;
        QTest::newRow("oscillations, check box") << "GraphWindow" << "showvelocity" << "PushButton1" << 1;
        QTest::newRow("oscillations, pop-up") << "GraphWindow" << "PopupMenu1" << "PushButton1" << 1;
        QTest::newRow("oscillations, zoom box") << "GraphWindow" << "ComboBox1" << "PushButton1" << 1;
        QTest::newRow("oscillations, field") << "GraphWindow" << "period" << "PushButton1" << 1;
        QTest::newRow("relativity, Show Converters") << "relativitywindow" << "PushButton2" << "PushButton1" << 1;
        QTest::newRow("vectors, list") << "vectorWindow" << "vectorData" << "nextButton" << 1;
        QTest::newRow("vectors, angle reference") << "vectorWindow" << "Horizontal" << "nextButton" << 1;
        QTest::newRow("vectors, angle") << "vectorWindow" << "angleField" << "nextButton" << 1;
        QTest::newRow("vectors, magnitude") << "vectorWindow" << "magField" << "nextButton" << 0;
    }

    void returnPressesTheDefaultButton() {
        QFETCH(QString, window);
        QFETCH(QString, focus);
        QFETCH(QString, button);
        QFETCH(int, presses);
        QWidget* w = showFresh(window);
        QVERIFY(w);
        auto* f = w->findChild<QWidget*>(focus);
        auto* b = w->findChild<QPushButton*>(button);
        QVERIFY(f && b && b->isDefault());
        f->setFocus(Qt::TabFocusReason);
        QVERIFY(f->hasFocus());
        QSignalSpy pressed(b, &QPushButton::clicked);
        QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(pressed.count(), presses);
        w->close();
    }

    // A click on a circuit's resistor or source shows its value in the entry
    // field and gives the field the keyboard: the value is selected, so the
    // number typed next replaces it, also when the field had the keyboard
    // already (the click on a picture leaves it there).
    void aClickedCellsValueIsSelectedForTyping_data() {
        QTest::addColumn<QString>("cells");
        QTest::addColumn<QString>("shown");
        QTest::newRow("resistor") << "canvasTall 3" << "4";
        QTest::newRow("source") << "canvasTall 0" << "12";
        QTest::newRow("resistor after resistor") << "canvasTall 3,canvasTall 1" << "6";
        QTest::newRow("source after resistor") << "canvasTall 3,canvasTall 0" << "12";
        QTest::newRow("resistor after source") << "canvasTall 0,canvasTall 3" << "4";
    }

    void aClickedCellsValueIsSelectedForTyping() {
        QFETCH(QString, cells);
        QFETCH(QString, shown);
        QWidget* w = showFresh(QStringLiteral("zadavezOro"));
        QVERIFY(w);
        auto* entry = w->findChild<QLineEdit*>(QStringLiteral("EnterField"));
        QTRY_VERIFY(entry->hasFocus());
        for (const QString& step : cells.split(QLatin1Char(','))) {
            const QStringList part = step.split(QLatin1Char(' '));
            QWidget* cell = nullptr;
            for (QWidget* c : w->findChildren<QWidget*>(part[0]))
                if (c->property("index").toInt() == part[1].toInt()) cell = c;
            QVERIFY(cell);
            QTest::mouseClick(cell, Qt::LeftButton);
        }
        QVERIFY(entry->hasFocus());
        QCOMPARE(entry->text(), shown);
        QCOMPARE(entry->selectedText(), shown);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
        QCOMPARE(entry->text(), QStringLiteral("9"));
        w->close();
    }

    // Return in a field that answers with a message box shows that message
    // once. The box is a real modal one, taken by the keyboard and dismissed
    // by Return; the window the field stands in only gets the keyboard back
    // after the box has gone, as on a desktop, so the field's Return must not
    // then press the window's default button a second time.
    void aFieldsReturnShowsItsMessageOnce_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("relativity, faster than light") << "relativitywindow" << QStringList{"p1velocity"}
                                                       << QStringList{"2"};
        QTest::newRow("orbits, minor axis the larger") << "orbits" << QStringList{"aaxis", "baxis"}
                                                       << QStringList{"1", "5"};
    }

    void aFieldsReturnShowsItsMessageOnce() {
        QFETCH(QString, window);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, texts);
        // Real message boxes, counted; each one is dismissed by Return as
        // soon as it has the keyboard.
        struct ShownMessages : Services {
            int shown = 0;
            void message(QWidget* parent, const QString& text) override {
                ++shown;
                QTimer::singleShot(0, [] {
                    if (QWidget* box = QApplication::activeModalWidget()) QTest::keyClick(box, Qt::Key_Return);
                });
                Services::message(parent, text);
            }
        } shownMessages;
        delete WindowRegistry::instance().existing(window);
        QWidget* w = WindowRegistry::instance().show(window);
        QVERIFY(w && QTest::qWaitForWindowActive(w));
        QLineEdit* last = nullptr;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            last = w->findChild<QLineEdit*>(fields[i]);
            QVERIFY2(last, qPrintable(fields[i]));
            last->setText(texts[i]);
        }
        last->setFocus(Qt::TabFocusReason);
        QVERIFY(QTest::qWaitForWindowActive(w));
        Services::install(&shownMessages);
        QTest::keyClick(last, Qt::Key_Return);
        QTest::qWait(50);
        Services::install(&services);
        QCOMPARE(shownMessages.shown, 1);
        QCOMPARE(w->focusWidget(), static_cast<QWidget*>(last));  // the field keeps the window's keyboard
        w->close();
    }

    // The keypad's decimal key is the decimal point in every number field,
    // also where the keyboard layout makes it write "," (a German keypad):
    // the fields read "." only, and "9,5" was taken as 9. The main keyboard's
    // comma stays a comma, as typed.
    void keypadDecimalKeyTypesThePoint_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QString>("typed");
        QTest::newRow("main window, German keypad") << "formulaWindow" << "eqField0" << int(Qt::Key_Comma) << ","
                                                   << true << "9.5";
        QTest::newRow("main window, keypad decimal writing a comma")
            << "formulaWindow" << "eqField0" << int(Qt::Key_Period) << "," << true << "9.5";
        QTest::newRow("main window, US keypad") << "formulaWindow" << "eqField0" << int(Qt::Key_Period) << "."
                                               << true << "9.5";
        QTest::newRow("relativity, German keypad") << "relativitywindow" << "p1velocity" << int(Qt::Key_Comma)
                                                  << "," << true << "9.5";
        QTest::newRow("orbits, German keypad") << "orbits" << "aaxis" << int(Qt::Key_Comma) << "," << true << "9.5";
        QTest::newRow("main window, main keyboard comma") << "formulaWindow" << "eqField0" << int(Qt::Key_Comma)
                                                         << "," << false << "9,5";
    }

    void keypadDecimalKeyTypesThePoint() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(int, key);
        QFETCH(QString, text);
        QFETCH(bool, keypad);
        QFETCH(QString, typed);
        QWidget* w = WindowRegistry::instance().show(window);
        QVERIFY(w && QTest::qWaitForWindowActive(w));
        auto* f = w->findChild<QLineEdit*>(field);
        QVERIFY2(f, qPrintable(field));
        f->setFocus(Qt::TabFocusReason);
        QTest::keyClick(f, Qt::Key_9);
        QTest::sendKeyEvent(QTest::Click, f, Qt::Key(key), text, keypad ? Qt::KeypadModifier : Qt::NoModifier);
        QTest::keyClick(f, Qt::Key_5);
        QCOMPARE(f->text(), typed);
        f->clear();
    }

    // Stepping through the main window's fields leaves a selection only in
    // the field the focus is in.
    void onlyTheFocusedFieldShowsASelection() {
        formula::FormulaWindow* w = enterHorizontalRange();
        QVERIFY(w);
        for (int step = 0; step < 3; ++step) {
            for (int i = 0; i < 5; ++i) {
                QLineEdit* f = w->field(i);
                if (!f->hasFocus()) QVERIFY2(!f->hasSelectedText(), qPrintable(QStringLiteral("field %1 at step %2").arg(i).arg(step)));
            }
            QTest::keyClick(QApplication::focusWidget(), step < 2 ? Qt::Key_Return : Qt::Key_Up);
        }
        QVERIFY(w->field(1)->hasFocus());
        QCOMPARE(w->field(1)->selectedText(), w->field(1)->text());
        for (int i : {0, 2, 3, 4}) QVERIFY(!w->field(i)->hasSelectedText());
    }
};

QTEST_MAIN(KeyboardEntryTest)
#include "keyboard_entry_test.moc"
