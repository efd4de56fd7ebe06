/*
 * Builds the same toolbar twice, once as an IconToolbar given a ToolbarLook and once as a plain
 * QToolBar given a style sheet, and requires both to agree in geometry, font and pixels. Each
 * entry of kCases goes through shown(), which fills a bar and puts it in a window, and then
 * shot(), which renders a bar or button into an image. The states are set on both bars before a
 * picture is taken and undone afterwards, so each comparison starts from untouched buttons.
 */
#include "platform/toolbar_look.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMainWindow>
#include <QPainter>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include <memory>

#include "platform/app_look.h"
#include "platform/icon_toolbar.h"

using namespace orrimax;

namespace {

// Each look of the application's toolbars, and the style sheet that says the
// same: the sheet's look, drawn by Qt's style-sheet style, is the reference.
struct LookCase {
    const char* name;
    int iconSize;
    ToolbarLook look;
    // Must say the same as look, value for value; changing one without the other makes the
    // comparison fail.
    const char* sheet;
};

// QMargins takes left, top, right, bottom while the sheet's padding takes vertical first, so
// QMargins(4, 1, 4, 1) pairs with "padding: 1px 4px". A colour such as QColor(0xE3, 0xEB, 0xF9)
// pairs with #E3EBF9, and the invalid QColor() in the second case with a sheet that has no
// :disabled rule.
const LookCase kCases[] = {
    {"condensed captions, no padding, disabled caption colour", 28,
     ToolbarLook{.spacing = 0,
                 .padding = 0,
                 .buttonPadding = QMargins(),
                 .fontFamily = QStringLiteral("DejaVu Sans Condensed"),
                 .fontPixels = 10,
                 .hover = QColor(0xE3, 0xEB, 0xF9),
                 .pressed = QColor(0xC9, 0xD8, 0xF2),
                 .radius = 4,
                 .disabledCaption = QColor(0xA0, 0xA7, 0xB0)},
     "QToolBar { spacing: 0px; padding: 0px; }"
     "QToolButton { padding: 0px; margin: 0px; border: none; font-family: 'DejaVu Sans Condensed'; font-size: 10px; }"
     "QToolButton:hover { background: #E3EBF9; border-radius: 4px; }"
     "QToolButton:pressed { background: #C9D8F2; border-radius: 4px; }"
     "QToolButton:disabled { color: #A0A7B0; }"},
    {"spaced and padded bar and buttons, application face", 32,
     ToolbarLook{.spacing = 2,
                 .padding = 1,
                 .buttonPadding = QMargins(4, 1, 4, 1),
                 .fontFamily = QString(),
                 .fontPixels = 11,
                 .hover = QColor(0xE3, 0xEB, 0xF9),
                 .pressed = QColor(0xC9, 0xD8, 0xF2),
                 .radius = 4,
                 .disabledCaption = QColor()},
     "QToolBar { spacing: 2px; padding: 1px; }"
     "QToolButton { padding: 1px 4px; border: none; font-size: 11px; }"
     "QToolButton:hover { background: #E3EBF9; border-radius: 4px; }"
     "QToolButton:pressed { background: #C9D8F2; border-radius: 4px; }"},
};

QIcon disc(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(40, 120, 200));
    // Inset by 2 on every side: at size 28 the disc spans 2 to 26, leaving transparent corners
    // through which a button's background shows.
    p.drawEllipse(QRectF(2, 2, size - 4, size - 4));
    return QIcon(pixmap);
}

// A toolbar at the top of a main window, with captions short and long and a
// disabled button last.
struct Shown {
    // Owns the bar and, through it, the buttons; the two plain pointers below are good only as
    // long as this window lives.
    std::unique_ptr<QMainWindow> window;
    QToolBar* bar;
    QList<QToolButton*> buttons;
};

// Both bars get their settings, captions and window size here, so a difference between them can
// come only from the look or the sheet.
Shown shown(QToolBar* bar, int iconSize) {
    Shown s{std::make_unique<QMainWindow>(), bar, {}};
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    bar->setIconSize(QSize(iconSize, iconSize));
    const char* captions[] = {"Topics", "W", "Periodic Table", "Units", "Quadratic"};
    for (const char* caption : captions) {
        QAction* action = bar->addAction(disc(iconSize), QString::fromLatin1(caption));
        // The bar makes a button itself for each action; the buttons are kept in caption order, so
        // the same index means the same caption in both bars.
        s.buttons << qobject_cast<QToolButton*>(bar->widgetForAction(action));
    }
    bar->actions().constLast()->setEnabled(false);
    s.window->addToolBar(Qt::TopToolBarArea, bar);
    s.window->setCentralWidget(new QWidget);
    s.window->resize(1040, 200);
    s.window->show();
    return s;
}

// The image holds size times ratio device pixels, and its ratio is set so that the widget still
// paints in logical units: 30 by 40 at ratio 2 gives 60 by 80 pixels. The fill matters because a
// new QImage is uninitialised, and pixels the widget leaves alone would otherwise compare at
// random.
QImage shot(QWidget* widget, qreal ratio) {
    QImage image(widget->size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    widget->render(&image);
    return image;
}

TEST(ToolbarLook, MeasuresAndDrawsAsItsStyleSheetWouldInEveryState) {
    applyOwnLook(qApp);
    for (const LookCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const Shown own = shown(new IconToolbar(QStringLiteral("own"), c.iconSize, c.look), c.iconSize);
        auto* sheetBar = new QToolBar;
        sheetBar->setStyleSheet(QString::fromLatin1(c.sheet));
        const Shown sheet = shown(sheetBar, c.iconSize);

        // Stops here on a mismatch, since bars of different size would fail every picture
        // comparison below as well.
        ASSERT_EQ(own.bar->geometry(), sheet.bar->geometry());
        for (int i = 0; i < own.buttons.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(own.buttons[i]->geometry(), sheet.buttons[i]->geometry());
            EXPECT_EQ(own.buttons[i]->font().family(), sheet.buttons[i]->font().family());
            EXPECT_EQ(own.buttons[i]->font().pixelSize(), sheet.buttons[i]->font().pixelSize());
        }

        // Each button hovered, then pressed (the disabled one only hovered).
        struct State {
            const char* name;
            void (*set)(QToolButton*, bool);
        };
        // The attribute and setDown put a button in a state without a real pointer, so the result
        // does not depend on where the mouse is. Each function is called with true and later with
        // false, and must undo what it did.
        const State states[] = {
            {"as shown", [](QToolButton*, bool) {}},
            {"hovered", [](QToolButton* b, bool on) { b->setAttribute(Qt::WA_UnderMouse, on); }},
            {"pressed under the mouse",
             [](QToolButton* b, bool on) {
                 b->setAttribute(Qt::WA_UnderMouse, on);
                 if (b->isEnabled()) b->setDown(on);
             }},
            {"pressed, the mouse gone", [](QToolButton* b, bool on) { if (b->isEnabled()) b->setDown(on); }},
        };
        // Taken before any state is set, as the plain picture the later states of the first button
        // must differ from.
        const QImage asShown = shot(own.buttons[0], 1);
        for (const State& state : states)
            for (int i = 0; i < own.buttons.size(); ++i) {
                SCOPED_TRACE(std::string(state.name) + " " + std::to_string(i));
                state.set(own.buttons[i], true);
                state.set(sheet.buttons[i], true);
                // The whole bar at 1x only: at 2x the bar's own bevel lines
                // (IconToolbar::paintEvent) are not Fusion's.
                EXPECT_EQ(shot(own.bar, 1), shot(sheet.bar, 1));
                // Two bars that both ignored a state would still match each other, so the first
                // button must also look different from before. The address comparison leaves out
                // "as shown", which changes nothing; it works because state is a reference into
                // the array.
                if (i == 0 && &state != &states[0]) {
                    EXPECT_NE(shot(own.buttons[0], 1), asShown);  // the state shows
                }
                for (qreal ratio : {1.0, 2.0}) {
                    SCOPED_TRACE(ratio);
                    EXPECT_EQ(shot(own.buttons[i], ratio), shot(sheet.buttons[i], ratio));
                }
                // Undone before the next button's turn, because the picture of the whole bar shows
                // all the buttons.
                state.set(own.buttons[i], false);
                state.set(sheet.buttons[i], false);
            }
    }
}

}  // namespace
