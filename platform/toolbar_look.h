#pragma once
// How an icon toolbar (IconToolbar) and its captioned buttons look, drawn by
// the application's style. Every length is in pixels.
//
// A button is as large as its icon and caption (QToolButton's own measure)
// plus 3 pixels each way and its padding; it draws no frame, a rounded
// background only while the mouse is over it or it is pressed, a ring while
// the keyboard has brought the focus to it, and its icon with the caption
// centred under it inside its padding.
#include <QColor>
#include <QMargins>
#include <QString>

class QPainter;
class QSize;
class QStyle;
class QStyleOption;
class QStyleOptionToolButton;
class QWidget;

namespace orrimax {

struct ToolbarLook {
    int spacing = 0;         // between neighbouring items
    int padding = 0;         // between the toolbar's edge and its items
    QMargins buttonPadding;  // inside each button, around its icon and caption
    QString fontFamily;      // of the captions; empty: the application's
    int fontPixels = 0;      // of the captions; 0: the application's
    QColor hover;            // background of the button under the mouse
    QColor pressed;          // background of the button being pressed
    int radius = 0;          // of the backgrounds' corners
    QColor disabledCaption;  // invalid: the palette's
};

// The look of `toolbar` when it is an IconToolbar, else null.
const ToolbarLook* toolbarLookOf(const QWidget* toolbar);

// The look of `button` when it is a button of an IconToolbar, else null.
const ToolbarLook* buttonLookOf(const QWidget* button);

// The ring a control carries while the keyboard has brought the focus to it:
// the palette's highlight, 2 pixels wide, inside `option`'s rectangle with
// corners of `radius`. Draws nothing for a control without that focus.
void drawKeyboardFocusRing(const QStyleOption& option, QPainter* painter, qreal radius);

// A button's size for its icon and caption's `contents`.
QSize lookButtonSize(const ToolbarLook& look, const QSize& contents);

// Draws the button `option` describes in `look`, its icon and caption by `style`.
void drawLookButton(const ToolbarLook& look, const QStyle* style, const QStyleOptionToolButton& option,
                    QPainter* painter, const QWidget* button);

}  // namespace orrimax
