#pragma once
// One row per window of the product: its registered name, the menu command
// and the main-toolbar caption that open it, and how to build it. The
// application's one tool table (app/window_table.cpp) holds these rows; the
// window registry, the application's menu commands and the toolbar's
// dispatch and greying are all built from it, so a tool is named once.
#include <string_view>

class QWidget;

namespace orrimax {

struct ToolRow {
    using Factory = QWidget* (*)();

    std::string_view window;               // registered name (and object name)
    Factory factory = nullptr;             // null: the window is not in this build
    std::string_view command = {};         // menu item that opens it; empty for none
    std::string_view caption = {};         // main-toolbar caption that opens it; empty for none

    bool built() const { return factory != nullptr; }
};

// The factory of a window class with a default constructor.
template <class W>
QWidget* makeWindow() {
    return new W();
}

}  // namespace orrimax
