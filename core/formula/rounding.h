#pragma once
// How a solved value becomes the text of its field, and how a stored value
// becomes text again when its equation is selected.
//
// Rounding settings (the preferences' rounding menu rows):
//   0 thousandths "-#.0##", 1 hundredths "-#.0#", 2 tenths "-#.0",
//   3 none (the default conversion: at most 7 significant digits; a zero
//     shows "0" whatever its sign bit, as under every other setting),
//   5 smart rounding by magnitude, on the value widened to double:
//     0 -> "0"; below 0.01 -> "-##.00e"; 0.01 to 10000 -> "-#.00";
//     above 10000 -> "-#.00e".
//   4 is the menu's separator row; it and any other value write nothing.
// A value that is not a number shows "NaN", infinities "INF" and "-INF",
// under every setting.
#include <optional>
#include <string>

namespace orrimax::formula {

enum RoundingType : int {
    kRoundThousandths = 0,
    kRoundHundredths = 1,
    kRoundTenths = 2,
    kRoundNone = 3,
    kRoundSmart = 5,
};

// The text written into the unknown's field, or nothing for a setting that
// writes no result.
std::optional<std::string> roundedText(float value, int roundingType);

// The text a stored value is restored as: "0" for zero, otherwise the
// shortest text that reads back to the same single-precision value, in the
// form a user types it ("3e8", "2e-6").
std::string restoredText(float value);

}  // namespace orrimax::formula
