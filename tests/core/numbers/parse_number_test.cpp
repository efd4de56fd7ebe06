// Lenient reading of numbers typed into fields.
#include "core/numbers/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <string>

namespace {

struct ParseCase {
    const char* name;
    std::string_view text;
    double expected;
};

// The rows describe one left-to-right reading: leading blanks, at most one sign, digits with at
// most one point, then an exponent only if it has digits. Reading stops at the first character
// that does not fit, so "2.5e-x" gives 2.5 and "0x10" gives the 0 before the x. Without any digits
// the result is 0.
class ParseNumberTable : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberTable, ReadsTheLeadingNumber) {
    const ParseCase& c = GetParam();
    const double got = orrimax::parseNumber(c.text);
    EXPECT_EQ(got, c.expected) << "text \"" << c.text << "\"";
    // 0.0 == -0.0 holds, so the sign needs its own check. "-0" must keep its minus, while
    // "-1e-400", which underflows, and "-", which has no digits, must give a plain 0.
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << "text \"" << c.text << "\"";
}

// Expected values are literals: the compiler reads them to the nearest double.
const ParseCase parseCases[] = {
    {"TrailingLetters", "12abc", 12.0},
    {"Empty", "", 0.0},
    {"OnlyLetters", "abc", 0.0},
    {"LeadingBlanks", "  3.5", 3.5},
    {"LeadingTabAndLineBreak", "\t\n-7", -7.0},
    {"ExponentThenLetter", "1e3x", 1000.0},
    {"CapitalExponent", "2E-2", 0.02},
    {"NegativeFractionOnly", "-.5", -0.5},
    {"FractionOnly", ".5", 0.5},
    {"TrailingPoint", "5.", 5.0},
    {"ExponentWithoutDigits", "1e", 1.0},
    {"ExponentSignWithoutDigits", "1e+", 1.0},
    {"ExponentSignThenLetter", "2.5e-x", 2.5},
    {"PlusSign", "+2", 2.0},
    {"BlanksThenPlusSign", " +4.25", 4.25},
    {"PlusThenMinus", "+-2", 0.0},
    {"DoubleMinus", "--2", 0.0},
    {"SignAlone", "-", 0.0},
    {"PointAlone", ".", 0.0},
    {"SignAndPoint", "-.e5", 0.0},
    {"SecondPointEndsNumber", "1.5.3", 1.5},
    {"CommaEndsNumber", "1,5", 1.0},
    {"BlankEndsNumber", "3 4", 3.0},
    {"LeadingZeros", "007", 7.0},
    {"ShortDecimal", "0.1", 0.1},
    {"ManyDigits", "123456789012345678901234567890", 123456789012345678901234567890.0},
    {"HalfwayRoundsToEven", "9007199254740993", 9007199254740992.0},
    {"InfText", "inf", 0.0},
    {"NegativeInfText", "-inf", 0.0},
    {"InfinityText", "infinity", 0.0},
    {"CapitalInfText", "INF", 0.0},
    {"NanText", "nan", 0.0},
    {"CapitalNanText", "NaN", 0.0},
    {"HexPrefix", "0x10", 0.0},
    {"HexFloat", "0x1p3", 0.0},
    {"MinusZeroKeepsSign", "-0", -0.0},
    {"Subnormal", "4e-320", 4e-320},
    {"HugeClamped", "1e400", DBL_MAX},
    {"NegativeHugeClamped", "-1e400", -DBL_MAX},
    {"JustBeyondMaxClamped", "1.8e308", DBL_MAX},
    {"HugeExponentDigits", "1e99999999999999999999", DBL_MAX},
    {"LargeMantissaOverflows", "1000e306", DBL_MAX},
    {"SmallMantissaLargeExponentInRange", "0.0000000001e310", 1e300},
    {"LargeMantissaSmallExponentInRange", "100000e-310", 1e-305},
    {"TinyIsZero", "1e-400", 0.0},
    {"NegativeTinyIsZero", "-1e-400", 0.0},
    {"TinyExponentDigits", "5e-99999999999999999999", 0.0},
    {"SmallMantissaUnderflows", "0.001e-330", 0.0},
    {"ManyZerosThenDigitOverflows", "0.0000000000000000000001e400", DBL_MAX},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberTable, ::testing::ValuesIn(parseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The expected value is a float, so each literal is rounded once, straight to single precision, as
// parseNumberF is expected to do with the text.
struct ParseFloatCase {
    const char* name;
    std::string_view text;
    float expected;
};

class ParseNumberFTable : public ::testing::TestWithParam<ParseFloatCase> {};

// Unlike the table for doubles, this compares with == alone, so the sign of a zero result is not
// checked here.
TEST_P(ParseNumberFTable, ReadsInSinglePrecision) {
    const ParseFloatCase& c = GetParam();
    EXPECT_EQ(orrimax::parseNumberF(c.text), c.expected) << "text \"" << c.text << "\"";
}

// 16777217 lies halfway between the floats 16777216 and 16777218, and the tie goes to the even
// one. At the top of the range, 3.4028235e38 still rounds to FLT_MAX, while 3.4028236e38 lies past
// the halfway point to 2^128 and has to be clamped.
const ParseFloatCase parseFloatCases[] = {
    {"ShortDecimal", "0.1", 0.1f},
    {"TrailingLetters", "0.3kg", 0.3f},
    {"HalfwayRoundsToEven", "16777217", 16777216.0f},
    {"Largest", "3.4028235e38", FLT_MAX},
    {"BeyondFloatRangeClamped", "3.4028236e38", FLT_MAX},
    {"BeyondFloatRangeNegative", "-1e39", -FLT_MAX},
    {"BeyondDoubleRange", "1e400", FLT_MAX},
    {"TooSmallForFloat", "1e-50", 0.0f},
    {"InfText", "inf", 0.0f},
    {"Empty", "", 0.0f},
};

INSTANTIATE_TEST_SUITE_P(Texts, ParseNumberFTable, ::testing::ValuesIn(parseFloatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ParseNumber, ReadsPastAVeryLongDigitString) {
    // Far more digits than a double holds; the value is still the nearest double.
    std::string text = "1." + std::string(5000, '0') + "1";
    // The last digit adds only 10^-5001, far less than half the gap between 1 and the next double.
    EXPECT_EQ(orrimax::parseNumber(text), 1.0);
    // This is 5e-401, less than half the smallest subnormal double of about 4.9e-324, so the
    // nearest double is 0.
    text = "0." + std::string(400, '0') + "5";
    EXPECT_EQ(orrimax::parseNumber(text), 0.0);
    // Four hundred nines are just under 1e400. The text has no exponent, so the overflow must be
    // recognised from the count of digits alone.
    text = std::string(400, '9');
    EXPECT_EQ(orrimax::parseNumber(text), DBL_MAX);
}

// Texts far longer than any exponent the double range needs: the digits before
// or after the point shift the power of ten as much as the exponent does, so an
// out-of-range value must land on the side its whole text names.
TEST(ParseNumber, OutOfRangeSideHoldsForTextsOfAnyLength) {
    // The texts are joined at run time, so each case owns its string. A string_view, as in the
    // tables above, would point into a temporary that is already gone.
    struct Case {
        const char* name;
        std::string text;
        double expected;
    };
    // The length is chosen so that digits and exponent nearly cancel. "0.", 100330 zeros and "1"
    // make 1e-100331, and with e100001 that is 1e-330, which reads as 0 despite the large positive
    // exponent. With e100640 it is 1e309, just past DBL_MAX.
    const std::string zeros(100'330, '0');
    // Two million zeros repeat the check at a larger scale: 1e-2000001 with e1999000 leaves
    // 1e-1001, and 1e2000000 with e-1999000 leaves 1e1000.
    const std::string manyZeros(2'000'000, '0');
    const Case cases[] = {
        {"fraction zeros outweigh a positive exponent", "0." + zeros + "1e100001", 0.0},
        {"integer digits outweigh a negative exponent", "1" + zeros + "e-100001", DBL_MAX},
        {"fraction zeros just short of the exponent", "0." + zeros + "1e100640", DBL_MAX},
        {"integer digits short of the negative exponent", "1" + zeros + "e-100700", 0.0},
        {"negative fraction underflows to zero", "-0." + zeros + "1e100001", 0.0},
        {"negative long integer overflows", "-1" + zeros + "e-100001", -DBL_MAX},
        {"two million fraction zeros", "0." + manyZeros + "1e1999000", 0.0},
        {"two million integer digits", "1" + manyZeros + "e-1999000", DBL_MAX},
        {"exponent longer than any counter", "0." + zeros + "1e" + std::string(40, '9'), DBL_MAX},
        {"negative exponent longer than any counter", "1" + zeros + "e-" + std::string(40, '9'), 0.0},
        {"in range after long fraction zeros", "0." + zeros + "25e100331", 2.5},
        {"in range after long integer digits", "3" + zeros + "e-100330", 3.0},
    };
    for (const Case& c : cases) {
        const double got = orrimax::parseNumber(c.text);
        // A failure prints the case name and not the text, which would fill the log with over a
        // hundred thousand characters.
        EXPECT_EQ(got, c.expected) << c.name;
        // The negative fraction that underflows must come out as 0 without a minus sign, which the
        // comparison above cannot show.
        EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << c.name;
    }
}

}  // namespace
