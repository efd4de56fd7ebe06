/*
 * Pins down the menu and toolbar tables: their order, captions, names, indexes and shortcuts. The
 * menu is a flat list in which an entry names its parent by text, so the tests rebuild one menu by
 * filtering on that name and keeping list order. Lookups by name cover single entries, and one
 * table checks how Mac shortcut text turns into portable text.
 */
#include "core/app/menu_catalogue.h"
#include "core/app/toolbar_catalogue.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

using namespace orrimax;

namespace {
// The pointers lead into the list that mainMenuEntries() hands out, so that list must outlive the
// result. An unknown parent gives an empty vector.
std::vector<const MenuEntry*> entriesOf(std::string_view parent) {
    std::vector<const MenuEntry*> out;
    for (const auto& e : mainMenuEntries())
        if (e.parent == parent) out.push_back(&e);
    return out;
}
}  // namespace

TEST(MainMenu, SevenMenusInOrderWithAccessKeysOnlyOnFileAndEdit) {
    std::vector<std::string> titles;
    for (const auto& e : mainMenuEntries())
        if (e.kind == MenuKind::Menu) titles.emplace_back(e.caption);
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "Select", "Features", "Mode", "Internet", "Help"}));
}

TEST(MainMenu, NamesAreUniqueExceptTheFiveEquationFields) {
    // A multiset keeps repeated names, so count() shows how often a name occurs; a plain set would
    // hide duplicates.
    std::multiset<std::string_view> names;
    for (const auto& e : mainMenuEntries()) names.insert(e.name);
    for (const auto& n : names) {
        const std::size_t expected = n == "SelectEquationField" ? 5u : 1u;
        EXPECT_EQ(names.count(n), expected) << n;
    }
}

TEST(MainMenu, EquationFieldIndexesFollowMenuOrder) {
    int expected = 0;
    for (const auto* e : entriesOf("selectmenu"))
        if (e->name == "SelectEquationField") {
            EXPECT_EQ(e->index, expected);
            // Indexes start at 0 and captions at 1: index 0 goes with "Equation Field 1", index 4
            // with "Equation Field 5".
            EXPECT_EQ(e->caption, "Equation Field " + std::to_string(expected + 1));
            ++expected;
        }
    // Without this total, a menu with no equation fields would pass the loop unchecked.
    EXPECT_EQ(expected, 5);
    EXPECT_EQ(findMenuEntry("SelectIncrementSlider")->index, 1);
    EXPECT_EQ(findMenuEntry("FileMenu")->index, 1);
    EXPECT_EQ(findMenuEntry("ModeMenu")->index, 1);
}

TEST(MainMenu, EdgeEntries) {
    auto features = entriesOf("FeaturesMenu");
    // Stops the test here, because back() on an empty vector is undefined.
    ASSERT_FALSE(features.empty());
    EXPECT_EQ(features.back()->name, "UntitledSeparator2");
    auto help = entriesOf("HelpMenu");
    EXPECT_EQ(help.back()->caption, "Help");
    EXPECT_EQ(findMenuEntry("FeaturesCalculator")->shortcut, "Cmd+O");
    EXPECT_EQ(findMenuEntry("FeaturesOptics")->shortcut, "Cmd+O");
    EXPECT_EQ(findMenuEntry("DeleteFields")->shortcut, "Cmd+Option+D");
    EXPECT_EQ(findMenuEntry("FeaturesQuadratic")->shortcut, "Cmd+D");
    EXPECT_EQ(findMenuEntry("FeaturesVectors")->caption, "DudavuRure");
    EXPECT_EQ(entriesOf("InternetPrintableReferenceSheetsLinks").size(), 8u);
    EXPECT_EQ(findMenuEntry("FileQuit")->kind, MenuKind::Quit);
}

TEST(MainMenu, EveryEntrySitsInAMenuBuiltBeforeIt) {
    std::set<std::string_view> built;
    for (const auto& e : mainMenuEntries()) {
        if (!e.parent.empty()) {
            EXPECT_TRUE(built.count(e.parent)) << e.name;
        }
        // The name goes in after the parent check, so an entry that names itself as parent fails.
        if (e.kind == MenuKind::Menu || e.kind == MenuKind::Submenu) built.insert(e.name);
        if (e.kind == MenuKind::Separator) {
            EXPECT_EQ(e.caption, "-");
        }
    }
}

TEST(PortableShortcut, MapsModifierNames) {
    struct Case { const char* mac; const char* portable; };
    const Case cases[] = {
        {"Cmd+W", "Ctrl+W"}, {"Cmd+Option+D", "Ctrl+Alt+D"}, {"Cmd+Shift+H", "Ctrl+Shift+H"},
        {"Cmd+;", "Ctrl+;"}, {"Cmd+[", "Ctrl+["}, {"Cmd+]", "Ctrl+]"},
    };
    for (const auto& c : cases) EXPECT_EQ(portableShortcut(c.mac), c.portable) << c.mac;
}

TEST(MainToolbar, NineteenButtonsInThreeGroups) {
    // Counting starts with one open group and each flexible space opens another, so two spaces
    // give three groups.
    std::vector<int> groups{0};
    for (const auto& b : mainToolbarButtons()) {
        if (b.flexibleSpace()) {
            EXPECT_EQ(b.caption, "Untitled");
            groups.push_back(0);
        } else {
            ++groups.back();
        }
    }
    EXPECT_EQ(groups, (std::vector<int>{12, 3, 4}));
    // Index 12 is the first space, after twelve buttons, so 13 and 15 are the first and last
    // buttons of the second group.
    EXPECT_EQ(mainToolbarButtons()[13].name, "UniitConverter");
    EXPECT_EQ(mainToolbarButtons()[15].name, "toolbar14");
}
