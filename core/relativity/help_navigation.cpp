/*
 * Constant tables for the help paging, in which a button's target is an index into the page
 * titles.
 */
#include "core/relativity/help_navigation.h"

namespace orrimax::relativity {

const std::array<HelpPage, kHelpPageCount> kHelpPages{{
    {"The Light Clock"},
    {"Lorentz Transformations"},
    {"More Equations"},
}};

// Page and target numbers are positions in kHelpPages, so reordering its titles means renumbering
// these rows.
const std::array<HelpButton, 6> kHelpButtons{{
    {"PushButton1", 0, "Next", 547, 1},
    {"PushButton9", 0, "Back", 471, std::nullopt},
    {"PushButton3", 1, "Next", 547, 2},
    {"PushButton5", 1, "Back", 471, 0},
    {"PushButton6", 2, "Next", 547, std::nullopt},
    {"PushButton8", 2, "Back", 471, 1},
}};

}  // namespace orrimax::relativity
