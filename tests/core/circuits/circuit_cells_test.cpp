// Cell model: value entry, clean-up, the default circuit and range checks.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/circuits/circuit_cells.h"

namespace orrimax::circuits {
namespace {

// One typed value and the two values the cell must hold afterwards. The typed value is a double
// because entry rounds it to the float that the cell stores.
struct EntryCase {
    const char* name;
    Component row;
    double typed;
    float resistance;
    float voltage;
};

TEST(ValueEntry, StoresByComponent) {
    const EntryCase cases[] = {
        {"resistor 8 ohm", Component::Resistor, 8.0, 8.0f, 0.0f},
        {"(+/-) source keeps the sign", Component::SourceForwards, 9.0, 0.0f, 9.0f},
        {"(-/+) source negates", Component::SourceBackwards, 9.0, 0.0f, -9.0f},
        {"(+/-) source typed negative", Component::SourceForwards, -5.0, 0.0f, -5.0f},
        {"(-/+) source typed negative", Component::SourceBackwards, -5.0, 0.0f, 5.0f},
        {"negative resistance stored as typed", Component::Resistor, -3.0, -3.0f, 0.0f},
        {"rounded to single precision", Component::Resistor, 0.1, 0.1f, 0.0f},
    };
    for (const auto& c : cases) {
        // Both values start at 7, which no case expects, so an expected 0 shows that entry also
        // clears the value the component does not use. Typing 9 for a backwards source must turn 7
        // and 7 into 0 and -9.
        Cell cell{c.row, 7.0f, 7.0f};
        enterValue(cell, c.row, c.typed);
        EXPECT_EQ(cell.resistance, c.resistance) << c.name;
        EXPECT_EQ(cell.voltage, c.voltage) << c.name;
    }
}

// Entry on a wire leaves both values as they were instead of zeroing them; clearMismatchedValues
// does the zeroing.
TEST(ValueEntry, WireStoresNothing) {
    Cell cell{Component::Wire, 4.0f, 2.0f};
    enterValue(cell, Component::Wire, 9.0);
    EXPECT_EQ(cell.resistance, 4.0f);
    EXPECT_EQ(cell.voltage, 2.0f);
}

// A wire loses both values, a resistor keeps its resistance, and a source of either direction
// keeps its voltage with its sign. Each cell is given both values first, so that a loss can be
// seen.
TEST(CleanUp, KeepsOnlyValuesThatFitTheComponent) {
    CircuitGrid grid;
    grid.at(wide(3)) = {Component::Wire, 5.0f, 6.0f};
    grid.at(tall(2)) = {Component::Resistor, 5.0f, 6.0f};
    grid.at(tall(6)) = {Component::SourceForwards, 5.0f, 6.0f};
    grid.at(wide(11)) = {Component::SourceBackwards, 5.0f, -6.0f};
    grid.clearMismatchedValues();
    EXPECT_EQ(grid.resistance(wide(3)), 0.0f);
    EXPECT_EQ(grid.voltage(wide(3)), 0.0f);
    EXPECT_EQ(grid.resistance(tall(2)), 5.0f);
    EXPECT_EQ(grid.voltage(tall(2)), 0.0f);
    EXPECT_EQ(grid.resistance(tall(6)), 0.0f);
    EXPECT_EQ(grid.voltage(tall(6)), 6.0f);
    EXPECT_EQ(grid.resistance(wide(11)), 0.0f);
    EXPECT_EQ(grid.voltage(wide(11)), -6.0f);
}

// The polarity lies in the sign of the voltage, so a second reversal restores the start: -9, 9,
// -9.
TEST(ReverseSource, KeepsMagnitudeFlipsSign) {
    Cell cell{Component::SourceBackwards, 0.0f, -9.0f};
    reverseSource(cell);
    EXPECT_EQ(cell.voltage, 9.0f);
    reverseSource(cell);
    EXPECT_EQ(cell.voltage, -9.0f);
}

TEST(DefaultCircuit, TwelveVoltSourceAndThreeResistors) {
    const CircuitGrid grid = CircuitGrid::defaultCircuit();
    const Component expectedTall[] = {Component::SourceForwards, Component::Resistor, Component::Wire,
                                      Component::Resistor,       Component::Wire,     Component::Resistor,
                                      Component::Wire};
    // Indexed by tall cell like expectedTall, so both arrays need an entry for each of the
    // kVerticalCells cells; the 6, 4 and 3 ohm resistors sit at 1, 3 and 5.
    const float ohms[] = {0, 6, 0, 4, 0, 3, 0};
    for (int i = 0; i < kVerticalCells; ++i) {
        EXPECT_EQ(grid.at(tall(i)).part, expectedTall[i]) << i;
        EXPECT_EQ(grid.resistance(tall(i)), ohms[i]) << i;
    }
    EXPECT_EQ(grid.voltage(tall(0)), 12.0f);
    for (int i = 0; i < kHorizontalCells; ++i) {
        EXPECT_EQ(grid.at(wide(i)).part, Component::Wire) << i;
        EXPECT_EQ(grid.resistance(wide(i)), 0.0f);
        EXPECT_EQ(grid.voltage(wide(i)), 0.0f);
    }
}

TEST(Cells, IndexesAreRangeChecked) {
    CircuitGrid grid;
    EXPECT_TRUE(isCell(wide(11)));
    EXPECT_TRUE(isCell(tall(6)));
    // Each direction has its own limit: wide cells end at 11 and tall cells at 6, so 7 is out of
    // range only for a tall cell.
    for (CellRef bad : {wide(12), wide(13), wide(-1), tall(7), tall(12), tall(13)}) {
        EXPECT_FALSE(isCell(bad));
        // isCell answers false for a bad index, while at and cellPlace throw, so a caller unsure
        // of an index can ask first.
        EXPECT_THROW(grid.at(bad), std::out_of_range);
        EXPECT_THROW(cellPlace(bad), std::out_of_range);
    }
}

TEST(Cells, PlacesMatchTheDrawing) {
    EXPECT_EQ(cellPlace(wide(0)).left, 339);
    EXPECT_EQ(cellPlace(wide(11)).top, 331);
    EXPECT_EQ(cellPlace(tall(5)).top, 141);  // three pixels above the other upper cells
    EXPECT_EQ(cellPlace(tall(3)).top, 144);
    EXPECT_EQ(cellPlace(tall(0)).mesh, 1);
    EXPECT_EQ(cellPlace(wide(9)).mesh, 2);
    EXPECT_EQ(cellPlace(tall(6)).mesh, 3);
}

TEST(Components, CodesAndTexts) {
    EXPECT_EQ(componentFromCode(3), Component::SourceBackwards);
    // A code outside the known components gives an empty optional, not an invalid enumerator, so
    // callers must test the result before using it.
    EXPECT_FALSE(componentFromCode(4).has_value());
    EXPECT_FALSE(componentFromCode(-1).has_value());
    EXPECT_EQ(componentText(Component::SourceForwards), "Voltage Source (+/-)");
}

}  // namespace
}  // namespace orrimax::circuits
