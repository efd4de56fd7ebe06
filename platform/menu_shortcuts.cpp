#include "platform/menu_shortcuts.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

#include "platform/field_entry.h"
#include "platform/menu_router.h"

namespace orrimax {
namespace {

// The action shows in `window`: on one of its menus or added to it.
bool reachableIn(const QAction* action, const QWidget* window) {
    for (const QObject* owner : action->associatedObjects())
        for (const QObject* o = owner; o; o = o->parent())
            if (o == window) return true;
    return false;
}

// A routed menu command with the shortcut `keys` that `window` can run.
bool menuTakes(const QWidget* window, const QKeySequence& keys) {
    const auto takes = [&](const QAction* a) {
        return a->property("routed").toBool() && a->shortcut() == keys && reachableIn(a, window) &&
               MenuRouter::instance().isBound(a->objectName(), const_cast<QWidget*>(window));
    };
    for (const QAction* a : MenuRouter::instance().findChildren<QAction*>())
        if (takes(a)) return true;
    for (const QAction* a : window->findChildren<QAction*>())  // a window's own menu bar
        if (takes(a)) return true;
    return false;
}

// The shortcut of one of the application's own menu commands (not the
// editing entries, which are the field's own commands).
bool isApplicationShortcut(const QKeySequence& keys) {
    for (const QAction* a : MenuRouter::instance().findChildren<QAction*>())
        if (a->property("routed").toBool() && a->shortcut() == keys) return true;
    return false;
}

QKeySequence keysOf(const QKeyEvent* key) {
    return QKeySequence(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
}

class MenuShortcutPriority : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if ((type != QEvent::ShortcutOverride && type != QEvent::KeyPress) || !editsText(watched)) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence keys = keysOf(key);
        if (type == QEvent::KeyPress) {
            // A window whose menus lack an application shortcut (one with a
            // menu bar of its own) lets the key do nothing rather than reach
            // the field's own binding: Ctrl+U would erase the line.
            return key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier) &&
                   isApplicationShortcut(keys) && !menuTakes(static_cast<QWidget*>(watched)->window(), keys);
        }
        if (!menuTakes(static_cast<QWidget*>(watched)->window(), keys)) return false;
        watched->event(event);  // offered to the field...
        event->ignore();        // ...and left to the menu
        return true;
    }
};

}  // namespace

void giveMenuShortcutsPriority(QObject* owner) { qApp->installEventFilter(new MenuShortcutPriority(owner)); }

}  // namespace orrimax
