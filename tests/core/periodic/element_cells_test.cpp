// Placement table: one cell per element, where the window puts it, and the
// hover texts each cell shows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/periodic/element_cells.h"

using namespace orrimax::periodic;

namespace {

bool overlap(const CellBox& a, const CellBox& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST(ElementCells, EachElementHasExactlyOneCell) {
    std::set<int> numbers;
    std::set<std::string_view> names, symbols;
    for (const ElementCell& cell : elementCells()) {
        EXPECT_TRUE(numbers.insert(cell.number).second) << cell.number;
        EXPECT_TRUE(names.insert(cell.cellName).second) << cell.cellName;
        EXPECT_TRUE(symbols.insert(cell.symbol).second) << cell.symbol;
        EXPECT_EQ(elementCell(cell.number), &cell);
    }
    EXPECT_EQ(*numbers.begin(), 1);
    EXPECT_EQ(*numbers.rbegin(), 110);
    // The cells are Canvas2 to Canvas111, each once: there is no Canvas1.
    for (int i = 2; i <= 111; ++i) EXPECT_TRUE(names.contains("Canvas" + std::to_string(i))) << i;
    for (int n : {0, 111, 112, -5}) EXPECT_EQ(elementCell(n), nullptr) << n;
}

TEST(ElementCells, CellsLieInsideTheArtAndNeverOverlap) {
    const auto& cells = elementCells();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const CellBox& b = cells[i].box;
        EXPECT_GE(b.x, kArtBand.x);
        EXPECT_GE(b.y, kArtBand.y);
        EXPECT_LE(b.x + b.w, kArtBand.x + kArtBand.w);
        EXPECT_LE(b.y + b.h, kArtBand.y + kArtBand.h);
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            EXPECT_FALSE(overlap(b, cells[j].box)) << cells[i].number << " and " << cells[j].number;
        for (const StripLabel& label : kHoverStrip) EXPECT_FALSE(overlap(b, label.box)) << cells[i].number;
    }
}

TEST(ElementCells, PlacementCases) {
    struct Case {
        const char* name;
        int number;
        const char* cell;
        CellBox box;
    };
    const Case cases[] = {
        {"hydrogen", 1, "Canvas2", {57, 85, 27, 24}},
        {"helium", 2, "Canvas83", {545, 85, 27, 24}},
        {"calcium one point right of beryllium's column", 20, "Canvas11", {86, 171, 27, 24}},
        {"lanthanum starts the f-block under group 4", 57, "Canvas84", {144, 292, 27, 24}},
        {"lutetium narrower and taller", 71, "Canvas51", {115, 228, 23, 25}},
        {"lawrencium narrower", 103, "Canvas52", {120, 258, 19, 24}},
        {"ytterbium", 70, "Canvas97", {516, 292, 27, 24}},
        {"nobelium under ytterbium", 102, "Canvas111", {516, 322, 27, 24}},
        {"berkelium", 97, "Canvas106", {373, 322, 27, 24}},
        {"darmstadtium", 110, "Canvas50", {316, 257, 27, 24}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(elementCell(c.number)->cellName, c.cell) << c.name;
        EXPECT_EQ(elementCell(c.number)->box, c.box) << c.name;
    }
}

TEST(ElementCells, PointerPositions) {
    struct Case {
        const char* name;
        int x, y;
        int number;  // 0: no cell
    };
    const Case cases[] = {
        {"hydrogen's top left", 57, 85, 1},
        {"hydrogen's bottom right", 83, 108, 1},
        {"just right of hydrogen", 84, 90, 0},
        {"hassium's right edge", 285, 260, 108},
        {"meitnerium touches hassium", 286, 260, 109},
        {"gap between meitnerium and darmstadtium", 314, 260, 0},
        {"lutetium's corner", 137, 252, 71},
        {"lawrencium", 120, 258, 103},
        {"band between the f-block rows", 300, 318, 0},
        {"the hover strip", 200, 380, 0},
        {"above the table", 300, 30, 0},
        {"far off the window", -40, 10000, 0},
        {"right of the last column", 600, 100, 0},
    };
    for (const Case& c : cases) {
        const ElementCell* cell = cellAt(c.x, c.y);
        EXPECT_EQ(cell ? cell->number : 0, c.number) << c.name;
    }
}

TEST(ElementCells, HoverTexts) {
    struct Case {
        const char* name;
        int number;
        const char* hoverName;
        const char* mass;
        const char* charge;
    };
    const Case cases[] = {
        {"helium", 2, "Helium", "4.0026", "--"},
        {"hydrogen", 1, "Hydrogen", "1.00794", "+1"},
        {"fluorine", 9, "Fluorine", "18.9984", "-1"},
        {"phosphorus", 15, "Phosphorus", "30.9738", "-3"},
        {"niobium", 41, "Niobium", "92.90638", "+3,+5"},
        {"praseodymium", 59, "Praseodymium", "140.90765", "+3"},
        {"ytterbium", 70, "Ytterbium", "173.04", "+3"},
        {"neptunium", 93, "Neptunium", "237.0482", "+5"},
        {"lutetium", 71, "Lutetium", "174.967", "+3"},
        {"gold's charge as written", 79, "Gold", "196.96655", "+1,3"},
        {"lawrencium whole", 103, "Lawrencium", "262", "+3"},
        {"darmstadtium", 110, "Darmstadtium", "271", "--"},
        {"protactinium", 91, "Protactinium", "231.03588", "+5"},
    };
    for (const Case& c : cases) {
        const ElementCell& cell = *elementCell(c.number);
        EXPECT_EQ(cell.hoverName, c.hoverName) << c.name;
        EXPECT_EQ(cell.hoverMass, c.mass) << c.name;
        EXPECT_EQ(cell.hoverCharge, c.charge) << c.name;
    }
}

}  // namespace
