#include "platform/icon_toolbar.h"

#include <QAction>
#include <QActionEvent>
#include <QCoreApplication>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QSizePolicy>
#include <QStyleOptionToolBar>
#include <QToolButton>

#include "platform/picture_cache.h"

namespace orrimax {

IconToolbar::IconToolbar(const QString& objectName, int iconSize, const ToolbarLook& look, QWidget* parent)
    : QToolBar(parent), look_(look) {
    // The bar read its margins and spacing from the style while it was only
    // a QToolBar; it reads them again now that the style sees its look.
    QEvent styleChange(QEvent::StyleChange);
    QCoreApplication::sendEvent(this, &styleChange);
    setObjectName(objectName);
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(iconSize, iconSize));
    // The button that shows the items that overflow the bar.
    for (QToolButton* button : findChildren<QToolButton*>(Qt::FindDirectChildrenOnly)) applyLook(button);
}

void IconToolbar::actionEvent(QActionEvent* event) {
    QToolBar::actionEvent(event);
    if (event->type() == QEvent::ActionAdded)
        if (auto* button = qobject_cast<QToolButton*>(widgetForAction(event->action()))) applyLook(button);
}

void IconToolbar::applyLook(QWidget* button) const {
    // Only the hovered button has a background: it is repainted as the mouse
    // comes and goes.
    button->setAttribute(Qt::WA_Hover);
    if (!look_.fontFamily.isEmpty() || look_.fontPixels > 0) {
        QFont font = button->font();
        if (!look_.fontFamily.isEmpty()) font.setFamily(look_.fontFamily);
        if (look_.fontPixels > 0) font.setPixelSize(look_.fontPixels);
        button->setFont(font);
    }
    if (look_.disabledCaption.isValid()) {
        QPalette palette = button->palette();
        palette.setColor(QPalette::Disabled, QPalette::ButtonText, look_.disabledCaption);
        button->setPalette(palette);
    }
}

void IconToolbar::addItems(std::span<const ToolbarItem> items, bool keepToolTips) {
    for (const ToolbarItem& item : items) {
        if (item.caption.isEmpty()) {
            auto* space = new QWidget(this);
            space->setObjectName(item.name);
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            space->setMinimumWidth(0);
            space->resize(0, 0);
            addWidget(space);
            continue;
        }
        QAction* act = addAction(item.caption);
        act->setObjectName(item.name);
        act->setIcon(pictureIcon(item.icon));
        if (QWidget* w = widgetForAction(act)) {
            w->setObjectName(item.name);
            w->setAccessibleName(item.spoken.isEmpty() ? item.caption : item.spoken);
            if (!keepToolTips) w->setToolTip(QString());
        }
        connect(act, &QAction::triggered, this, [this, caption = item.caption] { emit buttonClicked(caption); });
    }
}

void IconToolbar::paintEvent(QPaintEvent* event) {
    // The look of the last (or only) toolbar line at a main window's top: a
    // light gradient over the window colour, a light line along its top and,
    // at its foot, a light line under a dark one. The style strokes those
    // lines pixel by pixel, and a line that long makes Qt's raster painter
    // split the blend across a pool of threads it starts on first use; the
    // main window's first paint paid for starting them. Filled as one-pixel
    // rectangles the lines are the same pixels in one blend. Every other
    // toolbar is the style's to draw.
    QStyleOptionToolBar option;
    initStyleOption(&option);
    const bool lastLine = option.positionOfLine == QStyleOptionToolBar::End ||
                          option.positionOfLine == QStyleOptionToolBar::OnlyOne;
    const bool inMainWindow = qobject_cast<QMainWindow*>(parentWidget()) != nullptr;
    if (!inMainWindow || option.toolBarArea != Qt::TopToolBarArea || orientation() != Qt::Horizontal || !lastLine)
        return QToolBar::paintEvent(event);
    QPainter p(this);
    const QRect r = rect();
    const QColor colour = palette().window().color();
    QLinearGradient gradient(r.topLeft(), r.bottomLeft());
    gradient.setColorAt(0, colour.lighter(104));
    gradient.setColorAt(1, colour);
    p.fillRect(r, gradient);
    const QColor light(255, 255, 255, 90);
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), light);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), light);
    p.fillRect(QRect(r.left(), r.bottom() - 1, r.width(), 1), QColor(0, 0, 0, 60));
}

}  // namespace orrimax
