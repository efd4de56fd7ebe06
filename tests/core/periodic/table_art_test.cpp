// The table art laid out from the placement table: group numbers over the
// right columns, and no caption or key over an element's box.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/periodic/element_cells.h"
#include "core/periodic/table_art.h"

using namespace orrimax::periodic;

namespace {

// The comparisons are strict, so boxes that only share an edge do not overlap: with a.x = 0, a.w =
// 10 and b.x = 10, the test 10 < 10 fails. A label may therefore sit flush against a cell.
bool overlap(const CellBox& a, const CellBox& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The match is on the whole text, and nth counts down only on matches, because && skips the
// decrement for other texts; nth = 1 gives the second match. Too few matches give null.
const ArtText* textOf(const std::string& text, int nth = 0) {
    for (const ArtText& t : tableArt().texts)
        if (t.text == text && nth-- == 0) return &t;
    return nullptr;
}

TEST(TableArt, GroupNumbersStandOverTheTopBoxOfTheirColumn) {
    struct Case {
        const char* name;
        const char* group;
        int topElement;
    };
    const Case cases[] = {
        {"group 1 over hydrogen", "1", 1},     {"group 2 over beryllium", "2", 4},
        {"group 3 over scandium", "3", 21},    {"group 8 over iron", "8", 26},
        {"group 12 over zinc", "12", 30},      {"group 13 over boron", "13", 5},
        {"group 17 over fluorine", "17", 9},   {"group 18 over helium", "18", 2},
    };
    for (const Case& c : cases) {
        const ArtText* header = textOf(c.group);  // group numbers come before period numbers
        ASSERT_NE(header, nullptr) << c.name;
        const CellBox& box = elementCell(c.topElement)->box;
        EXPECT_EQ(header->box.x, box.x) << c.name;
        // The header's bottom edge ends exactly one unit above the box: a header at y = 10 with h
        // = 14 needs the box at y = 25.
        EXPECT_EQ(header->box.y + header->box.h + 1, box.y) << c.name;
    }
}

TEST(TableArt, NoTextOrKeyCoversABox) {
    const TableArt& art = tableArt();
    for (const ElementCell& cell : elementCells()) {
        for (const ArtText& t : art.texts) EXPECT_FALSE(overlap(t.box, cell.box)) << t.text << " over " << cell.symbol;
        for (const ArtSwatch& s : art.swatches) EXPECT_FALSE(overlap(s.box, cell.box)) << cell.symbol;
        EXPECT_FALSE(overlap(art.hoverPanel, cell.box)) << cell.symbol;
    }
}

TEST(TableArt, EverythingLiesInsideTheArtBand) {
    const TableArt& art = tableArt();
    // Edges are inclusive here, unlike in overlap, so a box may end exactly on the band's border.
    const auto inside = [](const CellBox& b) {
        return b.x >= kArtBand.x && b.y >= kArtBand.y && b.x + b.w <= kArtBand.x + kArtBand.w &&
               b.y + b.h <= kArtBand.y + kArtBand.h;
    };
    for (const ArtText& t : art.texts) EXPECT_TRUE(inside(t.box)) << t.text;
    for (const ArtSwatch& s : art.swatches) EXPECT_TRUE(inside(s.box));
    EXPECT_TRUE(inside(art.hoverPanel));
    for (const StripLabel& label : kHoverStrip) {
        EXPECT_TRUE(inside(label.box)) << label.name;
        // Overlap asks only for some shared area, so a label may stick out of the hover panel as
        // long as it stays in the band.
        EXPECT_TRUE(overlap(art.hoverPanel, label.box)) << label.name;
    }
}

TEST(TableArt, EachFamilyHasItsOwnColourAndKey) {
    std::set<std::tuple<int, int, int>> colours;
    for (const FamilyStyle& style : kFamilyStyles) {
        // insert reports false in second when the same r, g, b triple is already in the set, so
        // two families sharing a fill fail here, named by the later caption.
        EXPECT_TRUE(colours.insert({style.fill.r, style.fill.g, style.fill.b}).second) << style.caption;
        EXPECT_EQ(familyStyle(style.family).caption, style.caption);
        EXPECT_NE(textOf(std::string(style.caption)), nullptr) << style.caption;
    }
    std::set<Family> used;
    for (const ElementCell& cell : elementCells()) used.insert(cell.family);
    // The set keeps one entry per family however many cells use it, so a style whose family no
    // cell has leaves the count short.
    EXPECT_EQ(used.size(), kFamilyStyles.size());
}

}  // namespace
