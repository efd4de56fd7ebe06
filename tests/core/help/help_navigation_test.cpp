/*
 * Drives the help's topic list against the table of pages it shows. Each parameterised case takes
 * a fresh HelpNavigation through two select() calls and judges the second by its return value, the
 * page and the header. The other tests bypass the navigation and read helpPages() directly for
 * titles, pictures and layout.
 */
#include <gtest/gtest.h>

#include "core/help/help_navigation.h"
#include "core/help/help_pages.h"

using namespace orrimax::help;

struct Selection {
    const char* name;
    int start;   // topic shown before
    int row;     // the list's new selection
    int page;    // page shown after
    // False both for a repeat of the current topic and for a row outside 0 to 21, such as -1 or
    // 22; in either case the page stays at start.
    bool moved;
};

class HelpNavigationTest : public ::testing::TestWithParam<Selection> {};

TEST_P(HelpNavigationTest, PageStaysWithinTheTopics) {
    const Selection& s = GetParam();
    HelpNavigation nav;
    // Only sets the starting topic, so its result goes unread.
    nav.select(s.start);
    EXPECT_EQ(nav.select(s.row), s.moved);
    EXPECT_EQ(nav.page(), s.page);
    EXPECT_EQ(nav.header(), helpPages()[static_cast<std::size_t>(s.page)].title);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, HelpNavigationTest,
    ::testing::Values(Selection{"calculationTopic", 0, 1, 1, true}, Selection{"lastTopic", 3, 21, 21, true},
                      Selection{"sameTopic", 1, 1, 1, false},
                      Selection{"clearedSelectionKeepsPage", 9, -1, 9, false},
                      Selection{"pastTheLastKeepsPage", 21, 22, 21, false},
                      Selection{"farNegativeKeepsPage", 0, -5, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HelpPages, TitlesPicturesAndTextsInTopicOrder) {
    struct Row { int topic; const char* title; const char* picture; };
    const Row rows[] = {{0, "Welcome to the Orrimax Help", "vqxLogo"},
                        {1, "Using a formula - solving for a variable", ""},
                        {4, "General FAQ", ""},
                        {5, "Motion Analysis", "toolbar_motionAnalysis"},
                        {8, "Projectiles", "toolbar_ballistrix"},
                        {14, "Superposition", "toolbar_oscillations"},
                        {15, "Oscillations", "toolbar_oscillations2"},
                        {21, "Unit Converter", "toolbar_unitconverter"}};
    // Stops the test on a mismatch, because the rows below index the table up to topic 21.
    ASSERT_EQ(helpPageCount(), 22);
    for (const Row& r : rows) {
        const HelpPage& p = helpPages()[static_cast<std::size_t>(r.topic)];
        EXPECT_EQ(p.title, r.title) << r.topic;
        EXPECT_EQ(p.picture, r.picture) << r.topic;
        EXPECT_EQ(topicOfTitle(r.title), r.topic);
    }
    EXPECT_EQ(topicOfTitle("No such tool"), -1);
    // Ties the constant to its page by title, so reordering the pages without updating it fails
    // here.
    EXPECT_EQ(helpPages()[kCalculationTopic].title, "Using a formula - solving for a variable");
}

TEST(HelpPages, EveryToolPageHasItsIconAboveItsText) {
    for (const HelpPage& p : helpPages()) {
        // Other looks may go without a picture, as topic 1 does.
        if (p.look != PageLook::Tool) continue;
        EXPECT_FALSE(p.picture.empty()) << p.title;
        EXPECT_EQ(p.pictureBox.width, 64);
        EXPECT_EQ(p.textBox.top - p.pictureBox.top, 76) << p.title;
        EXPECT_FALSE(p.text.empty()) << p.title;
    }
    // The loop checks only the distance from icon to text; these two fix the position itself,
    // which differs by 7 between the pages.
    EXPECT_EQ(helpPages()[5].pictureBox.top, 47);
    EXPECT_EQ(helpPages()[6].pictureBox.top, 54);
}

TEST(HelpPages, EveryPageFitsTheSmallestWindow) {
    for (const HelpPage& p : helpPages()) {
        // With the left edge at 256 or more, a right edge of at most 650 leaves the text 394 at
        // its widest.
        EXPECT_LE(p.textBox.left + p.textBox.width, 650) << p.title;
        EXPECT_LE(p.textBox.top + p.textBox.height, 440) << p.title;
        EXPECT_GE(p.textBox.left, 256) << p.title;
    }
}
