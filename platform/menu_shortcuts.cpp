#include "platform/menu_shortcuts.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include "platform/menu_router.h"

namespace orrimax {
namespace {

bool editsText(const QObject* o) {
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QTextEdit*>(o) ||
           qobject_cast<const QPlainTextEdit*>(o) || qobject_cast<const QAbstractSpinBox*>(o);
}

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

class MenuShortcutPriority : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride || !editsText(watched)) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence keys(QKeyCombination(key->modifiers() & ~Qt::KeypadModifier, Qt::Key(key->key())));
        if (!menuTakes(static_cast<QWidget*>(watched)->window(), keys)) return false;
        watched->event(event);  // offered to the field...
        event->ignore();        // ...and left to the menu
        return true;
    }
};

}  // namespace

void giveMenuShortcutsPriority(QObject* owner) { qApp->installEventFilter(new MenuShortcutPriority(owner)); }

}  // namespace orrimax
