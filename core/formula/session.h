#pragma once
// The formula window's engine, without the window: what each click, key,
// edit and menu command does to the value store, the field texts, the row
// colours, the labels and the slider strip. The window forwards the user's
// actions here and shows the state that results.
//
// Values: five single-precision values per equation key (topic × 10 +
// equation, 256 keys), and per key the unknown (field 1 to 5, -1 while none
// is chosen). In live calculation every change of a field's text stores it
// and solves the equation again; the result is written into the unknown's
// field by the rounding setting, and that write is itself a change that
// stores the result as its text reads. In classic (manual) calculation an
// edit only greys the markers and the user asks for each solution.
#include <array>
#include <span>
#include <string>
#include <string_view>

#include "core/app/settings.h"
#include "core/formula/catalogue.h"
#include "core/formula/navigation.h"
#include "core/formula/row_colours.h"
#include "core/formula/slider_strip.h"

namespace orrimax::formula {

class FormulaSession {
public:
    FormulaSession();

    // --- Settings -------------------------------------------------------
    int roundingType() const { return roundingType_; }
    int calcMode() const { return calcMode_; }
    int checkUpdates() const { return checkUpdates_; }
    bool live() const { return calcMode_ == 0; }
    // Takes this launch's settings; takes effect at the next solve.
    void applySettings(const FormulaSettings& settings);
    void setRoundingType(int roundingType) { roundingType_ = roundingType; }

    // --- Opening --------------------------------------------------------
    // The window's opening: the lists fill and select their first rows, the
    // store is reset (every unknown -1, key 0 solving field 5), the first
    // topic and equation are selected, and start-up is complete.
    void open();
    bool launchComplete() const { return launchComplete_; }

    // --- Topic and equation lists --------------------------------------
    int topicRow() const { return topicRow_; }
    int equationRow() const { return equationRow_; }
    // Rows of the equation list: the selected topic's equations.
    std::span<const Equation> equationRows() const { return equationRows_; }
    void selectTopic(int row);     // a change of the topic list's selection
    void selectEquation(int row);  // a change of the equation list's selection
    KeyOutcome topicListKey(NavKey key);
    KeyOutcome equationListKey(NavKey key);
    int key() const { return equationKey(topicRow_, equationRow_); }

    // --- Value rows -----------------------------------------------------
    // Rows are 0 to 4; any other row reads as an empty, hidden row.
    const std::string& fieldText(int row) const { return rowAt(row).text; }
    bool rowShown(int row) const { return rowAt(row).shown; }
    int rowsShown() const { return rowsShown_; }
    Rgb marker(int row) const { return rowAt(row).marker; }
    Rgb background(int row) const { return rowAt(row).background; }
    const std::string& label(int row) const { return rowAt(row).label; }
    const std::string& unit(int row) const { return rowAt(row).unit; }
    const std::string& abbreviation(int row) const { return rowAt(row).abbreviation; }
    const std::string& meaning(int row) const { return rowAt(row).meaning; }
    const std::string& title() const { return title_; }
    const std::string& description() const { return description_; }
    const std::string& picture() const { return picture_; }

    // The user changed a field's text (typing, pasting, deleting).
    void editField(int row, std::string_view text);
    KeyOutcome fieldKeyDown(int row, NavKey key);
    void fieldClicked(int row);      // a click into the field: binds the slider strip
    void fieldKeyReleased(int row);  // a key released in the field: binds the strip
    void rowClicked(int row);        // a click on the row's background: solve for it

    // --- Store ------------------------------------------------------------
    int unknownOf(int key) const;                 // -1 outside the store
    float storedValue(int key, int row) const;    // 0 outside the store

    // --- Menu commands ----------------------------------------------------
    // From classic calculation, also stores what the fields show and solves once.
    void liveCalculation();
    void classicCalculation();
    // Select (live) or Solve for (classic) field index + 1. A field the
    // equation does not show is left alone.
    void selectField(int index);
    void clearFormula();  // every field's text becomes "0"
    void incrementSlider();
    void decrementSlider();

    // --- Slider strip -----------------------------------------------------
    const SliderStrip& slider() const { return slider_; }
    void setSliderPosition(int position);
    void editInitialBound(std::string_view text);
    void editFinalBound(std::string_view text);
    int fieldInputSelection() const { return fieldInputSelection_; }

private:
    struct Row {
        std::string text;
        bool shown = true;
        Rgb marker;
        Rgb background;
        std::string label;
        std::string unit;
        std::string abbreviation;  // row of the abbreviation list, column 0
        std::string meaning;       // column 1
    };
    static bool validRow(int row) { return row >= 0 && row < kFieldCount; }
    const Row& rowAt(int row) const;

    // Engine steps.
    void setFieldText(int row, std::string_view text);  // a text change, typed or written
    void fieldTextChanged(int row);
    void redirector();
    void runTopic(const Topic& topic);
    void layOut(const Equation& eq);
    void fieldNum(int rows);
    void roundingMethod(float result);
    void fieldInputMethod();
    void colourMarker(int row, Rgb colour);
    void colourRow(int row, Rgb background, Rgb marker);
    void greyAllMarkers();
    void sweep();
    void updateStepText();

    int roundingType_ = 5;
    int calcMode_ = 0;
    int checkUpdates_ = 0;
    bool launchComplete_ = false;
    bool changeEventFlag_ = false;
    int nesting_ = 0;

    int topicRow_ = -1;
    int equationRow_ = -1;
    std::span<const Equation> equationRows_;

    std::array<Row, kFieldCount> fields_;
    int rowsShown_ = kFieldCount;
    std::string title_;
    std::string description_;
    std::string picture_;

    std::array<std::array<float, kFieldCount>, kKeyCount> store_{};
    std::array<int, kKeyCount> unknown_{};
    int fieldInputSelection_ = 0;
    SliderStrip slider_;
};

}  // namespace orrimax::formula
