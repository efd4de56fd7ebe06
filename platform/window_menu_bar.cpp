/*
 * Turns a window's menu rows into a menu bar in one pass, keeping the menus built so far by name
 * so that later rows can find their parent. Items carry their row's name as object name, and that
 * name is what the router is asked about when a menu opens and is given when an item is triggered.
 * Handlers are looked up at those moments, so they may be bound after the bar is built.
 */
#include "platform/window_menu_bar.h"

#include <QAction>
#include <QHash>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include "platform/menu_router.h"
#include "platform/text.h"

namespace orrimax {

QMenuBar* makeWindowMenuBar(QWidget* window, const QString& objectName, std::span<const MenuEntry> entries) {
    using K = MenuKind;
    auto* bar = new QMenuBar(window);
    bar->setObjectName(objectName);
    QHash<QString, QMenu*> menus;
    // Both lambdas hold this guarded pointer by value; it turns null once the window is destroyed,
    // and they test it before using the router.
    QPointer<QWidget> target(window);
    for (const MenuEntry& e : entries) {
        const QString name = qs(e.name);
        if (e.kind == K::Menu) {
            QMenu* menu = bar->addMenu(qs(e.caption));
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, target] {
                for (QAction* a : menu->actions()) {
                    // Separators and actions without the "routed" mark keep the enabled state they
                    // have.
                    if (a->isSeparator() || !a->property("routed").toBool()) continue;
                    a->setEnabled(target && MenuRouter::instance().isBound(a->objectName(), target));
                }
            });
            continue;
        }
        // A menu's row must come before the rows naming it as parent: the lookup gives null for a
        // menu not built yet, and the cases below use the result directly.
        QMenu* menu = menus.value(qs(e.parent));
        switch (e.kind) {
            case K::Separator: menu->addSeparator()->setObjectName(name); break;
            // Adding an existing action to a menu does not hand over its ownership, so the shared
            // one outlives this bar.
            case K::Quit:
            case K::StandardEdit:
                // The application's own entries: the same quit and editing behaviour everywhere.
                if (QAction* shared = MenuRouter::instance().action(name)) menu->addAction(shared);
                break;
            case K::Item: {
                auto* act = menu->addAction(qs(e.caption));
                act->setObjectName(name);
                act->setProperty("routed", true);
                if (!e.shortcut.empty()) act->setShortcut(QKeySequence(qs(portableShortcut(e.shortcut))));
                act->setShortcutContext(Qt::WindowShortcut);
                QObject::connect(act, &QAction::triggered, bar, [target, name] {
                    if (target) MenuRouter::instance().dispatch(name, -1, target);
                });
                break;
            }
            default: break;
        }
    }
    return bar;
}

}  // namespace orrimax
