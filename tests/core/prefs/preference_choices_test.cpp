/*
 * Checks how stored preference numbers map to rows of a choice list, and which explanation goes
 * with a calculation mode. The parameterised cases feed stored values through the row lookup,
 * where -1 means no row; the plain tests pin the row texts, the separator and the mode wording.
 */
#include <gtest/gtest.h>

#include "core/prefs/preference_choices.h"

using namespace orrimax::prefs;

struct StoredValue {
    const char* name;
    int value;
    int row;
};

class RoundingRowTest : public ::testing::TestWithParam<StoredValue> {};

TEST_P(RoundingRowTest, StoredValueSelectsItsRow) {
    EXPECT_EQ(rowForValue(roundingRows(), GetParam().value), GetParam().row);
}

// The case names become part of the test names, where gtest accepts only letters, digits and
// underscores, hence no spaces.
INSTANTIATE_TEST_SUITE_P(Values, RoundingRowTest,
                         ::testing::Values(StoredValue{"thousandths", 0, 0}, StoredValue{"none", 3, 3},
                                           StoredValue{"smartIsRowFiveNotFour", 5, 5},
                                           StoredValue{"separatorCannotBeChosen", 4, -1},
                                           StoredValue{"beyondTheRows", 6, -1}, StoredValue{"negative", -1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceChoices, RowTextsAreTheWindowsOwn) {
    const auto rows = roundingRows();
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].text, "Thousandths ");
    EXPECT_EQ(rows[1].text, "Hundredths ");
    EXPECT_TRUE(rows[4].separator);
    EXPECT_EQ(rows[5].text, "Smart Rounding");
    // The separator carries its own index as value too, so a lookup by value alone would return
    // row 4 for 4 instead of -1.
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].value, static_cast<int>(i));
    EXPECT_EQ(calcModeRows()[1].text, "Classic Calculation ");
    EXPECT_EQ(rowForValue(calcModeRows(), 1), 1);
    EXPECT_EQ(rowForValue(calcModeRows(), 2), -1);
}

TEST(PreferenceChoices, ExplanationFollowsTheMode) {
    EXPECT_EQ(modeExplanation(0),
              "Calculations in the main window are calculated as you change values in other fields instantaneously.");
    // A mode beyond the two rows, such as 7, gets the same explanation as mode 1.
    EXPECT_EQ(modeExplanation(1), modeExplanation(7));
    EXPECT_NE(modeExplanation(1).find("manually click"), std::string_view::npos);
}
