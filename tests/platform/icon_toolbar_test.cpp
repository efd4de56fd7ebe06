#include "platform/icon_toolbar.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QToolBar>
#include <gtest/gtest.h>

#include "platform/app_look.h"

using namespace orrimax;

namespace {

// The toolbar's own rows as painted in a main window of the given width.
QImage toolbarRows(QToolBar* bar, Qt::ToolBarArea area) {
    QMainWindow window;
    window.addToolBar(area, bar);
    window.setCentralWidget(new QWidget);
    window.resize(1040, 300);
    window.show();
    const QImage shot = window.grab().toImage();
    return shot.copy(bar->geometry());
}

TEST(IconToolbar, PaintsTheSameBevelAsTheStyleAtItsSize) {
    applyOwnLook(qApp);
    const QString sheet = QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }");
    struct Case {
        const char* name;
        Qt::ToolBarArea area;
    };
    for (const Case c : {Case{"top of the window", Qt::TopToolBarArea}, Case{"left side", Qt::LeftToolBarArea}}) {
        auto* own = new IconToolbar(QStringLiteral("own"), 28, sheet);
        auto* plain = new QToolBar;
        plain->setStyleSheet(sheet);
        plain->setMovable(false);
        plain->setFloatable(false);
        if (c.area == Qt::LeftToolBarArea) {
            own->setOrientation(Qt::Vertical);
            plain->setOrientation(Qt::Vertical);
        }
        own->setFixedSize(c.area == Qt::TopToolBarArea ? QSize(1040, 60) : QSize(60, 200));
        plain->setFixedSize(own->size());
        const QImage mine = toolbarRows(own, c.area);
        const QImage style = toolbarRows(plain, c.area);
        ASSERT_EQ(mine.size(), style.size()) << c.name;
        EXPECT_EQ(mine, style) << c.name;
    }
}

}  // namespace
