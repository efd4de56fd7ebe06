#include "tools/circuits/circuit_menu_bar.h"

#include "platform/text.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <array>

#include "core/app/menu_catalogue.h"
#include "core/circuits/circuit_cells.h"
#include "platform/menu_router.h"

namespace orrimax::circuits {
namespace {

using K = MenuKind;


// File, Edit, Select in building order. The Select captions are the rows of
// the component pop-up.
const std::array<MenuEntry, 17> kEntries{{
    {"FileMenu", "&File", "", -1, K::Menu, ""},
    {"FileCloseWindow", "Close Window", "Cmd+W", -1, K::Item, "FileMenu"},
    {"FileQuit", "&Quit", "Cmd+Q", -1, K::Quit, "FileMenu"},
    {"EditMenu", "&Edit", "", -1, K::Menu, ""},
    {"EditUndo", "&Undo", "Cmd+Z", -1, K::StandardEdit, "EditMenu"},
    {"EditSeparator1", "-", "", -1, K::Separator, "EditMenu"},
    {"EditCut", "Cu&t", "Cmd+X", -1, K::StandardEdit, "EditMenu"},
    {"EditCopy", "&Copy", "Cmd+C", -1, K::StandardEdit, "EditMenu"},
    {"EditPaste", "&Paste", "Cmd+V", -1, K::StandardEdit, "EditMenu"},
    {"EditClear", "&Delete", "", -1, K::StandardEdit, "EditMenu"},
    {"EditSeparator2", "-", "", -1, K::Separator, "EditMenu"},
    {"EditSelectAll", "Select &All", "Cmd+A", -1, K::StandardEdit, "EditMenu"},
    {"SelectMenu", "Select", "", -1, K::Menu, ""},
    {"SelectWire", componentText(Component::Wire), "Cmd+1", -1, K::Item, "SelectMenu"},
    {"SelectResistor", componentText(Component::Resistor), "Cmd+2", -1, K::Item, "SelectMenu"},
    {"SelectBatteryForwards", componentText(Component::SourceForwards), "Cmd+3", -1, K::Item, "SelectMenu"},
    {"SelectVoltageSourceBackwards", componentText(Component::SourceBackwards), "Cmd+4", -1, K::Item, "SelectMenu"},
}};

}  // namespace

QMenuBar* makeCircuitMenuBar(QWidget* window) {
    auto* bar = new QMenuBar(window);
    bar->setObjectName(QStringLiteral("circuitMenuBar"));
    QHash<QString, QMenu*> menus;
    QPointer<QWidget> target(window);
    for (const MenuEntry& e : kEntries) {
        const QString name = qs(e.name);
        if (e.kind == K::Menu) {
            QMenu* menu = bar->addMenu(qs(e.caption));
            menu->setObjectName(name);
            menu->menuAction()->setObjectName(name);
            menus.insert(name, menu);
            continue;
        }
        QMenu* menu = menus.value(qs(e.parent));
        switch (e.kind) {
            case K::Separator: menu->addSeparator()->setObjectName(name); break;
            case K::Quit:
            case K::StandardEdit:
                // The application's own entries: the same quit and editing behaviour everywhere.
                if (QAction* shared = MenuRouter::instance().action(name)) menu->addAction(shared);
                break;
            case K::Item: {
                auto* act = menu->addAction(qs(e.caption));
                act->setObjectName(name);
                act->setShortcut(QKeySequence(qs(portableShortcut(e.shortcut))));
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

}  // namespace orrimax::circuits
