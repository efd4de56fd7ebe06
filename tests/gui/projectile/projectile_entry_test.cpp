// The projectile simulator's fields as they are typed, stepped and left: what
// is told once a value is entered, what a step selects, the keyboard's way
// through the drag options and pasted values.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMimeData>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "core/draw/picture.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "platform/graph_canvas.h"
#include "platform/panel_widgets.h"
#include "tools/projectile/projectile_window.h"
#include "platform/picture_canvas.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/wheel.h"
#include "tests/gui/projectile/projectile_fixture.h"

using namespace orrimax;
using orrimax::testing::turnWheel;
using namespace orrimax::projectile;

namespace {

const QString kCr = QStringLiteral("\r");

// Text dragged from another program and dropped on the middle of `field`,
// as the window system delivers it: enter, move, drop.
void dropText(QLineEdit* field, const QString& text) {
    QMimeData data;
    data.setText(text);
    const QPoint at = field->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(field, &drop);
}

}  // namespace

class ProjectileEntryTest : public QObject, public orrimax::testing::ProjectileWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startApplication(); }

    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindows(); }

    // On the Drag Table page with drag off, keys typed into a launch field
    // (gravity's first key turning the planet menu to "Custom" included)
    // switch drag on at once and are told of it when the value is entered, so
    // the message box takes no key meant for the field.
    void dragSwitchedOnByTypingIsToldWhenEntered() {
        for (const char* field : {"gravity", "initialvelocity"}) {
            find<QComboBox>("PopupMenu1")->setCurrentIndex(2);  // Earth
            auto* drag = find<QCheckBox>("Dragcheckbox");
            drag->setChecked(false);
            chooseSegment(2);
            services.messages.clear();
            auto* e = find<QLineEdit>(field);
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("9.81"));
            QCOMPARE(e->text(), QStringLiteral("9.81"));
            QVERIFY2(services.messages.isEmpty(), qPrintable(services.messages.join(QLatin1Char('|'))));
            QVERIFY(drag->isChecked());
            QTest::keyClick(e, Qt::Key_Return);
            QCOMPARE(services.messages,
                     QStringList{QStringLiteral("Projectile drag has been enabled for this feature to work correctly.")});
        }
    }

    // Typed text stays whole: a value that leaves no flight is told of when it
    // is entered (Return, or the focus moving on), so the message box takes
    // no key meant for the field.
    void impossibleValueIsToldWhenEntered() {
        // A landing height of 16 m lies within reach at 10 m/s (apex 16.28 m),
        // not at 5 m/s (apex 15.32 m).
        type("landing", QStringLiteral("16"));
        auto* speed = find<QLineEdit>("initialvelocity");
        speed->setFocus();
        speed->selectAll();
        // "5" on the way leaves no flight; "50" does.
        QTest::keyClicks(speed, QStringLiteral("50"));
        QCOMPARE(speed->text(), QStringLiteral("50"));
        QVERIFY2(services.messages.isEmpty(), qPrintable(services.messages.join(QLatin1Char('|'))));
        QTest::keyClick(speed, Qt::Key_Return);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(speed->text(), QStringLiteral("50"));

        // Entered with Return while it leaves no flight: told once.
        QTest::keyClick(speed, Qt::Key_Backspace);
        QCOMPARE(speed->text(), QStringLiteral("5"));
        QVERIFY(services.messages.isEmpty());
        QTest::keyClick(speed, Qt::Key_Return);
        QCOMPARE(services.messages.size(), 1);
        QVERIFY(services.messages[0].startsWith(QStringLiteral("The parameters you have chosen")));
        QCOMPARE(speed->text(), QStringLiteral("5"));
        QCOMPARE(find<QLineEdit>("landing")->text(), QStringLiteral("0"));

        // However fast a downward launch from above the landing height is, it
        // has a flight: -1e30 m/s from 15 m lands after 3e-29 s.
        services.messages.clear();
        type("initialvelocity", QStringLiteral("-1e30"));
        QTest::keyClick(speed, Qt::Key_Return);
        QVERIFY2(services.messages.isEmpty(), qPrintable(services.messages.join(QLatin1Char('|'))));
        QCOMPARE(text("timed"), "T = 0.000 s" + kCr);

        // The focus moving on enters a value too.
        services.messages.clear();
        type("initialvelocity", QStringLiteral("10"));
        type("landing", QStringLiteral("90"));
        QVERIFY(services.messages.isEmpty());
        find<QLineEdit>("theta")->setFocus();
        QTRY_COMPARE(services.messages.size(), 1);
        QCOMPARE(find<QLineEdit>("landing")->text(), QStringLiteral("0"));
    }

    // Each launch field, typed a key at a time into a value that leaves no
    // flight (most keys on the way leave none either): every key stays in the
    // field and none brings a message; Return tells once and sets the landing
    // height back to 0. The launch is 10 m/s at 30º from 15 m under 9.8 m/s²,
    // apex 15 + 5²/19.6 = 16.28 m, to a landing height of 16 m.
    void everyLaunchFieldKeepsItsKeysWhileNoFlightIsLeft_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        // "-" reads as 0 m/s: apex 15 m, out of reach from the first key.
        QTest::newRow("speed -1e308") << "initialvelocity" << "-1e308";
        QTest::newRow("speed 5, apex 15.32 m") << "initialvelocity" << "5";
        QTest::newRow("angle 5.5º, apex 15.05 m") << "theta" << "5.5";
        QTest::newRow("height -10 m, apex 1.28 m below") << "verticaldistance" << "-10";
        // 10 keeps the apex at 16.25 m; 100 takes it to 15.13 m.
        QTest::newRow("gravity 1000") << "gravity" << "1000";
        QTest::newRow("landing 90 m") << "landing" << "90";
    }
    void everyLaunchFieldKeepsItsKeysWhileNoFlightIsLeft() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        if (field != QLatin1String("landing")) {
            type("landing", QStringLiteral("16"));
            QTest::keyClick(find<QLineEdit>("landing"), Qt::Key_Return);
            QVERIFY(services.messages.isEmpty());
        }
        auto* e = find<QLineEdit>(field.toLatin1().constData());
        QVERIFY(e);
        e->setFocus();
        e->selectAll();
        for (qsizetype i = 1; i <= typed.size(); ++i) {
            QTest::keyClick(e, typed.at(i - 1).toLatin1());
            QCOMPARE(e->text(), typed.left(i));
            QVERIFY2(services.messages.isEmpty(), qPrintable(services.messages.join(QLatin1Char('|'))));
        }
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(services.messages.size(), 1);
        QVERIFY(services.messages[0].startsWith(QStringLiteral("The parameters you have chosen")));
        QCOMPARE(find<QLineEdit>("landing")->text(), QStringLiteral("0"));
        if (field != QLatin1String("landing")) QCOMPARE(e->text(), typed);
    }

    // Return on a landing height out of reach tells so and writes 0 over it,
    // leaving the keyboard in the field: the 0 is selected, so the height
    // typed next replaces it (a landing 3 m below the launch typed as -3 read
    // "0-3" otherwise). A value the window keeps as typed keeps its caret.
    void returnOnAResetFieldLetsTypingReplaceIt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("after");
        QTest::newRow("90 m, out of reach") << "90" << "0" << "-3" << "-3";
        QTest::newRow("1e3 m, out of reach") << "1e3" << "0" << "2" << "2";
        QTest::newRow("16.5 m, just out of reach") << "16.5" << "0" << ".5" << ".5";
        QTest::newRow("1 m, within reach") << "1" << "1" << "2" << "12";
    }

    void returnOnAResetFieldLetsTypingReplaceIt() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, next);
        QFETCH(QString, after);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* landing = find<QLineEdit>("landing");
        type("landing", typed);
        QTest::keyClick(landing, Qt::Key_Return);
        QCOMPARE(services.messages.size(), shown == typed ? 0 : 1);
        QCOMPARE(landing->text(), shown);
        QVERIFY(landing->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), next);
        QCOMPARE(landing->text(), after);
    }

    // A slider turned by the wheel leaves the keyboard in the launch field it
    // writes: the value written there is selected, so the next number typed
    // replaces it. Typed "7" in the speed, one turn of the wheel over its
    // slider (to 3) and "5" read "35" otherwise.
    void aSliderTurnedByTheWheelSelectsTheValueItWritesIntoTheTypedField_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("field");
        QTest::newRow("speed") << "Slider1" << "initialvelocity";
        QTest::newRow("angle") << "Slider2" << "theta";
        QTest::newRow("height") << "Slider3" << "verticaldistance";
    }

    void aSliderTurnedByTheWheelSelectsTheValueItWritesIntoTheTypedField() {
        QFETCH(QString, slider);
        QFETCH(QString, field);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        type(qPrintable(field), QStringLiteral("7"));
        auto* e = find<QLineEdit>(qPrintable(field));
        auto* s = find<QSlider>(qPrintable(slider));
        turnWheel(s, 1);
        QVERIFY(e->hasFocus());
        QCOMPARE(e->text(), QString::number(s->value()));
        QVERIFY(e->text() != QStringLiteral("7"));
        QCOMPARE(e->selectedText(), e->text());
        QTest::keyClicks(e, QStringLiteral("5"));
        QCOMPARE(e->text(), QStringLiteral("5"));
    }

    // A click on a control that takes no focus leaves the keyboard in the
    // launch field being typed in: a value that step writes there is
    // selected, so the next number typed replaces it. The history step ">"
    // wrote a remembered speed ("0.0") over the typed "25" and a following
    // "5" read "0.05"; "Ideal Table" chosen with an unreachable landing
    // height typed but not entered set it back to "0", and "5" read "05".
    void aClickThatTakesNoFocusSelectsWhatItWritesIntoTheTypedField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("button");
        QTest::newRow("history step into the speed") << "initialvelocity" << "25" << "0.0" << "PushButton9";
        QTest::newRow("table page over an unreachable landing") << "landing" << "90" << "0" << "segment1";
    }

    void aClickThatTakesNoFocusSelectsWhatItWritesIntoTheTypedField() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, button);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        type(qPrintable(field), typed);
        auto* e = find<QLineEdit>(qPrintable(field));
        auto* b = find<QAbstractButton>(qPrintable(button));
        QVERIFY(b->isVisible());
        QVERIFY(!(b->focusPolicy() & Qt::ClickFocus));
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(e->hasFocus());
        QCOMPARE(e->text(), written);
        QCOMPARE(e->selectedText(), written);
        QTest::keyClicks(e, QStringLiteral("5"));
        QCOMPARE(e->text(), QStringLiteral("5"));
    }

    // Deleted while a launch field has the keyboard, the window is torn down
    // with the field still to finish its editing: the model is gone by then,
    // so nothing answers it (and no message speaks for a window that is gone).
    void deletedWhileAFieldHasTheKeyboard() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        type("landing", QStringLiteral("90"));  // leaves no flight once entered
        QVERIFY(find<QLineEdit>("landing")->hasFocus());
        delete window;
        window = nullptr;
        QVERIFY2(services.messages.isEmpty(), qPrintable(services.messages.join(QLatin1Char('|'))));
    }

    // Opened, the drag options are reached from the triangle above them, top
    // to bottom, before the middle column; Shift+Tab walks back the same way.
    void tabGoesThroughTheDragOptionsUnderTheTriangle() {
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        QVERIFY(find<QWidget>("Placard1")->isVisible());
        find<QWidget>("DisclosureTriangle1")->setFocus(Qt::TabFocusReason);
        const QStringList path = {"DisclosureTriangle1", "Dragcheckbox", "mass", "kconstant", "segment0"};
        for (int i = 0; i < path.size(); ++i) {
            QCOMPARE(QApplication::focusWidget()->objectName(), path[i]);
            if (i + 1 < path.size()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (int i = path.size() - 1; i > 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), path[i - 1]);
        }
        // Closed, Tab goes from the triangle straight to the middle column.
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        find<QWidget>("DisclosureTriangle1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("segment0"));
    }

    // A value dropped into a launch field that does not have the keyboard is
    // entered at once: no key follows it. A landing height of 90 m dropped
    // beside the speed field being typed in left no flight and said nothing;
    // the read-outs kept the 20.20 m flight, and since the speed field had
    // not changed, leaving it told nothing either. Dropped into the field
    // with the keyboard, the value waits for Return like a typed one.
    void aValueDroppedBesideTheKeyboardIsEntered_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("dropped");
        QTest::addColumn<bool>("intoTheKeyboard");
        QTest::addColumn<int>("messages");
        QTest::addColumn<QString>("landingAfter");
        QTest::addColumn<QString>("time");  // "timed" after the drop
        QTest::newRow("landing 90 m, out of reach") << "landing" << "90" << false << 1 << "0" << "T = 2.333 s";
        QTest::newRow("landing 90 m into the keyboard") << "landing" << "90" << true << 0 << "90" << "T = 2.333 s";
        QTest::newRow("speed 20, a flight") << "initialvelocity" << "20" << false << 0 << "0" << "T = 3.046 s";
        QTest::newRow("height -10 m, apex below the landing") << "verticaldistance" << "-10" << false << 1 << "0" << "";
    }

    void aValueDroppedBesideTheKeyboardIsEntered() {
        QFETCH(QString, field);
        QFETCH(QString, dropped);
        QFETCH(bool, intoTheKeyboard);
        QFETCH(int, messages);
        QFETCH(QString, landingAfter);
        QFETCH(QString, time);
        auto* target = find<QLineEdit>(field.toLatin1().constData());
        auto* keyboard = intoTheKeyboard ? target : find<QLineEdit>(field == "theta" ? "initialvelocity" : "theta");
        keyboard->setFocus();
        QVERIFY(keyboard->hasFocus());
        target->clear();  // before the drop: the text dropped is the whole text
        services.messages.clear();
        dropText(target, dropped);
        QTRY_COMPARE(services.messages.size(), messages);
        QTest::qWait(50);
        QCOMPARE(services.messages.size(), messages);  // and once only
        if (messages) QVERIFY(services.messages[0].startsWith(QStringLiteral("The parameters you have chosen")));
        QCOMPARE(find<QLineEdit>("landing")->text(), landingAfter);
        if (!time.isEmpty()) QCOMPARE(text("timed"), time + kCr);
        QVERIFY(keyboard->hasFocus());
    }

    // The drag box ticked without a mouse (keyboard, assistive technology)
    // switches drag on as a click does; a pasted launch value recomputes.
    void dragBoxAndPastedValuesWithoutAMouse() {
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        auto* box = find<QCheckBox>("Dragcheckbox");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        QVERIFY(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(box->isChecked());
        QVERIFY(window->model().dragOn());
        QCOMPARE(text("timedrag"), "T = 2.353 s" + kCr);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
        QVERIFY(!window->model().dragOn());

        auto* speed = find<QLineEdit>("initialvelocity");
        speed->setFocus();
        speed->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("20"));
        speed->paste();
        QCOMPARE(text("timed"), "T = 3.046 s" + kCr);
    }
};

QTEST_MAIN(ProjectileEntryTest)
#include "projectile_entry_test.moc"
