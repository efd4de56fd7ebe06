// The keyboard-shortcut sheet against the menu bar, and the first-run tour:
// its pages and button, the refusals, the page kept across activations, the
// sheet it opens, and the first launch that shows it.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include "app/app_commands.h"
#include "platform/app.h"
#include "app/window_table.h"
#include "prefs/prefs_store.h"
#include "help/shortcut_window.h"
#include "help/tour_window.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/fake_services.h"

using namespace orrimax;
using namespace orrimax::prefs;
using namespace orrimax::help;
using orrimax::testing::FakeServices;

class ShortcutAndTourTest : public QObject {
    Q_OBJECT
    FakeServices services;
    App* application = nullptr;

    static QWidget* existing(const char* name) { return WindowRegistry::instance().existing(QString::fromLatin1(name)); }
    TourWindow* openTour() {
        MenuRouter::instance().dispatch(QStringLiteral("HelpShowFirstrunwindow"));
        return qobject_cast<TourWindow*>(existing("firstRunWindow"));
    }
    static void tickAndNext(TourWindow* t) {
        t->gotIt()->setChecked(true);
        t->nextButton()->click();
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        Services::install(&services);
        application = new App();
        registerWindows();
        bindApplicationCommands();
    }
    void init() {
        WindowRegistry::instance().closeAll();
        services.messages.clear();
    }
    void cleanupTestCase() {
        WindowRegistry::instance().closeAll();
        Services::install(nullptr);
        delete application;
    }

    void sheetListsEveryShortcutOfTheMenuBar() {
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("HelpKeyboardShortcuts")));
        auto* sheet = qobject_cast<ShortcutWindow*>(existing("keyboardWindow"));
        QVERIFY(sheet && sheet->isVisible());
        QTableWidget* table = sheet->shortcutTable();
        QSet<QString> listed;
        for (int r = 0; r < table->rowCount(); ++r) listed << table->item(r, 2)->text() + QLatin1Char('|') + table->item(r, 1)->text();
        // Every shortcut the menu bar's actions really carry is on the sheet.
        int carried = 0;
        // The sheet is a palette and carries no bar of its own: read the main bar as the router builds it.
        QMenuBar mainBar;
        MenuRouter::instance().fillMenuBar(&mainBar);
        for (QAction* top : mainBar.actions()) {
            if (!top->menu()) continue;
            QList<QAction*> pending = top->menu()->actions();
            while (!pending.isEmpty()) {
                QAction* a = pending.takeFirst();
                if (a->menu()) pending += a->menu()->actions();
                if (a->shortcut().isEmpty()) continue;
                ++carried;
                QString caption = a->text();
                caption.remove(QLatin1Char('&'));
                const QString key = a->shortcut().toString(QKeySequence::PortableText) + QLatin1Char('|') + caption;
                QVERIFY2(listed.contains(key), qPrintable(key));
            }
        }
        QVERIFY(carried > 0);
        QCOMPARE(table->rowCount(), listed.size());
        // Opening it again finds the same sheet.
        MenuRouter::instance().dispatch(QStringLiteral("HelpKeyboardShortcuts"));
        QCOMPARE(sheet->findChild<QWidget*>(QStringLiteral("Canvas1"))->size(), QSize(400, 175));
        QCOMPARE(existing("keyboardWindow"), static_cast<QWidget*>(sheet));
    }

    void tourWalksItsPages() {
        TourWindow* t = openTour();
        QVERIFY(t && t->isVisible());
        const char* captions[] = {"Next", "Next", "Next", "Next", "Close"};
        for (int page = 0; page < 5; ++page) {
            QCOMPARE(t->pages()->currentIndex(), page);
            QCOMPARE(t->nextButton()->text(), QString::fromLatin1(captions[page]));
            QVERIFY(!t->gotIt()->isChecked());
            t->nextButton()->click();  // not ticked: refused
            QCOMPARE(t->page(), page);
            QCOMPARE(services.messages.takeLast(),
                     page == 4 ? QStringLiteral("Click the 'Got it' checkbox before clicking the close button.")
                               : QStringLiteral("Click the 'Got it' checkbox before clicking the next button."));
            tickAndNext(t);
        }
        QVERIFY(!t->isVisible());
        QCOMPARE(existing("firstRunWindow"), static_cast<QWidget*>(t));  // hidden, kept
        QCOMPARE(openTour(), t);
        QVERIFY(t->isVisible());
        QCOMPARE(t->page(), 0);
        QCOMPARE(t->nextButton()->text(), QStringLiteral("Next"));
        QVERIFY(!t->gotIt()->isChecked());
    }

    void tourKeepsItsPageAcrossActivations() {
        TourWindow* t = openTour();
        tickAndNext(t);
        tickAndNext(t);
        tickAndNext(t);
        t->gotIt()->setChecked(true);
        QWidget* other = WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        other->activateWindow();
        t->activateWindow();
        QEvent activated(QEvent::WindowActivate);
        QApplication::sendEvent(t, &activated);
        openTour();
        QCOMPARE(t->page(), 3);
        QCOMPARE(t->pages()->currentIndex(), 3);
        QVERIFY(t->gotIt()->isChecked());
    }

    void tourReturnKeyAndShortcutButton() {
        TourWindow* t = openTour();
        t->gotIt()->setChecked(true);
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(t->page(), 1);
        QVERIFY(t->shortcutsButton()->isVisible());
        t->shortcutsButton()->click();
        t->shortcutsButton()->click();
        QWidget* sheet = existing("keyboardWindow");
        QVERIFY(sheet && sheet->isVisible());
        QCOMPARE(sheet->parentWidget(), nullptr);
        QCOMPARE(t->page(), 1);
        QCOMPARE(t->nextButton()->text(), QStringLiteral("Next"));
    }

    void firstLaunchOpensTheTour() {
        WindowRegistry::instance().closeAll();
        QFile::remove(prefsFilePath(prefsFolder()));
        delete application;
        application = new App();
        bindApplicationCommands();
        WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        QWidget* tour = existing("firstRunWindow");
        QVERIFY(tour && tour->isVisible());
        // A later launch finds the file and shows no tour.
        WindowRegistry::instance().closeAll();
        delete application;
        application = new App();
        WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        QVERIFY(!existing("firstRunWindow"));
    }
};

QTEST_MAIN(ShortcutAndTourTest)
#include "shortcut_and_tour_test.moc"
