// Window logic kept apart from the window: menu wording per mode, resize
// arithmetic and result rounding.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/formula/mode_menu.h"
#include "core/formula/rounding.h"
#include "core/formula/window_resize.h"
#include "core/numbers/number_text.h"

namespace orrimax::formula {
namespace {

// Calls the menu, resize and rounding functions directly with plain values, so no window has to
// exist. The menu and resize tests compare the fields of a returned struct. Rounding runs from a
// table, in which a row gives either the finished text or the mask that must have produced it. The
// last tests cover settings without a result and texts that must read back to the same float.
TEST(ModeMenu, WordingPerMode) {
    const ModeMenuState live = modeMenuState(0);
    EXPECT_TRUE(live.liveChecked);
    EXPECT_FALSE(live.classicChecked);
    EXPECT_EQ(live.selectTitle, "Select");
    EXPECT_EQ(live.fieldItems[0], "Select Field 1");
    EXPECT_EQ(live.fieldItems[4], "Select Field 5");
    // Mode 0 alone is live here; 1, 2 and even -1 must all give the classic wording.
    for (int mode : {1, 2, -1}) {
        const ModeMenuState classic = modeMenuState(mode);
        EXPECT_FALSE(classic.liveChecked);
        EXPECT_TRUE(classic.classicChecked);
        EXPECT_EQ(classic.selectTitle, "Solve");
        EXPECT_EQ(classic.fieldItems[2], "Solve for Field 3");
    }
}

TEST(WindowResize, MinimumSize) {
    const ResizedGeometry g = resizedGeometry(1040, 594);
    EXPECT_EQ(g.listHeight, 594);
    EXPECT_EQ(g.titleBarWidth, 677);
    EXPECT_EQ(g.descriptionHeaderWidth, 639);
    EXPECT_EQ(g.sliderStripWidth, 639);
    EXPECT_EQ(g.descriptionPanelWidth, 639);
    EXPECT_EQ(g.descriptionPanelHeight, 289);
    EXPECT_EQ(g.descriptionTextWidth, 611);
    EXPECT_EQ(g.abbreviationWidth, 596);
    EXPECT_EQ(g.abbreviationTop, 456);
    EXPECT_EQ(g.sliderWidth, 195);
    EXPECT_EQ(g.forwardButtonLeft, 985);
    EXPECT_EQ(g.pictureFrameWidth, 374);
    EXPECT_EQ(g.pictureLeft, 661);
}

TEST(WindowResize, LargerSizes) {
    // The picture frame takes the whole growth in width, its left edge half of it. From 1040 to
    // 1240 the frame goes from 374 to 574 and the edge from 661 to 761. One extra pixel tests the
    // rounding: the half pixel goes up, to 662.
    const ResizedGeometry one = resizedGeometry(1041, 594);
    EXPECT_EQ(one.pictureFrameWidth, 375);
    EXPECT_EQ(one.pictureLeft, 662);
    const ResizedGeometry big = resizedGeometry(1240, 694);
    EXPECT_EQ(big.pictureFrameWidth, 574);
    EXPECT_EQ(big.pictureLeft, 761);
    EXPECT_EQ(big.descriptionPanelWidth, 839);
    EXPECT_EQ(big.descriptionPanelHeight, 389);
    EXPECT_EQ(big.abbreviationWidth, 796);
    EXPECT_EQ(big.abbreviationTop, 556);
}

// Expected text: either literal, or "mask:" and the mask whose output the
// setting must choose (the masks' own digits belong to the number text).
struct RoundCase {
    const char* name;
    float value;
    int rounding;
    const char* text;
};

const float kNearestToHundredth = 0.01f;  // lies just below 0.01
// No float lies between this value and kNearestToHundredth, so the two rows using them pin the
// exact point where setting 5 leaves exponent form.
const float kAboveHundredth = std::nextafter(0.01f, 1.0f);
const float kInf = std::numeric_limits<float>::infinity();

// Setting 5 chooses by magnitude, ignoring the sign: zero is "0", values up to a hundredth and
// values above 10000 take an exponent mask, and those between get two decimals. Settings 0, 1 and
// 2 keep at most three, two and one decimals, so 2/3 gives .667, .67 and .7; setting 3 does not
// round to a fixed place.
const RoundCase kRoundCases[] = {
    {"smart_zero", 0.0f, 5, "0"},
    {"smart_negative_zero", -0.0f, 5, "0"},
    {"smart_tiny", 0.005f, 5, "mask:-##.00e"},
    {"smart_nearest_hundredth", kNearestToHundredth, 5, "mask:-##.00e"},
    {"smart_above_hundredth", kAboveHundredth, 5, ".01"},
    {"smart_middle", 12.5f, 5, "12.50"},
    {"smart_ten_thousand", 10000.0f, 5, "10000.00"},
    {"smart_above_ten_thousand", 10001.0f, 5, "mask:-#.00e"},
    {"smart_large", 250000.0f, 5, "mask:-#.00e"},
    {"smart_negative_middle", -2.25f, 5, "-2.25"},
    {"smart_negative_large", -250000.0f, 5, "mask:-#.00e"},
    {"smart_tiny_reads_as_scientific", 0.004f, 5, "4.00e-3"},
    {"smart_large_reads_as_scientific", 250000.0f, 5, "2.50e+5"},
    {"thousandths", 10.5f, 0, "10.5"},
    {"thousandths_digits", 2.0f / 3.0f, 0, ".667"},
    {"hundredths", 2.0f / 3.0f, 1, ".67"},
    {"tenths", 2.0f / 3.0f, 2, ".7"},
    {"none", 2.0f / 3.0f, 3, "0.6666667"},
    {"none_negative_zero", -0.0f, 3, "0"},
    {"nan_smart", std::nanf(""), 5, "NaN"},
    {"nan_tenths", std::nanf(""), 2, "NaN"},
    {"nan_none", std::nanf(""), 3, "NaN"},
    {"inf_smart", kInf, 5, "INF"},
    {"minus_inf_smart", -kInf, 5, "-INF"},
    {"inf_thousandths", kInf, 0, "INF"},
};

class RoundingCases : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundingCases, Text) {
    const RoundCase& c = GetParam();
    const auto text = roundedText(c.value, c.rounding);
    // Ends the test here on an empty result, since the lines below dereference it.
    ASSERT_TRUE(text.has_value());
    const std::string_view expected = c.text;
    // The prefix is five characters long, so substr(5) turns "mask:-#.00e" into "-#.00e". Looking
    // for the 'e' as well makes sure the text really is in exponent form, which equality with
    // formatMask alone would not show.
    if (expected.starts_with("mask:")) {
        EXPECT_EQ(*text, formatMask(c.value, expected.substr(5)));
        EXPECT_NE(text->find('e'), std::string::npos);
    } else {
        EXPECT_EQ(*text, expected);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, RoundingCases, ::testing::ValuesIn(kRoundCases),
                         [](const auto& info) { return std::string(info.param.name); });

// 4 lies between settings that do write, so a simple range check on the setting would not be
// enough.
TEST(Rounding, SettingsThatWriteNothing) {
    EXPECT_FALSE(roundedText(1.0f, 4).has_value());
    EXPECT_FALSE(roundedText(1.0f, 6).has_value());
    EXPECT_FALSE(roundedText(1.0f, -1).has_value());
}

// A restored text must give back the very same float, so the values are compared exactly, without
// a tolerance. Minus zero is the exception: it comes back as "0", without its sign.
TEST(Rounding, RestoredTextReadsBack) {
    EXPECT_EQ(restoredText(0.0f), "0");
    EXPECT_EQ(restoredText(-0.0f), "0");
    EXPECT_EQ(restoredText(123456.0f), "123456");
    EXPECT_EQ(restoredText(12.5f), "12.5");
    EXPECT_EQ(parseNumberF(restoredText(100000.0f)), 100000.0f);
    EXPECT_EQ(restoredText(0.0005f), "5e-4");
    EXPECT_EQ(restoredText(3e8f), "3e8");
    EXPECT_EQ(restoredText(2e-6f), "2e-6");
    EXPECT_EQ(restoredText(0.001f), "0.001");
    EXPECT_EQ(restoredText(250000.0f), "250000");
    EXPECT_EQ(parseNumberF(restoredText(1.0e-7f)), 1.0e-7f);
    // Close to the largest finite float, about 3.4028e38, where a digit rounded upwards could read
    // back as infinity.
    EXPECT_EQ(parseNumberF(restoredText(-3.4e38f)), -3.4e38f);
}

}  // namespace
}  // namespace orrimax::formula
