// The grid editor: opening, clicks, component choices, typing, Return, the
// circuit-type switch and the looks of the cells.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/circuits/circuit_editor.h"
#include "core/numbers/number_text.h"

namespace orrimax::circuits {
namespace {

// Drives one CircuitEditor per scenario and compares the grid, the solution, the texts and the
// tile names after each action. Each test starts from opened(), which calls open() and then
// firstOpen() and so leaves the three-branch default circuit solved with tall(1) selected. From
// there place() or single calls act on the selected cell, and the editor solves again without
// being asked. The sign rule for sources links many tests: the field shows the typed number, while
// the grid holds it negated for a (-/+) source.
CircuitEditor opened() {
    CircuitEditor e;
    e.open();
    e.firstOpen();
    return e;
}

// Selects a cell and gives it a component and a typed value, as a user does.
void place(CircuitEditor& e, CellRef cell, Component part, const std::string& typed) {
    // The click comes first because the next two calls name no cell and go to whatever is
    // selected. A click on a hidden cell is refused and leaves the selection alone, so the value
    // would then land in the cell selected before. The component comes before the text because it
    // decides what is stored: "9" becomes 9 ohms, 9 V or -9 V.
    e.clickCell(cell);
    e.chooseComponent(part);
    e.typeText(typed);
}

TEST(Editor, OpensSolvedWithTheFirstResistorSelected) {
    const CircuitEditor e = opened();
    EXPECT_EQ(e.circuitType(), CircuitType::ThreeBranch);
    EXPECT_EQ(e.selectedCell(), tall(1));
    EXPECT_EQ(e.selectedComponent(), Component::Resistor);
    EXPECT_EQ(e.entryText(), "6");
    EXPECT_TRUE(e.entryVisible());
    EXPECT_EQ(e.variableNameText(), "R =");
    EXPECT_EQ(e.unitText(), "Ω");
    // The 12 V source feeds 6, 4 and 3 ohm branches in parallel, which draw 2, 3 and 4 A. Mesh 1
    // carries all of it, 9 A, mesh 2 what is left after the first branch, 7 A, and mesh 3 the last
    // 4 A.
    EXPECT_EQ(e.solution().meshCurrents[0], 9.0f);
    EXPECT_EQ(e.solution().meshCurrents[1], 7.0f);
    EXPECT_EQ(e.solution().meshCurrents[2], 4.0f);
    EXPECT_EQ(e.readOutCurrentText(), "i₁ - i₂ =  2.00 A");
    EXPECT_EQ(e.readOutVoltageText(), "V = 12.00 V");
    EXPECT_EQ(e.readOutPowerText(), "P = 24.00 W");
    EXPECT_EQ(e.cellTile(tall(1)), "resistor_tall_clicked");
    EXPECT_EQ(e.cellTile(tall(0)), "battery_tall_forwards");
    EXPECT_EQ(e.cellTile(tall(3)), "resistor_tall");
    EXPECT_EQ(e.cellTile(wide(0)), "wire_wide");
    EXPECT_EQ(e.cellTile(tall(2)), "wire_tall");
    // The display shows the wide tile even though the selected resistor stands in a tall cell.
    EXPECT_EQ(e.displayTile(), "resistor_wide");
}

TEST(Editor, ClickingACellReadsItOut) {
    CircuitEditor e = opened();
    // The result tells whether the entry field should take the focus: true for a resistor or a
    // source, false for a wire or a refused click.
    EXPECT_TRUE(e.clickCell(tall(1)));
    EXPECT_EQ(e.readOutCurrentText(), "i₁ - i₂ =  2.00 A");
    EXPECT_EQ(e.readOutVoltageText(), "V = 12.00 V");
    EXPECT_EQ(e.readOutPowerText(), "P = 24.00 W");

    EXPECT_TRUE(e.clickCell(tall(3)));
    EXPECT_EQ(e.entryText(), "4");
    EXPECT_EQ(e.readOutCurrentText(), "i₂ - i₃ =  3.00 A");
    // The 4 ohm branch carries 7 - 4 = 3 A at 12 V, hence 36 W.
    EXPECT_EQ(e.readOutPowerText(), "P = 36.00 W");
    EXPECT_EQ(e.cellTile(tall(3)), "resistor_tall_clicked");
    EXPECT_EQ(e.cellTile(tall(1)), "resistor_tall");

    EXPECT_FALSE(e.clickCell(wide(0)));  // a wire takes no value: no focus
    EXPECT_EQ(e.selectedComponent(), Component::Wire);
    EXPECT_FALSE(e.entryVisible());
    EXPECT_TRUE(e.currentTextVisible());
    EXPECT_FALSE(e.voltageTextVisible());
    // A top wire belongs to one mesh only, so its current is i₁ itself and not a difference of two
    // mesh currents.
    EXPECT_EQ(e.readOutCurrentText(), "i₁ =  9.00 A");
    EXPECT_EQ(e.cellTile(wide(0)), "wire_wide_clicked");
    EXPECT_EQ(e.cellTile(tall(3)), "resistor_tall");

    // The 12 V source reads out its own voltage, current and power.
    EXPECT_TRUE(e.clickCell(tall(0)));
    EXPECT_TRUE(e.currentTextVisible());
    EXPECT_TRUE(e.voltageTextVisible());
    EXPECT_TRUE(e.powerTextVisible());
    EXPECT_EQ(e.readOutCurrentText(), "i₁ =  9.00 A");
    EXPECT_EQ(e.readOutVoltageText(), "V = 12.00 V");
    // The source sits on the left side, which mesh 1 has to itself, so its power is 12 V x 9 A =
    // 108 W.
    EXPECT_EQ(e.readOutPowerText(), "P = 108.00 W");
}

TEST(Editor, ClickStoresNothing) {
    CircuitEditor e = opened();
    place(e, wide(2), Component::SourceForwards, "-5");  // a (+/-) source typed negative
    ASSERT_EQ(e.grid().voltage(wide(2)), -5.0f);
    // Taken by value, so that it still holds the old texts if the editor solves again.
    const auto before = e.solution().currents;

    e.clickCell(tall(1));
    e.clickCell(wide(2));
    EXPECT_EQ(e.entryText(), "-5");  // the field shows the number as typed
    EXPECT_EQ(e.grid().voltage(wide(2)), -5.0f);
    EXPECT_EQ(e.solution().currents, before);

    place(e, tall(6), Component::SourceBackwards, "9");
    // The grid holds -9 while the field must show 9: showing the value has to undo the negation
    // that storing applied. A click that stored the field again with the wrong sign would turn the
    // source round.
    ASSERT_EQ(e.grid().voltage(tall(6)), -9.0f);
    e.clickCell(tall(1));
    e.clickCell(tall(6));
    EXPECT_EQ(e.entryText(), "9");
    EXPECT_EQ(e.grid().voltage(tall(6)), -9.0f);
    // The resistor was clicked between two sources, so a field text left over from either of them
    // would show up here as a changed resistance.
    EXPECT_EQ(e.grid().resistance(tall(1)), 6.0f);
}

// A value shown again by a click reads back as itself: Return after the click
// stores the field once more and must leave the circuit as it was. Named
// values with more digits than single precision shows, then typed numbers of
// random size and digits, each in a resistor and in sources of both ways.
TEST(Editor, ClickThenReturnKeepsTheStoredValue) {
    std::vector<std::string> typed = {"1.0000001", "123456789", "16777217", "0.1", "3e8", "6.674e-11", "1e-45"};
    // The seed is fixed, so a failing number comes up again on the next run.
    std::mt19937 rng(4646);
    // The powers reach past both ends of single precision: 1e-40 is below the smallest normal
    // float, and 9e38 is above the largest finite one.
    std::uniform_int_distribution<int> digits(1, 9), power(-40, 38);
    std::uniform_int_distribution<std::uint32_t> mantissa(0, 99999999);
    for (int n = 0; n < 400; ++n) {
        char text[40];
        // The %08u pads with zeros, so a mantissa of 5 gives ".00000005" and not ".5". The longest
        // text, such as "9.99999999e-40", fits the buffer easily.
        std::snprintf(text, sizeof text, "%d.%08ue%d", digits(rng), mantissa(rng), power(rng));
        typed.push_back(text);
    }
    const Component parts[] = {Component::Resistor, Component::SourceForwards, Component::SourceBackwards};
    for (const std::string& t : typed) {
        for (Component part : parts) {
            CircuitEditor e = opened();
            place(e, tall(3), part, t);
            // A copy, because a reference into the grid would follow the store made by Return and
            // the comparison would then always hold.
            const Cell stored = e.grid().at(tall(3));
            e.clickCell(tall(1));
            e.clickCell(tall(3));
            e.pressReturn();
            SCOPED_TRACE(t + " shown as " + e.entryText());
            ASSERT_EQ(e.grid().at(tall(3)).resistance, stored.resistance);
            ASSERT_EQ(e.grid().at(tall(3)).voltage, stored.voltage);
            // One of the two fields is zero and the typed numbers are positive, so the sum is the
            // stored size whichever component is used. It is compared with the parsed float, not
            // the text: 16777217 has no exact float.
            ASSERT_EQ(e.grid().at(tall(3)).resistance + std::fabs(e.grid().at(tall(3)).voltage), parseNumberF(t));
        }
    }
}

// A number typed against a source's drawn direction (-5 for a (+/-) source)
// is stored as typed; clicking the source again and pressing Return must
// store that same voltage, not turn the source round: the field shows the
// number that reads back to it under the source's direction.
TEST(Editor, ClickThenReturnKeepsASourceTypedAgainstItsDirection) {
    struct Row {
        const char* name;
        Component part;
        const char* typed;
        float stored;
        const char* shown;
    };
    // The stored column is the typed number, negated for a (-/+) source: -9 typed there is held as
    // +9 and must still be shown as -9. In the zero row a negated zero compares equal to 0.0f, so
    // it is the shown text that rules out "-0".
    const Row rows[] = {
        {"(+/-) typed -5", Component::SourceForwards, "-5", -5.0f, "-5"},
        {"(-/+) typed -9", Component::SourceBackwards, "-9", 9.0f, "-9"},
        {"(+/-) typed -0.25", Component::SourceForwards, "-0.25", -0.25f, "-0.25"},
        {"(+/-) typed 12", Component::SourceForwards, "12", 12.0f, "12"},
        {"(-/+) typed 12", Component::SourceBackwards, "12", -12.0f, "12"},
        {"(-/+) typed 0", Component::SourceBackwards, "0", 0.0f, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The cells are the left side of loop 1, which already holds the 12 V source, a top cell
        // of loop 2, and the branch shared by loops 2 and 3.
        for (CellRef cell : {tall(0), wide(3), tall(4)}) {
            CircuitEditor e = opened();
            place(e, cell, row.part, row.typed);
            ASSERT_EQ(e.grid().voltage(cell), row.stored);
            const auto currents = e.solution().meshCurrents;
            e.clickCell(tall(1));
            e.clickCell(cell);
            EXPECT_EQ(e.entryText(), row.shown);
            e.pressReturn();
            EXPECT_EQ(e.grid().voltage(cell), row.stored);
            EXPECT_EQ(e.solution().meshCurrents, currents);
        }
    }
}

TEST(Editor, ClickAfterReversingAnotherSourceLeavesThisOneAlone) {
    // A source turned round elsewhere must not turn round the next source clicked.
    CircuitEditor e = opened();
    // The order matters: a (+/-) source is shown, then a (-/+) one is made elsewhere, then the
    // first is clicked again. The component shown changes from (-/+) to (+/-) through a click
    // alone, which must not count as the user reversing the source.
    e.clickCell(tall(0));
    place(e, wide(3), Component::SourceBackwards, "12");
    ASSERT_EQ(e.grid().voltage(wide(3)), -12.0f);
    e.clickCell(tall(0));
    EXPECT_EQ(e.grid().at(tall(0)).part, Component::SourceForwards);
    EXPECT_EQ(e.grid().voltage(tall(0)), 12.0f);
    EXPECT_EQ(e.entryText(), "12");
}

TEST(Editor, ReversingASourceFlipsItsOwnSign) {
    CircuitEditor e = opened();
    place(e, wide(0), Component::SourceForwards, "5");
    e.clickCell(tall(0));  // the pop-up already shows a (+/-) source
    EXPECT_TRUE(e.chooseComponent(Component::SourceBackwards));
    EXPECT_EQ(e.grid().voltage(tall(0)), -12.0f);
    EXPECT_EQ(e.cellTile(tall(0)), "battery_tall_backwards_clicked");
    // Only the selected cell changes sign; the other source keeps its 5 V although it showed the
    // same component just before.
    EXPECT_EQ(e.grid().voltage(wide(0)), 5.0f);

    e.chooseComponent(Component::SourceForwards);
    EXPECT_EQ(e.grid().voltage(tall(0)), 12.0f);
    EXPECT_EQ(e.cellTile(tall(0)), "battery_tall_forwards_clicked");
}

TEST(Editor, ReversalAndSolverAgree) {
    CircuitEditor e = opened();
    e.clickCell(tall(0));
    e.chooseComponent(Component::SourceBackwards);
    // With a single source in the circuit, reversing it negates each mesh current, so 9 A becomes
    // -9 A.
    EXPECT_EQ(e.solution().meshCurrents[0], -9.0f);
    e.chooseComponent(Component::SourceForwards);
    EXPECT_EQ(e.solution().meshCurrents[0], 9.0f);
}

TEST(Editor, SourceRoundTripThroughThePopUp) {
    CircuitEditor e = opened();
    place(e, tall(2), Component::SourceForwards, "9");
    // Each change of direction negates the stored voltage at once, without Return, so two changes
    // cancel: 9, -9, 9.
    e.chooseComponent(Component::SourceBackwards);
    EXPECT_EQ(e.grid().voltage(tall(2)), -9.0f);
    e.chooseComponent(Component::SourceForwards);
    EXPECT_EQ(e.grid().voltage(tall(2)), 9.0f);
}

TEST(Editor, TypingStoresAtEveryChange) {
    struct Case {
        const char* text;
        float ohms;
    };
    // One editor runs through all rows, so each text has to replace the value before it. "12abc"
    // counts as its leading number, and an empty or unreadable text stores 0 instead of keeping
    // the last value.
    const Case cases[] = {{"1", 1}, {"12", 12}, {"12abc", 12}, {"", 0}, {"abc", 0}, {"-3", -3}, {"2.5", 2.5f}};
    CircuitEditor e = opened();
    for (const auto& c : cases) {
        e.typeText(c.text);
        EXPECT_EQ(e.grid().resistance(tall(1)), c.ohms) << c.text;
        // The caption still reports unsaved data although the grid already holds the number;
        // Return is what changes it.
        EXPECT_EQ(e.enterCaption(), "Save unsaved Data");
    }
    e.typeText("10");
    // rfind with position 0 matches only at the start, so this tests the beginning of the
    // equation. Mesh 1 has no resistance but tall(1), hence 10 Ω.
    EXPECT_EQ(e.solution().equations[0].rfind("Mesh Loop One:  (10 Ω)i₁", 0), 0u);
}

TEST(Editor, TypedSourceValuesFollowTheDirection) {
    CircuitEditor e = opened();
    place(e, wide(6), Component::SourceBackwards, "9");
    EXPECT_EQ(e.grid().voltage(wide(6)), -9.0f);
    EXPECT_EQ(e.grid().resistance(wide(6)), 0.0f);
    // The negation applies to the sign typed as well, so -5 in a (-/+) source is held as +5.
    e.typeText("-5");
    EXPECT_EQ(e.grid().voltage(wide(6)), 5.0f);
}

TEST(Editor, ChoosingWire) {
    CircuitEditor e = opened();
    EXPECT_FALSE(e.chooseComponent(Component::Wire));
    EXPECT_EQ(e.grid().at(tall(1)).part, Component::Wire);
    EXPECT_EQ(e.grid().resistance(tall(1)), 0.0f);
    EXPECT_EQ(e.entryText(), "0");
    EXPECT_FALSE(e.entryVisible());
    EXPECT_TRUE(e.currentTextVisible());
    EXPECT_FALSE(e.voltageTextVisible());
    EXPECT_FALSE(e.powerTextVisible());
    EXPECT_EQ(e.cellTile(tall(1)), "wire_tall_clicked");
    EXPECT_EQ(e.displayTile(), "wire_wide");
    // The 6 ohm resistor was the only resistance in loop 1. As a wire it closes the loop straight
    // across the 12 V source, which leaves no solution to show.
    EXPECT_EQ(e.solution().warning.text, "There must be a resistor with a defined value in a vertical branch");
}

TEST(Editor, ResistorTurnedSourceHoldsZeroUntilReturn) {
    CircuitEditor e = opened();
    EXPECT_TRUE(e.chooseComponent(Component::SourceForwards));
    // The field keeps the old "6", but the grid must not: ohms do not turn into volts by
    // themselves. The resistance is cleared and the voltage stays 0 until Return reads the field
    // again and stores 6 V.
    EXPECT_EQ(e.entryText(), "6");
    EXPECT_EQ(e.variableNameText(), "V =");
    EXPECT_EQ(e.unitText(), "V");
    EXPECT_TRUE(e.currentTextVisible());  // a source reads out its own figures
    EXPECT_TRUE(e.voltageTextVisible());
    EXPECT_TRUE(e.powerTextVisible());
    EXPECT_EQ(e.grid().resistance(tall(1)), 0.0f);
    EXPECT_EQ(e.grid().voltage(tall(1)), 0.0f);
    e.pressReturn();
    EXPECT_EQ(e.enterCaption(), "Data is saved");
    EXPECT_EQ(e.grid().voltage(tall(1)), 6.0f);
    EXPECT_EQ(e.grid().resistance(tall(1)), 0.0f);
}

TEST(Editor, ReturnOnAWireStoresNothing) {
    CircuitEditor e = opened();
    // wide(5) lies in loop 3, so a resistance stored there by mistake would also move i₃ away from
    // 4 A.
    e.clickCell(wide(5));
    e.pressReturn();
    EXPECT_EQ(e.grid().resistance(wide(5)), 0.0f);
    EXPECT_EQ(e.solution().meshCurrents[2], 4.0f);
}

TEST(Editor, HiddenSelectedCellShowsNoStaleFigures) {
    CircuitEditor e = opened();
    // wide(4) belongs to loop 3, which the two-branch circuit leaves out.
    place(e, wide(4), Component::Resistor, "2");
    ASSERT_FALSE(e.readOutCurrentText().empty());
    e.chooseCircuitType(CircuitType::TwoBranch);
    EXPECT_FALSE(e.cellVisible(wide(4)));
    // Hiding a cell does not move the selection or clear its field. Only the read-outs go blank,
    // since no solved mesh passes through the cell, and they return with the third loop.
    EXPECT_EQ(e.selectedCell(), wide(4));
    EXPECT_EQ(e.entryText(), "2");
    EXPECT_EQ(e.readOutCurrentText(), "");
    EXPECT_EQ(e.readOutVoltageText(), "");
    EXPECT_EQ(e.readOutPowerText(), "");
    e.chooseCircuitType(CircuitType::ThreeBranch);
    EXPECT_EQ(e.grid().resistance(wide(4)), 2.0f);
    EXPECT_FALSE(e.readOutCurrentText().empty());
}

TEST(Editor, SwitchingTypeReplacesAStaleWarning) {
    CircuitEditor e = opened();
    e.chooseCircuitType(CircuitType::TwoBranch);
    // In the two-branch circuit tall(3) closes the outer side. Without its 4 ohms the outer loop
    // holds the source and no resistance.
    e.clickCell(tall(3));
    e.chooseComponent(Component::Wire);
    ASSERT_EQ(e.solution().warning.text, "There must be a resistor with a defined value in the outmost loop");
    e.chooseCircuitType(CircuitType::Series);
    // With nothing wrong, the warning carries this grey hint instead of an empty text.
    EXPECT_EQ(e.solution().warning.text, "Click a component below to change its type");
    EXPECT_EQ(e.solution().warning.colour, (Rgb{100, 100, 100}));
    // The series circuit leaves out the branch that is now a wire: 12 V over 6 ohms gives 2 A.
    EXPECT_EQ(e.solution().meshCurrents[0], 2.0f);
}

TEST(Editor, TypeSwitchShowsCellsAndKeepsValues) {
    CircuitEditor e = opened();
    e.chooseCircuitType(CircuitType::Series);
    int shown = 0;
    // The loop variable hides the helper place() inside this loop. Series shows two top, two
    // bottom and three vertical cells, 7 in all; each further loop adds six, which gives the 13
    // below.
    for (const auto& place : kCellPlaces) shown += e.cellVisible(place.cell) ? 1 : 0;
    EXPECT_EQ(shown, 7);
    EXPECT_TRUE(e.meshVisible(1));
    EXPECT_FALSE(e.meshVisible(2));
    // A hidden cell keeps its value, which is why i₃ is back at 4 A once all three branches are
    // shown again.
    EXPECT_EQ(e.grid().resistance(tall(5)), 3.0f);
    e.chooseCircuitType(CircuitType::TwoBranch);
    shown = 0;
    for (const auto& place : kCellPlaces) shown += e.cellVisible(place.cell) ? 1 : 0;
    EXPECT_EQ(shown, 13);
    EXPECT_TRUE(e.meshVisible(2));
    EXPECT_FALSE(e.meshVisible(3));
    e.chooseCircuitType(CircuitType::ThreeBranch);
    EXPECT_EQ(e.solution().meshCurrents[2], 4.0f);
}

TEST(Editor, TypeSwitchShowsPlainLooksUntilTheSelectionIsShownAgain) {
    CircuitEditor e = opened();
    e.chooseCircuitType(CircuitType::TwoBranch);
    // The selection itself has not moved: the switch paints the cell plain, and the clicked look
    // returns when the pointer leaves it.
    EXPECT_EQ(e.cellTile(tall(1)), "resistor_tall");
    e.pointerEntered(tall(1));
    EXPECT_EQ(e.cellTile(tall(1)), "resistor_tall_selected");
    e.pointerLeft(tall(1));
    EXPECT_EQ(e.cellTile(tall(1)), "resistor_tall_clicked");
}

TEST(Editor, HoverLooks) {
    CircuitEditor e = opened();
    place(e, wide(1), Component::Resistor, "2");
    e.clickCell(tall(1));
    e.pointerEntered(wide(1));
    // The hover tile of a wide resistor ends in "_over", while the wide wire and the tall source
    // and resistor below end in "_selected".
    EXPECT_EQ(e.cellTile(wide(1)), "resistor_wide_over");
    e.pointerLeft(wide(1));
    EXPECT_EQ(e.cellTile(wide(1)), "resistor_wide");
    e.pointerEntered(wide(7));
    EXPECT_EQ(e.cellTile(wide(7)), "wire_wide_selected");
    e.pointerLeft(wide(7));
    e.pointerEntered(tall(0));
    EXPECT_EQ(e.cellTile(tall(0)), "battery_tall_forwards_selected");
    e.pointerLeft(tall(0));
    e.pointerEntered(tall(1));
    EXPECT_EQ(e.cellTile(tall(1)), "resistor_tall_selected");
    e.pointerLeft(tall(1));
    EXPECT_EQ(e.cellTile(tall(1)), "resistor_tall_clicked");
}

TEST(Editor, ClickedLookWhileThePointerIsStillOverTheCell) {
    // The pointer is over a cell when it clicks it: the click paints the
    // clicked look at once; the hover look comes back on the next entry.
    struct Case {
        CellRef cell;
        const char* hover;
        const char* clicked;
    };
    const Case cases[] = {
        {tall(3), "resistor_tall_selected", "resistor_tall_clicked"},
        {tall(0), "battery_tall_forwards_selected", "battery_tall_forwards_clicked"},
        {wide(8), "wire_wide_selected", "wire_wide_clicked"},
        {tall(1), "resistor_tall_selected", "resistor_tall_clicked"},  // already selected
    };
    CircuitEditor e = opened();
    for (const auto& c : cases) {
        e.pointerEntered(c.cell);
        EXPECT_EQ(e.cellTile(c.cell), c.hover);
        e.clickCell(c.cell);
        EXPECT_EQ(e.cellTile(c.cell), c.clicked);
        e.pointerLeft(c.cell);
        // Leaving a selected cell restores the clicked look, not the plain one.
        EXPECT_EQ(e.cellTile(c.cell), c.clicked);
        e.pointerEntered(c.cell);
        EXPECT_EQ(e.cellTile(c.cell), c.hover);
        e.pointerLeft(c.cell);
    }
}

TEST(Editor, ComponentChoicePaintsTheClickedLookUnderThePointer) {
    // Cmd+3 with the pointer resting on the selected cell.
    CircuitEditor e = opened();
    e.clickCell(wide(2));
    e.pointerEntered(wide(2));
    // The choice repaints the cell as clicked even though the pointer never left it, so the hover
    // look needs a new entry.
    e.chooseComponent(Component::SourceForwards);
    EXPECT_EQ(e.cellTile(wide(2)), "battery_wide_forwards_clicked");
    e.pointerLeft(wide(2));
    e.pointerEntered(wide(2));
    EXPECT_EQ(e.cellTile(wide(2)), "battery_wide_forwards_selected");
}

TEST(Editor, TypedMagnitudesBeyondSinglePrecisionStayFinite) {
    constexpr float kMax = std::numeric_limits<float>::max();
    struct Case {
        CellRef cell;
        Component part;
        const char* text;
        float resistance;
        float voltage;
    };
    // A number too large for a float is held at the largest finite one with its sign. The clamp
    // comes before the direction's negation: -5e38 in a (-/+) source becomes -kMax and is stored
    // as +kMax.
    const Case cases[] = {
        {tall(1), Component::Resistor, "1e39", kMax, 0.0f},
        {tall(1), Component::Resistor, "-1e300", -kMax, 0.0f},
        {wide(0), Component::SourceForwards, "1e39", 0.0f, kMax},
        {wide(0), Component::SourceBackwards, "1e39", 0.0f, -kMax},
        {wide(0), Component::SourceBackwards, "-5e38", 0.0f, kMax},
    };
    for (const auto& c : cases) {
        CircuitEditor e = opened();
        place(e, c.cell, c.part, c.text);
        EXPECT_EQ(e.grid().resistance(c.cell), c.resistance) << c.text;
        EXPECT_EQ(e.grid().voltage(c.cell), c.voltage) << c.text;
        // Return reads the field again and has to arrive at the same limit.
        e.pressReturn();
        EXPECT_EQ(e.grid().resistance(c.cell), c.resistance) << c.text;
        EXPECT_EQ(e.grid().voltage(c.cell), c.voltage) << c.text;
    }
}

TEST(Editor, HiddenAndMissingCellsIgnoreThePointer) {
    CircuitEditor e = opened();
    e.chooseCircuitType(CircuitType::Series);
    // tall(3) exists but is hidden in a series circuit. The other four indices lie outside the
    // grid, which has wide cells 0 to 11 and tall cells 0 to 6.
    EXPECT_FALSE(e.clickCell(tall(3)));
    EXPECT_FALSE(e.clickCell(wide(12)));
    EXPECT_FALSE(e.clickCell(wide(13)));
    EXPECT_FALSE(e.clickCell(tall(7)));
    EXPECT_FALSE(e.clickCell(wide(-1)));
    EXPECT_EQ(e.selectedCell(), tall(1));
    e.pointerEntered(tall(12));
    // Asking for the look of a cell outside the grid gives an empty name.
    EXPECT_EQ(e.cellTile(tall(12)), "");
}

TEST(Editor, CurrentMarkers) {
    CircuitEditor e = opened();
    // Markers are off until setShowCurrents(true). That setting outlasts a type switch, and a
    // marker is drawn only for a loop the current type has, so 4 gets none.
    EXPECT_FALSE(e.currentMarkerDrawn(1));
    e.chooseCircuitType(CircuitType::Series);
    e.setShowCurrents(true);
    EXPECT_TRUE(e.currentMarkerDrawn(1));
    EXPECT_FALSE(e.currentMarkerDrawn(2));
    e.chooseCircuitType(CircuitType::ThreeBranch);
    EXPECT_TRUE(e.currentMarkerDrawn(2));
    EXPECT_TRUE(e.currentMarkerDrawn(3));
    EXPECT_FALSE(e.currentMarkerDrawn(4));
}

TEST(Editor, BuildingACircuitResolvesAtOnce) {
    // A 10 V source on the left, 2 ohm on top, a 3 ohm branch: series loop of 5 ohm.
    CircuitEditor e = opened();
    e.chooseCircuitType(CircuitType::Series);
    place(e, tall(0), Component::SourceForwards, "10");
    place(e, wide(0), Component::Resistor, "2");
    // tall(1) is already a resistor, so typing is enough to replace its 6 ohms by 3.
    e.clickCell(tall(1));
    e.typeText("3");
    EXPECT_EQ(e.solution().equations[0], "Closed Circuit Loop:  (5 Ω)i₁ = 10 V");
    // 10 V over 2 + 3 ohms gives 2 A, so the selected 3 ohm resistor has 6 V across it and takes
    // 12 W.
    EXPECT_EQ(e.readOutCurrentText(), "i₁ =  2.00 A");
    EXPECT_EQ(e.readOutVoltageText(), "V = 6.00 V");
    EXPECT_EQ(e.readOutPowerText(), "P = 12.00 W");
}

}  // namespace
}  // namespace orrimax::circuits
