#include "tools/forces/situation_toolbar.h"

#include <QAction>
#include <QSizePolicy>

#include "core/forces/situation_catalogue.h"
#include "platform/text.h"
#include "platform/picture_cache.h"

namespace orrimax::forces {
namespace {

// The item names of the buttons, by situation (they do not follow the letters).
constexpr const char* kItemNames[kSituationCount] = {
    "ToolItem1", "ToolItem2", "ToolItem3", "ToolItem4",  "ToolItem5",  "ToolItem6", "ToolItem8",
    "ToolItem9", "ToolItem10", "ToolItem7", "ToolItem14", "ToolItem13", "ToolItem15",
};

QWidget* flexibleSpace(QWidget* parent, const char* name) {
    auto* space = new QWidget(parent);
    space->setObjectName(QString::fromLatin1(name));
    space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    return space;
}

}  // namespace

SituationToolbar::SituationToolbar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("fbdToolbar1"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(32, 32));
    setStyleSheet(QStringLiteral("QToolBar { spacing: 2px; padding: 1px; }"
                                 "QToolButton { padding: 1px 4px; border: none; font-size: 11px; }"
                                 "QToolButton:hover { background: #E3EBF9; border-radius: 4px; }"
                                 "QToolButton:pressed { background: #C9D8F2; border-radius: 4px; }"));
    addWidget(flexibleSpace(this, "ToolItem11"));
    for (const Situation& s : situations()) {
        const QString caption(QLatin1Char(s.letter));
        const QString name = QString::fromLatin1(kItemNames[s.number - 1]);
        QAction* act = addAction(caption);
        act->setObjectName(name);
        if (PictureRef pic = picture(qs(s.icon))) act->setIcon(pic->icon());
        if (QWidget* w = widgetForAction(act)) {
            w->setObjectName(name);
            w->setAccessibleName(qs(s.title));
        }
        connect(act, &QAction::triggered, this, [this, caption] { emit buttonClicked(caption); });
    }
    addWidget(flexibleSpace(this, "ToolItem12"));
}

}  // namespace orrimax::forces
