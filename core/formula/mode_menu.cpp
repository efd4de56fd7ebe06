/*
 * Builds the Mode and Select menus' state from the calculation mode alone.
 */
#include "core/formula/mode_menu.h"

namespace orrimax::formula {

ModeMenuState modeMenuState(int calcMode) {
    const bool live = calcMode == 0;
    ModeMenuState s;
    s.liveChecked = live;
    s.classicChecked = !live;
    // Both titles are string literals, so the view stays valid after the return.
    s.selectTitle = live ? "Select" : "Solve";
    const std::string_view prefix = live ? "Select Field " : "Solve for Field ";
    for (std::size_t i = 0; i < s.fieldItems.size(); ++i) s.fieldItems[i] = std::string(prefix) + std::to_string(i + 1);
    return s;
}

}  // namespace orrimax::formula
