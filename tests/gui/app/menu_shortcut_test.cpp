// The application's menu shortcuts come before a text field's own key
// bindings: Ctrl+U, the unit converter's key, opens the converter from a
// formula field or a tool window's field instead of erasing the line, and
// typed values survive every menu shortcut. One key, one command: Ctrl+O
// opens the calculator.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "formula/formula_window.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/test_application.h"

using namespace orrimax;
using orrimax::testing::deleteWindow;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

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
        for (const char* name : {"mrunit", "zozevuvuv", "optics", "orbits", "Quadratic", "motionanalysis", "fbdsim"}) deleteWindow(name);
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

    void ctrlOOpensTheCalculatorOnly() {
        QWidget* w = WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        QLineEdit* f = typedField(w, QStringLiteral("eqField0"), QStringLiteral("4"));
        QVERIFY(f);
        QTest::keyClick(f, Qt::Key_O, Qt::ControlModifier);
        QVERIFY(existing("zozevuvuv") && existing("zozevuvuv")->isVisible());
        QVERIFY(!existing("optics"));
        QCOMPARE(MenuRouter::instance().action(QStringLiteral("FeaturesOptics"))->text(), QStringLiteral("Optics"));
    }
};

QTEST_MAIN(MenuShortcutTest)
#include "menu_shortcut_test.moc"
