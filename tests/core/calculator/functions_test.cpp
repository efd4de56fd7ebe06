#include <gtest/gtest.h>

#include <cmath>
#include <random>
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
        // Next to a zero or a pole the angle's last digits count.
        FunctionCase{"cosNextTo270", "cos", "270.0024", "cos(270.0024\u00ba) =", "4.207795e-05"},
        FunctionCase{"sinNextTo360", "sin", "359.9547", "sin(359.9547\u00ba) =", "-0.0007904261"},
        FunctionCase{"tanNextTo270", "tan", "270.0002", "tan(270.0002\u00ba) =", "-268209.7"},
        FunctionCase{"sin30", "sin", "30", "sin(30\u00ba) =", "0.5"},
        FunctionCase{"acosHalf", "acos", "0.5", "acos(0.5) =", "60"},
        FunctionCase{"acosOutOfDomain", "acos", "2", "acos(2) =", "NaN"},
        FunctionCase{"asinOne", "asin", "1", "asin(1) =", "90"},
        FunctionCase{"atanOne", "atan", "1", "atan(1) =", "45"},
        FunctionCase{"powerOfEZero", "e\u02e3", "0", "e^(0) =", "1"},
        FunctionCase{"reciprocalOfText", "1/x", "abc", "1/0 = ", "INF"},
        FunctionCase{"squareOverflows", "x\u00b2", "1e20", "1e+20\u00b2 = ", "INF"},
        FunctionCase{"negativeSquareShowsNoSign", "x\u00b2", "-3", "-3\u00b2 = ", "9"},
        FunctionCase{"negativeCubeKeepsItsSign", "x\u00b3", "-2", "-2\u00b3 = ", "-8"},
        // The calculator's own texts of infinities and not-a-number read back as those values.
        FunctionCase{"reciprocalOfInfinity", "1/x", "INF", "1/INF = ", "0"},
        FunctionCase{"squareOfMinusInfinity", "x\u00b2", "-INF", "-INF\u00b2 = ", "INF"},
        FunctionCase{"rootOfNotANumber", "\u00b2\u221a", "NaN", "\u221aNaN =", "NaN"},
        FunctionCase{"cosOfInfinity", "cos", "INF", "cos(INF\u00ba) =", "NaN"},
        FunctionCase{"atanOfInfinity", "atan", "INF", "atan(INF) =", "90"},
        FunctionCase{"powerOfTenOfMinusInfinity", "10\u02e3", "-INF", "10^-INF", "0"},
        // A result beyond the single-precision range (1e+39 after 1e20 x 1e19)
        // is an infinite operand, not the largest float in its place.
        FunctionCase{"rootBeyondTheFloatRange", "\u00b2\u221a", "1e+39", "\u221aINF =", "INF"},
        FunctionCase{"lnBeyondTheFloatRange", "ln", "1.23e+45", "ln(INF) =", "INF"},
        FunctionCase{"reciprocalBeyondTheFloatRange", "1/x", "-1e+39", "1/-INF = ", "0"},
        FunctionCase{"tanBeyondTheFloatRange", "tan", "-1e+39", "tan(-INF\u00ba) =", "NaN"},
        // A zero worked out from a negative operand is 0, with no sign; the
        // operand itself shows as it was typed.
        FunctionCase{"cubeUnderflowsToZero", "x\u00b3", "-1e-20", "-1e-20\u00b3 = ", "0"},
        FunctionCase{"cubeRootOfNegativeZero", "\u00b3\u221a", "-0", "\u00b3\u221a-0 =", "0"},
        FunctionCase{"atanOfNegativeZero", "atan", "-0", "atan(-0) =", "0"},
        FunctionCase{"asinOfNegativeZero", "asin", "-0", "asin(-0) =", "0"},
        // A zero typed with a minus sign is zero: its reciprocal is INF, as
        // for 0, while the operand shows as typed. A negative number that
        // only single precision rounds to -0 keeps its sign: 1/-1e-46 is
        // -1e+46, beyond the float range.
        FunctionCase{"reciprocalOfNegativeZero", "1/x", "-0", "1/-0 = ", "INF"},
        FunctionCase{"reciprocalOfNegativeZeroPoint", "1/x", "-0.0000", "1/-0 = ", "INF"},
        FunctionCase{"reciprocalOfNegativePointZero", "1/x", "-.0", "1/-0 = ", "INF"},
        FunctionCase{"memoryReciprocalOfNegativeZero", "MC", "-0.", "1/-0 = ", "INF"},
        FunctionCase{"reciprocalOfATinyNegative", "1/x", "-1e-46", "1/-0 = ", "-INF"},
        FunctionCase{"lnOfNegativeZero", "ln", "-0", "ln(-0) =", "-INF"},
        FunctionCase{"largestFloatStaysFinite", "1/x", "3.402823e+38", "1/3.402823e+38 = ", "2.938736e-39"},
        // Whole turns come off exactly: the degree factor meets at most 360°.
        FunctionCase{"cosOfNineHundredMillionDegrees", "cos", "936330240", "cos(9.363302e+08\u00ba) =", "-0.5"}),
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

// x mod 360 of a float, exactly, by whole-number arithmetic: x = m · 2^k with
// m a whole number below 2^24, and 2^k mod 360 taken by repeated doubling.
double turnRemainder(float x) {
    int k = 0;
    const double m = std::ldexp(std::frexp(static_cast<double>(x), &k), 24);  // whole, |m| < 2^24
    k -= 24;
    if (k < 0) {  // |x| < 2^24: its whole part is exact in a long long
        const double whole = std::trunc(static_cast<double>(x));
        return static_cast<double>(static_cast<long long>(whole) % 360) + (static_cast<double>(x) - whole);
    }
    long long p = 1;
    for (int i = 0; i < k; ++i) p = p * 2 % 360;
    return static_cast<double>(static_cast<long long>(m) % 360 * p % 360);
}

// Seeded random angles up to 10^20 degrees (the display takes nine whole
// digits, and results such as x² run further) against cos, sin and tan of
// their remainder in whole turns, taken here in long double: every shown
// value is right to its seven digits, give or take the single-precision
// rounding of the result.
TEST(Functions, LargeAnglesKeepTheirShownDigits) {
    std::mt19937_64 rng(936330258);
    std::uniform_real_distribution<double> exponent(3, 20);
    const long double toRadians = 3.141592653589793238462643383279502884L / 180;
    for (int i = 0; i < 3000; ++i) {
        const std::string text = toText(static_cast<float>((rng() % 2 ? 1 : -1) * std::pow(10.0, exponent(rng))));
        const float x = parseNumberF(text);  // the operand, as the key reads the display
        const long double r = turnRemainder(x) * toRadians;
        const struct {
            const char* caption;
            long double value;
        } keys[] = {{"cos", cosl(r)}, {"sin", sinl(r)}, {"tan", tanl(r)}};
        for (const auto& k : keys) {
            const std::string shown = press(k.caption, text.c_str()).display;
            if (std::fabs(static_cast<double>(k.value)) > 1e7) continue;  // next to a pole of tan
            const double ref = static_cast<double>(k.value);
            // Half a unit of the seventh digit and one float rounding, or 1e-12 next to a zero.
            const double tolerance = 0.5 * std::pow(10.0, std::floor(std::log10(std::fabs(ref))) - 6) +
                                     std::fabs(ref) * 0x1p-24 + 1e-12;
            EXPECT_NEAR(parseNumber(shown), ref, tolerance) << k.caption << "(" << text << ")";
        }
    }
}

// Seeded random angles within a few hundred single-precision steps of a
// whole multiple of 90°, where cos, sin or tan lies next to a zero or a pole,
// and anywhere up to a million degrees, against the same functions of their
// remainder in whole turns taken in long double: each shown value is the
// reference rounded once to single precision (a zero shown without a sign).
TEST(Functions, AnglesNextToZerosAndPolesKeepTheirShownDigits) {
    std::mt19937_64 rng(2700024);
    std::uniform_int_distribution<int> nearQuarter(-8, 8), farQuarter(-4000, 4000), steps(-300, 300);
    std::uniform_real_distribution<float> anywhere(-1e6f, 1e6f);
    const long double toRadians = 3.141592653589793238462643383279502884L / 180;
    for (int i = 0; i < 6000; ++i) {
        float x = anywhere(rng);
        if (i % 3 != 2) {
            x = static_cast<float>(90 * (i % 3 ? farQuarter(rng) : nearQuarter(rng)));
            const int s = steps(rng);
            for (int n = 0; n < std::abs(s); ++n) x = std::nextafter(x, s > 0 ? HUGE_VALF : -HUGE_VALF);
        }
        const std::string text = typedText(x);
        x = parseNumberF(text);  // the operand, as the key reads the display
        if (std::fmod(x, 90.0f) == 0) continue;  // exact values, tested above
        const long double r = turnRemainder(x) * toRadians;
        const struct {
            const char* caption;
            long double value;
        } keys[] = {{"cos", cosl(r)}, {"sin", sinl(r)}, {"tan", tanl(r)}};
        for (const auto& k : keys)
            EXPECT_EQ(press(k.caption, text.c_str()).display, computedText(static_cast<float>(k.value)))
                << k.caption << "(" << text << ")";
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
