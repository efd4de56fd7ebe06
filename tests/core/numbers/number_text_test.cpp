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
#include <string>

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

struct TextCase {
    const char* name;
    double value;
    std::string_view expected;
};

class ToTextDouble : public ::testing::TestWithParam<TextCase> {};

TEST_P(ToTextDouble, WritesAtMostFifteenDigits) {
    EXPECT_EQ(orrimax::toText(GetParam().value), GetParam().expected);
}

const TextCase doubleCases[] = {
    {"Tenth", 0.1, "0.1"},
    {"TenthPlusFifthHasNoBinaryTail", 0.1 + 0.2, "0.3"},
    {"SevenTenthsTimesThree", 0.7 * 3, "2.1"},
    {"Third", 1.0 / 3.0, "0.333333333333333"},
    {"Hundred", 100.0, "100"},
    {"Negative", -2.5, "-2.5"},
    {"TwelveDigits", 123456789012.0, "123456789012"},
    {"SixteenDigitsRoundToFifteen", 1234567890123456.0, "1234567890123460"},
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

INSTANTIATE_TEST_SUITE_P(Values, ToTextDouble, ::testing::ValuesIn(doubleCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct FloatTextCase {
    const char* name;
    float value;
    std::string_view expected;
};

class ToTextFloat : public ::testing::TestWithParam<FloatTextCase> {};

TEST_P(ToTextFloat, WritesAtMostSevenDigits) {
    EXPECT_EQ(orrimax::toText(GetParam().value), GetParam().expected);
}

const FloatTextCase floatCases[] = {
    {"Tenth", 0.1f, "0.1"},
    {"Gravity", 9.8f, "9.8"},
    {"LabDifference", 0.024999999f, "0.025"},
    {"LabDeviation", 0.22500001f, "0.225"},
    {"LabPercentError", 50.000004f, "50"},
    {"QuadraticMinusB", -0.1f, "-0.1"},
    {"EightDigitIntegerShowsSeven", 16777216.0f, "16777220"},
    {"Largest", FLT_MAX, "3.402823e+38"},
    {"MinusInfinity", -std::numeric_limits<float>::infinity(), "-INF"},
    {"Nan", std::numeric_limits<float>::quiet_NaN(), "NaN"},
};

INSTANTIATE_TEST_SUITE_P(Values, ToTextFloat, ::testing::ValuesIn(floatCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NonFiniteText, EmptyForFiniteValues) {
    EXPECT_EQ(orrimax::nonFiniteText(0.0), "");
    EXPECT_EQ(orrimax::nonFiniteText(DBL_MAX), "");
    EXPECT_EQ(orrimax::nonFiniteText(-nan), "NaN");
}

// Deterministic bit patterns spread over the whole range of each type.
std::uint64_t nextBits(std::uint64_t& state) {
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return state ^ (state >> 29);
}

// The text reads back as the value rounded to the type's digits, as printf
// rounds it: an independent rounding of the same exact binary value.
double printfRounded(double value, int digits) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, value);
    return std::strtod(buf, nullptr);
}

TEST(ToText, DoublesReadBackAsFifteenDigitRounding) {
    std::uint64_t state = 12345;
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = nextBits(state);
        double value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string text = orrimax::toText(value);
        ASSERT_EQ(orrimax::parseNumber(text), printfRounded(value, 15)) << text;
        ASSERT_LE(text.size(), 22u) << text;
    }
}

TEST(ToText, FloatsReadBackAsSevenDigitRounding) {
    std::uint64_t state = 678;
    for (int i = 0; i < 200000; ++i) {
        const auto bits = static_cast<std::uint32_t>(nextBits(state) >> 32);
        float value;
        std::memcpy(&value, &bits, sizeof value);
        if (!std::isfinite(value)) continue;
        const std::string text = orrimax::toText(value);
        ASSERT_EQ(orrimax::parseNumber(text), printfRounded(value, 7)) << text;
        ASSERT_LE(text.size(), 14u) << text;
    }
}

class TypedText : public ::testing::TestWithParam<TextCase> {};

TEST_P(TypedText, WritesTheExponentAsTyped) {
    EXPECT_EQ(orrimax::typedText(GetParam().value), GetParam().expected);
}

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

TEST_P(Truncation, TowardZeroWithinLimits) {
    EXPECT_EQ(orrimax::truncToInt(GetParam().value), GetParam().expected64);
    EXPECT_EQ(orrimax::truncToInt32(GetParam().value), GetParam().expected32);
}

constexpr std::int64_t max64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t min64 = std::numeric_limits<std::int64_t>::min();
constexpr std::int32_t max32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t min32 = std::numeric_limits<std::int32_t>::min();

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
