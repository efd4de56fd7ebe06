#pragma once
// The keyboard-shortcut sheet's list, taken from the one menu catalogue so
// that it always names the shortcuts the menu bar really has.
#include <string>
#include <vector>

namespace orrimax::help {

struct ShortcutRow {
    std::string menu;      // the menu's title, access-key marks removed ("Edit")
    std::string command;   // the entry's caption, access-key marks removed ("Cut")
    std::string keys;      // the portable key text ("Ctrl+X")
};

// Every entry of the main menu bar that has a keyboard shortcut, in menu order.
std::vector<ShortcutRow> menuShortcuts();

// A caption without its access-key marks ("Cu&t" -> "Cut", "&&" -> "&").
std::string plainCaption(std::string_view caption);

}  // namespace orrimax::help
