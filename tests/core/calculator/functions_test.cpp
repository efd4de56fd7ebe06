#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/calculator/display_entry.h"
#include "core/calculator/functions.h"
#include "core/numbers/number_text.h"

namespace orrimax::calculator {
namespace {

KeyResult press(const char* caption, const char* display) {
    const FunctionKey* key = functionKey(caption);
    EXPECT_NE(key, nullptr) << caption;
    return key ? applyFunction(*key, display) : KeyResult{};
}

struct FunctionCase {
    const char* name;
    const char* caption;
    const char* display;
    const char* expression;
    const char* result;
};

class Functions : public ::testing::TestWithParam<FunctionCase> {};

TEST_P(Functions, ExpressionAndResult) {
    const FunctionCase& c = GetParam();
    const KeyResult r = press(c.caption, c.display);
    EXPECT_EQ(r.expression, c.expression);
    EXPECT_EQ(r.display, c.result);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, Functions,
    ::testing::Values(
        FunctionCase{"reciprocal", "1/x", "4", "1/4 = ", "0.25"},
        FunctionCase{"memoryClearIsReciprocal", "MC", "4", "1/4 = ", "0.25"},
        FunctionCase{"square", "x\u00b2", "3", "3\u00b2 = ", "9"},
        FunctionCase{"memoryRecallIsSquare", "MR", "3", "3\u00b2 = ", "9"},
        FunctionCase{"cube", "x\u00b3", "2", "2\u00b3 = ", "8"},
        FunctionCase{"memoryStoreIsCube", "MS", "2", "2\u00b3 = ", "8"},
        FunctionCase{"powerOfTen", "10\u02e3", "2", "10^2", "100"},
        FunctionCase{"memoryPlusIsPowerOfTen", "M+", "2", "10^2", "100"},
        FunctionCase{"squareRoot", "\u00b2\u221a", "16", "\u221a16 =", "4"},
        FunctionCase{"cubeRootSixtyFour", "\u00b3\u221a", "64", "\u00b3\u221a64 =", "4"},
        FunctionCase{"cubeRootTwentySeven", "\u00b3\u221a", "27", "\u00b3\u221a27 =", "3"},
        FunctionCase{"cubeRootOfNegative", "\u00b3\u221a", "-8", "\u00b3\u221a-8 =", "-2"},
        FunctionCase{"log", "log", "1000", "log(1000) =", "3"},
        FunctionCase{"lnOfOne", "ln", "1", "ln(1) =", "0"},
        FunctionCase{"lnOfZero", "ln", "0", "ln(0) =", "-INF"},
        FunctionCase{"logOfNegative", "log", "-1", "log(-1) =", "NaN"},
        FunctionCase{"squareRootOfNegative", "\u00b2\u221a", "-4", "\u221a-4 =", "NaN"},
        // Whole multiples of 90°: exact values; tan is undefined at odd ones.
        FunctionCase{"tan90IsUndefined", "tan", "90", "tan(90\u00ba) =", "NaN"},
        FunctionCase{"tan270IsUndefined", "tan", "270", "tan(270\u00ba) =", "NaN"},
        FunctionCase{"tanMinus90IsUndefined", "tan", "-90", "tan(-90\u00ba) =", "NaN"},
        FunctionCase{"tan180", "tan", "180", "tan(180\u00ba) =", "0"},
        FunctionCase{"tan45", "tan", "45", "tan(45\u00ba) =", "1"},
        FunctionCase{"cos90", "cos", "90", "cos(90\u00ba) =", "0"},
        FunctionCase{"cos180", "cos", "180", "cos(180\u00ba) =", "-1"},
        FunctionCase{"cos270", "cos", "270", "cos(270\u00ba) =", "0"},
        FunctionCase{"cos450", "cos", "450", "cos(450\u00ba) =", "0"},
        FunctionCase{"cos60", "cos", "60", "cos(60\u00ba) =", "0.5"},
        FunctionCase{"sin180", "sin", "180", "sin(180\u00ba) =", "0"},
        FunctionCase{"sin270", "sin", "270", "sin(270\u00ba) =", "-1"},
        FunctionCase{"sinMinus90", "sin", "-90", "sin(-90\u00ba) =", "-1"},
        FunctionCase{"sinMinus180ShowsNoSign", "sin", "-180", "sin(-180\u00ba) =", "0"},
        FunctionCase{"sin720", "sin", "720", "sin(720\u00ba) =", "0"},
        FunctionCase{"cosJustPast90", "cos", "90.5", "cos(90.5\u00ba) =", "-0.008726535"},
        FunctionCase{"sin30", "sin", "30", "sin(30\u00ba) =", "0.5"},
        FunctionCase{"acosHalf", "acos", "0.5", "acos(0.5) =", "60"},
        FunctionCase{"acosOutOfDomain", "acos", "2", "acos(2) =", "NaN"},
        FunctionCase{"asinOne", "asin", "1", "asin(1) =", "90"},
        FunctionCase{"atanOne", "atan", "1", "atan(1) =", "45"},
        FunctionCase{"powerOfEZero", "e\u02e3", "0", "e^(0) =", "1"},
        FunctionCase{"reciprocalOfText", "1/x", "abc", "1/0 = ", "INF"},
        FunctionCase{"squareOverflows", "x\u00b2", "1e20", "1e+20\u00b2 = ", "INF"},
        FunctionCase{"negativeSquareShowsNoSign", "x\u00b2", "-3", "-3\u00b2 = ", "9"},
        FunctionCase{"negativeCubeKeepsItsSign", "x\u00b3", "-2", "-2\u00b3 = ", "-8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Functions, CubeRoundsAfterEachProduct) {
    const float x = 1.7f;
    const float twice = (x * x) * x;
    const KeyResult r = press("x\u00b3", "1.7");
    EXPECT_EQ(r.display, toText(twice));
    EXPECT_NE(twice, static_cast<float>(double(x) * double(x) * double(x)));
}

TEST(Functions, ConstantsReplaceTheDisplay) {
    struct Case {
        const char* caption;
        const char* expression;
        float value;
    };
    const Case cases[] = {{"k", "k = ", 9e9f},
                          {"g", "g = ", 9.8f},
                          {"G", "G = ", 6.67e-11f},
                          {"\u03c0", "\u03c0 = ", 3.14159265358979f},
                          {"e", "e = ", 2.71828182845905f}};
    for (const Case& c : cases) {
        const ConstantKey* key = constantKey(c.caption);
        ASSERT_NE(key, nullptr) << c.caption;
        const KeyResult r = applyConstant(*key);
        EXPECT_EQ(r.expression, c.expression);
        EXPECT_EQ(r.display, toText(c.value));
        // The text is the constant to the seven digits it shows.
        EXPECT_NEAR(parseNumber(r.display), c.value, 5e-7 * std::fabs(c.value)) << c.caption;
    }
    // Rounded, not truncated; and k shows in exponent form, not padded with zeros.
    EXPECT_EQ(applyConstant(*constantKey("\u03c0")).display, "3.141593");
    EXPECT_EQ(applyConstant(*constantKey("e")).display, "2.718282");
    EXPECT_EQ(applyConstant(*constantKey("k")).display, "8.999999e+09");
}

// Every whole multiple of 90° over two turns either way, against the exact
// values of the circle (π/180 taken here to full double precision).
TEST(Functions, WholeMultiplesOfNinetyDegreesAreExact) {
    for (int degrees = -720; degrees <= 720; degrees += 90) {
        const std::string text = std::to_string(degrees);
        const double radians = degrees * 3.14159265358979323846 / 180.0;
        SCOPED_TRACE(text);
        EXPECT_NEAR(parseNumber(press("cos", text.c_str()).display), std::cos(radians), 1e-12);
        EXPECT_NEAR(parseNumber(press("sin", text.c_str()).display), std::sin(radians), 1e-12);
        const std::string tan = press("tan", text.c_str()).display;
        if ((degrees / 90) % 2 != 0) {
            EXPECT_EQ(tan, "NaN");
        } else {
            EXPECT_EQ(tan, "0");
        }
    }
}

TEST(DisplayEntry, Pattern) {
    struct Case {
        const char* text;
        bool fits;
    };
    const Case cases[] = {{"", true},          {"123456789", true}, {"1234567890", false}, {"12.3456", true},
                          {"12.34567", false}, {"-5", true},        {"5-", false},         {"1e5", false},
                          {".5", true},        {"1.2.3", false},    {"+5", false},         {"INF", false}};
    for (const Case& c : cases) EXPECT_EQ(fitsDisplay(c.text), c.fits) << c.text;
}

TEST(DisplayEntry, DeletingFromAResultIsAlwaysAllowed) {
    struct Case {
        const char* name;
        const char* before;
        const char* after;
        bool kept;
    };
    const Case cases[] = {
        {"typedDigit", "12", "123", true},
        {"typedLetter", "12", "12a", false},
        {"typedTenthWholeDigit", "123456789", "1234567890", false},
        {"backspaceOnExponent", "3.7757875e+13", "3.7757875e+1", true},
        {"deleteInside", "3.7757875e+13", "3.75e+13", true},
        {"typeIntoExponent", "3.7757875e+13", "3.7757875e+135", false},
        {"replaceSelection", "INF", "7", true},
        {"replaceWithLetter", "12", "x", false},
    };
    for (const Case& c : cases) EXPECT_EQ(acceptsEdit(c.before, c.after), c.kept) << c.name;
}

}  // namespace
}  // namespace orrimax::calculator
