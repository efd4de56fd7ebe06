// Default number text and checked truncation.
#include "core/numbers/number_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

// Neither constant is compared with ==. A NaN is equal to nothing, so the tests check the text or
// the integer made from it instead.
constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct TextCase {
    const char* name;
    double value;
    std::string_view expected;
};

// The fixture is empty and exists to give this suite its own name. TypedText takes the same row
// type, so one struct serves both formats.
class ToTextDouble : public ::testing::TestWithParam<TextCase> {};

TEST_P(ToTextDouble, WritesAtMostFifteenDigits) {
    EXPECT_EQ(orrimax::toText(GetParam().value), GetParam().expected);
}

// 0.1 + 0.2 is held as about 0.30000000000000004, and rounding to 15 digits leaves 0.3. Where both
// forms are exact the rows expect the shorter one: 1e5 gives "1e+05" with 5 characters against 6
// for "100000", while 100 stays plain at 3 against 5. On a tie, as for 0.001 against "1e-03", the
// fixed form stands.
const TextCase doubleCases[] = {
    {"Tenth", 0.1, "0.1"},
    {"TenthPlusFifthHasNoBinaryTail", 0.1 + 0.2, "0.3"},
    {"SevenTenthsTimesThree", 0.7 * 3, "2.1"},
    {"Third", 1.0 / 3.0, "0.333333333333333"},
    {"Hundred", 100.0, "100"},
    {"Negative", -2.5, "-2.5"},
    {"TwelveDigits", 123456789012.0, "123456789012"},
    // Whole numbers up to 2^53 keep every digit; past them the text takes
    // exponent form instead of padding zeros.
    {"SixteenDigitWholeNumberShowsAllDigits", 1234567890123456.0, "1234567890123456"},
    {"TwoToFiftyThreeShowsAllDigits", 9007199254740992.0, "9007199254740992"},
    {"NegativeWholeNumberShowsAllDigits", -4503599627370497.0, "-4503599627370497"},
    {"PastTwoToFiftyThreeTakesExponent", 9007199254740994.0, "9.00719925474099e+15"},
    {"TwoToSixtyIsNotPadded", 1152921504606846976.0, "1.15292150460685e+18"},
    {"SixteenDigitFractionTakesExponent", 1234567890123456.5, "1.23456789012346e+15"},
    {"ExactZerosStayShort", 1e15, "1e+15"},
    {"LargePower", 1e20, "1e+20"},
    {"HundredThousandIsShorterWithExponent", 1e5, "1e+05"},
    {"SmallFixed", 0.001, "0.001"},
    {"SmallExponent", 1.5e-5, "1.5e-05"},
    {"FloatTenthWidened", static_cast<double>(0.1f), "0.100000001490116"},
    {"Largest", DBL_MAX, "1.79769313486232e+308"},
    {"SmallestSubnormal", 5e-324, "4.94065645841247e-324"},
    {"Zero", 0.0, "0"},
    {"MinusZero", -0.0, "-0"},
    {"Nan", nan, "NaN"},
    {"Infinity", inf, "INF"},
    {"NegativeInfinity", -inf, "-INF"},
};

// The lambda turns each row's name into the suffix of the test name. GoogleTest needs these
// suffixes to be unique within the suite and made of letters, digits or underscores, so a new row
// must keep to that.
INSTANTIATE_TEST_SUITE_P(Values, ToTextDouble, ::testing::ValuesIn(doubleCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FloatTextCase {
    const char* name;
    // The member must stay a float, because its type picks the toText overload. Widened to double,
    // 0.1f would show as 0.100000001490116 instead of 0.1.
    float value;
    std::string_view expected;
};

class ToTextFloat : public ::testing::TestWithParam<FloatTextCase> {};

TEST_P(ToTextFloat, WritesAtMostSevenDigits) {
    EXPECT_EQ(orrimax::toText(GetParam().value), GetParam().expected);
}

// The digits come from the stored float, not from the typed literal. 9e9f lies halfway between two
// floats and is held as 8999999488, so seven digits give 8.999999e+09 rather than 9e+09. Likewise
// 299792458.0f is held as 299792448 and shows as 2.997924e+08.
const FloatTextCase floatCases[] = {
    {"Tenth", 0.1f, "0.1"},
    {"Gravity", 9.8f, "9.8"},
    {"LabDifference", 0.024999999f, "0.025"},
    {"LabDeviation", 0.22500001f, "0.225"},
    {"LabPercentError", 50.000004f, "50"},
    {"QuadraticMinusB", -0.1f, "-0.1"},
    // x² of 4096 and a typed 16777217 (stored 16777216): every digit, not "16777220".
    {"TwoToTwentyFourShowsAllDigits", 16777216.0f, "16777216"},
    {"EightDigitWholeNumber", 12345678.0f, "12345678"},
    {"NegativeEightDigitWholeNumber", -16777215.0f, "-16777215"},
    {"WholeNumberWithExactZerosStaysShort", 16000000.0f, "1.6e+07"},
    {"PastTwoToTwentyFourTakesExponent", 16777218.0f, "1.677722e+07"},
    // The calculator's k and Coulomb's constant: exponent form, not "8999999000".
    {"NineBillionIsNotPadded", 9e9f, "8.999999e+09"},
    {"CoulombConstant", 8.987552e9f, "8.987552e+09"},
    {"SpeedOfLight", 299792458.0f, "2.997924e+08"},
    {"SevenDigitsStayFixed", 9999999.0f, "9999999"},
    {"RoundedSevenDigitsStayFixed", 1234567.4f, "1234567"},
    {"Largest", FLT_MAX, "3.402823e+38"},
    {"MinusInfinity", -std::numeric_limits<float>::infinity(), "-INF"},
    {"Nan", std::numeric_limits<float>::quiet_NaN(), "NaN"},
};

INSTANTIATE_TEST_SUITE_P(Values, ToTextFloat, ::testing::ValuesIn(floatCases),
                         [](const auto& info) { return std::string(info.param.name); });

// An empty result is how nonFiniteText says that the value is finite and has to be written as a
// number. The -nan line checks that the sign bit of a NaN does not reach the text.
TEST(NonFiniteText, EmptyForFiniteValues) {
    EXPECT_EQ(orrimax::nonFiniteText(0.0), "");
    EXPECT_EQ(orrimax::nonFiniteText(DBL_MAX), "");
    EXPECT_EQ(orrimax::nonFiniteText(-nan), "NaN");
}

// A computed zero shows no sign whatever its sign bit (−0 comes from a product
// or quotient with a negative factor); every other value shows as toText does.
TEST(ComputedText, ZeroWithoutSignOtherwiseTheDefaultText) {
    // -0.0 == 0.0 holds, so only the text can show the difference: toText writes "-0" for the same
    // value.
    EXPECT_EQ(orrimax::computedText(-0.0), "0");
    EXPECT_EQ(orrimax::computedText(-0.0f), "0");
    EXPECT_EQ(orrimax::computedText(100.0 * -0.0), "0");
    EXPECT_EQ(orrimax::computedText(-0.0f / 5.0f), "0");
    // The smallest negative subnormal, -4.9e-324, is in the list because it is not zero and must
    // keep its minus sign. A test for zero with a tolerance would lose it.
    for (const double v : {0.0, -1.5, 1e-300, -4.9e-324, 16777216.0, -inf, 0.1 + 0.2})
        EXPECT_EQ(orrimax::computedText(v), orrimax::toText(v)) << v;
    for (const float v : {0.0f, -1.5f, -1e-45f, 16777216.0f, 0.1f})
        EXPECT_EQ(orrimax::computedText(v), orrimax::toText(v)) << v;
}

// Deterministic bit patterns spread over the whole range of each type.
std::uint64_t nextBits(std::uint64_t& state) {
    // The unsigned product and sum wrap modulo 2^64, which is well defined. The caller's state
    // moves on with each call, so a fixed seed gives the same sequence in every run.
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    // The low bits of such a generator repeat after short periods, the lowest one after two steps.
    // Folding the high bits down hides that in the returned value and leaves the state itself
    // unchanged.
    return state ^ (state >> 29);
}

// The rule the default text follows, written out apart from the code under
// test: a whole number up to 2^digits of the type reads back exactly; any
// other value reads back as printf's rounding of its exact binary value to
// the shown digits. A fixed text without a point or an exponent is a whole
// number: it is the value itself, or, for a rounded value, no longer than the
// shown digits (never padded with zeros).
double printfRounded(double value, int digits) {
    char buf[64];
    // %e writes one digit before the point, so the precision is one less than the digits wanted.
    // With 15 digits, 9007199254740994 becomes 9.00719925474099e+15 and reads back as
    // 9007199254740990.
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
    return std::strtod(buf, nullptr);
}

// The parameter digits counts decimal digits, 15 or 7, while numeric_limits digits counts binary
// ones, 53 or 24. The parameter longest is the greatest text length allowed, with sign and
// exponent. The assertions return from this helper alone, so each caller has to look for a fatal
// failure itself.
template <typename Real>
void expectNumberTextRule(Real value, int digits, std::size_t longest) {
    const std::string text = orrimax::toText(value);
    const double limit = std::ldexp(1.0, std::numeric_limits<Real>::digits);
    // Widening a float to double is exact, so this test sees the value that was formatted. Taking
    // the magnitude first applies the same limit to negative numbers.
    const bool heldWhole = std::fabs(double(value)) <= limit && std::trunc(double(value)) == double(value);
    // The text is read as a double for floats too. The expected value in the rounded case comes
    // from strtod, also as a double, so both sides are the nearest double to the same decimal.
    const double shown = orrimax::parseNumber(text);
    SCOPED_TRACE(text);
    if (heldWhole) {
        ASSERT_EQ(shown, double(value));
    } else {
        ASSERT_EQ(shown, printfRounded(double(value), digits));
    }
    // The value is finite here, so a text with neither a point nor an exponent consists of digits
    // and perhaps a minus sign.
    const bool plainWhole = text.find_first_of(".e") == std::string::npos;
    if (plainWhole) {
        char exact[64];
        // A large double can have over 300 digits before the point. snprintf then cuts the text to
        // fit the buffer, it no longer equals the short text, and the digit count decides.
        std::snprintf(exact, sizeof exact, "%.0f", double(value));
        const std::size_t intDigits = text.size() - (text[0] == '-' ? 1 : 0);
        // All digits of the value, or a rounded value no longer than the shown digits.
        ASSERT_TRUE(text == exact || intDigits <= std::size_t(digits));
        // The allowance for rounded values must not cover a whole number the type holds exactly:
        // its plain text has to match digit for digit.
        if (heldWhole && text != "-0") {
            ASSERT_EQ(text, exact);
        }
    }
    // For doubles the limit of 22 is just reached by a text such as -1.79769313486232e+308: a
    // sign, 15 digits, the point and five characters of exponent.
    ASSERT_LE(text.size(), longest);
}

TEST(ToText, RandomDoublesFollowTheNumberTextRule) {
    std::uint64_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = nextBits(state);
        double value;
        // Copying the bytes gives the bit pattern as a double without breaking the aliasing rules,
        // which a pointer cast would do.
        std::memcpy(&value, &bits, sizeof value);
        // Patterns with all exponent bits set are infinities or NaNs. They have no digits to
        // check, and the fixed tables cover their texts.
        if (!std::isfinite(value)) continue;
        expectNumberTextRule(value, 15, 22);
        // Without this return the loop would go on after a failed assertion and could report
        // thousands of further values.
        if (HasFatalFailure()) return;
    }
}

TEST(ToText, RandomFloatsFollowTheNumberTextRule) {
    std::uint64_t state = 678;
    for (int i = 0; i < 200000; ++i) {
        // The upper half of the 64 bits is used, where the generator's bits are better spread than
        // at the low end.
        const auto bits = static_cast<std::uint32_t>(nextBits(state) >> 32);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        expectNumberTextRule(value, 7, 14);
        if (HasFatalFailure()) return;
    }
}

// Random bit patterns seldom land on whole numbers: these are drawn where the
// rule changes, around 10^digits and the type's last exactly held whole number.
TEST(ToText, RandomWholeNumbersFollowTheNumberTextRule) {
    // The engine's output is fixed by the C++ standard, but the distribution's is not, so another
    // standard library may draw other numbers from this seed.
    std::mt19937_64 rng(4096);
    std::uniform_real_distribution<double> exponent(0.0, 1.0);
    for (int i = 0; i < 100000; ++i) {
        // Drawing the exponent evenly gives each power of ten the same share of samples: a draw of
        // 0.4 gives 10^7. An even draw of the number itself would land almost entirely near 1e10.
        const double f = std::round(std::pow(10.0, 5.0 + 5.0 * exponent(rng)));  // 1e5 to 1e10
        const double d = std::round(std::pow(10.0, 13.0 + 5.0 * exponent(rng)));  // 1e13 to 1e18
        const double sign = (i % 2) ? -1.0 : 1.0;
        // The cast picks the nearest float, which above 2^24 is often another whole number. The
        // rule is checked against that float, not against f.
        expectNumberTextRule(static_cast<float>(sign * f), 7, 14);
        expectNumberTextRule(sign * d, 15, 22);
        if (HasFatalFailure()) return;
    }
}

class TypedText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TypedText, WritesTheExponentAsTyped) {
    EXPECT_EQ(orrimax::typedText(GetParam().value), GetParam().expected);
}

// The exponent has no plus sign and no leading zero, and enough digits are kept to read the value
// back, so DBL_MAX needs 17 of them. 1000 stays plain even though 1e3 would be shorter.
const TextCase typedCases[] = {
    {"SpeedOfLight", 3e8, "3e8"},
    {"Micro", 2e-6, "2e-6"},
    {"NegativeMantissa", -1.5e-7, "-1.5e-7"},
    {"TwoDigitPower", 6.674e-11, "6.674e-11"},
    {"ThreeDigitPower", 1e-300, "1e-300"},
    {"LargePower", 1e20, "1e20"},
    {"Largest", DBL_MAX, "1.7976931348623157e308"},
    {"NoExponent", 1000.0, "1000"},
    {"Fraction", 0.001, "0.001"},
    {"Zero", 0.0, "0"},
    {"PowerZeroNeverWritten", 1.5, "1.5"},
    {"NotANumber", nan, "NaN"},
    {"MinusInfinity", -inf, "-INF"},
};

INSTANTIATE_TEST_SUITE_P(Values, TypedText, ::testing::ValuesIn(typedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TypedText, SinglePrecisionKeepsItsShortestDigits) {
    EXPECT_EQ(orrimax::typedText(3e8f), "3e8");
    EXPECT_EQ(orrimax::typedText(2e-6f), "2e-6");
    // The float overload needs eight digits here. The same value as a double would need more to
    // tell it from its closer neighbours.
    EXPECT_EQ(orrimax::typedText(FLT_MAX), "3.4028235e38");
    EXPECT_EQ(orrimax::typedText(0.1f), "0.1");
}

TEST(TypedText, FloatsReadBackExactly) {
    std::uint64_t state = 910;
    for (int i = 0; i < 200000; ++i) {
        const auto bits = static_cast<std::uint32_t>(nextBits(state) >> 32);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const float back = orrimax::parseNumberF(orrimax::typedText(value));
        // Comparing bytes also tells -0 from 0, which == would accept as equal.
        ASSERT_EQ(std::memcmp(&back, &value, sizeof value), 0) << orrimax::typedText(value);
    }
}

struct TruncCase {
    const char* name;
    double value;
    std::int64_t expected64;
    std::int32_t expected32;
};

class Truncation : public ::testing::TestWithParam<TruncCase> {};

// Casting a NaN or an out-of-range double straight to an integer is undefined in C++. The rows
// therefore expect a defined result: 0 for NaN and the nearer limit of the type for anything
// beyond it.
TEST_P(Truncation, TowardZeroWithinLimits) {
    EXPECT_EQ(orrimax::truncToInt(GetParam().value), GetParam().expected64);
    EXPECT_EQ(orrimax::truncToInt32(GetParam().value), GetParam().expected32);
}

constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t min32 = std::numeric_limits<std::int32_t>::min();

// Each width has its own edge. 2147483648.0 is past the 32-bit limit but an ordinary 64-bit value.
// 9223372036854774784 is the largest double below 2^63. The 64-bit maximum, 2^63 - 1, has no exact
// double and rounds up to 2^63, so a bounds check against the converted maximum must exclude
// equality.
const TruncCase truncCases[] = {
    {"Positive", 2.9, 2, 2},
    {"Negative", -2.9, -2, -2},
    {"NegativeBelowOne", -0.5, 0, 0},
    {"Tiny", 1e-300, 0, 0},
    {"Nan", nan, 0, 0},
    {"Infinity", inf, max64, max32},
    {"NegativeInfinity", -inf, min64, min32},
    {"Huge", 1e300, max64, max32},
    {"NegativeHuge", -1e300, min64, min32},
    {"JustBelowInt32Max", 2147483647.9, 2147483647, max32},
    {"Int32Range", 2147483648.0, 2147483648LL, max32},
    {"Int32MinFraction", -2147483648.9, -2147483648LL, min32},
    {"BelowInt32Min", -2147483649.0, -2147483649LL, min32},
    {"LargestBelowTwoTo63", 9223372036854774784.0, 9223372036854774784LL, max32},
    {"TwoTo63", 9223372036854775808.0, max64, max32},
    {"MinusTwoTo63", -9223372036854775808.0, min64, min32},
};

INSTANTIATE_TEST_SUITE_P(Values, Truncation, ::testing::ValuesIn(truncCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
