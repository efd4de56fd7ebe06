#pragma once
// What may be typed into the calculator's display: at most nine digits
// before the decimal point and four after it, with an optional leading minus
// sign, so a negative number can be typed and keeps its sign. Results the
// calculator writes into the display (a sign, an exponent, "INF") are shown
// whole; typing that would break the pattern is refused, while deleting is
// always allowed.
#include <string_view>

namespace orrimax::calculator {

// The text fits the display's pattern (the empty text does).
bool fitsDisplay(std::string_view text);

// An edit from `before` to `after` by the user is kept: the result fits the
// pattern, or the edit only removed characters.
bool acceptsEdit(std::string_view before, std::string_view after);

}  // namespace orrimax::calculator
