#pragma once
// The circuit simulator's grid editor: which cell is selected, what a click,
// the component pop-up, the entry field, Return and the circuit-type pop-up
// change, and what each cell and label shows. The window only renders this
// state and forwards its events here; every event ends in a new solution.
//
// The selected cell's component is the component pop-up's row. Editing:
//   - a click selects a shown cell and puts its value into the entry field
//     (a resistor's resistance, a source's magnitude, or the negative number
//     typed against its direction) as the shortest text that reads back to
//     it, so a Return after it changes nothing; it stores nothing;
//   - a component choice gives the selected cell that component; turning a
//     source round (+/-) <-> (-/+) negates its stored voltage, so the magnitude
//     stays and the sign follows the drawn direction; values that no longer
//     fit the component are cleared (a new resistor or source holds 0 until a
//     value is typed or Return is pressed);
//   - typing stores the field's leading number at every change; Return stores
//     it again (after a component change the field is not re-read otherwise).
//     The number is read in single precision: a magnitude beyond the float
//     range reads as the largest float, so no infinity is ever stored.
// Hidden cells keep their components and values.
#include <optional>
#include <string>
#include <string_view>

#include "core/circuits/circuit_cells.h"
#include "core/circuits/circuit_solution.h"
#include "core/circuits/circuit_tiles.h"
#include "core/circuits/mesh_table.h"

namespace orrimax::circuits {

class CircuitEditor {
public:
    // A simulator as its controls open: three-branch type, every cell a
    // wire, horizontal cell 0 selected, the entry field hidden with "0".
    CircuitEditor();

    // The window's opening: the default circuit, solved.
    void open();
    // Shortly after the opening: vertical cell 1 (the 6 ohm resistor) is
    // selected as by a click and "6" is entered for it.
    void firstOpen();

    // Selects a shown cell and shows its value; stores nothing. Answers
    // whether the entry field takes the keyboard focus (not for a wire); a
    // cell that is hidden or does not exist is ignored (false).
    bool clickCell(CellRef cell);
    // Hover look while the pointer is over a shown cell.
    void pointerEntered(CellRef cell);
    void pointerLeft(CellRef cell);

    // Component pop-up row or Select menu item for the selected cell. Answers
    // whether the entry field takes the keyboard focus (not for a wire).
    bool chooseComponent(Component component);
    // Every change of the entry field's text.
    void typeText(std::string text);
    // The Return key.
    void pressReturn();
    void chooseCircuitType(CircuitType type);
    void setShowCurrents(bool on);

    // ---- what the window shows ----
    const CircuitGrid& grid() const { return grid_; }
    CircuitType circuitType() const { return type_; }
    int meshCount() const;
    CellRef selectedCell() const { return selected_; }
    Component selectedComponent() const { return grid_.at(selected_).part; }  // the pop-up's row

    const std::string& entryText() const { return entryText_; }
    bool entryVisible() const;                 // also its name and unit labels
    std::string_view variableNameText() const; // "R =" or "V ="
    std::string_view unitText() const;         // "Ω" or "V"
    std::string_view enterCaption() const { return enterCaption_; }

    // Read-out labels: which are shown for the selected component, and their texts
    // (empty while the selected cell is not part of the circuit).
    bool currentTextVisible() const;
    bool voltageTextVisible() const;
    bool powerTextVisible() const;
    std::string readOutCurrentText() const;
    std::string readOutVoltageText() const;
    std::string readOutPowerText() const;

    bool cellVisible(CellRef cell) const;
    // Mesh 2 and 3 bring their wires, junction dots and current marker canvas.
    bool meshVisible(int mesh) const;
    bool showCurrents() const { return showCurrents_; }
    // Whether a shown mesh's current marker is drawn.
    bool currentMarkerDrawn(int mesh) const;
    // The tile a cell shows (empty for a reference that names no cell).
    std::string_view cellTile(CellRef cell) const;
    // What a screen reader says of a cell: its component and value
    // ("Resistor, 6 Ω"); empty for a reference that names no cell.
    std::string cellSpoken(CellRef cell) const;
    // The plain wide tile of the selected component, for the preview.
    std::string_view displayTile() const;

    const CircuitSolution& solution() const { return solution_; }

private:
    void showSelection();
    void solve();

    CircuitGrid grid_;
    CircuitType type_ = CircuitType::ThreeBranch;
    CellRef selected_ = wide(0);
    // False after a type switch: every cell then shows its plain look until a
    // click, a component choice or the pointer leaving the selected cell.
    bool selectionShown_ = true;
    std::optional<CellRef> hovered_;
    bool showCurrents_ = false;
    std::string entryText_ = "0";
    std::string_view enterCaption_ = "Enter Data";
    CircuitSolution solution_;
};

}  // namespace orrimax::circuits
