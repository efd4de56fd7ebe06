/*
 * Compares an IconToolbar, pixel for pixel, with a plain QToolBar of the same fixed size in the
 * same place. Each is put in a main window of its own, grabbed and cropped to the toolbar's
 * geometry. Ownership sets the order: a toolbar is gone once the call that painted it returns.
 */
#include "platform/icon_toolbar.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QToolBar>
#include <gtest/gtest.h>

#include "platform/app_look.h"

using namespace orrimax;

namespace {

// The toolbar's own rows as painted in a main window 1,040 pixels wide,
// above a toolbar line of its own when `next` is given.
QImage toolbarRows(QToolBar* bar, Qt::ToolBarArea area, QToolBar* next = nullptr) {
    QMainWindow window;
    window.addToolBar(area, bar);
    if (next) {
        window.addToolBarBreak(area);
        window.addToolBar(area, next);
    }
    window.setCentralWidget(new QWidget);
    window.resize(1040, 300);
    window.show();
    // The crop works because the toolbar's geometry is in the window's coordinates, and it has to
    // be taken before the window is destroyed along with the toolbar.
    const QImage shot = window.grab().toImage();
    return shot.copy(bar->geometry());
}

TEST(IconToolbar, PaintsTheSameBevelAsTheStyleAtItsSize) {
    applyOwnLook(qApp);
    const QString sheet = QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }");
    struct Case {
        const char* name;
        Qt::ToolBarArea area;
        bool lineBelow;
    };
    for (const Case c : {Case{"top of the window", Qt::TopToolBarArea, false},
                         Case{"first of two lines at the top", Qt::TopToolBarArea, true},
                         Case{"left side", Qt::LeftToolBarArea, false}}) {
        auto* own = new IconToolbar(QStringLiteral("own"), 28, ToolbarLook{});
        auto* plain = new QToolBar;
        plain->setStyleSheet(sheet);
        // A movable toolbar would paint a drag handle, which is no part of the bevel being
        // compared.
        plain->setMovable(false);
        plain->setFloatable(false);
        if (c.area == Qt::LeftToolBarArea) {
            own->setOrientation(Qt::Vertical);
            plain->setOrientation(Qt::Vertical);
        }
        own->setFixedSize(c.area == Qt::TopToolBarArea ? QSize(1040, 60) : QSize(60, 200));
        plain->setFixedSize(own->size());
        // Each window owns (and deletes) the toolbars it was given.
        const QSize size = own->size();
        // Runs once per window, because the first window deletes the line it was given. By the
        // second call `own` is deleted too, hence the copied size.
        auto nextLine = [&] {
            if (!c.lineBelow) return static_cast<QToolBar*>(nullptr);
            auto* next = new QToolBar;
            next->setFixedSize(size);
            return next;
        };
        const QImage mine = toolbarRows(own, c.area, nextLine());
        const QImage style = toolbarRows(plain, c.area, nextLine());
        ASSERT_EQ(mine.size(), style.size()) << c.name;
        EXPECT_EQ(mine, style) << c.name;
    }
}

}  // namespace
