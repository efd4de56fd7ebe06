#pragma once
// The circuit grid: 12 horizontal cells and 7 vertical cells drawn as three
// side-by-side rectangular loops (meshes) whose inner vertical sides are shared.
//
//   horizontal 0-5   top wire, left to right (two cells per mesh)
//   horizontal 6-11  bottom wire, left to right (two cells per mesh)
//   vertical 0       left side of mesh 1
//   vertical 1, 2    first inner branch (upper, lower): right of mesh 1, left of mesh 2
//   vertical 3, 4    second inner branch: right of mesh 2, left of mesh 3
//   vertical 5, 6    right side of mesh 3
//
// Each cell holds a component, a resistance R in ohms and a signed voltage E
// in volts, both single precision. The sign is fixed by orientation: E of a
// horizontal cell is the potential rise met passing it left to right, E of a
// vertical cell the rise met passing it upward. A (+/-) source stores the
// entered number, a (-/+) source its negation.
#include <array>
#include <optional>
#include <string_view>

namespace orrimax::circuits {

enum class Component : int { Wire = 0, Resistor = 1, SourceForwards = 2, SourceBackwards = 3 };
inline constexpr int kComponentCount = 4;

// The component of a pop-up row or menu item code; nothing for codes outside 0-3.
std::optional<Component> componentFromCode(int code);
constexpr bool isSource(Component c) {
    return c == Component::SourceForwards || c == Component::SourceBackwards;
}
// "Wire", "Resistor", "Voltage Source (+/-)", "Voltage Source (-/+)".
std::string_view componentText(Component c);

enum class Orientation { Horizontal, Vertical };

inline constexpr int kHorizontalCells = 12;
inline constexpr int kVerticalCells = 7;

struct CellRef {
    Orientation orientation = Orientation::Horizontal;
    int index = 0;
    friend bool operator==(const CellRef&, const CellRef&) = default;
};
constexpr CellRef wide(int i) { return {Orientation::Horizontal, i}; }
constexpr CellRef tall(int i) { return {Orientation::Vertical, i}; }
// True for horizontal 0-11 and vertical 0-6: every other index names no cell.
bool isCell(CellRef cell);

// Where each cell lies: its place on the window (pixels, cell 60 x 45 wide or
// 45 x 60 tall), its own mesh (the smallest circuit that shows it) and whether
// it lies on the right-hand side of that mesh (the vertical cells 1-6).
struct CellPlace {
    CellRef cell;
    int left;
    int top;
    int mesh;
    bool rightSide;
};
inline constexpr int kWideCellWidth = 60, kWideCellHeight = 45;
inline constexpr int kTallCellWidth = 45, kTallCellHeight = 60;
extern const std::array<CellPlace, kHorizontalCells + kVerticalCells> kCellPlaces;
// The row of `cell`; throws std::out_of_range when it names no cell.
const CellPlace& cellPlace(CellRef cell);

struct Cell {
    Component part = Component::Wire;
    float resistance = 0.0f;  // ohms
    float voltage = 0.0f;     // volts, signed as above
};

class CircuitGrid {
public:
    // All wires with zero values.
    CircuitGrid() = default;
    // The circuit a new simulator starts with: a 12 V (+/-) source in
    // vertical cell 0, 6, 4 and 3 ohm resistors in vertical cells 1, 3 and 5.
    static CircuitGrid defaultCircuit();

    // Throw std::out_of_range for a reference that names no cell.
    Cell& at(CellRef cell);
    const Cell& at(CellRef cell) const;

    float resistance(CellRef cell) const { return at(cell).resistance; }
    float voltage(CellRef cell) const { return at(cell).voltage; }

    // Value clean-up: a wire holds 0 and 0, a resistor no voltage, a source no
    // resistance.
    void clearMismatchedValues();

private:
    std::array<Cell, kHorizontalCells> wide_{};
    std::array<Cell, kVerticalCells> tall_{};
};

// Value entry: stores the typed number x (read in single precision) into
// `cell` under the component `row`: a resistor takes x as its resistance
// (voltage 0), a (+/-) source x as its voltage, a (-/+) source -1.0 * x (both
// resistance 0; the negation is exact). A wire stores nothing. Neither sign
// nor range is checked.
void enterValue(Cell& cell, Component row, float x);

// Turns a source round: the stored voltage is negated (exactly), so its
// magnitude stays and its sign follows the new direction.
void reverseSource(Cell& cell);

}  // namespace orrimax::circuits
