/*
 * Checks that icons obtained through AppStyle are pixel for pixel those of plain Fusion. The first
 * test asks the two styles directly, over several icons, directions, sizes and ratios. The second
 * installs AppStyle on the application, makes a toolbar and a menu bar overflow, and compares the
 * icons their extension buttons really carry. Both render through pixels(), so the two sides of a
 * comparison are rasterised the same way.
 */
#include "platform/app_style.h"

#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

using namespace orrimax;

namespace {

std::unique_ptr<QStyle> fusion() { return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("Fusion"))); }

QImage pixels(const QIcon& icon, int size, qreal ratio) { return icon.pixmap(QSize(size, size), ratio).toImage(); }

TEST(AppStyle, StandardIconsHaveFusionsPixelsWhetherReadAtOnceOrWhenDrawn) {
    AppStyle style(QStyleFactory::create(QStringLiteral("Fusion")));
    const auto plain = fusion();
    struct Case {
        const char* name;
        QStyle::StandardPixmap which;
        bool readWhenDrawn;
    };
    const Case cases[] = {
        {"toolbar extension, horizontal", QStyle::SP_ToolBarHorizontalExtensionButton, true},
        {"toolbar extension, vertical", QStyle::SP_ToolBarVerticalExtensionButton, true},
        {"message box warning", QStyle::SP_MessageBoxWarning, false},
        {"arrow up", QStyle::SP_ArrowUp, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppStyle::readWhenDrawn(c.which), c.readWhenDrawn);
        // The option carries the direction into standardIcon, so an icon mirrored for
        // right-to-left is compared in both forms.
        for (Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
            QStyleOption option;
            option.direction = direction;
            const QIcon own = style.standardIcon(c.which, &option);
            const QIcon theirs = plain->standardIcon(c.which, &option);
            // Two null icons would agree in everything below, so a missing icon has to stop the
            // test here.
            ASSERT_FALSE(own.isNull());
            EXPECT_EQ(own.availableSizes(), theirs.availableSizes());
            for (int size : {8, 16, 32})
                for (qreal ratio : {1.0, 2.0}) {
                    // Packs size and ratio into one number for the failure trace: 16 at ratio 2
                    // reads 162, 8 at ratio 1 reads 81.
                    SCOPED_TRACE(size * 10 + static_cast<int>(ratio));
                    const QImage mine = pixels(own, size, ratio);
                    ASSERT_FALSE(mine.isNull());
                    EXPECT_EQ(mine, pixels(theirs, size, ratio));
                }
        }
    }
}

TEST(AppStyle, OverflowingBarsShowTheirExtensionButtonsWithFusionsIcon) {
    // The application's style, as start-up sets it.
    QApplication::setStyle(new AppStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    const auto plain = fusion();
    QMainWindow window;
    auto* toolbar = window.addToolBar(QStringLiteral("tools"));
    // Thirty entries cannot fit in the 300 pixels set below, so both bars have to offer an
    // extension button.
    for (int i = 0; i < 30; ++i) toolbar->addAction(QStringLiteral("Entry %1").arg(i));
    for (int i = 0; i < 30; ++i) window.menuBar()->addMenu(QStringLiteral("Menu %1").arg(i));
    window.setCentralWidget(new QWidget);
    window.resize(300, 200);
    window.show();
    // The bars are laid out while events are handled; the buttons' visibility is settled after
    // this.
    QApplication::processEvents();

    struct Case {
        const char* name;
        QWidget* bar;
        const char* buttonName;
    };
    for (const Case c : {Case{"toolbar", toolbar, "qt_toolbar_ext_button"},
                         Case{"menu bar", window.menuBar(), "qt_menubar_ext_button"}}) {
        SCOPED_TRACE(c.name);
        // Qt gives its internal extension buttons these object names; findChild returns null if
        // none matches, hence the assertion before use.
        auto* button = c.bar->findChild<QToolButton*>(QString::fromLatin1(c.buttonName));
        ASSERT_TRUE(button);
        EXPECT_TRUE(button->isVisible());
        const QSize size = button->iconSize();
        QStyleOption option;
        // Takes the direction and state from the button itself, so Fusion is asked for the icon
        // under the same conditions.
        option.initFrom(button);
        const QImage expected = pixels(plain->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option),
                                       size.width(), 1.0);
        EXPECT_EQ(pixels(button->icon(), size.width(), 1.0), expected);
    }
}

}  // namespace
