#include "core/circuits/circuit_editor.h"

#include <utility>

#include "core/numbers/number_text.h"

namespace orrimax::circuits {

namespace {
constexpr std::string_view kUnsavedCaption = "Save unsaved Data";
constexpr std::string_view kSavedCaption = "Data is saved";

// The number that value entry turns into `voltage` for a source of direction
// `part`: the voltage itself for (+/-), its negation for (-/+) (exact). So a
// source reads as its size, and as the negative number typed for it where
// that was typed against its direction.
float typedVoltage(Component part, float voltage) {
    const float v = part == Component::SourceBackwards ? -voltage : voltage;
    return v == 0.0f ? 0.0f : v;  // -0 shows as 0
}

// A cell's value as the entry field shows it; a wire has none. The text reads
// back to the stored value, since Return stores the field again: 1.0000001 Ω
// shown as "1" would become 1 Ω by a click and Return, and a (+/-) source
// typed as -5 V shown as "5" would be turned round to +5 V.
std::string valueText(const Cell& c) {
    switch (c.part) {
        case Component::Wire: return "0";
        case Component::Resistor: return typedText(c.resistance);
        case Component::SourceForwards:
        case Component::SourceBackwards: return typedText(typedVoltage(c.part, c.voltage));
    }
    return "0";
}

// The unit of a component's value: volts for a source, ohms otherwise.
std::string_view unitOf(Component c) { return isSource(c) ? "V" : "Ω"; }
}  // namespace

CircuitEditor::CircuitEditor() {
    solve();
}

void CircuitEditor::open() {
    grid_ = CircuitGrid::defaultCircuit();
    solve();
}

void CircuitEditor::firstOpen() {
    grid_.at(wide(0)).part = Component::Wire;
    clickCell(tall(1));
    typeText("6");
}

int CircuitEditor::meshCount() const {
    return circuitTypeRow(type_).meshCount;
}

bool CircuitEditor::clickCell(CellRef cell) {
    if (!cellVisible(cell)) return false;
    selected_ = cell;
    showSelection();
    const Cell& c = grid_.at(cell);
    entryText_ = valueText(c);
    solve();
    return c.part != Component::Wire;
}

void CircuitEditor::pointerEntered(CellRef cell) {
    if (cellVisible(cell)) hovered_ = cell;
}

void CircuitEditor::pointerLeft(CellRef cell) {
    if (hovered_ == cell) hovered_.reset();
    if (cell == selected_) selectionShown_ = true;
}

bool CircuitEditor::chooseComponent(Component component) {
    Cell& cell = grid_.at(selected_);
    // Turning a source round keeps its magnitude; its sign follows the new direction.
    if (isSource(cell.part) && isSource(component) && cell.part != component) reverseSource(cell);
    cell.part = component;
    if (component == Component::Wire) entryText_ = "0";
    showSelection();
    grid_.clearMismatchedValues();
    solve();
    return component != Component::Wire;
}

void CircuitEditor::typeText(std::string text) {
    entryText_ = std::move(text);
    grid_.clearMismatchedValues();
    Cell& cell = grid_.at(selected_);
    enterValue(cell, cell.part, parseNumberF(entryText_));
    solve();
    enterCaption_ = kUnsavedCaption;
}

void CircuitEditor::pressReturn() {
    enterCaption_ = kSavedCaption;
    Cell& cell = grid_.at(selected_);
    enterValue(cell, cell.part, parseNumberF(entryText_));
    grid_.clearMismatchedValues();
    solve();
}

void CircuitEditor::chooseCircuitType(CircuitType type) {
    type_ = type;
    selectionShown_ = false;
    hovered_.reset();
    solve();
}

void CircuitEditor::setShowCurrents(bool on) {
    showCurrents_ = on;
}

bool CircuitEditor::entryVisible() const {
    return selectedComponent() != Component::Wire;
}

std::string_view CircuitEditor::variableNameText() const {
    return isSource(selectedComponent()) ? "V =" : "R =";
}

std::string_view CircuitEditor::unitText() const {
    return unitOf(selectedComponent());
}

bool CircuitEditor::currentTextVisible() const {
    return true;
}

// A wire has neither: its read-out is the current alone.
bool CircuitEditor::voltageTextVisible() const {
    return selectedComponent() != Component::Wire;
}

bool CircuitEditor::powerTextVisible() const {
    return selectedComponent() != Component::Wire;
}

std::string CircuitEditor::readOutCurrentText() const {
    return solution_.readOut ? solution_.readOut->currentText : std::string();
}

std::string CircuitEditor::readOutVoltageText() const {
    return solution_.readOut ? solution_.readOut->voltageText : std::string();
}

std::string CircuitEditor::readOutPowerText() const {
    return solution_.readOut ? solution_.readOut->powerText : std::string();
}

bool CircuitEditor::cellVisible(CellRef cell) const {
    return cellInCircuit(cell, meshCount());
}

bool CircuitEditor::meshVisible(int mesh) const {
    return mesh >= 1 && mesh <= meshCount();
}

bool CircuitEditor::currentMarkerDrawn(int mesh) const {
    return showCurrents_ && meshVisible(mesh);
}

std::string_view CircuitEditor::cellTile(CellRef cell) const {
    if (!isCell(cell)) return {};
    CellLook look = CellLook::Plain;
    if (hovered_ == cell)
        look = CellLook::Hover;
    else if (selectionShown_ && cell == selected_)
        look = CellLook::Clicked;
    return tileName(grid_.at(cell).part, cell.orientation, look);
}

std::string CircuitEditor::cellSpoken(CellRef cell) const {
    if (!isCell(cell)) return {};
    const Cell& c = grid_.at(cell);
    std::string out(componentText(c.part));
    if (c.part != Component::Wire) out += ", " + valueText(c) + " " + std::string(unitOf(c.part));
    return out;
}

std::string_view CircuitEditor::displayTile() const {
    return tileName(selectedComponent(), Orientation::Horizontal, CellLook::Plain);
}

void CircuitEditor::showSelection() {
    selectionShown_ = true;
    // A click or a component choice paints the selected cell in its clicked
    // look even with the pointer still over it; the hover look returns only
    // when the pointer enters the cell again.
    if (hovered_ == selected_) hovered_.reset();
}

void CircuitEditor::solve() {
    solution_ = solveCircuit(type_, grid_, selected_);
}

}  // namespace orrimax::circuits
