/*
 * Holds the circuit simulator's menus as one constant table and hands it to the shared builder. A
 * row gives an object name, caption, shortcut, kind and the name of its parent menu, and a menu's
 * row stands before the rows that name it. The Select rows take their captions from componentText,
 * as the window's component pop-up does, so the two read alike. Their names are also the keys
 * under which CircuitWindow::bindMenus ties its handlers, so a name changed here must change there
 * too.
 */
#include "tools/circuits/circuit_menu_bar.h"

#include <QString>
#include <array>

#include "core/app/menu_catalogue.h"
#include "core/circuits/circuit_cells.h"
#include "platform/window_menu_bar.h"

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

// Called first thing in the window's constructor, before its controls exist.
QMenuBar* makeCircuitMenuBar(QWidget* window) {
    return makeWindowMenuBar(window, QStringLiteral("circuitMenuBar"), kEntries);
}

}  // namespace orrimax::circuits
