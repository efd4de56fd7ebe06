#pragma once
// The Mode menu's check marks and the Select menu's wording for each
// calculation mode (0 live, anything else classic), and as the menu bar is
// built before any mode was applied.
#include <array>
#include <string>
#include <string_view>

namespace orrimax::formula {

struct ModeMenuState {
    bool liveChecked = false;
    bool classicChecked = false;
    std::string_view selectTitle;        // the Select menu's title
    std::array<std::string, 5> fieldItems;  // "Select Field 1" ... / "Solve for Field 1" ...
};

ModeMenuState modeMenuState(int calcMode);

}  // namespace orrimax::formula
