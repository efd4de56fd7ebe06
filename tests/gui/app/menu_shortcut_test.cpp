// The application's menu shortcuts come before a text field's own key
// bindings: Ctrl+U, the unit converter's key, opens the converter from a
// formula field or a tool window's field instead of erasing the line, and
// typed values survive every menu shortcut. One key, one command: Ctrl+O
// opens the calculator. The small windows built without a bar of their own
// (the vector calculator's help page, the contact-area dialog) hear the
// application's shortcuts as every other window does.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "formula/formula_window.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/test_application.h"
#include "tools/thermo/contact_dialog.h"
#include "tools/thermo/thermo_window.h"
#include "tools/vectors/vector_window.h"

using namespace orrimax;
using orrimax::testing::deleteWindow;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

namespace {

// A field's own key bindings as under X11: it claims Ctrl+U for itself
// (erase the line) when the key is offered to it, and records the presses of
// letter keys that reach it.
class KeySpy : public QObject {
public:
    QList<QKeyCombination> pressed;
    bool eventFilter(QObject*, QEvent* event) override {
        auto* key = static_cast<QKeyEvent*>(event);
        if (event->type() == QEvent::ShortcutOverride &&
            key->keyCombination() == QKeyCombination(Qt::ControlModifier, Qt::Key_U)) {
            key->accept();
            return true;
        }
        if (event->type() == QEvent::KeyPress && key->key() >= Qt::Key_A && key->key() <= Qt::Key_Z)
            pressed << key->keyCombination();
        return false;
    }
};

}  // namespace

class MenuShortcutTest : public QObject {
    Q_OBJECT
    FakeServices services;

    static QWidget* existing(const char* name) { return WindowRegistry::instance().existing(QString::fromLatin1(name)); }
    // A field of `window` with text typed into it, holding the focus.
    static QLineEdit* typedField(QWidget* window, const QString& name, const QString& text) {
        if (!QTest::qWaitForWindowActive(window)) return nullptr;
        auto* field = window->findChild<QLineEdit*>(name);
        if (!field) return nullptr;
        field->setFocus(Qt::MouseFocusReason);
        field->clear();
        QTest::keyClicks(field, text);
        field->setCursorPosition(static_cast<int>(text.size()));
        return field;
    }

private slots:
    void initTestCase() { startTestApplication(services); }
    void cleanup() {
        for (const char* name : {"mrunit", "zozevuvuv", "optics", "orbits", "Quadratic", "motionanalysis", "fbdsim",
                                 "zadavezOro", "vectorWindow", "GraphWindow", "traywindow", "newhelpwindow",
                                 "Thermowindow"})
            deleteWindow(name);
        if (QWidget* help = vectors::VectorHelp::open()) delete help;
    }

    // Ctrl+U in a field: the converter opens and the field keeps its text.
    void shortcutsWinOverFieldBindings_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::newRow("formula field") << "formulaWindow" << "eqField0";
        QTest::newRow("tool window without a menu bar") << "orbits" << "aaxis";
    }

    void shortcutsWinOverFieldBindings() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QWidget* w = WindowRegistry::instance().show(window);
        QVERIFY(w);
        QLineEdit* f = typedField(w, field, QStringLiteral("12.5"));
        QVERIFY(f);
        QTest::keyClick(f, Qt::Key_U, Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("12.5"));
        QWidget* converter = existing("mrunit");
        QVERIFY(converter && converter->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(converter));
    }

    // From a field, each menu shortcut runs its command, also where the
    // field's own bindings name the key (Ctrl+U erases the line under X11,
    // Ctrl+Y redoes under other schemes), and the field keeps its text.
    void menuShortcutsRunTheirCommandFromAField_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("opens");
        QTest::newRow("Ctrl+U") << int(Qt::Key_U) << "mrunit";
        QTest::newRow("Ctrl+Y") << int(Qt::Key_Y) << "motionanalysis";
        QTest::newRow("Ctrl+D") << int(Qt::Key_D) << "Quadratic";
        QTest::newRow("Ctrl+F") << int(Qt::Key_F) << "fbdsim";
    }

    void menuShortcutsRunTheirCommandFromAField() {
        QFETCH(int, key);
        QFETCH(QString, opens);
        QWidget* w = WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        QLineEdit* f = typedField(w, QStringLiteral("eqField1"), QStringLiteral("3.25"));
        QVERIFY(f);
        QTest::keyClick(f, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(f->text(), QStringLiteral("3.25"));
        QWidget* opened = WindowRegistry::instance().existing(opens);
        QVERIFY(opened && opened->isVisible());
    }

    // Ctrl+U never reaches a field's own binding (which erases the line under
    // X11): not in an editable combo box, which holds the focus for its line,
    // and not in a window whose own menu bar has no Unit Converter entry (the
    // circuit simulator, the vector calculator), where the key does nothing.
    void noFieldHearsAnApplicationShortcut_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("opensConverter");
        QTest::newRow("formula field") << "formulaWindow" << "eqField0" << true;
        QTest::newRow("editable combo box") << "GraphWindow" << "ComboBox1" << true;
        QTest::newRow("circuits, own menu bar") << "zadavezOro" << "EnterField" << false;
        QTest::newRow("vector calculator, own menu bar") << "vectorWindow" << "magField" << false;
    }

    void noFieldHearsAnApplicationShortcut() {
        QFETCH(QString, window);
        QFETCH(QString, field);
        QFETCH(bool, opensConverter);
        QWidget* w = WindowRegistry::instance().show(window);
        QVERIFY(w && QTest::qWaitForWindowActive(w));
        QWidget* target = w->findChild<QWidget*>(field);
        QVERIFY(target);
        auto* combo = qobject_cast<QComboBox*>(target);
        QLineEdit* line = combo ? combo->lineEdit() : qobject_cast<QLineEdit*>(target);
        QVERIFY(line);
        target->setFocus(Qt::MouseFocusReason);
        line->setText(QStringLiteral("12.5"));
        KeySpy spy;
        target->installEventFilter(&spy);
        QTest::keyClick(target, Qt::Key_U, Qt::ControlModifier);
        target->removeEventFilter(&spy);
        QVERIFY2(spy.pressed.isEmpty(), "the field's own handling heard Ctrl+U");
        QCOMPARE(line->text(), QStringLiteral("12.5"));
        QWidget* converter = existing("mrunit");
        QCOMPARE(converter && converter->isVisible(), opensConverter);
        // Typing still reaches the field.
        if (converter) converter->close();
        QVERIFY(QTest::qWaitForWindowActive(w));
        target->setFocus(Qt::MouseFocusReason);
        line->setCursorPosition(static_cast<int>(line->text().size()));
        QTest::keyClick(target, Qt::Key_5);
        QCOMPARE(line->text(), QStringLiteral("12.55"));
    }

    // A window with no menu bar that is not a tool window of the registry,
    // opened by a button of one: the shortcut runs its command, in front of
    // that window (not its opener's), and a field keeps its text, also for a
    // key the field's own bindings name (Ctrl+Y redoes under some schemes).
    void smallWindowsHearTheShortcuts_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("opens");
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("vector help, Help") << "vectorWindow" << "nextButton1" << int(Qt::Key_H)
                                           << (ctrl | int(Qt::ShiftModifier)) << "newhelpwindow";
        QTest::newRow("vector help, Number Bin") << "vectorWindow" << "nextButton1" << int(Qt::Key_B) << ctrl
                                                 << "traywindow";
        QTest::newRow("contact dialog, Number Bin") << "Thermowindow" << "PushButton3" << int(Qt::Key_B) << ctrl
                                                    << "traywindow";
        QTest::newRow("contact dialog, Motion Analysis") << "Thermowindow" << "PushButton3" << int(Qt::Key_Y) << ctrl
                                                         << "motionanalysis";
    }

    void smallWindowsHearTheShortcuts() {
        QFETCH(QString, opener);
        QFETCH(QString, button);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, opens);
        QWidget* w = WindowRegistry::instance().show(opener);
        QVERIFY(w && QTest::qWaitForWindowActive(w));
        w->findChild<QPushButton*>(button)->click();
        QWidget* small = nullptr;
        if (auto* vectors = qobject_cast<vectors::VectorWindow*>(w)) small = vectors->help();
        else if (auto* thermo = qobject_cast<thermo::ThermoWindow*>(w)) small = thermo->contactDialog();
        QVERIFY(small && QTest::qWaitForWindowExposed(small));
        QApplication::setActiveWindow(small);
        QCOMPARE(QApplication::activeWindow(), small);
        QLineEdit* field = small->findChild<QLineEdit*>();
        if (field) {
            field->setFocus(Qt::MouseFocusReason);
            field->setText(QStringLiteral("0.25"));
        }
        QTest::keyClick(field ? static_cast<QWidget*>(field) : small, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QWidget* opened = WindowRegistry::instance().existing(opens);
        QVERIFY(opened && opened->isVisible());
        if (field) QCOMPARE(field->text(), QStringLiteral("0.25"));
        small->close();
    }

    void ctrlOOpensTheCalculatorOnly() {
        QWidget* w = WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        QLineEdit* f = typedField(w, QStringLiteral("eqField0"), QStringLiteral("4"));
        QVERIFY(f);
        QTest::keyClick(f, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(existing("zozevuvuv") && existing("zozevuvuv")->isVisible());
        QVERIFY(!existing("optics"));
        QCOMPARE(MenuRouter::instance().action(QStringLiteral("FeaturesOptics"))->text(), QStringLiteral("Optics"));
        QVERIFY(MenuRouter::instance().action(QStringLiteral("FeaturesOptics"))->shortcut().isEmpty());
        QCOMPARE(MenuRouter::instance().action(QStringLiteral("FeaturesCalculator"))->shortcut(),
                 QKeySequence(QStringLiteral("Ctrl+O")));
    }

    // In every window, each key runs one command: no two actions the window
    // holds (its menus, its own menu bar, its toolbar, its controls) carry
    // the same key, which the keyboard would reach as neither (Ctrl+O on
    // both Calculator and Optics).
    void everyKeyRunsOneCommand_data() { orrimax::testing::addBuiltWindowRows(); }

    void everyKeyRunsOneCommand() {
        QFETCH(QString, window);
        QWidget* w = WindowRegistry::instance().show(window);
        QVERIFY(w && QTest::qWaitForWindowExposed(w));
        QSet<QAction*> actions(w->actions().cbegin(), w->actions().cend());
        for (QWidget* c : w->findChildren<QWidget*>())
            for (QAction* a : c->actions()) actions.insert(a);
        QHash<QKeySequence, QAction*> owner;
        QStringList shared;
        for (QAction* a : std::as_const(actions))
            for (const QKeySequence& key : a->shortcuts()) {
                if (key.isEmpty()) continue;
                if (QAction* other = owner.value(key); other && other != a)
                    shared << QStringLiteral("%1: %2 and %3").arg(key.toString(), other->text(), a->text());
                owner.insert(key, a);
            }
        QVERIFY2(shared.isEmpty(), qPrintable(shared.join(QStringLiteral("; "))));
        w->close();
    }
};

QTEST_MAIN(MenuShortcutTest)
#include "menu_shortcut_test.moc"
