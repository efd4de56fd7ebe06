/*
 * Paints a clickable icon whose picture depends on a stored hover flag and on Qt's own focus
 * state, combined by hot(). The enter, leave and focus handlers only request a repaint;
 * paintEvent() and pictureName() each look the pair up afresh, so they agree.
 */
#include "tools/quadratic/help_icon_button.h"

#include <QPainter>

#include "core/quadratic/badges.h"
#include "platform/picture_cache.h"

namespace orrimax::quadratic {

HelpIconButton::HelpIconButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

QString HelpIconButton::pictureName() const { return QString::fromLatin1(helpIconPictures(hot()).small); }

void HelpIconButton::paintEvent(QPaintEvent*) {
    const PicturePair pair = helpIconPictures(hot());
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    drawPair(p, rect(), QString::fromLatin1(pair.small), QString::fromLatin1(pair.large), kScalingFactor);
}

void HelpIconButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void HelpIconButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

void HelpIconButton::focusInEvent(QFocusEvent* event) {
    // Nothing to store here: hasFocus() already gives the new state when this event arrives.
    update();
    QAbstractButton::focusInEvent(event);
}

void HelpIconButton::focusOutEvent(QFocusEvent* event) {
    update();
    QAbstractButton::focusOutEvent(event);
}

}  // namespace orrimax::quadratic
