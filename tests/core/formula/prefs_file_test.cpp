// The preferences file: what the first launch writes, what later launches
// read, and how a damaged or hand-edited file reads.
#include <gtest/gtest.h>

#include "core/formula/prefs_file.h"

namespace orrimax::formula {
namespace {

TEST(PrefsFile, FirstLaunchWritesTheDefaults) {
    EXPECT_EQ(formatPrefs(firstLaunchFileSettings()), "Orrimax Preferences  - Do not modify!\n5\n1\n0\n");
    const FormulaSettings now = firstLaunchSettings();
    EXPECT_EQ(now.roundingType, 5);
    EXPECT_EQ(now.checkUpdates, 0);  // the file's "1" counts from the next launch
    EXPECT_EQ(now.calcMode, 0);
}

TEST(PrefsFile, WrittenFileReadsBack) {
    const FormulaSettings s{.roundingType = 2, .calcMode = 1, .checkUpdates = 0};
    const FormulaSettings back = parsePrefs(formatPrefs(s));
    EXPECT_EQ(back.roundingType, 2);
    EXPECT_EQ(back.calcMode, 1);
    EXPECT_EQ(back.checkUpdates, 0);
    EXPECT_TRUE(back.loaded);
}

struct Case {
    const char* name;
    const char* content;
    int rounding;
    int check;
    int mode;
};

const Case kCases[] = {
    {"defaults", "Orrimax Preferences  - Do not modify!\n5\n1\n0\n", 5, 1, 0},
    {"classic", "h\n0\n0\n1\n", 0, 0, 1},
    {"windows_line_ends", "h\r\n1\r\n1\r\n1\r\n", 1, 1, 1},
    {"old_mac_line_ends", "h\r3\r0\r1\r", 3, 0, 1},
    {"no_final_line_end", "h\n2\n1\n1", 2, 1, 1},
    {"header_ignored", "anything at all\n3\n0\n0\n", 3, 0, 0},
    {"empty_file", "", 0, 0, 0},
    {"header_only", "Orrimax Preferences  - Do not modify!\n", 0, 0, 0},
    {"short_file", "h\n1\n", 1, 0, 0},
    {"fraction_truncated", "h\n2.9\n1.9\n0.5\n", 2, 1, 0},
    {"check_point_nine_is_off", "h\n5\n0.9\n0\n", 5, 0, 0},
    {"negative_fraction", "h\n-0.5\n0\n0\n", 0, 0, 0},
    {"non_numeric", "h\nabc\nyes\nlive\n", 0, 0, 0},
    {"extra_lines_ignored", "h\n1\n0\n1\n7\n8\n", 1, 0, 1},
    // A rounding or mode that no menu row stands for reads as its default;
    // a launch check other than 1 is kept, and is off.
    {"separator_rounding", "h\n4\n1\n0\n", 5, 1, 0},
    {"rounding_out_of_range", "h\n17\n1\n0\n", 5, 1, 0},
    {"negative_rounding", "h\n-3\n1\n1\n", 5, 1, 1},
    {"mode_two", "h\n2\n1\n2\n", 2, 1, 0},
    {"mode_negative", "h\n5\n1\n-1\n", 5, 1, 0},
    {"check_two", "h\n5\n2\n0\n", 5, 2, 0},
    {"huge_numbers", "h\n1e300\n99999999999999999999\n-1e300\n", 5, 2147483647, 0},
    {"extremes", "h\n-2147483648\n7\n99999999999\n", 5, 7, 0},
    {"leading_blank", "h\n 2\n 1\n 1\n", 2, 1, 1},
};

class PrefsCases : public ::testing::TestWithParam<Case> {};

TEST_P(PrefsCases, Reads) {
    const Case& c = GetParam();
    const FormulaSettings s = parsePrefs(c.content);
    EXPECT_EQ(s.roundingType, c.rounding);
    EXPECT_EQ(s.checkUpdates, c.check);
    EXPECT_EQ(s.calcMode, c.mode);
}

INSTANTIATE_TEST_SUITE_P(Table, PrefsCases, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orrimax::formula
