#pragma once
// The conversion run: from the typed value's text and the conversion code,
// rewrite the result list with the value in every unit of the code's kind,
// with one reference table, or with the value in exponent notation.
//
// The typed text is read leniently (empty or no number reads 0; a magnitude
// beyond the double range reads as the largest double). Each unit value is
// computed from the typed value alone by the recipes of unit_rows.h and shown
// as the exact result of the typed decimal and the recipe's constants,
// rounded to valueText's fifteen digits (exact_recipe.h).
#include <array>
#include <string>
#include <string_view>

namespace orrimax::units {

inline constexpr int kResultRows = 16;   // rows of the result list
inline constexpr int kWrittenRows = 15;  // rows a conversion writes; the last stays empty

// The result list: two columns (caption, value or table text) of sixteen rows.
class ResultList {
public:
    // The text of a cell; empty for a row or column outside the list.
    const std::string& cell(int row, int column) const;
    // Empties both columns of the written rows.
    void clear();
    void set(int row, int column, std::string text);

private:
    std::array<std::array<std::string, 2>, kResultRows> cells_{};
};

// A converted value as text: fifteen significant digits, the most a double
// holds in decimal, so a product shows its decimal digits and not the noise of
// its binary form (12 in is 304.8 mm, not 304.79999999999995); trailing zeros
// dropped, exponent form from 1e15 and below 1e-4 ("9.46053e+15",
// "1.07578e-08"). The sign is always shown, "-0" included; values beyond the
// double range read "INF" and "-INF", and "NaN" stays "NaN".
std::string valueText(double value);

enum class Shown {
    Nothing,   // the code names no case: the list is left as it was
    Units,     // a unit kind's rows with the converted values
    Table,     // a reference table
    Notation,  // the value in exponent notation
};

// Runs the case of `code`, compared as text ("1" but not "01" or " 1").
Shown convert(std::string_view code, std::string_view typed, ResultList& list);

}  // namespace orrimax::units
