// The formula window under the keyboard and the slider strip: the lists'
// keys, the fields' keys, the slider sweeping a field, shortcuts in a field
// and a step that writes the typed field.

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "core/formula/row_colours.h"
#include "formula/field_edit.h"
#include "formula/formula_window.h"
#include "platform/colour.h"
#include "platform/field_entry.h"
#include "platform/shape_widget.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/formula/formula_fixture.h"
#include "tests/gui/wheel.h"

using namespace orrimax;
using namespace orrimax::formula;
using namespace orrimax::prefs;
using orrimax::testing::turnWheel;

class FormulaKeysTest : public QObject, public orrimax::testing::FormulaWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        startApplication();
        QVERIFY(w);
    }

    void cleanupTestCase() { stopApplication(); }

    void listKeys() {
        choose(0, 0);
        w->topicList()->setFocus();
        QTest::keyClick(w->topicList(), Qt::Key_Down);
        QCOMPARE(w->topicList()->currentRow(), 1);
        QCOMPARE(w->equationList()->currentItem()->text(), QStringLiteral("Initial Horizontal Velocity"));
        QTest::keyClick(w->topicList(), Qt::Key_A);  // letters select nothing
        QCOMPARE(w->topicList()->currentRow(), 1);
        QTest::keyClick(w->topicList(), Qt::Key_Up);
        QTest::keyClick(w->topicList(), Qt::Key_Up);
        QCOMPARE(w->topicList()->currentRow(), 0);
        QTest::keyClick(w->equationList(), Qt::Key_Down);
        QTest::keyClick(w->equationList(), Qt::Key_Down);
        QCOMPARE(w->equationList()->currentRow(), 2);
        QCOMPARE(w->title()->text(), QStringLiteral("Linear Acceleration"));
    }

    void aClickBelowTheRowsKeepsTheSelection() {
        choose(4, 2);
        QTest::mouseClick(w->topicList()->viewport(), Qt::LeftButton, {}, QPoint(40, 500));
        QTest::mouseClick(w->equationList()->viewport(), Qt::LeftButton, {}, QPoint(40, 500));
        QCOMPARE(w->topicList()->currentRow(), 4);
        QCOMPARE(w->topicList()->selectedItems().size(), 1);
        QCOMPARE(w->equationList()->currentRow(), 2);
        QCOMPARE(w->equationList()->selectedItems().size(), 1);
    }

    void fieldKeysMoveTheFocus() {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        choose(0, 3);  // three rows
        w->field(1)->setFocus();
        QTest::keyClick(w->field(1), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(2)));
        QTest::keyClick(w->field(2), Qt::Key_Return);  // last shown row keeps the focus
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(2)));
        QTest::keyClick(w->field(2), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->equationList()));
        QTest::keyClick(w->equationList(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(0)));
        QCOMPARE(w->equationList()->currentRow(), 3);
    }

    // The right arrow enters the first field with its text selected, as
    // Return and the arrows do between fields, so typing replaces the value:
    // 12 then "3" is 3, not 123.
    void rightArrowFromTheEquationListSelectsTheFirstField() {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        choose(0, 3);  // Centripetal: v, r, a
        type(0, "12");
        type(1, "2");
        QCOMPARE(w->field(2)->text(), QStringLiteral("72.00"));
        w->equationList()->setFocus();
        QTest::keyClick(w->equationList(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(0)));
        QCOMPARE(w->field(0)->selectedText(), QStringLiteral("12"));
        QTest::keyClicks(w->field(0), QStringLiteral("3"));
        QCOMPARE(w->field(0)->text(), QStringLiteral("3"));
        QCOMPARE(w->field(2)->text(), QStringLiteral("4.50"));
    }

    // Tab goes along the slider strip as it is laid out: the two bounds, the
    // step-down button, the slider, the step-up button, then round to the
    // topic list.
    void tabFollowsTheSliderStrip() {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        choose(0, 0);
        QTest::mouseClick(w->field(1), Qt::LeftButton);  // binds the strip to vi
        QVERIFY(w->slider()->isEnabled());
        w->initialBound()->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> expected{w->finalBound(), w->backButton(), w->slider(), w->forwardButton(),
                                       w->topicList()};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void sliderSweepsTheClickedField() {
        choose(0, 0);
        command("DeleteFields");
        type(1, "2");
        type(2, "1");
        QTest::mouseClick(w->field(3), Qt::LeftButton);
        QVERIFY(w->slider()->isEnabled());
        QCOMPARE(w->sliderName()->text(), QStringLiteral("t = "));
        QCOMPARE(w->marker(3)->fill(), toQColor(kMarkerSlider));
        w->slider()->setValue(3);
        QCOMPARE(w->field(3)->text(), QStringLiteral("3.00"));
        QCOMPARE(w->field(4)->text(), QStringLiteral("10.50"));
        QVERIFY(command("SelectIncrementSlider", 1));
        QCOMPARE(w->slider()->value(), 4);
        QCOMPARE(w->field(3)->text(), QStringLiteral("4.00"));
        w->finalBound()->setFocus();
        w->finalBound()->selectAll();
        QTest::keyClicks(w->finalBound(), "50");
        QCOMPARE(w->stepLabel()->text(), QStringLiteral("∆ = 0.5"));
        QCOMPARE(w->field(3)->text(), QStringLiteral("4.00"));  // only the next move sweeps
        QTest::mouseClick(w->field(4), Qt::LeftButton);   // the unknown: the strip is off
        QVERIFY(!w->slider()->isEnabled());
        QCOMPARE(w->sliderName()->text(), QStringLiteral("--"));
    }

    // A field command chosen by its shortcut while a value field has the
    // focus: the shortcut's key coming up is no keystroke in the field, so it
    // neither rebinds the slider strip nor recolours the markers; a key typed
    // into a field still does both.
    void shortcutsInAFieldAreNoKeystrokes_data() {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("clickedRow");
        QTest::addColumn<int>("keyRow");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("unknown");
        QTest::addColumn<QList<int>>("markers");  // 0 plain, 1 slider, 2 unknown; rows 0 to 3
        QTest::addColumn<bool>("stripEnabled");
        QTest::addColumn<QString>("vf");
        // vi 1, a 2, t 3 typed; vf solved as 7.
        QTest::newRow("Solve for Field 4, classic") << true << 0 << 0 << int(Qt::Key_4) << int(Qt::ControlModifier)
                                                    << 4 << QList<int>{0, 0, 0, 2} << true << QStringLiteral("7.00");
        QTest::newRow("Select Field 2 on the swept field, live")
            << false << 1 << 1 << int(Qt::Key_2) << int(Qt::ControlModifier) << 2 << QList<int>{0, 2, 0, 0} << true
            << QStringLiteral("7.00");
        QTest::newRow("a typed digit binds its field, live")
            << false << 0 << 2 << int(Qt::Key_3) << 0 << 4 << QList<int>{0, 0, 1, 2} << true << QStringLiteral("7.00");
    }
    void shortcutsInAFieldAreNoKeystrokes() {
        QFETCH(bool, classic);
        QFETCH(int, clickedRow);
        QFETCH(int, keyRow);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, unknown);
        QFETCH(QList<int>, markers);
        QFETCH(bool, stripEnabled);
        QFETCH(QString, vf);
        activeOnInstantaneousVelocity(true);
        command("SelectEquationField", 3);
        command("DeleteFields");
        type(0, "1");
        type(1, "2");
        if (classic) command("ModeClassicCalculation");
        type(2, key == Qt::Key_3 ? "" : "3");  // the typed case types the 3 itself
        QTest::mouseClick(w->field(clickedRow), Qt::LeftButton);
        w->field(keyRow)->setFocus();
        w->field(keyRow)->end(false);
        QTest::keyClick(w->field(keyRow), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyClick(w->field(keyRow), Qt::Key_Control);  // the modifier comes up last
        QCOMPARE(w->session().unknownOf(4), unknown);
        const Rgb kinds[] = {kMarkerPlain, kMarkerSlider, kMarkerUnknown};
        for (int r = 0; r < 4; ++r) QCOMPARE(w->marker(r)->fill(), toQColor(kinds[markers[r]]));
        QCOMPARE(w->slider()->isEnabled(), stripEnabled);
        QCOMPARE(w->field(3)->text(), vf);
        command("ModeLiveCalculation");
    }

    // A step of the window's own that writes over the field the keyboard is
    // in leaves that field's new text selected, so the next number typed
    // replaces it: with t typed as 7 and the keyboard still in its field,
    // Clear current formula and then "-5" read "0-5" (0), one turn of the
    // wheel over the slider (t 53.00) and then "5" read "53.005", and in
    // manual calculation t solved for and then "5" read "50.005".
    void aStepThatWritesTheTypedFieldSelectsItsText_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("vf");  // vf = vi + a·t once the next number is typed, live
        QTest::newRow("wheel over the slider") << "wheel" << false << "5" << "11.00";
        QTest::newRow("Increment Slider") << "SelectIncrementSlider" << false << "5" << "11.00";
        QTest::newRow("Decrement Slider") << "SelectDecrementSlider" << false << "-5" << "-9.00";
        QTest::newRow("Clear current formula") << "DeleteFields" << false << "-5" << "0";
        QTest::newRow("Solve for Field 3, classic") << "SelectEquationField" << true << "5" << "";
        QTest::newRow("a click on t's row, classic") << "row" << true << "5" << "";
    }
    void aStepThatWritesTheTypedFieldSelectsItsText() {
        QFETCH(QString, step);
        QFETCH(bool, classic);
        QFETCH(QString, next);
        QFETCH(QString, vf);
        activeOnInstantaneousVelocity(true);
        command("SelectEquationField", 3);
        w->initialBound()->setText(QStringLiteral("0"));
        w->finalBound()->setText(QStringLiteral("100"));
        QTest::mouseClick(w->field(2), Qt::LeftButton);  // binds the strip to t
        w->slider()->setValue(50);
        type(0, "1");
        type(1, "2");
        if (classic) command("ModeClassicCalculation");
        type(2, "7");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(2)));
        if (step == "wheel") {
            turnWheel(w->slider(), 1);
            QVERIFY(w->slider()->value() != 50);
        } else if (step == "row") {
            clickRow(2);  // the row's background takes no focus
        } else {
            command(qPrintable(step), 2);
        }
        FieldEdit* t = w->field(2);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t));
        QVERIFY(t->text() != QStringLiteral("7"));
        QCOMPARE(t->selectedText(), t->text());
        QTest::keyClicks(t, next);
        QCOMPARE(t->text(), next);
        if (!classic) QCOMPARE(w->field(3)->text(), vf);
        command("ModeLiveCalculation");
        command("SelectEquationField", 3);  // vf the unknown again
    }
};

QTEST_MAIN(FormulaKeysTest)
#include "formula_keys_test.moc"
