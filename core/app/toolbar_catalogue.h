#pragma once
// The main toolbar as data: 19 buttons and two flexible spaces, left to right.
// A click is dispatched by the button's caption.
#include <span>
#include <string_view>

namespace orrimax {

struct ToolbarButton {
    std::string_view name;     // object name of the button
    std::string_view caption;  // shown under the icon; used for dispatch
    std::string_view icon;     // picture name; empty for a flexible space
    bool flexibleSpace() const { return icon.empty(); }
};

std::span<const ToolbarButton> mainToolbarButtons();

}  // namespace orrimax
