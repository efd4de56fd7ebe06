#pragma once
// Resistor colour code: three bands give a resistance
//
//   R = (10 * first + second) * 10^multiplier   ohms,
//
// each band a digit 0 (black) to 8 (gray). R is a whole number of ohms up to
// 8,800,000,000 and is computed in integers, so every text is exact. It is
// shown in ohms below 1000, in kilo-ohms below 1,000,000 and in mega-ohms
// above, as a plain decimal without trailing zeros ("R = 4.7 kΩ").
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/colour/rgb.h"

namespace orrimax::circuits {

struct BandColour {
    int digit;
    std::string_view text;         // the pop-up row, "Yellow (4)"
    Rgb colour;                    // the band's paint
    std::string_view superscript;  // the power of ten in the calculation line, "¹"
};
inline constexpr int kBandDigits = 9;
extern const std::array<BandColour, kBandDigits> kBandColours;
// The row of a digit; nothing for a digit outside 0-8 (a pop-up without a row).
const BandColour* bandColour(int digit);

struct BandResistance {
    std::uint64_t ohms = 0;
    std::string resistanceText;   // "R = 470 Ω"
    std::string calculationText;  // "R = ((4  x 10) + 7) x 10¹"
};
// Nothing when a band is not a digit 0-8.
std::optional<BandResistance> bandResistance(int first, int second, int multiplier);

}  // namespace orrimax::circuits
