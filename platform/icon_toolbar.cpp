#include "platform/icon_toolbar.h"

#include <QAction>
#include <QSizePolicy>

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

}  // namespace orrimax
