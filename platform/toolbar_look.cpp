/*
 * Finds the look belonging to a toolbar or one of its buttons, and sizes and paints buttons by it.
 * The padding that lookButtonSize() adds around a button's contents is what drawLookButton() takes
 * off again before the icon and caption are drawn. Painting goes from background to focus ring to
 * label, so later parts lie on top.
 */
#include "platform/toolbar_look.h"

#include <QPainter>
#include <QPainterPath>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

#include "platform/icon_toolbar.h"

namespace orrimax {

const ToolbarLook* toolbarLookOf(const QWidget* toolbar) {
    const auto* bar = qobject_cast<const IconToolbar*>(toolbar);
    return bar ? &bar->look() : nullptr;
}

// Asks the direct parent alone: a button inside another container on the toolbar gets null, and so
// does a null `button`.
const ToolbarLook* buttonLookOf(const QWidget* button) {
    if (!qobject_cast<const QToolButton*>(button)) return nullptr;
    return toolbarLookOf(button->parentWidget());
}

QSize lookButtonSize(const ToolbarLook& look, const QSize& contents) {
    const QMargins& pad = look.buttonPadding;
    // Contents of 32 by 48 with a padding of 4 at each side and 2 above and below give 32 + 3 + 8
    // = 43 by 48 + 3 + 4 = 55.
    return contents + QSize(3 + pad.left() + pad.right(), 3 + pad.top() + pad.bottom());
}

void drawKeyboardFocusRing(const QStyleOption& option, QPainter* painter, qreal radius) {
    const QStyle::State needed = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange | QStyle::State_Enabled;
    if ((option.state & needed) != needed) return;
    constexpr qreal kRing = 2;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(option.palette.color(QPalette::Highlight), kRing));
    painter->setBrush(Qt::NoBrush);
    // The pen straddles its path, so the path moves in by half the pen's width: a 40 by 30
    // rectangle gets a 38 by 28 path, and the stroke's outer edge meets the rectangle's.
    const qreal inset = kRing / 2;
    painter->drawRoundedRect(QRectF(option.rect).adjusted(inset, inset, -inset, -inset), radius, radius);
    painter->restore();
}

void drawLookButton(const ToolbarLook& look, const QStyle* style, const QStyleOptionToolButton& option,
                    QPainter* painter, const QWidget* button) {
    // Pressed outranks hovered; a disabled button shows neither.
    const bool enabled = option.state & QStyle::State_Enabled;
    const QColor background = !enabled                                   ? QColor()
                              : (option.state & QStyle::State_Sunken)    ? look.pressed
                              : (option.state & QStyle::State_MouseOver) ? look.hover
                                                                         : QColor();
    // An invalid colour means no background, which also covers a look that leaves `hover` or
    // `pressed` unset.
    if (background.isValid()) {
        QPainterPath shape;
        shape.addRoundedRect(QRectF(option.rect), look.radius, look.radius);
        const bool wasSmooth = painter->testRenderHint(QPainter::Antialiasing);
        painter->setRenderHint(QPainter::Antialiasing);
        painter->fillPath(shape, background);
        painter->setRenderHint(QPainter::Antialiasing, wasSmooth);
    }
    // The button the keyboard reached carries a ring, as plain as a focused field's.
    drawKeyboardFocusRing(option, painter, look.radius);
    QStyleOptionToolButton label(option);
    label.rect = option.rect.marginsRemoved(look.buttonPadding);
    style->drawControl(QStyle::CE_ToolButtonLabel, &label, painter, button);
}

}  // namespace orrimax
