#include "core/help/shortcut_sheet.h"

#include "core/app/menu_catalogue.h"

namespace orrimax::help {

std::string plainCaption(std::string_view caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') out += '&', ++i;
            continue;
        }
        out += caption[i];
    }
    return out;
}

namespace {

// The title of the menu on the bar that finally holds `entry` (through submenus).
std::string_view topMenuCaption(const MenuEntry& entry) {
    const MenuEntry* e = &entry;
    while (!e->parent.empty()) {
        const MenuEntry* up = findMenuEntry(e->parent);
        if (!up) break;
        e = up;
    }
    return e->caption;
}

}  // namespace

std::vector<ShortcutRow> menuShortcuts() {
    std::vector<ShortcutRow> rows;
    for (const MenuEntry& e : mainMenuEntries()) {
        if (e.shortcut.empty() || e.kind == MenuKind::Menu || e.kind == MenuKind::Separator) continue;
        rows.push_back({plainCaption(topMenuCaption(e)), plainCaption(e.caption), portableShortcut(e.shortcut)});
    }
    return rows;
}

}  // namespace orrimax::help
