#pragma once
// The application object's menu commands: each item name opens its window,
// a web address or mail link, or starts the manual version check.
#include <span>
#include <string_view>

namespace orrimax {

struct AppCommand {
    enum class Kind { Show, MakeVisible, Link, UpdateCheck };
    std::string_view item;    // menu item name
    Kind kind;
    std::string_view target;  // window name, or the address for a link
};

std::span<const AppCommand> applicationCommands();

// Binds each command to the application object's router handlers; a window
// command is bound only when its window is registered.
void bindApplicationCommands();

}  // namespace orrimax
