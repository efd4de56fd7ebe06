// Every window of the tool table on a small real screen (run under Xvfb at
// 800 x 600 and 1366 x 768 by CTest): each opens through its command (by its
// name where no command opens it: the update notice, the centre of mass, the
// quadratic and relativity help) inside the screen's free area, and every
// control of its content can be reached, in view or by scrolling; a click on
// what takes no keyboard focus leaves the keyboard in the field being typed
// into.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "platform/menu_router.h"
#include "platform/text.h"
#include "platform/tool_window.h"
#include "platform/window_registry.h"
#include "tests/gui/test_application.h"

using namespace orrimax;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

class SmallScreenTest : public QObject {
    Q_OBJECT
    FakeServices services;

    // The part of `content` that can be brought into the window's view, from
    // its top left corner: a band that covers the content's top edge leaves
    // the content below it in view.
    static QSize reachable(const ToolWindow* window) {
        if (!window->scrollsContent()) {
            const QRect seen = window->content()->visibleRegion().boundingRect();
            return {seen.right() + 1, seen.bottom() + 1};
        }
        const auto* area = qobject_cast<const QScrollArea*>(window->centralWidget());
        if (!area) return {};
        const QSize view = area->viewport()->size();
        return {view.width() + area->horizontalScrollBar()->maximum(), view.height() + area->verticalScrollBar()->maximum()};
    }

    // What a click on `w` gives the keyboard to, below the window's central
    // widget: nothing when neither it nor any container on the way takes focus by a click.
    static bool clickTakesFocusBelowCentre(QWidget* w, const QWidget* centre) {
        for (; w && w != centre; w = w->parentWidget())
            if (w->focusPolicy() & Qt::ClickFocus) return true;
        return false;
    }

    // The first field of `window` that takes typing.
    static QLineEdit* typingField(QWidget* window) {
        for (QLineEdit* f : window->findChildren<QLineEdit*>())
            if (f->isVisibleTo(window) && f->isEnabled() && !f->isReadOnly() && !qobject_cast<QComboBox*>(f->parentWidget()))
                return f;
        return nullptr;
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
        QVERIFY2(QGuiApplication::platformName() != QLatin1String("offscreen"), "run on a real display");
    }

    void everyWindowFitsItsScreen() {
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        qInfo() << "screen" << free;
        for (const ToolRow& row : WindowRegistry::instance().tools()) {
            if (!row.built()) continue;
            const QString name = qs(row.window);
            if (row.command.empty()) QVERIFY2(WindowRegistry::instance().show(name), qPrintable(name));
            else QVERIFY(MenuRouter::instance().dispatch(qs(row.command)));
            QWidget* window = WindowRegistry::instance().existing(name);
            QVERIFY2(window, qPrintable(name));
            QVERIFY2(QTest::qWaitForWindowExposed(window), qPrintable(name));
            const QRect frame = window->frameGeometry();
            QVERIFY2(free.contains(frame), qPrintable(QStringLiteral("%1 at %2,%3 %4x%5")
                                                          .arg(name).arg(frame.x()).arg(frame.y())
                                                          .arg(frame.width()).arg(frame.height())));
            if (const auto* tool = qobject_cast<ToolWindow*>(window)) {
                const QSize whole = tool->content()->size();
                const QSize seen = reachable(tool);
                QVERIFY2(seen.width() >= whole.width() && seen.height() >= whole.height(),
                         qPrintable(QStringLiteral("%1: %2x%3 of %4x%5 reachable").arg(name).arg(seen.width())
                                        .arg(seen.height()).arg(whole.width()).arg(whole.height())));
                // A scroll area only where the screen is too small: one whose
                // content all stands in view is a window that did fit.
                if (tool->scrollsContent()) {
                    const auto* area = qobject_cast<const QScrollArea*>(tool->centralWidget());
                    QVERIFY2(area && (area->horizontalScrollBar()->maximum() > 0 || area->verticalScrollBar()->maximum() > 0),
                             qPrintable(name + QStringLiteral(" scrolls with all of its content in view")));
                }
            }
            if (name != QLatin1String("formulaWindow")) window->close();
        }
    }

    // A window that widens itself after opening (relativity's Show Converters)
    // stays inside the screen, shows no less of its content than it did at
    // opening, and keeps every control reachable, widened and narrowed again.
    void aWindowThatWidensKeepsItsContentInView() {
        auto* w = qobject_cast<ToolWindow*>(WindowRegistry::instance().show(QStringLiteral("relativitywindow")));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        auto* toggle = w->findChild<QPushButton*>(QStringLiteral("PushButton2"));
        QVERIFY(toggle);
        const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
        const QSize opened = w->content()->visibleRegion().boundingRect().size();
        const auto scrollBarBelow = [w]() -> const QScrollBar* {
            const auto* area = qobject_cast<const QScrollArea*>(w->centralWidget());
            return area && area->horizontalScrollBar()->isVisible() ? area->horizontalScrollBar() : nullptr;
        };
        const bool barBelowAtOpening = scrollBarBelow();
        for (const int width : {886, 644}) {
            toggle->click();
            QCOMPARE(w->content()->width(), width);
            // The layouts settle on their posted requests.
            QCoreApplication::sendPostedEvents();
            const QSize inView = w->content()->visibleRegion().boundingRect().size();
            // Content too wide for the screen now calls for a scroll bar
            // below it, which takes its height from the view.
            const QScrollBar* below = scrollBarBelow();
            const int barBelow = below && !barBelowAtOpening ? below->height() : 0;
            QVERIFY2(inView.width() >= opened.width() && inView.height() + barBelow >= opened.height(),
                     qPrintable(QStringLiteral("%1 wide: %2x%3 of the content in view, %4x%5 at opening")
                                    .arg(width).arg(inView.width()).arg(inView.height())
                                    .arg(opened.width()).arg(opened.height())));
            const QSize seen = reachable(w);
            QVERIFY2(seen.width() >= width && seen.height() >= w->content()->height(),
                     qPrintable(QStringLiteral("%1 wide: %2x%3 reachable").arg(width).arg(seen.width()).arg(seen.height())));
            const QRect frame = w->frameGeometry();
            QVERIFY2(free.contains(frame), qPrintable(QStringLiteral("%1 wide: the window at %2,%3 %4x%5")
                                                          .arg(width).arg(frame.x()).arg(frame.y())
                                                          .arg(frame.width()).arg(frame.height())));
        }
        w->close();
    }

    // Typing a value, then a click on a picture, a shape, the window's
    // background, a button or a scroll bar that takes no focus: the keyboard
    // stays in a field, so what is typed next is kept, scrolled window or not;
    // nor does Tab stop on the scroll area of a window too large for its
    // screen, where the keys would go unseen.
    void clicksThatTakeNoFocusKeepTheKeyboardInTheField_data() { orrimax::testing::addBuiltWindowRows(); }

    void clicksThatTakeNoFocusKeepTheKeyboardInTheField() {
        QFETCH(QString, window);
        auto* w = qobject_cast<ToolWindow*>(WindowRegistry::instance().show(window));
        if (!w) QSKIP("not a tool window");
        QVERIFY(QTest::qWaitForWindowActive(w));
        QLineEdit* field = typingField(w);
        if (!field) QSKIP("no field to type into");
        QWidget* centre = w->centralWidget();
        QList<QWidget*> clicked{centre};
        for (QWidget* c : centre->findChildren<QWidget*>())
            if (c->isVisibleTo(w) && c->isEnabled() && !clickTakesFocusBelowCentre(c, centre)) clicked << c;
        int checked = 0;
        for (QWidget* c : std::as_const(clicked)) {
            if (!w->isVisible() || !w->isActiveWindow() || !field->isVisible() || !c->isVisible()) continue;
            field->setFocus(Qt::MouseFocusReason);
            field->selectAll();
            QTest::keyClicks(field, QStringLiteral("5"));
            QTest::mouseClick(c, Qt::LeftButton, {}, c->rect().center());
            // A click that opens another window or hides the field says nothing here.
            if (!w->isActiveWindow() || !field->isVisible()) continue;
            auto* typed = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            QVERIFY2(typed && typed->window() == w,
                     qPrintable(QStringLiteral("%1: a click on %2 (%3) gave the keyboard to %4")
                                    .arg(window, c->objectName(), QString::fromLatin1(c->metaObject()->className()),
                                         QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                                     : QStringLiteral("nothing"))));
            ++checked;
        }
        QVERIFY(checked > 0);
        field->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < 60 && w->isActiveWindow() && QApplication::focusWidget(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(QApplication::focusWidget() != centre, qPrintable(window + QStringLiteral(": Tab stopped on the scroll area")));
        }
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->isVisible() && top->objectName() != QLatin1String("formulaWindow")) top->close();
    }
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
