/*
 * Decides which edits of the display are kept: a scan checks the new text against the digit
 * limits, and text that fails may still pass as a shortened form of the old.
 */
#include "core/calculator/display_entry.h"

namespace orrimax::calculator {
namespace {

constexpr std::size_t kWholePlaces = 9;
constexpr std::size_t kDecimalPlaces = 4;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool fitsDisplay(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    std::size_t whole = 0, decimals = 0;
    while (i < text.size() && isDigit(text[i])) {
        ++whole;
        ++i;
    }
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            ++decimals;
            ++i;
        }
    }
    // Leftover text, such as an exponent or a second point, fails; "-" and "5." pass, so a number
    // can be typed step by step.
    return i == text.size() && whole <= kWholePlaces && decimals <= kDecimalPlaces;
}

bool acceptsEdit(std::string_view before, std::string_view after) {
    if (fitsDisplay(after)) return true;
    if (after.size() >= before.size()) return false;
    // A pure deletion: `after` is `before` with one run of characters taken out.
    std::size_t head = 0;
    while (head < after.size() && after[head] == before[head]) ++head;
    // Deleting "+" from "1.5e+20" matches four characters at the head and leaves a tail of two,
    // "20", so it is kept.
    const std::size_t tail = after.size() - head;
    return before.substr(before.size() - tail) == after.substr(head);
}

}  // namespace orrimax::calculator
