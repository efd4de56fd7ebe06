#include "core/help/tour.h"

#include <array>

namespace orrimax::help {
namespace {

constexpr unsigned kNavy = 0x004080;
constexpr std::array kPages = {
    TourPage{"Hi there!",
             "Did you know the equations of Orrimax can be entirely navigated via the keyboard?\n", kNavy, 48,
             false, 0, 0, 0, false},
    TourPage{"Be a keyboard ninja",
             "Use the up, down, left, or right arrow keys to select different equations and then jump to the "
             "equation and start entering in values. You can use the return or down key to enter data.",
             kNavy, 51, false, 0, 0, 0, true},  // three lines at this size, down to the button
    TourPage{"Solve for any variable",
             "See the green dot?        That is the variable you are solving for \u2014 either click or use the "
             "keyboard to select a different one.",
             kNavy, 47, true, 0x80FF00, 0x408000, 165, false},
    TourPage{"See calculations in real time",
             "See the blue dot?        That is the variable you are currently entering data into. Use the slider "
             "below to see the calcutions update in real time.",
             0x073F80, 48, true, 0x0F7FFE, 0x073F80, 156, false},
    TourPage{"Ready?",
             "Yes, you can use your new fangled \"mouse\", but try to do it entirely via the keyboard. It's much "
             "faster. Be a physics jedi.",
             0xFF8000, 51, false, 0, 0, 0, false},
};

}  // namespace

std::span<const TourPage> tourPages() { return kPages; }
int tourPageCount() { return static_cast<int>(kPages.size()); }

std::string_view TourModel::refusal() const {
    return lastPage() ? "Click the 'Got it' checkbox before clicking the close button."
                      : "Click the 'Got it' checkbox before clicking the next button.";
}

TourStep TourModel::advance() {
    if (!confirmed_) return TourStep::Refused;
    confirmed_ = false;
    if (lastPage()) {
        page_ = 0;
        return TourStep::Finished;
    }
    ++page_;
    return TourStep::Moved;
}

}  // namespace orrimax::help
