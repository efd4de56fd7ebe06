// Every window of the tool table on a small real screen (run under Xvfb at
// 800 x 600 and 1366 x 768 by CTest): each opens through its command inside
// the screen's free area, and every control of its content can be reached,
// in view or by scrolling.
#include <QAbstractScrollArea>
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

    // The part of `content` that can be brought into the window's view.
    static QSize reachable(const ToolWindow* window) {
        if (!window->scrollsContent()) return window->content()->visibleRegion().boundingRect().size();
        const auto* area = qobject_cast<const QScrollArea*>(window->centralWidget());
        if (!area) return {};
        const QSize view = area->viewport()->size();
        return {view.width() + area->horizontalScrollBar()->maximum(), view.height() + area->verticalScrollBar()->maximum()};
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
            if (!row.built() || row.command.empty()) continue;
            const QString name = qs(row.window);
            QVERIFY(MenuRouter::instance().dispatch(qs(row.command)));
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
};

QTEST_MAIN(SmallScreenTest)
#include "small_screen_test.moc"
