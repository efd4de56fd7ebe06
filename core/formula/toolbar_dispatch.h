#pragma once
// Which window a main-toolbar button opens, chosen by the button's caption.
// Every window but the unit converter is shown and brought to the front; the
// unit converter is only made visible. A caption with no row ("Untitled", the
// flexible spaces) opens nothing.
#include <string_view>

namespace orrimax {

struct ToolbarTarget {
    std::string_view caption;  // the button's caption
    std::string_view window;   // the window's registered name
    bool show = true;          // false: only made visible
};

// The target of `caption`, or null.
const ToolbarTarget* toolbarTarget(std::string_view caption);

}  // namespace orrimax
