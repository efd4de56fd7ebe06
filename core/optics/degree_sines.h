#pragma once
// The sine of each whole degree from 0 to 90, as a decimal text of 36
// places, rounded once (exact for 0, 30 and 90 degrees). For work where the
// sine must be carried beyond the precision of any floating-point type: next
// to the critical angle n2 - n1 sin(thetaI) keeps only the last digits of
// either side.
#include <optional>
#include <string_view>

namespace orrimax::optics {

inline constexpr int kSinePlaces = 36;

// "0.017452406437283512819418978516316192" for 1 degree; nothing outside 0 to 90.
std::optional<std::string_view> sineDecimals(int degrees);

}  // namespace orrimax::optics
