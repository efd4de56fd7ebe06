// Colour-band resistance: exact values, units and the calculation line.
#include <gtest/gtest.h>

#include "core/circuits/colour_bands.h"

namespace orrimax::circuits {
namespace {

// Checks that three band digits give an exact whole number of ohms together with its two texts,
// that a band outside the digits gives no result, and that the colour table is right. A BandCase
// row holds the bands and the three results expected from bandResistance, which returns an
// optional that must be tested before it is read.
struct BandCase {
    int first, second, multiplier;
    std::uint64_t ohms;
    const char* resistance;
    const char* calculation;
};

TEST(ColourBands, ResistanceAndCalculation) {
    // The value is the first two digits read as one number, times ten to the multiplier: 4, 7, 2
    // gives 47 x 100 = 4700, shown as 4.7 kΩ. Units change at 1000 and 1000000; past that MΩ
    // stays, as in 4700 MΩ.
    const BandCase cases[] = {
        {0, 0, 0, 0, "R = 0 Ω", "R = ((0  x 10) + 0) x 10⁰"},
        {0, 0, 5, 0, "R = 0 Ω", "R = ((0  x 10) + 0) x 10⁵"},
        {4, 7, 1, 470, "R = 470 Ω", "R = ((4  x 10) + 7) x 10¹"},
        {8, 8, 1, 880, "R = 880 Ω", "R = ((8  x 10) + 8) x 10¹"},
        {1, 0, 2, 1000, "R = 1 kΩ", "R = ((1  x 10) + 0) x 10²"},
        {4, 7, 2, 4700, "R = 4.7 kΩ", "R = ((4  x 10) + 7) x 10²"},
        {0, 5, 3, 5000, "R = 5 kΩ", "R = ((0  x 10) + 5) x 10³"},
        {1, 5, 4, 150000, "R = 150 kΩ", "R = ((1  x 10) + 5) x 10⁴"},
        {1, 0, 5, 1000000, "R = 1 MΩ", "R = ((1  x 10) + 0) x 10⁵"},
        {1, 2, 5, 1200000, "R = 1.2 MΩ", "R = ((1  x 10) + 2) x 10⁵"},
        {2, 2, 6, 22000000, "R = 22 MΩ", "R = ((2  x 10) + 2) x 10⁶"},
        {3, 3, 7, 330000000, "R = 330 MΩ", "R = ((3  x 10) + 3) x 10⁷"},
        // Beyond what single precision holds exactly: the texts stay exact.
        {4, 7, 8, 4700000000, "R = 4700 MΩ", "R = ((4  x 10) + 7) x 10⁸"},
        {8, 8, 8, 8800000000, "R = 8800 MΩ", "R = ((8  x 10) + 8) x 10⁸"},
    };
    for (const auto& c : cases) {
        const auto r = bandResistance(c.first, c.second, c.multiplier);
        ASSERT_TRUE(r.has_value()) << c.resistance;
        EXPECT_EQ(r->ohms, c.ohms) << c.resistance;
        EXPECT_EQ(r->resistanceText, c.resistance);
        EXPECT_EQ(r->calculationText, c.calculation);
    }
}

TEST(ColourBands, BandWithoutDigitGivesNothing) {
    EXPECT_FALSE(bandResistance(-1, 0, 0).has_value());
    // The digits run from 0 to 8, so 9 is the first one refused; a single bad band is enough to
    // refuse all three.
    EXPECT_FALSE(bandResistance(0, 9, 0).has_value());
    EXPECT_FALSE(bandResistance(0, 0, -1).has_value());
    EXPECT_FALSE(bandResistance(0, 0, 9).has_value());
    EXPECT_EQ(bandColour(9), nullptr);
    EXPECT_EQ(bandColour(-1), nullptr);
}

TEST(ColourBands, ColourTable) {
    ASSERT_NE(bandColour(4), nullptr);
    EXPECT_EQ(bandColour(4)->text, "Yellow (4)");
    EXPECT_EQ(bandColour(4)->colour, (Rgb{255, 251, 0}));
    EXPECT_EQ(bandColour(7)->text, "Purple (7)");
    EXPECT_EQ(bandColour(7)->colour, (Rgb{148, 33, 147}));
    EXPECT_EQ(bandColour(8)->colour, (Rgb{145, 145, 145}));
    // Each entry's position must equal its digit.
    for (int d = 0; d < kBandDigits; ++d) EXPECT_EQ(kBandColours[static_cast<std::size_t>(d)].digit, d);
}

}  // namespace
}  // namespace orrimax::circuits
