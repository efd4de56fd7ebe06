#pragma once
// Which topic the help browser shows. The list may lose its selection (a
// click beside the rows clears it): the page and header then stay on the
// last topic shown, so the browser never asks for a page that does not exist.
#include <string_view>

namespace orrimax::help {

class HelpNavigation {
public:
    // The page shown and its header; topic 0 at first.
    int page() const { return page_; }
    std::string_view header() const;

    // Follows the list's selection; -1 (none) and rows past the last page
    // keep the page. Returns whether the page changed.
    bool select(int row);

private:
    int page_ = 0;
};

}  // namespace orrimax::help
