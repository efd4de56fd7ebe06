#pragma once
// What the periodic table window shows, as a model the window renders:
// the hover strip, the ten information labels, the molar-mass sum with its
// total and element list, and the two conversions.
//
// A press on an element adds its atomic mass (g/mol) to the sum, lists it
// and recomputes both conversions from the inputs' current texts (three
// decimals). The sum is told exactly from the mass texts and rounded once to
// a double: a double sum of two dozen masses is some ulps off already, which
// showed in the last decimal of large gram figures. Typing the moles
// recomputes the grams (two decimals); typing the grams recomputes the
// moles (three decimals). Clear empties the sum,
// the list and both outputs, puts "1" and "100" back into the inputs, shows
// "n/a" as the total and "--" in the hover strip, and leaves the
// information labels showing the last element pressed. Hiding the window
// keeps all of it; a new window starts from a new model.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/numbers/decimal_places.h"

namespace orrimax::periodic {

// The information labels, written from the record of the element pressed last.
struct InfoLabels {
    std::string name, atomicMass, atomicNumber;
    std::string series = "Series:";
    std::string atomicRadius, atomicVolume, meltingPoint, boilingPoint, heatOfFusion, ionicCharge;
};

// The strip under the table: the element the pointer was over last.
struct HoverStrip {
    std::string number = "--", name = "--", mass = "--", charge = "--";
};

// The molar-mass panel.
struct MolarMassPanel {
    std::string total;                     // "18.01528 g/mol"; empty at first, "n/a" after Clear
    std::vector<std::string> rows;         // one per press, "Hydrogen  - 1.00794"
    std::string moles = "1";               // moles typed (mol)
    std::string gramsResult;               // grams of those moles (g)
    std::string grams = "100";             // grams typed (g)
    std::string molesResult = "1";         // moles in those grams (mol)
};

class PeriodicTableModel {
public:
    // The pointer moved over the cell of element `number`: the strip shows
    // that cell's texts. False, and nothing changes, outside 1 to 110.
    bool pointAt(int number);
    // The cell of element `number` was pressed: the element's record goes
    // into the information labels, its mass into the sum and the list, and
    // both conversions follow. False, and nothing changes, outside 1 to 110.
    bool press(int number);
    // The Clear button.
    void clear();
    // The moles or the grams input changed to `text`.
    void editMoles(std::string_view text);
    void editGrams(std::string_view text);

    double molarMass() const { return massSum_.value(); }  // g/mol
    const HoverStrip& hover() const { return hover_; }
    const InfoLabels& info() const { return info_; }
    const MolarMassPanel& panel() const { return panel_; }
    // Grows with every change of what the window shows.
    std::uint64_t revision() const { return revision_; }

private:
    void calc();

    DecimalSum massSum_;  // the mass texts pressed, summed exactly
    HoverStrip hover_;
    InfoLabels info_;
    MolarMassPanel panel_;
    std::uint64_t revision_ = 0;
};

}  // namespace orrimax::periodic
