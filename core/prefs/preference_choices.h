#pragma once
// The preferences window's two lists as data. A row's value is the setting
// it stands for in the formula window: the rounding list's separator takes
// row 4, so "Smart Rounding" is both row 5 and the value 5.
#include <span>
#include <string_view>

namespace orrimax::prefs {

struct ChoiceRow {
    int value;              // the setting's value, equal to the row's index
    std::string_view text;  // the row as shown; a separator has none
    bool separator;         // a line that cannot be chosen
};

std::span<const ChoiceRow> roundingRows();
std::span<const ChoiceRow> calcModeRows();

// The row to select for a stored value; -1 when no row can stand for it (the
// separator's value or one beyond the rows, which only a hand-edited file gives).
int rowForValue(std::span<const ChoiceRow> rows, int value);

// The explanation under the mode list for the selected mode.
std::string_view modeExplanation(int calcMode);

}  // namespace orrimax::prefs
