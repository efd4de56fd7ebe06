#pragma once
// The application object's menu commands: each item name opens a web address
// or mail link, or starts the manual version check. Commands that open a
// window come from the tool table (app/window_table.cpp).
#include <span>
#include <string_view>

namespace orrimax {

struct AppCommand {
    enum class Kind { Link, UpdateCheck };
    std::string_view item;    // menu item name
    Kind kind;
    std::string_view target;  // the address of a link
};

std::span<const AppCommand> applicationCommands();

// Binds each command, and each window command of the registry's tool rows, to
// the application object's router handlers; a window command is bound only
// when its window is registered.
void bindApplicationCommands();

}  // namespace orrimax
