/*
 * Moves only to a different, existing row, so header() can index the page table without a check of
 * its own.
 */
#include "core/help/help_navigation.h"

#include "core/help/help_pages.h"

namespace orrimax::help {

std::string_view HelpNavigation::header() const { return helpPages()[static_cast<std::size_t>(page_)].title; }

bool HelpNavigation::select(int row) {
    if (row < 0 || row >= helpPageCount() || row == page_) return false;
    page_ = row;
    return true;
}

}  // namespace orrimax::help
