#pragma once
// What the unit converter window shows, kept apart from the window: the
// chosen kind and unit, the value text, the remembered conversion code, the
// caption above the results, the value field's visibility and the result
// list. The window forwards its controls' changes here and renders the state.
//
// Choosing a kind rebuilds the unit list and blanks the results; it keeps
// the conversion code, so typing before a unit of the new kind is chosen
// shows the last chosen unit's results again. Choosing a unit or table writes
// its code and converts; a blank row or no row converts again for the code
// kept. Every edit of the value converts again.
#include <span>
#include <string>
#include <string_view>

#include "core/units/conversion.h"
#include "core/units/unit_catalogue.h"

namespace orrimax::units {

class ConverterModel {
public:
    ConverterModel();

    // The kinds list's selection changed; -1 (or any row outside it) is none.
    void chooseKind(int row);
    // The unit list's selection changed; -1 (or any row outside it) is none.
    void chooseUnit(int row);
    // The value field's text changed.
    void setValueText(std::string_view text);

    int kindRow() const { return kindRow_; }
    int unitRow() const { return unitRow_; }
    // The rows the unit list shows (empty until a kind is chosen).
    std::span<const UnitRow> unitRows() const { return unitRows_; }
    const std::string& valueText() const { return valueText_; }
    const std::string& code() const { return code_; }
    // The caption above the results: "--", then the chosen entry and " to".
    const std::string& caption() const { return caption_; }
    bool valueFieldVisible() const { return valueFieldVisible_; }
    const ResultList& results() const { return results_; }

    // The result row shown in bold: the unit list's chosen row; -1 for none.
    int boldRow() const;
    // What a click on result row `row` copies: its value column, whichever
    // column was clicked; empty for a row without a value or outside the list.
    const std::string& copyText(int row) const;

private:
    void clear();
    void convert();

    int kindRow_ = -1;
    int unitRow_ = -1;
    std::span<const UnitRow> unitRows_;
    std::string valueText_;
    std::string code_;
    std::string caption_ = "--";
    bool valueFieldVisible_ = true;
    ResultList results_;
};

}  // namespace orrimax::units
