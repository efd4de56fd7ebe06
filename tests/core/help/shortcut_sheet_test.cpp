/*
 * Holds the shortcut sheet against the main menu it is drawn from. Menu entries carry access-key
 * marks and their own shortcut notation, so the tests pass them through plainCaption() and
 * portableShortcut() before comparing them with the rows of menuShortcuts().
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/app/menu_catalogue.h"
#include "core/help/shortcut_sheet.h"

using namespace orrimax;
using namespace orrimax::help;

TEST(ShortcutSheet, ListsEveryShortcutOfTheMenuBarOnce) {
    const auto rows = menuShortcuts();
    std::size_t withShortcut = 0;
    for (const MenuEntry& e : mainMenuEntries()) {
        if (e.shortcut.empty()) continue;
        ++withShortcut;
        const std::string caption = plainCaption(e.caption);
        const std::string keys = portableShortcut(e.shortcut);
        // Counts the matches instead of searching for one, so a missing row (0) and a repeated row
        // (2) both fail.
        const auto hits = std::count_if(rows.begin(), rows.end(), [&](const ShortcutRow& r) {
            return r.command == caption && r.keys == keys;
        });
        EXPECT_EQ(hits, 1) << caption;
    }
    // The counts above would overlook a row that matches no entry; the equal totals catch it.
    EXPECT_EQ(rows.size(), withShortcut);
}

TEST(ShortcutSheet, RowsNameTheirMenuAndPortableKeys) {
    struct Row { const char* command; const char* menu; const char* keys; };
    const Row expected[] = {{"Cut", "Edit", "Ctrl+X"},
                            {"Clear current formula", "Edit", "Ctrl+Alt+D"},
                            {"Help", "Help", "Ctrl+Shift+H"},
                            {"Equation Field 3", "Select", "Ctrl+3"},
                            {"Quit", "File", "Ctrl+Q"}};
    const auto rows = menuShortcuts();
    for (const Row& e : expected) {
        const auto it = std::find_if(rows.begin(), rows.end(), [&](const ShortcutRow& r) { return r.command == e.command; });
        // Has to stop the test, since the iterator is dereferenced next.
        ASSERT_NE(it, rows.end()) << e.command;
        EXPECT_EQ(it->menu, e.menu) << e.command;
        EXPECT_EQ(it->keys, e.keys) << e.command;
    }
    // Entries without a shortcut stay off the sheet.
    EXPECT_TRUE(std::none_of(rows.begin(), rows.end(), [](const ShortcutRow& r) { return r.command == "About"; }));
}

TEST(ShortcutSheet, PlainCaptionDropsAccessKeyMarks) {
    EXPECT_EQ(plainCaption("Cu&t"), "Cut");
    EXPECT_EQ(plainCaption("Select &All"), "Select All");
    // A doubled mark stands for one literal ampersand.
    EXPECT_EQ(plainCaption("Salt && Pepper"), "Salt & Pepper");
    // A mark at the very end has no character after it and is simply dropped.
    EXPECT_EQ(plainCaption("Tail&"), "Tail");
}
