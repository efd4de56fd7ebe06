#pragma once
// The thirteen free-body situations of the force-diagram window, A to M, as
// one table: the title, the input rows with their variable names and units,
// the row that holds g, the scenes with and without friction, the toolbar
// icon and the eight net-force equation texts.
//
// Situations are numbered 1 to 13 in letter order; 0 names none.
#include <array>
#include <string_view>

namespace orrimax::forces {

inline constexpr int kRowCount = 7;          // input rows of the window
inline constexpr int kSituationCount = 13;   // A to M

struct InputRow {
    std::string_view name;  // variable label, e.g. "m₁ ="
    std::string_view unit;  // unit label, possibly empty
};

// Equation labels in the order the window shows them.
enum EquationLabel : int { kMassOneX = 0, kMassOneY = 1, kMassTwoX = 2, kMassTwoY = 3 };

struct Situation {
    char letter;             // toolbar caption "A" to "M"
    int number;              // 1 to 13
    std::string_view title;  // shown in the title strip above the diagram
    int rowCount;            // rows 0 .. rowCount-1 are used and shown (3 to 7)
    int gravityRow;          // the row named "g =", filled with 9.8 by the set-up
    std::array<InputRow, kRowCount> rows;  // rows past rowCount are empty
    std::string_view scene;              // diagram with friction
    std::string_view sceneNoFriction;    // diagram without friction (the same where friction plays no part)
    std::string_view icon;               // toolbar icon
    // Equation texts: 0 to 3 with friction, 4 to 7 without (see EquationLabel).
    std::array<std::string_view, 8> equations;

    std::string_view equation(EquationLabel label, bool friction) const {
        return equations[static_cast<std::size_t>(label + (friction ? 0 : 4))];
    }
    std::string_view sceneFor(bool friction) const { return friction ? scene : sceneNoFriction; }
};

// The entry of situation `number` (1 to 13), nullptr for any other number.
const Situation* situationByNumber(int number);
// The entry whose toolbar caption is `caption` ("A" to "M"), nullptr for any other text.
const Situation* situationByCaption(std::string_view caption);
// All thirteen, in letter order.
const std::array<Situation, kSituationCount>& situations();

}  // namespace orrimax::forces
