/*
 * Tests a bin of numbers whose rows run newest first, while a float vector owned by the caller
 * keeps the same numbers in order of insertion. A helper opens and activates a bin over such a
 * vector; the tests then insert, click or clear and compare the rows with the vector. Activation
 * fills the rows from the vector, so it brings numbers back after the list is cleared or a new bin
 * is opened.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/calculator/number_bin.h"

namespace orrimax::calculator {
namespace {

using Rows = std::vector<BinRow>;

// The bin writes to the caller's vector, so the vector must be declared before the bin and outlive
// it.
NumberBin opened(std::vector<float>& store) {
    NumberBin bin(store);
    bin.open();
    bin.activate();
    return bin;
}

TEST(NumberBin, FirstOpeningShowsOneEmptyRow) {
    std::vector<float> store;
    NumberBin bin = opened(store);
    EXPECT_EQ(bin.rows(), (Rows{{"1", ""}}));
    // Two zeros lead the store, and the row count is its size less one: here 2 - 1 = 1, with the
    // last row blank.
    EXPECT_EQ(store, (std::vector<float>{0, 0}));
}

TEST(NumberBin, NewestFirst) {
    std::vector<float> store;
    NumberBin bin = opened(store);
    bin.insert("5");
    bin.insert("7");
    EXPECT_EQ(bin.rows(), (Rows{{"1", "7"}, {"2", "5"}, {"3", ""}}));
    EXPECT_EQ(store, (std::vector<float>{0, 0, 5, 7}));
    bin.activate();
    bin.activate();  // activating again never duplicates a number
    EXPECT_EQ(bin.rows(), (Rows{{"1", "7"}, {"2", "5"}, {"3", ""}}));
}

// Text that holds no number is kept as 0 and shows "0", unlike the blank last row.
TEST(NumberBin, InsertedTexts) {
    struct Case {
        const char* name;
        const char* text;
        const char* shown;
    };
    // Beyond the float range a number is kept as infinite, not as the largest
    // float (1e39 showing 3.402823e+38 would be another number); the largest
    // float itself and the texts that round to it stay finite.
    const Case cases[] = {{"letters", "abc", "0"},
                          {"empty", "", "0"},
                          {"negative", "-2.5", "-2.5"},
                          {"single", "0.1", "0.1"},
                          {"huge", "1e300", "INF"},
                          {"just beyond the float range", "1e39", "INF"},
                          {"negative beyond the float range", "-1e39", "-INF"},
                          {"largest float", "3.4028235e38", "3.402823e+38"},
                          {"below the smallest float", "1e-46", "0"}};
    for (const Case& c : cases) {
        std::vector<float> store;
        NumberBin bin = opened(store);
        bin.insert(c.text);
        EXPECT_EQ(bin.rows()[0].value, c.shown) << c.name;
    }
}

TEST(NumberBin, ClickHandsOutTheValue) {
    std::vector<float> store;
    NumberBin bin = opened(store);
    bin.insert("5");
    bin.insert("7");
    // Clicks count rows from 0 but labels count from 1, and the blank last row can be clicked too.
    const BinClick first = bin.click(0);
    EXPECT_EQ(first.clipboard, "7");
    EXPECT_EQ(first.rowLabel, "Row # 1 =");
    const BinClick last = bin.click(2);
    EXPECT_EQ(last.clipboard, "");
    EXPECT_EQ(last.rowLabel, "Row # 3 =");
}

TEST(NumberBin, ClearListEmptiesOnlyTheWindowsCopy) {
    std::vector<float> store;
    NumberBin bin = opened(store);
    bin.insert("5");
    bin.insert("7");
    bin.clearList();
    EXPECT_EQ(bin.rows(), (Rows{{"1", ""}, {"", ""}}));
    EXPECT_EQ(store, (std::vector<float>{0, 0, 5, 7}));
    bin.activate();
    EXPECT_EQ(bin.rows(), (Rows{{"1", "7"}, {"2", "5"}, {"3", ""}}));
}

TEST(NumberBin, KeptValuesOutliveTheWindow) {
    std::vector<float> store;
    {
        NumberBin bin = opened(store);
        bin.insert("42");
    }
    NumberBin again(store);
    again.open();
    EXPECT_EQ(again.rows(), (Rows{{"1", ""}}));  // until the window is active
    again.activate();
    EXPECT_EQ(again.rows(), (Rows{{"1", "42"}, {"2", ""}}));
    EXPECT_EQ(again.click(0).clipboard, "42");
    // Reopening over a filled store adds no second pair of zeros.
    EXPECT_EQ(store, (std::vector<float>{0, 0, 42}));
}

}  // namespace
}  // namespace orrimax::calculator
