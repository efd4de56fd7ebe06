// The tool table against what it feeds: every row's menu command and toolbar
// caption exist, a built window is constructible under its own name with its
// command bound and its button enabled, and a window not built leaves both
// greyed. A misspelt name in a row fails here rather than greying silently.
#include <QApplication>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QTest>

#include "app/startup.h"
#include "app/window_table.h"
#include "core/app/toolbar_catalogue.h"
#include "formula/formula_toolbar.h"
#include "platform/menu_router.h"
#include "platform/text.h"
#include "platform/window_registry.h"
#include "tests/gui/test_application.h"

using namespace orrimax;
using namespace orrimax::formula;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

// Each test reads names from the tool table or from a list of its own, looks them up through the
// shared WindowRegistry and MenuRouter, and checks the windows, menu actions and toolbar buttons
// that come back. The table rows' own built() flag is the expected answer, so one data-driven test
// serves both built and unbuilt tools. The registry and router live through the whole run, so
// tests that open tool windows close them again and flush pending deletions before the next
// starts. Declaring the row pointer as a metatype lets it travel in a Qt Test data column.
Q_DECLARE_METATYPE(const ToolRow*)

namespace {

// Compares captions exactly, case included, and returns the first match. A missing main window, a
// missing toolbar and an unknown caption all give null, so a caller cannot tell them apart.
QAction* toolbarButton(const QString& caption) {
    QWidget* main = WindowRegistry::instance().existing(QStringLiteral("formulaWindow"));
    auto* toolbar = main ? main->findChild<FormulaToolbar*>() : nullptr;
    if (!toolbar) return nullptr;
    for (QAction* a : toolbar->actions())
        if (a->text() == caption) return a;
    return nullptr;
}

}  // namespace

class ToolTableTest : public QObject {
    Q_OBJECT
    FakeServices services;

private slots:
    // Qt Test runs this once, before the first test. The services are a member of the test object,
    // so they last as long as the tests do.
    void initTestCase() {
        startTestApplication(services);
    }

    // Membership is tested before each insertion; the other order would report every name as its
    // own duplicate. The names' data() is used as a C string in the messages, so they must be
    // null-terminated.
    void namesAreUnique() {
        QSet<QString> windows, commands, captions;
        for (const ToolRow& row : toolTable()) {
            QVERIFY2(!windows.contains(qs(row.window)), row.window.data());
            windows << qs(row.window);
            // An empty command or caption means the row has none, so several rows may leave it
            // empty. Window names get no such exemption.
            if (!row.command.empty()) {
                QVERIFY2(!commands.contains(qs(row.command)), row.command.data());
                commands << qs(row.command);
            }
            if (!row.caption.empty()) {
                QVERIFY2(!captions.contains(qs(row.caption)), row.caption.data());
                captions << qs(row.caption);
            }
        }
    }

    void everyRowResolves_data() {
        QTest::addColumn<const ToolRow*>("row");
        // The loop variable is a reference, so the address stored is that of the table's own row,
        // not of a copy. The table must therefore outlive this function, as the test reads the row
        // later.
        for (const ToolRow& row : toolTable()) QTest::newRow(row.window.data()) << &row;
    }

    void everyRowResolves() {
        QFETCH(const ToolRow*, row);
        auto& registry = WindowRegistry::instance();
        auto& router = MenuRouter::instance();
        const QString window = qs(row->window);
        QWidget* main = registry.existing(QStringLiteral("formulaWindow"));
        // Brings the enabled states up to date for the main window before they are read below.
        router.refreshEnabled(main);

        // QVERIFY2 leaves the test when it fails, so past these checks a null action can only mean
        // that the row names none.
        QAction* command = row->command.empty() ? nullptr : router.action(qs(row->command));
        if (!row->command.empty()) QVERIFY2(command, "no menu entry of that name");
        QAction* button = row->caption.empty() ? nullptr : toolbarButton(qs(row->caption));
        if (!row->caption.empty()) QVERIFY2(button, "no toolbar button with that caption");

        // The comparison works both ways: a row marked built but unknown to the registry fails,
        // and so does one marked unbuilt that the registry knows.
        QCOMPARE(registry.knows(window), row->built());
        if (command) {
            QCOMPARE(router.isBound(qs(row->command), main), row->built());
            QCOMPARE(command->isEnabled(), row->built());
        }
        if (button) QCOMPARE(button->isEnabled(), row->built());
        if (!row->built()) return;

        // Noted before get(), which may itself create the window. One that was already open stays
        // open for the rows after it.
        const bool wasOpen = registry.existing(window) != nullptr;
        QWidget* w = registry.get(window);
        QVERIFY(w);
        QCOMPARE(w->objectName(), window);
        if (!wasOpen) w->close();
        // Carries out at once any deletion that closing left to deleteLater(), so the next row
        // does not meet a window on its way out.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Which window each toolbar caption opens.
    void captionsOpenTheirWindows() {
        struct Case { const char* caption; const char* window; };
        const Case cases[] = {
            {"Motion", "motionanalysis"},   {"Gravity", "gravityWindow"},
            {"Forces", "fbdsim"},           {"Oscillations", "GraphWindow"},
            {"ZizIziz", "LabReport"},       {"Center of Mass", "CenterMassWindow"},
            {"Unit Converter", "mrunit"},   {"Preferences", "prefs"},
            {"DaveduvoV", "daveduvov"},     {"RurudaruzizeZO", "relativitywindow"},
        };
        for (const Case& c : cases) {
            const ToolRow* t = WindowRegistry::instance().toolForCaption(c.caption);
            QVERIFY2(t, c.caption);
            QCOMPARE(qs(t->window), QString(c.window));
        }
        // Lookup by caption must be exact: an unknown caption finds nothing, nor does "motion",
        // though "Motion" is in the list above.
        QVERIFY(!WindowRegistry::instance().toolForCaption("Untitled"));
        QVERIFY(!WindowRegistry::instance().toolForCaption("motion"));
    }

    // Every captioned button of the toolbar opens a tool of the table.
    void everyToolbarButtonHasARow() {
        for (const ToolbarButton& b : mainToolbarButtons()) {
            // A flexible space only takes up room and has no tool to open.
            if (b.flexibleSpace()) continue;
            QVERIFY2(WindowRegistry::instance().toolForCaption(qs(b.caption)), b.caption.data());
        }
    }

    // A command brings its window to the front when it is open but covered
    // by another window: raised and made the active window.
    void commandsRaiseCoveredWindows_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("main formula window") << "FeaturesShowmainformulawindow" << "formulaWindow";
        QTest::newRow("help") << "HelpHelp" << "newhelpwindow";
        QTest::newRow("preferences") << "FilePreferences" << "prefs";
        QTest::newRow("keyboard shortcuts") << "HelpKeyboardShortcuts" << "keyboardWindow";
        QTest::newRow("calculator") << "FeaturesCalculator" << "zozevuvuv";
        QTest::newRow("unit converter") << "FeaturesUnitConverter" << "mrunit";
    }

    // The command is dispatched twice: once to open the window, or activate it if open, and again
    // with another window in front. The cover, "trajectory", must not be one of the windows under
    // test.
    void commandsRaiseCoveredWindows() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        auto& registry = WindowRegistry::instance();
        QVERIFY(MenuRouter::instance().dispatch(command));
        QWidget* w = registry.existing(window);
        QVERIFY(w && QTest::qWaitForWindowActive(w));
        // Another window comes over it.
        QWidget* cover = registry.show(QStringLiteral("trajectory"));
        QVERIFY(cover && QTest::qWaitForWindowActive(cover));
        // The covered window must still be showing, or the second dispatch would test opening
        // instead of raising.
        QVERIFY(w->isVisible());
        QVERIFY(MenuRouter::instance().dispatch(command));
        QVERIFY(QTest::qWaitForWindowActive(w));
        QCOMPARE(QApplication::activeWindow(), w);
        cover->close();
        // The main window stays open for the rest of the run; the others are closed so that each
        // row starts afresh.
        if (window != QLatin1String("formulaWindow")) w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A button that opens a small window brings it to the front when it is
    // already open behind its tool window, and back when it is minimised.
    void buttonsBringTheirSmallWindowsToFront_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("button");
        QTest::newRow("vector calculator's More Info") << "vectorWindow" << "nextButton1";
        QTest::newRow("thermodynamics' contact area") << "Thermowindow" << "PushButton3";
    }

    // The small window is not looked up by name: it is whichever window other than the tool
    // becomes active after the click. Later clicks must activate that same widget, so a button
    // that opened a second copy would fail.
    void buttonsBringTheirSmallWindowsToFront() {
        QFETCH(QString, window);
        QFETCH(QString, button);
        QWidget* tool = WindowRegistry::instance().show(window);
        QVERIFY(tool && QTest::qWaitForWindowActive(tool));
        auto* press = tool->findChild<QPushButton*>(button);
        QVERIFY(press);
        press->click();
        // Activation arrives through the window system some time after the click, so it is polled
        // for, not checked once.
        QTRY_VERIFY(QApplication::activeWindow() && QApplication::activeWindow() != tool);
        QWidget* small = QApplication::activeWindow();
        tool->activateWindow();  // the tool window comes over it
        QTRY_COMPARE(QApplication::activeWindow(), tool);
        QVERIFY(small->isVisible());
        press->click();
        QTRY_COMPARE(QApplication::activeWindow(), small);
        small->showMinimized();
        tool->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), tool);
        press->click();
        // Checked without waiting: the click itself must already have taken the window out of its
        // minimised state.
        QVERIFY(!small->isMinimized());
        QTRY_COMPARE(QApplication::activeWindow(), small);
        small->close();
        tool->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void commandsOpenTheirWindows() {
        auto& registry = WindowRegistry::instance();
        const ToolRow* projectile = registry.toolForCommand(QStringLiteral("FeaturesProjectiles"));
        QVERIFY(projectile);
        QCOMPARE(qs(projectile->window), QStringLiteral("trajectory"));
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesProjectiles")));
        QWidget* w = registry.existing(QStringLiteral("trajectory"));
        QVERIFY(w && w->isVisible());
        w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // One letter short of the real command, so a lookup that accepted prefixes would fail
        // here.
        QVERIFY(!registry.toolForCommand(QStringLiteral("FeaturesProjectile")));
    }
};

QTEST_MAIN(ToolTableTest)
#include "tool_table_test.moc"
