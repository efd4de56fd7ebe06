#pragma once
// Paging of the relativity help window: three pages, each with a "Back" and
// a "Next" button. Every enabled button goes to one fixed page and sets that
// page's title; the first page's "Back" and the last page's "Next" stay
// disabled. Pages are numbered from 0 here.
#include <array>
#include <optional>
#include <string_view>

namespace orrimax::relativity {

inline constexpr int kHelpPageCount = 3;

struct HelpPage {
    std::string_view title;
};
extern const std::array<HelpPage, kHelpPageCount> kHelpPages;

struct HelpButton {
    std::string_view name;  // the control's name
    int page;               // the page it stands on
    std::string_view caption;
    int left;               // "Back" at 471, "Next" at 547
    std::optional<int> target;  // the page it shows; none: disabled
};
extern const std::array<HelpButton, 6> kHelpButtons;

}  // namespace orrimax::relativity
