#pragma once
// The first-run tour: five pages passed with one button, each only after its
// "Got it!" box is ticked. The last page's button closes the tour, which then
// starts again from its first page the next time it is shown.
#include <span>
#include <string_view>

namespace orrimax::help {

struct TourPage {
    std::string_view heading;
    std::string_view body;
    unsigned bannerRgb;   // 0xRRGGBB
    int bodyHeight;       // pixels
    bool hasDot;          // a coloured dot stands in the body's gap
    unsigned dotFill, dotOutline;
    int dotLeft;          // pixels from the window's left edge
    bool shortcutButton;  // the page offers the keyboard-shortcut sheet
};

std::span<const TourPage> tourPages();
int tourPageCount();

enum class TourStep {
    Refused,  // the box was not ticked: a message, nothing else changes
    Moved,    // the next page shows, the box is cleared
    Finished, // the tour hides itself and is back at its first page
};

class TourModel {
public:
    int page() const { return page_; }
    bool confirmed() const { return confirmed_; }
    bool lastPage() const { return page_ == tourPageCount() - 1; }
    std::string_view buttonCaption() const { return lastPage() ? "Close" : "Next"; }
    // The message for a click with the box clear.
    std::string_view refusal() const;

    void setConfirmed(bool ticked) { confirmed_ = ticked; }
    // The Next/Close button.
    TourStep advance();

private:
    int page_ = 0;
    bool confirmed_ = false;
};

}  // namespace orrimax::help
