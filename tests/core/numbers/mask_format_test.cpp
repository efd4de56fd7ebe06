// Pattern-mask formatting: the texts every window shows.
#include "core/numbers/number_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "core/numbers/exact_decimal.h"

namespace {

// One row of the table. The mask and the expected text are views, so they must point at string
// literals or other storage that lasts for the whole run; a row owns no text.
struct MaskCase {
    // Becomes the last part of the generated test name, so it must be unique in the table and hold
    // only letters, digits and underscores, or GoogleTest rejects the suite.
    const char* name;
    double value;
    std::string_view mask;
    std::string_view expected;
};

// The fixture holds no state: each row runs as a test of its own, so one failing mask does not
// hide the rows after it.
class FormatMaskTable : public ::testing::TestWithParam<MaskCase> {};

TEST_P(FormatMaskTable, WritesTheExpectedText) {
    const MaskCase& c = GetParam();
    // The mask is added to the message because GoogleTest prints only the two compared texts, and
    // several masks can give the same text, such as ".00".
    EXPECT_EQ(orrimax::formatMask(c.value, c.mask), c.expected) << "mask \"" << c.mask << "\"";
}

constexpr double inf = std::numeric_limits<double>::infinity();
// NaN compares unequal even to itself. That does no harm here, since the tests compare the text
// and not the value. Inside this namespace the name also hides the nan() function that <cmath> may
// put in the global one.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

// Work out the expected text from the exact binary value of the double, rounded once with ties to
// even, and not from the literal as written. 0.125 is held exactly, so two places are a true tie
// and give .12, while 2.675 is held slightly low and gives 2.67. Under an exponent mask the
// rounding can carry: 9.9996 to three decimals becomes 10.000, which is written 1.000e+1.
const MaskCase maskCases[] = {
    // '#' before the point prints no leading zero; two forced decimals.
    {"SignedHalfNoLeadingZero", 0.5, "-#.00", ".50"},
    {"SignedNegativeHalf", -0.5, "-#.00", "-.50"},
    {"SignedWhole", 2.0, "-#.00", "2.00"},
    {"SignedZero", 0.0, "-#.00", ".00"},
    {"SignedLarge", 1234567.891, "-#.00", "1234567.89"},
    {"SignedHugeKeepsAllDigits", 1e20, "-#.00", "100000000000000000000.00"},
    {"NegativeRoundingToZeroHasNoSign", -0.001, "-#.00", ".00"},
    {"MinusZeroHasNoSign", -0.0, "-#.00", ".00"},
    {"ExactHalfRoundsToEvenDown", 0.125, "-#.00", ".12"},
    {"ExactHalfRoundsToEvenUp", 0.375, "-#.00", ".38"},
    {"BinaryBelowHalfRoundsDown", 2.675, "-#.00", "2.67"},  // 2.67499999...
    {"UnsignedZero", 0.0, "#.00", ".00"},
    {"UnsignedMaskStillShowsMinus", -3.25, "#.00", "-3.25"},
    {"UnsignedSmall", 0.07, "#.00", ".07"},
    {"PointOnlyMask", 0.5, ".00", ".50"},
    {"PointOnlyMaskKeepsIntegerDigits", 12.345, ".00", "12.35"},  // 12.3450000000000006
    {"SignedPointOnlyNegative", -0.5, "-.00", "-.50"},
    {"SignedPointOnlyMinusZero", -0.0, "-.00", ".00"},
    // Optional decimals after forced ones.
    {"OneForcedTwoOptionalDropsZeros", 1.5, "#.0##", "1.5"},
    {"OneForcedTwoOptionalWhole", 2.0, "#.0##", "2.0"},
    {"OneForcedTwoOptionalRounds", 1.23456, "#.0##", "1.235"},
    {"OneForcedTwoOptionalSmall", 0.0005, "-#.0##", ".001"},  // 0.000500000000000000010
    {"OneForcedTwoOptionalNegativeTiny", -0.0004, "-#.0##", ".0"},
    {"OneForcedThreeOptional", 3.14159265, "#.0###", "3.1416"},
    {"OneForcedThreeOptionalTenth", 0.1, "#.0###", ".1"},
    {"OneForcedThreeOptionalTen", 10.0, "#.0###", "10.0"},
    {"SignedOneForcedThreeOptional", -2.71828, "-#.0###", "-2.7183"},
    {"OneForcedOneOptional", 2.5, "-#.0#", "2.5"},
    {"OneForcedOneOptionalWhole", 3.0, "-#.0#", "3.0"},
    {"OneForcedOneOptionalTie", 0.125, "-#.0#", ".12"},
    {"OneDecimal", 0.25, "-#.0", ".2"},
    {"ZeroLedOptional", 0.0, "-0.0##", "0.0"},
    {"ZeroLedOptionalNegative", -1.25, "-0.0##", "-1.25"},
    {"ZeroLedOptionalSmall", 0.0125, "0.0##", "0.013"},  // 0.01250000000000000069
    // A '0' place after '#' places forces every decimal before it.
    {"LastPlaceForcedWhole", 1.0, "#.##0", "1.000"},
    {"LastPlaceForcedRounds", 6.283185307, "#.##0", "6.283"},
    {"LastPlaceForcedBelowOne", 0.5, "#.##0", ".500"},
    {"FourPlacesLastForced", 0.9999, "#.###0", ".9999"},
    {"FourPlacesLastForcedWhole", 1.0, "#.###0", "1.0000"},
    {"FourPlacesLastForcedRoot", 0.8660254037844386, "#.###0", ".8660"},
    // Only optional decimals: the point goes when they all drop.
    {"OptionalTenth", 0.1, "#.##", ".1"},
    {"OptionalHundredths", 0.02, "#.##", ".02"},
    {"OptionalWholeHasNoPoint", 1.0, "#.##", "1"},
    {"OptionalZeroShowsZero", 0.0, "#.##", "0"},
    {"OptionalRoundsToZero", 0.004, "#.##", "0"},
    {"OptionalThree", 1.7320508, "#.###", "1.732"},
    {"TwoPlacesOptional", 12.34, "##.#", "12.3"},
    {"TwoPlacesOptionalHundred", 100.0, "##.#", "100"},
    // '0' places always print.
    {"ZeroLedThree", 0.0, "0.000", "0.000"},
    {"ZeroLedThreeHalf", 0.5, "0.000", "0.500"},
    {"ZeroLedThreeNegative", -0.25, "0.000", "-0.250"},
    {"ZeroLedThreeRounds", 1234.5678, "0.000", "1234.568"},
    {"ZeroLedTwoTinyNegative", -0.004, "0.00", "0.00"},
    {"ZeroLedTwoBinaryAboveHalf", -0.005, "0.00", "-0.01"},  // -0.00500000000000000010
    {"ZeroLedTwoBinaryBelowHalf", 1.005, "0.00", "1.00"},    // 1.00499999999999989
    {"SignedZeroLed", -7.5, "-0.00", "-7.50"},
    {"PaddedIntegerPlaces", 5.0, "00.0", "05.0"},
    {"SixDecimals", 9.80665, "#.000000", "9.806650"},
    {"SixDecimalsSmall", 0.0059, "#.000000", ".005900"},
    {"ThreeDecimalsZero", 0.0, "#.000", ".000"},
    {"ThreeDecimalsWhole", 5.0, "#.000", "5.000"},
    // Whole numbers.
    {"WholeRounds", 29804.3, "#", "29804"},
    {"WholeZeroShowsZero", 0.0, "#", "0"},
    {"WholeBelowHalf", 0.4, "#", "0"},
    {"WholeHalfToEvenDown", 0.5, "#", "0"},
    {"WholeHalfToEvenUp", 1.5, "#", "2"},
    {"WholeNegative", -3.7, "#", "-4"},
    {"WholeNegativeRoundsToZero", -0.4, "#", "0"},
    {"WholeHuge", 1e20, "#", "100000000000000000000"},
    {"ZeroPlace", 7.5, "0", "8"},
    {"ZeroPlaceZero", 0.0, "0", "0"},
    {"FourPlaces", 330.0000001, "####", "330"},
    {"FourPlacesBeyond", 123456.0, "####", "123456"},
    {"NoDigitPlaces", 3.6, "", "4"},
    // Exponent form: mantissa with the mask's integer places, sign always written.
    {"ExpThreeDecimals", 1234.56, "#.000e", "1.235e+3"},
    {"ExpThreeDecimalsSmall", 0.045, "#.000e", "4.500e-2"},
    {"ExpThreeDecimalsZero", 0.0, "#.000e", "0.000e+0"},
    {"ExpThreeDecimalsMinusZero", -0.0, "#.000e", "0.000e+0"},
    {"ExpThreeDecimalsOne", 1.0, "#.000e", "1.000e+0"},
    {"ExpCarryIntoNextPower", 9.9996, "#.000e", "1.000e+1"},
    {"ExpExactTieToEvenUp", 1.4335e12, "#.000e", "1.434e+12"},
    {"ExpExactTieToEvenDown", 1.4345e12, "#.000e", "1.434e+12"},
    {"ExpBinaryBelowTie", 4.8685e24, "#.000e", "4.868e+24"},
    {"ExpPadded", 1.5e22, "#.000e", "1.500e+22"},
    {"ExpNegative", -2.5e-7, "#.000e", "-2.500e-7"},
    {"ExpSmallestSubnormal", 5e-324, "#.000e", "4.941e-324"},
    {"ExpLargest", DBL_MAX, "#.000e", "1.798e+308"},
    {"SignedExpTwoDecimals", 250000.0, "-#.00e", "2.50e+5"},
    {"SignedExpTwoDecimalsSmall", 0.0005, "-#.00e", "5.00e-4"},
    {"SignedExpTwoDecimalsNegative", -1e-10, "-#.00e", "-1.00e-10"},
    {"OptionalPlaceMantissa", 0.005, "-##.00e", "5.00e-3"},
    {"OptionalPlaceMantissaNegative", -0.0099, "-##.00e", "-9.90e-3"},
    {"OptionalPlaceMantissaCarry", 0.0099999, "-##.00e", "1.00e-2"},
    {"OptionalPlaceMantissaOne", 1.0, "-##.00e", "1.00e+0"},
    {"OptionalPlaceMantissaZero", 0.0, "-##.00e", "0.00e+0"},
    {"ExplicitSignOptionalDecimals", 1.49598e11, "-#.###e+", "1.496e+11"},
    {"ExplicitSignExactTie", 12345.0, "-#.###e+", "1.234e+4"},
    {"ExplicitSignWhole", 2.0, "-#.###e+", "2e+0"},
    {"ExplicitSignHalf", -1.5, "-#.###e+", "-1.5e+0"},
    {"ExplicitSignZero", 0.0, "-#.###e+", "0e+0"},
    {"FourOptionalDecimalsExp", 1.49598e11, "#.####e+", "1.496e+11"},
    {"FourOptionalDecimalsExpZero", 0.0, "#.####e+", "0e+0"},
    {"TwoPlaceOptionalExpLight", 299792458.0, "##.#e", "3e+8"},
    {"TwoPlaceOptionalExpWave", 1.23e-7, "##.#e", "1.2e-7"},
    {"TwoPlaceOptionalExpZero", 0.0, "##.#e", "0e+0"},
    // Non-finite values.
    {"NanSigned", nan, "-#.00", "NaN"},
    {"NanExp", nan, "#.000e", "NaN"},
    {"InfinitySigned", inf, "-#.00e", "INF"},
    {"NegativeInfinityUnsigned", -inf, "#.00", "-INF"},
    {"NegativeInfinityWhole", -inf, "#", "-INF"},
};

// ValuesIn copies the rows, and the lambda turns each row's name into the test's suffix, as in
// Masks/FormatMaskTable.WritesTheExpectedText/SignedWhole. Without it the tests would be numbered,
// and inserting a row would rename those after it.
INSTANTIATE_TEST_SUITE_P(Masks, FormatMaskTable, ::testing::ValuesIn(maskCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only the sign of the number goes, whether or not the mask starts with '-'. Rounding and dropped
// zeros are as in formatMask: -1234.56 has the mantissa 1.23456, which gives 1.235e+3 with the
// exponent's own sign kept.
TEST(FormatMagnitude, ShowsTheValueWithoutItsSign) {
    EXPECT_EQ(orrimax::formatMagnitude(-3.25, "#.00"), "3.25");
    EXPECT_EQ(orrimax::formatMagnitude(-0.5, "-#.00"), ".50");
    EXPECT_EQ(orrimax::formatMagnitude(-1234.56, "#.000e"), "1.235e+3");
    EXPECT_EQ(orrimax::formatMagnitude(7.0, "-0.0##"), "7.0");
    // Negative infinity loses its sign as well, where formatMask writes -INF for the same value.
    EXPECT_EQ(orrimax::formatMagnitude(-inf, "#.00"), "INF");
    EXPECT_EQ(orrimax::formatMagnitude(nan, "#.00"), "NaN");
}

// Seventeen significant digits are enough to identify a double, but these masks ask for more, so
// the digits past them have to come from the exact binary value and not from a shortest or
// 17-digit text padded with zeros.
TEST(FormatMask, LongMasksRoundToEveryPlace) {
    // 0.1 is 0.1000000000000000055511151231257827... in binary.
    EXPECT_EQ(orrimax::formatMask(0.1, "0.00000000000000000000"), "0.10000000000000000555");
    EXPECT_EQ(orrimax::formatMask(0.1, "0.0###################"), "0.10000000000000000555");
    // With fewer places the text ends before the 555 begins. The digits after the 1 all round to
    // zero, and being optional they drop.
    EXPECT_EQ(orrimax::formatMask(0.1, "0.0###############"), "0.1");
}

// An exact decimal under a fixed mask shows its own digits, however long,
// rounded once from the exact value; a double in fixed form shows its binary
// value (4479449712e9 worked in doubles is 4479449711999999488).
TEST(FormatMaskOfExactDecimal, WritesTheExactDigits) {
    using orrimax::numbers::ExactDecimal;
    // The value is kept as text so that it reaches ExactDecimal without passing through a double.
    // 0.0125 is an exact tie here and rounds to the even 0.012, while the double 0.0125 lies
    // slightly above the tie and gives 0.013 in the table above.
    struct Case {
        const char* name;
        const char* value;
        std::string_view mask;
        const char* expected;
    };
    const Case cases[] = {
        {"long whole number", "4479449712e9", "0.00", "4479449712000000000.00"},
        {"thirty-one digits", "1.00794e30", "0.000", "1007940000000000000000000000000.000"},
        {"long with decimals", "24218215019401963.0223", "0.000", "24218215019401963.022"},
        {"half to even, down", "0.0125", "0.000", "0.012"},
        {"half to even, up", "0.0135", "0.000", "0.014"},
        {"past a half", "0.01250001", "0.000", "0.013"},
        {"below one unit", "0.0004", "0.000", "0.000"},
        {"negative rounds to zero without sign", "-0.0004", "0.000", "0.000"},
        {"negative", "-99212254697700259936.1073", "0.000", "-99212254697700259936.107"},
        {"no leading zero under #", "0.5", "-#.00", ".50"},
        {"zero under #.##", "0", "#.##", "0"},
        {"optional decimals dropped", "2.5", "#.0##", "2.5"},
        {"forced integer places", "5", "00.0", "05.0"},
        {"whole mask", "2.5", "#", "2"},
    };
    for (const Case& c : cases) {
        const std::optional<ExactDecimal> value = ExactDecimal::read(c.value);
        // ASSERT and not EXPECT, because the next line dereferences the optional and must not be
        // reached when the text could not be read.
        ASSERT_TRUE(value) << c.name;
        // The expected text is wrapped in an optional so that an empty result shows up as an
        // ordinary mismatch and is never dereferenced.
        EXPECT_EQ(orrimax::formatMask(*value, c.mask), std::optional<std::string>(c.expected)) << c.name;
    }
    const std::optional<ExactDecimal> one = ExactDecimal::read("1");
    EXPECT_FALSE(orrimax::formatMask(*one, "#.000e")) << "an exponent mask";
    // 1e38 by itself is below 2^127, about 1.7e38, but three decimals make it 1e41 thousandths,
    // which is beyond 128 bits. The result is then empty, not a shortened text.
    EXPECT_FALSE(orrimax::formatMask(*ExactDecimal::read("1e38"), "0.000")) << "past 128 bits";

    // Values a double holds exactly (whole numbers of 1024ths): both forms
    // show the same text under every fixed mask.
    const std::string_view masks[] = {"0.000", "0.00", "-#.00", "#.0##", "#", "00.0", "#.##", "0.0000000000"};
    // The fixed seed gives the same draws on each run with a given standard library, so a failure
    // can be repeated.
    std::mt19937_64 rng(20261218);
    for (int trial = 0; trial < 5000; ++trial) {
        // Up to 2^52 a whole number converts to double exactly, and dividing by 1024 only changes
        // the exponent. Both forms therefore start from the same number, and a difference in the
        // text can come only from the formatting. A larger bound past 2^53 would break this.
        constexpr std::int64_t kMost = std::int64_t{1} << 52;
        const auto units = std::uniform_int_distribution<std::int64_t>(-kMost, kMost)(rng);
        const std::optional<ExactDecimal> exact = ExactDecimal::fraction(units, 1024);
        const double value = static_cast<double>(units) / 1024;
        // Steps of 1/1024 include real ties, such as 128/1024 = 0.125 under two places, so the tie
        // rule is compared too. 1/1024 is 0.0009765625, so the ten-place mask shows every value
        // here without rounding.
        for (std::string_view mask : masks)
            EXPECT_EQ(orrimax::formatMask(*exact, mask), std::optional<std::string>(orrimax::formatMask(value, mask)))
                << units << "/1024 under \"" << mask << "\"";
    }
}

// From 2^53 on a double is a whole number, and its fixed form writes out its
// binary value: the read-outs of such values show the shortest decimal that
// reads back to the double, then zeros. Below 2^53 and under exponent masks
// the text is formatMask's.
TEST(FormatMaskCarried, ShowsOnlyTheDigitsTheDoubleCarries) {
    struct Case {
        double value;
        std::string_view mask;
        const char* expected;
    };
    // The rows around 2^53 sit on both sides of the switch to carried digits; doubles are 2 apart
    // just above it. 2.345e22 has no exact double and is held slightly high, so the exponent mask,
    // which rounds the binary value, gives 2.35 and not the even 2.34 of a true tie.
    const Case cases[] = {
        {2.345e22, "-#.00", "23450000000000000000000.00"},
        {-1.234567890123e25, "#.0##", "-12345678901230000000000000.0"},
        {0x1p53, "#.0###", "9007199254740992.0"},
        {0x1p53 + 2, "#.0###", "9007199254740994.0"},
        {0x1p53 - 1, "#.0###", "9007199254740991.0"},
        {1e16 - 2, "#", "9999999999999998"},
        {2.345e22, "#.00e", "2.35e+22"},
        {12.125, "#.00", "12.12"},
        {inf, "#.0##", "INF"},
        {-inf, "#.0##", "-INF"},
        {nan, "#.0##", "NaN"},
    };
    for (const Case& c : cases) EXPECT_EQ(orrimax::formatMaskCarried(c.value, c.mask), c.expected) << c.value;
    // The largest double has 309 digits before the point: the 17 of its shortest text, then 292
    // zeros.
    EXPECT_EQ(orrimax::formatMaskCarried(-DBL_MAX, "-#.00"), "-17976931348623157" + std::string(292, '0') + ".00");

    // Any double from 2^53 on: the text reads back to it, and its digits
    // before the trailing zeros are no more than the shortest text needs.
    std::mt19937_64 rng(20261217);
    // Positive finite doubles are ordered like their bit patterns, so drawing the bits evenly
    // reaches all the exponents in the range. Drawing the values evenly would land almost always
    // near the top. The upper bound keeps infinity and NaN out.
    std::uniform_int_distribution<std::uint64_t> bits(0x4340000000000000u, 0x7fefffffffffffffu);  // 2^53 .. DBL_MAX
    for (int trial = 0; trial < 20000; ++trial) {
        const double value = std::bit_cast<double>(bits(rng)) * (trial % 2 ? -1.0 : 1.0);
        const std::string text = orrimax::formatMaskCarried(value, "-#.00");
        // ASSERT stops at the first text that does not read back, so the digit counts below are
        // taken only from a text that stands for the value.
        ASSERT_EQ(orrimax::parseNumber(text), value) << text;
        // Cuts the sign, if there is one, and the three characters ".00", leaving the whole-number
        // digits.
        const std::string whole = text.substr(text[0] == '-' ? 1 : 0, text.size() - 3 - (text[0] == '-' ? 1 : 0));
        // The index of the last nonzero digit plus one is the count of digits before the trailing
        // zeros: 23450000000000000000000 gives 4.
        const std::size_t significant = whole.find_last_not_of('0') + 1;
        char shortest[32];
        // Without a precision, to_chars writes the shortest text that reads back to the value. The
        // scientific form keeps padding zeros out of the digits, and the longest such text, 17
        // digits with a point and e+308, fits easily in 32 characters.
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, std::fabs(value), std::chars_format::scientific).ptr;
        const std::string_view mantissa(shortest, static_cast<std::size_t>(std::find(shortest, end, 'e') - shortest));
        // The point is not a digit: "2.345" has five characters and four digits. A one-digit
        // mantissa is written without a point, so nothing is taken off.
        const std::size_t shortestDigits = mantissa.size() > 1 ? mantissa.size() - 1 : 1;
        EXPECT_LE(significant, shortestDigits) << text;
        EXPECT_EQ(text.substr(text.size() - 3), ".00") << text;
    }
}

// A float from 2^24 on is a whole number whose binary value runs past the
// 7 to 9 digits a float carries: under a mask without an exponent it shows
// the shortest decimal that reads back to the same float, then zeros. Below
// 2^24 and under exponent masks the text is that of the widened double.
TEST(FormatMaskFloat, ShowsOnlyTheDigitsTheFloatCarries) {
    // The value has to stay a float, since its type decides which digits are shown. Held as a
    // double, the row with 134217744 would print that number in full and not 134217740.
    struct Case {
        float value;
        std::string_view mask;
        const char* expected;
    };
    const float finf = std::numeric_limits<float>::infinity();
    const Case cases[] = {
        {16777215.0f, "-#.00", "16777215.00"},  // just below 2^24: every digit is the float's
        {16777216.0f, "-#.00", "16777216.00"},
        {16777218.0f, "-#.00", "16777218.00"},
        {-16777218.0f, "#", "-16777218"},
        {134217744.0f, "#", "134217740"},  // floats 16 apart: the shortest text, not 134217744
        {123456789.0f, "-#.0##", "123456790.0"},  // the float is 123456792
        {9e9f, "-#.00", "9000000000.00"},  // the float is 8999999488
        {1e10f, "-0.0", "10000000000.0"},
        {2e19f, "#.000", "20000000000000000000.000"},
        {1e30f, "-#.00", "1000000000000000000000000000000.00"},
        {-1e30f, "-#.0##", "-1000000000000000000000000000000.0"},
        {-1e30f, "-#.0#", "-1000000000000000000000000000000.0"},
        {FLT_MAX, "-#.00", "340282350000000000000000000000000000000.00"},
        {-FLT_MAX, "#", "-340282350000000000000000000000000000000"},
        {1e30f, "-#.00e", "1.00e+30"},  // exponent masks: unchanged
        {-FLT_MAX, "#.00000e", "-3.40282e+38"},
        {16777218.0f, "-##.00e", "1.68e+7"},
        {12345.678f, "-#.00", "12345.68"},
        {0.1f, "#.0000000000", ".1000000015"},  // below 2^24: the widened double's digits
        {-0.001f, "-#.00", ".00"},
        {finf, "#.00", "INF"},
        {-finf, "#.00", "-INF"},
        {std::numeric_limits<float>::quiet_NaN(), "#.00", "NaN"},
    };
    for (const Case& c : cases) {
        const std::string text = orrimax::formatMask(c.value, c.mask);
        EXPECT_EQ(text, c.expected) << c.value << " under " << c.mask;
        const bool fixed = c.mask.find('e') == std::string_view::npos;
        // Reading back is required only where the mask cuts nothing off. Below 2^24 a float can
        // have decimals that the mask rounds away, as 12345.678f shows 12345.68, and an exponent
        // mask shortens the mantissa, as 1.68e+7 does for 16777218.
        if (fixed && std::isfinite(c.value) && std::fabs(c.value) >= 0x1p24f) {
            EXPECT_EQ(orrimax::parseNumberF(text), c.value) << text;
        }
    }

    // Any float from 2^24 on: the text reads back to it, and its digits before
    // the trailing zeros are no more than the shortest text needs. Below 2^24
    // the text is the widened double's.
    std::mt19937 rng(20261217);
    // The two ranges meet without a gap at 2^24, so between them they cover every finite float
    // that is not negative. The lower one includes zero and the subnormals, and the sign below
    // turns a drawn zero into minus zero on odd trials.
    std::uniform_int_distribution<std::uint32_t> large(0x4b800000u, 0x7f7fffffu);  // 2^24 .. FLT_MAX
    std::uniform_int_distribution<std::uint32_t> small(0u, 0x4b7fffffu);             // 0 .. below 2^24
    for (int trial = 0; trial < 20000; ++trial) {
        const float sign = trial % 2 ? -1.0f : 1.0f;
        const float value = std::bit_cast<float>(large(rng)) * sign;
        const std::string text = orrimax::formatMask(value, "-#.00");
        ASSERT_EQ(orrimax::parseNumberF(text), value) << text;
        const std::size_t start = text[0] == '-' ? 1 : 0;
        const std::string whole = text.substr(start, text.size() - 3 - start);
        const std::size_t significant = whole.find_last_not_of('0') + 1;
        char shortest[32];
        // std::fabs keeps the float type, so to_chars gives the shortest text for a float, at most
        // 9 digits. Widened to double, the value could need up to 17, and the limit below would
        // let surplus digits through.
        const auto end = std::to_chars(shortest, shortest + sizeof shortest, std::fabs(value), std::chars_format::scientific).ptr;
        const std::string_view mantissa(shortest, static_cast<std::size_t>(std::find(shortest, end, 'e') - shortest));
        // At most, not equal: the check rejects digits the float does not carry and leaves the
        // round trip above to reject a text with too few.
        EXPECT_LE(significant, mantissa.size() > 1 ? mantissa.size() - 1 : 1) << text;
        EXPECT_EQ(text.substr(text.size() - 3), ".00") << text;

        // This draws from the same generator as the large value, so adding or removing a draw in
        // the loop changes all the values that follow.
        const float below = std::bit_cast<float>(small(rng)) * sign;
        // The cast sends the same number through the double form. Widening a float is exact, so
        // the two texts must agree in every character, including which optional decimals drop.
        EXPECT_EQ(orrimax::formatMask(below, "-#.0##"), orrimax::formatMask(static_cast<double>(below), "-#.0##"));
    }
}

}  // namespace
