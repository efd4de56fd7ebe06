#include "core/prefs/preference_choices.h"

#include <array>

namespace orrimax::prefs {
namespace {

constexpr std::array kRounding = {
    ChoiceRow{0, "Thousandths ", false},
    ChoiceRow{1, "Hundredths ", false},
    ChoiceRow{2, "Tenths", false},
    ChoiceRow{3, "None", false},
    ChoiceRow{4, "", true},
    ChoiceRow{5, "Smart Rounding", false},
};

constexpr std::array kCalcMode = {
    ChoiceRow{0, "Live Calculation", false},
    ChoiceRow{1, "Classic Calculation ", false},
};

}  // namespace

std::span<const ChoiceRow> roundingRows() { return kRounding; }
std::span<const ChoiceRow> calcModeRows() { return kCalcMode; }

int rowForValue(std::span<const ChoiceRow> rows, int value) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].value == value && !rows[i].separator) return static_cast<int>(i);
    return -1;
}

std::string_view modeExplanation(int calcMode) {
    if (calcMode == 0)
        return "Calculations in the main window are calculated as you change values in other fields "
               "instantaneously.";
    return "Calculations in the main window are calculated when you manually click the field you're solving for "
           "or use the keyboard shortcut";
}

}  // namespace orrimax::prefs
