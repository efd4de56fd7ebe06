#include "formula/formula_toolbar.h"

#include <QAction>
#include <QSizePolicy>
#include <QToolButton>

#include "core/app/toolbar_catalogue.h"
#include "platform/picture_cache.h"

namespace orrimax::formula {

FormulaToolbar::FormulaToolbar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("FormulaToolbar1"));
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // Nineteen captioned buttons share the main window's width.
    setIconSize(QSize(28, 28));
    setStyleSheet(QStringLiteral("QToolBar { spacing: 0px; padding: 0px; }"
                                 "QToolButton { padding: 0px; margin: 0px; border: none; font-family: 'DejaVu Sans Condensed';"
                                 " font-size: 10px; }"
                                 "QToolButton:hover { background: #E3EBF9; border-radius: 4px; }"
                                 "QToolButton:pressed { background: #C9D8F2; border-radius: 4px; }"
                                 "QToolButton:disabled { color: #A0A7B0; }"));
    for (const ToolbarButton& b : mainToolbarButtons()) {
        const QString name = QString::fromUtf8(b.name.data(), static_cast<int>(b.name.size()));
        const QString caption = QString::fromUtf8(b.caption.data(), static_cast<int>(b.caption.size()));
        if (b.flexibleSpace()) {
            auto* space = new QWidget(this);
            space->setObjectName(name);
            space->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
            space->setMinimumWidth(0);
            space->resize(0, 0);
            addWidget(space);
            continue;
        }
        QAction* act = addAction(caption);
        act->setObjectName(name);
        if (auto pic = picture(QString::fromUtf8(b.icon.data(), static_cast<int>(b.icon.size()))))
            act->setIcon(pic->icon());
        if (QWidget* w = widgetForAction(act)) {
            w->setObjectName(name);
            w->setAccessibleName(caption);
            w->setToolTip(QString());
        }
        connect(act, &QAction::triggered, this, [this, caption] { emit buttonClicked(caption); });
    }
}

}  // namespace orrimax::formula
