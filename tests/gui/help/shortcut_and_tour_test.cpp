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
#include <QTimer>
#include <QWindow>

#include "app/app_commands.h"
#include "platform/app.h"
#include "app/window_table.h"
#include "formula/formula_window.h"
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

// Drives the help windows through menu commands and real clicks, then reads their widgets back.
// The tests share one App, one FakeServices that records the messages the tour raises, and the
// global WindowRegistry, where windows are looked up by name. initTestCase must run before
// anything is dispatched, because it registers the windows and binds the commands; init then
// closes windows between tests and empties the messages. firstLaunchOpensTheTour goes further and
// replaces the App itself, twice, to imitate separate launches.
class ShortcutAndTourTest : public QObject {
    Q_OBJECT
    FakeServices services;
    // Owned here without a parent: firstLaunchOpensTheTour deletes and replaces it, and
    // cleanupTestCase deletes whichever one is current.
    App* application = nullptr;

    static QWidget* existing(const char* name) { return WindowRegistry::instance().existing(QString::fromLatin1(name)); }
    // Goes through the menu command, so a tour that is already there is brought back rather than
    // built by the test. The result is null if no window of that name exists or it is not a
    // TourWindow.
    TourWindow* openTour() {
        MenuRouter::instance().dispatch(QStringLiteral("HelpShowFirstrunwindow"));
        return qobject_cast<TourWindow*>(existing("firstRunWindow"));
    }
    // The tick has to come before the click, since a click with the box unticked is refused and
    // leaves the page as it was.
    static void tickAndNext(TourWindow* t) {
        t->gotIt()->setChecked(true);
        t->nextButton()->click();
    }

private slots:
    // Test mode comes first so that paths taken from QStandardPaths point to test locations, and
    // the fake services are installed before App is constructed, so that its constructor already
    // runs with them.
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        Services::install(&services);
        application = new App();
        registerWindows();
        bindApplicationCommands();
    }
    // Emptying the messages keeps a refusal from one test from being read as the answer to a click
    // in the next.
    void init() {
        WindowRegistry::instance().closeAll();
        services.messages.clear();
    }
    void cleanupTestCase() {
        WindowRegistry::instance().closeAll();
        Services::install(nullptr);
        delete application;
    }

    // The sheet at its own size: the picture across the top and five numbered
    // steps, each text beside its digit; resizing moves and stretches nothing.
    void sheetShowsItsPictureAndFiveSteps() {
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("HelpKeyboardShortcuts")));
        auto* sheet = qobject_cast<ShortcutWindow*>(existing("keyboardWindow"));
        QVERIFY(sheet && sheet->isVisible());
        QCOMPARE(sheet->windowTitle(), QStringLiteral("Keyboard Shortcuts"));
        QCOMPARE(sheet->content()->size(), QSize(490, 488));
        QVERIFY(!sheet->findChild<QTableWidget*>());
        struct Step { const char* digit; const char* text; const char* starts; };
        const Step steps[] = {
            {"Label1", "Label4", "Use the up and down arrow keys to select different sections"},
            {"Label3", "Label2", "Jump between the section list and the equation list"},
            {"Label6", "Label7", "Use the up and down arrow keys to select an invidual equation"},
            {"Label8", "Label5", "After selecting an equation, jump to the equation fields"},
            {"Label10", "Label9", "Use the up and down arrow keys or the return key"},
        };
        auto* canvas = sheet->findChild<QWidget*>(QStringLiteral("Canvas1"));
        QVERIFY(canvas);
        QCOMPARE(canvas->geometry(), QRect(44, 20, 400, 175));
        // QRect::bottom() is top + height - 1, here 20 + 175 - 1 = 194, so the first digit must
        // start at 195 or lower on the sheet.
        int lastTop = canvas->geometry().bottom();
        for (const Step& st : steps) {
            auto* digit = sheet->findChild<QLabel*>(QString::fromLatin1(st.digit));
            auto* text = sheet->findChild<QLabel*>(QString::fromLatin1(st.text));
            QVERIFY(digit && text);
            QVERIFY2(text->text().startsWith(QString::fromLatin1(st.starts)), st.text);
            // The text label starts 4 to 16 pixels below the top of its digit, which ties each
            // text to its own number and not to a neighbour's.
            const int below = text->y() - digit->y();
            QVERIFY2(below >= 4 && below <= 16, st.text);
            QVERIFY2(digit->y() > lastTop, st.digit);  // the steps run down the sheet in order
            lastTop = digit->y();
            // The whole text fits its label.
            QVERIFY2(text->heightForWidth(text->width()) <= text->height(), st.text);
            QVERIFY(text->geometry().right() < sheet->content()->width());
        }
        // Resizable; the controls stay where they are.
        sheet->resize(300, 200);
        // 300 by 200 is smaller than the 490 by 488 content and 700 by 700 is larger, so both
        // shrinking and stretching are covered.
        QCOMPARE(canvas->geometry(), QRect(44, 20, 400, 175));
        sheet->resize(700, 700);
        QCOMPARE(canvas->geometry(), QRect(44, 20, 400, 175));
        // Opening it again finds the same sheet.
        MenuRouter::instance().dispatch(QStringLiteral("HelpKeyboardShortcuts"));
        QCOMPARE(existing("keyboardWindow"), static_cast<QWidget*>(sheet));
    }

    // Clicks Next twice on each page, first unticked, which must be refused with a message, then
    // ticked, which moves on. On page 4 the ticked click closes the tour instead.
    void tourWalksItsPages() {
        TourWindow* t = openTour();
        QVERIFY(t && t->isVisible());
        const char* captions[] = {"Next", "Next", "Next", "Next", "Close"};
        for (int page = 0; page < 5; ++page) {
            QCOMPARE(t->pages()->currentIndex(), page);
            QCOMPARE(t->nextButton()->text(), QString::fromLatin1(captions[page]));
            // From the second page on, this also shows that moving forward cleared the tick set on
            // the page before.
            QVERIFY(!t->gotIt()->isChecked());
            t->nextButton()->click();  // not ticked: refused
            QCOMPARE(t->page(), page);
            // takeLast removes the message as it reads it. Pages 0 to 3 give the same text, so a
            // message left in the list could stand in for a missing refusal on the next page.
            QCOMPARE(services.messages.takeLast(),
                     page == 4 ? QStringLiteral("Click the 'Got it' checkbox before clicking the close button.")
                               : QStringLiteral("Click the 'Got it' checkbox before clicking the next button."));
            tickAndNext(t);
        }
        QVERIFY(!t->isVisible());
        QCOMPARE(existing("firstRunWindow"), static_cast<QWidget*>(t));  // hidden, kept
        // The same window object comes back after closing, but it starts over: page 0, caption
        // "Next", box unticked.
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
        // Ticked without clicking, so that page 3 holds a state which an unwanted reset would
        // lose.
        t->gotIt()->setChecked(true);
        QWidget* other = WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        other->activateWindow();
        t->activateWindow();
        // activateWindow() is only a request to the window system; sending the event directly
        // makes sure the tour handles an activation.
        QEvent activated(QEvent::WindowActivate);
        QApplication::sendEvent(t, &activated);
        // Asking for a tour that is still open must not restart it, unlike asking for one that was
        // closed.
        openTour();
        QCOMPARE(t->page(), 3);
        QCOMPARE(t->pages()->currentIndex(), 3);
        QVERIFY(t->gotIt()->isChecked());
    }

    void tourReturnKeyAndShortcutButton() {
        TourWindow* t = openTour();
        t->gotIt()->setChecked(true);
        // The key goes to the tour window itself, and Return there acts as a click on Next: the
        // ticked page 0 becomes page 1.
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(t->page(), 1);
        QVERIFY(t->shortcutsButton()->isVisible());
        // Two clicks must leave the sheet open, so the button may not work as a toggle.
        t->shortcutsButton()->click();
        t->shortcutsButton()->click();
        QWidget* sheet = existing("keyboardWindow");
        QVERIFY(sheet && sheet->isVisible());
        // With no parent, the sheet is a window of its own and is not hidden or destroyed along
        // with the tour.
        QCOMPARE(sheet->parentWidget(), nullptr);
        QCOMPARE(t->page(), 1);
        QCOMPARE(t->nextButton()->text(), QStringLiteral("Next"));
    }

    void firstLaunchOpensTheTour() {
        WindowRegistry::instance().closeAll();
        // A missing preferences file is what makes the next launch count as the first, so it is
        // removed before the new App is constructed.
        QFile::remove(prefsFilePath(prefsFolder()));
        delete application;
        application = new App();
        bindApplicationCommands();
        QWidget* main = WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        QVERIFY(main);
        // The tour opens once the main window is shown, in front of it: the
        // main window's tool window, and the active window.
        QTRY_VERIFY(existing("firstRunWindow") && existing("firstRunWindow")->isVisible());
        QWidget* tour = existing("firstRunWindow");
        // windowHandle() is null until a native window exists, so it is checked before being
        // dereferenced.
        QVERIFY(tour->windowHandle());
        QCOMPARE(tour->windowHandle()->transientParent(), main->windowHandle());
        QTRY_COMPARE(QApplication::activeWindow(), tour);
        // Keyboard first: Return and Space reach Next from the start.
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(static_cast<TourWindow*>(tour)->nextButton()));
        // A later launch finds the file and shows no tour.
        WindowRegistry::instance().closeAll();
        delete application;
        application = new App();
        WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        // A tour is offered once the main window has painted; none is pending.
        auto* later = qobject_cast<formula::FormulaWindow*>(existing("formulaWindow"));
        QVERIFY(later && !later->tourPending());
        // The absence of a tour proves something only after the window has been exposed and the
        // queued events delivered; checked straight after show(), it would hold even with a tour
        // on its way.
        QVERIFY(QTest::qWaitForWindowExposed(later));
        QCoreApplication::sendPostedEvents();
        QVERIFY(!existing("firstRunWindow"));
    }
};

QTEST_MAIN(ShortcutAndTourTest)
#include "shortcut_and_tour_test.moc"
