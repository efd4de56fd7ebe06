// The help browser offscreen: its topics and pages, the header following the
// selection, the page kept when the selection is cleared, the commands that
// open it, every tool's page with its icon, and the growing window.
#include <QLabel>
#include <QListWidget>
#include <QStackedWidget>
#include <QTest>

#include "app/app_commands.h"
#include "platform/app.h"
#include "app/window_table.h"
#include "core/help/help_pages.h"
#include "help/help_browser.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "platform/picture_cache.h"
#include "platform/picture_canvas.h"
#include "tests/gui/fake_services.h"

using namespace orrimax;
using namespace orrimax::help;
using orrimax::testing::FakeServices;

namespace {

// How the user takes the highlight off the topic list's current row.
enum class Unselect { ClickBeside, CtrlClick, CtrlSpace };
// Needs a current row that is visible in the list. Each way leaves nothing selected while the row
// stays current, the state the tests then check; the clicks go to the viewport because
// visualItemRect() gives its coordinates.
void takeHighlightOff(QListWidget* list, Unselect how) {
    const QRect rowBox = list->visualItemRect(list->currentItem());
    switch (how) {
    case Unselect::ClickBeside:
        // Aims 5 pixels above the bottom edge, in the empty area below the last row, so the list
        // has to be taller than its rows together.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(rowBox.center().x(), list->viewport()->height() - 5));
        break;
    case Unselect::CtrlClick:
        // With Ctrl held, a click on a selected row toggles its selection off.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::ControlModifier, rowBox.center());
        break;
    case Unselect::CtrlSpace:
        // The key acts on the current row, which the test has just selected, so no position is
        // needed.
        list->setFocus();
        QTest::keyClick(list, Qt::Key_Space, Qt::ControlModifier);
        break;
    }
}

}  // namespace

// Services and application last for the whole run, while windows are closed before each test.
// Topic row, page index and the number given to showTopic() are one and the same, so a test can
// move by one and check the others. Tests reach the browser through the registry or a menu
// command, and ask for it again after a close.
class HelpBrowserTest : public QObject {
    Q_OBJECT
    FakeServices services;
    App* application = nullptr;

    // Gives null both when no browser is open and when the window under that name is of another
    // type. It does not open one, so it can also show that the browser is gone.
    HelpBrowser* browser() const {
        return qobject_cast<HelpBrowser*>(WindowRegistry::instance().existing(QStringLiteral("newhelpwindow")));
    }

private slots:
    void initTestCase() {
        // In place before the App exists and before any click can raise a message, so messages are
        // recorded from the start.
        Services::install(&services);
        application = new App();
        registerWindows();
        bindApplicationCommands();
    }
    void init() {
        WindowRegistry::instance().closeAll();
        // The anecdote test counts messages, so each test starts from none.
        services.messages.clear();
    }
    void cleanupTestCase() {
        WindowRegistry::instance().closeAll();
        Services::install(nullptr);
        delete application;
    }

    void newBrowserStartsAtTheWelcomePage() {
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("HelpHelp")));
        HelpBrowser* b = browser();
        QVERIFY(b && b->isVisible());
        QCOMPARE(b->windowTitle(), QStringLiteral("Orrimax Help"));
        QCOMPARE(b->content()->size(), QSize(kHelpWidth, kHelpHeight));
        // 22 topics, so valid rows run from 0 to 21; clearedSelectionKeepsThePage() uses 22 as the
        // first number past the end.
        QCOMPARE(b->topicList()->count(), 22);
        QCOMPARE(b->topicList()->item(13)->text(), QStringLiteral("RurudaruzizeZO"));
        QCOMPARE(b->topicList()->currentRow(), 0);
        QCOMPARE(b->header()->text(), QStringLiteral("Welcome to the Orrimax Help"));
        QCOMPARE(b->pages()->currentIndex(), 0);
        QCOMPARE(b->pictureOf(0)->pictureName(), QStringLiteral("vqxLogo"));
        // Measured from the content area, not from the page the picture sits on, so a shift of any
        // container in between shows up as well.
        QCOMPARE(b->pictureOf(0)->mapTo(b->content(), QPoint(0, 0)), QPoint(276, 54));
    }

    void selectionDecidesPageAndHeader_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("picture");
        // The empty picture name stands for a page without a picture.
        QTest::newRow("solving for a variable") << 1 << "Using a formula - solving for a variable" << QString();
        QTest::newRow("circuits") << 9 << "Circuits" << "toolbar_circuits";
        // The two icon names are easily swapped: Superposition has toolbar_oscillations and
        // Oscillations the one ending in 2.
        QTest::newRow("superposition") << 14 << "Superposition" << "toolbar_oscillations";
        QTest::newRow("oscillations") << 15 << "Oscillations" << "toolbar_oscillations2";
        QTest::newRow("last") << 21 << "Unit Converter" << "toolbar_unitconverter";
    }
    void selectionDecidesPageAndHeader() {
        QFETCH(int, row);
        QFETCH(QString, header);
        QFETCH(QString, picture);
        auto* b = qobject_cast<HelpBrowser*>(WindowRegistry::instance().show(QStringLiteral("newhelpwindow")));
        b->topicList()->setCurrentRow(row);
        QCOMPARE(b->pages()->currentIndex(), row);
        QCOMPARE(b->header()->text(), header);
        // A page without a picture gives null here, which is compared as an empty name.
        QCOMPARE(b->pictureOf(row) ? b->pictureOf(row)->pictureName() : QString(), picture);
        QVERIFY(b->pages()->currentWidget()->isVisible());
    }

    void clearedSelectionKeepsThePage() {
        auto* b = qobject_cast<HelpBrowser*>(WindowRegistry::instance().show(QStringLiteral("newhelpwindow")));
        b->topicList()->setCurrentRow(9);
        // Row -1 clears the current row. The list then has no topic, but page and header stay on
        // the last one shown.
        b->topicList()->setCurrentRow(-1);
        QCOMPARE(b->pages()->currentIndex(), 9);
        QCOMPARE(b->header()->text(), QStringLiteral("Circuits"));
        // 22 is one past the last topic and -1 lies before the first; both are ignored and page 9
        // stays.
        b->showTopic(22);
        b->showTopic(-1);
        QCOMPARE(b->page(), 9);
    }

    void helpCommandKeepsTheTopicWhileOpen() {
        auto* b = qobject_cast<HelpBrowser*>(WindowRegistry::instance().show(QStringLiteral("newhelpwindow")));
        b->topicList()->setCurrentRow(9);
        // Hidden but not closed, so the registry still has the browser and the command brings back
        // the same object with its topic. closeWindowForgetsTheTopic() covers the other case.
        b->hide();
        MenuRouter::instance().dispatch(QStringLiteral("HelpHelp"));
        QCOMPARE(browser(), b);
        QVERIFY(b->isVisible());
        QCOMPARE(b->page(), 9);
    }

    void whatsTheDifferenceOpensTheCalculationPage() {
        QWidget* formula = WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        QAction* entry = MenuRouter::instance().action(QStringLiteral("ModeWhatsthedifference"));
        // The entry depends on the window it is asked about, so its state is worked out for the
        // formula window before it is read.
        MenuRouter::instance().refreshEnabled(formula);
        QVERIFY(entry->isEnabled());
        // -1 means no browser is open beforehand, 7 starts on another topic and 1 on the right one
        // already. The first must stay first: the browser remains open after each pass.
        for (int start : {-1, 7, 1}) {
            if (start >= 0) qobject_cast<HelpBrowser*>(WindowRegistry::instance().show(QStringLiteral("newhelpwindow")))->showTopic(start);
            QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("ModeWhatsthedifference"), -1, formula));
            QVERIFY(browser() && browser()->isVisible());
            QCOMPARE(browser()->topicList()->currentRow(), 1);
            QCOMPARE(browser()->page(), 1);
            QCOMPARE(browser()->header()->text(), QStringLiteral("Using a formula - solving for a variable"));
        }
    }

    // The user takes the highlight off the topic shown (a click beside the
    // rows, Ctrl+click on the row, or Ctrl+Space); a command that shows a
    // topic selects its row again, the one shown as well as another.
    void topicShownByACommandIsSelectedAfterTheUserClearedIt_data() {
        QTest::addColumn<int>("cleared");
        // The enum travels as an int, so it needs no metatype declaration.
        QTest::addColumn<int>("how");
        // The command shows topic 1, so in these rows the current row does not change. Code that
        // waits for a change of row would leave the topic without its highlight.
        QTest::newRow("topic 1, click beside the rows") << 1 << int(Unselect::ClickBeside);
        QTest::newRow("topic 1, Ctrl+click") << 1 << int(Unselect::CtrlClick);
        QTest::newRow("topic 1, Ctrl+Space") << 1 << int(Unselect::CtrlSpace);
        QTest::newRow("topic 7, click beside the rows") << 7 << int(Unselect::ClickBeside);
    }
    void topicShownByACommandIsSelectedAfterTheUserClearedIt() {
        QFETCH(int, cleared);
        QFETCH(int, how);
        QWidget* formula = WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        auto* b = qobject_cast<HelpBrowser*>(WindowRegistry::instance().show(QStringLiteral("newhelpwindow")));
        QListWidget* list = b->topicList();
        list->setCurrentRow(cleared);
        // Mouse and key events need a window that is shown and laid out, or the row's rectangle
        // could not be relied on.
        QVERIFY(QTest::qWaitForWindowExposed(b));
        takeHighlightOff(list, Unselect(how));
        QVERIFY(list->selectedItems().isEmpty());
        // Nothing is selected, yet the row is still current: the two states are separate, and the
        // rest of the test rests on that difference.
        QCOMPARE(list->currentRow(), cleared);

        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("ModeWhatsthedifference"), -1, formula));
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().first(), list->item(1));
        QCOMPARE(b->page(), 1);
        QCOMPARE(b->header()->text(), QStringLiteral("Using a formula - solving for a variable"));

        // A topic opened by its title is selected the same way.
        list->setCurrentRow(9);
        // Clears the very topic that is opened next, so here too the current row stays the same
        // and only the selection has to come back.
        takeHighlightOff(list, Unselect(how));
        QVERIFY(list->selectedItems().isEmpty());
        openHelpTopic("Circuits");
        QCOMPARE(list->selectedItems().size(), 1);
        QCOMPARE(list->selectedItems().first(), list->item(9));
        QCOMPARE(b->page(), 9);
    }

    void everyToolPageOpensWithItsIcon() {
        for (const HelpPage& p : helpPages()) {
            // Icon, icon size and text are required of tool pages; the other looks are skipped.
            if (p.look != PageLook::Tool) continue;
            // openHelpTopic() takes a C string, so the title is copied into a std::string, which
            // ends in a null character. The copy lives until the call returns.
            openHelpTopic(std::string(p.title).c_str());
            HelpBrowser* b = browser();
            QVERIFY(b);
            const int topic = topicOfTitle(p.title);
            QCOMPARE(b->page(), topic);
            PictureCanvas* icon = b->pictureOf(topic);
            // A canvas may exist while its name leads to no picture, so the picture itself is
            // looked up too.
            QVERIFY2(icon && picture(icon->pictureName()), p.picture.data());
            QCOMPARE(icon->size(), QSize(64, 64));
            QVERIFY(!b->textOf(topic)->text().isEmpty());
        }
        QVERIFY(picture(QStringLiteral("keyboardshortcuts")));
    }

    void logoClickTellsTheAnecdote() {
        auto* b = qobject_cast<HelpBrowser*>(WindowRegistry::instance().show(QStringLiteral("newhelpwindow")));
        QTest::mouseClick(b->pictureOf(0), Qt::LeftButton, {}, QPoint(50, 50));
        // A second point near the left edge, so the whole picture area has to respond and not just
        // its middle. Each click gives one message.
        QTest::mouseClick(b->pictureOf(0), Qt::LeftButton, {}, QPoint(3, 90));
        QCOMPARE(services.messages.size(), 2);
        QVERIFY(services.messages.first().contains(QStringLiteral("the earth draws the apple")));
    }

    void closeWindowForgetsTheTopic() {
        auto* b = qobject_cast<HelpBrowser*>(WindowRegistry::instance().show(QStringLiteral("newhelpwindow")));
        b->showTopic(12);
        MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, b);
        // Waits until the registry has let go of the window. From here b must not be used, so the
        // reopened browser is fetched through browser().
        QTRY_VERIFY(!browser());
        MenuRouter::instance().dispatch(QStringLiteral("HelpHelp"));
        QCOMPARE(browser()->page(), 0);
    }

    void widerWindowWidensTheTextsOnly() {
        auto* b = qobject_cast<HelpBrowser*>(WindowRegistry::instance().show(QStringLiteral("newhelpwindow")));
        // Resizes the content area, not the window, so the frame around it does not enter the
        // expected sizes.
        b->content()->resize(kHelpWidth + 100, kHelpHeight + 60);
        // The list keeps its width of 257 and takes the full new height, while pages and header
        // take up the extra width.
        QCOMPARE(b->topicList()->size(), QSize(257, kHelpHeight + 60));
        QCOMPARE(b->pages()->size(), QSize(494, 406));
        QCOMPARE(b->header()->size(), QSize(374, 22));
        QCOMPARE(b->textOf(3)->width(), 454);
        // Narrower than the text of page 3 by 107 pixels, although both pages have the same width:
        // each text has its own margins, which widening must keep.
        QCOMPARE(b->textOf(9)->width(), 347);
        // Qt limits a resize to the widget's minimum size, so what matters is that this minimum
        // equals the help page's basic size.
        b->content()->resize(10, 10);
        QVERIFY(b->content()->minimumSize() == QSize(kHelpWidth, kHelpHeight));
    }
};

QTEST_MAIN(HelpBrowserTest)
#include "help_browser_test.moc"
