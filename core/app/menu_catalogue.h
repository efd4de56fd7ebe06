#pragma once
// The main menu bar as data: every menu, entry, caption and shortcut, in the
// order they are built and shown. Windows that carry the main bar all build
// it from this one table, so captions and check marks agree everywhere.
#include <span>
#include <string_view>

namespace orrimax {

enum class MenuKind {
    Menu,          // a menu title on the bar
    Submenu,       // an entry that holds entries of its own
    Item,          // a command routed by name
    Separator,
    Quit,          // the application's quit entry; no handler is bound
    StandardEdit,  // undo, cut, copy, paste, delete, select all on the focused text control
};

struct MenuEntry {
    std::string_view name;     // how handlers find the entry
    std::string_view caption;  // "&" marks the access key
    std::string_view shortcut; // "Cmd+Option+D"; empty for none
    int index;                 // handlers receive it; -1 where the entry has none
    MenuKind kind;
    std::string_view parent;   // name of the menu or submenu holding it; empty for titles
};

// All entries, titles included, in building order.
std::span<const MenuEntry> mainMenuEntries();

// Finds an entry by name and index (index -1 matches the first of the name).
const MenuEntry* findMenuEntry(std::string_view name, int index = -1);

// Converts "Cmd+Option+D" into the portable key text "Ctrl+Alt+D".
std::string portableShortcut(std::string_view shortcut);

}  // namespace orrimax
