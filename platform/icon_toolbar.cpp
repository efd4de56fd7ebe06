#include "platform/icon_toolbar.h"

#include <QAction>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QSizePolicy>
#include <QStyleOptionToolBar>

#include "platform/picture_cache.h"

namespace orrimax {

IconToolbar::IconToolbar(const QString& objectName, int iconSize, const QString& styleSheet, QWidget* parent)
    : QToolBar(parent) {
    setObjectName(objectName);
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(iconSize, iconSize));
    setStyleSheet(styleSheet);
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
