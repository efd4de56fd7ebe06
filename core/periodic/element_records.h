#pragma once
// Element records of the periodic table window: ten display texts per
// element, each written unchanged into one information label when the
// element is pressed. Each text keeps its own form, blanks and rounding
// (" .05868 kJ/mol", ".79 Angstroms", "Alkali-metals" beside "Alkali
// Metals"); names are spelled as IUPAC spells them (American "Aluminum" and
// "Cesium"). Rows whose figures were checked against reference values carry
// a comment in element_records.cpp.
//
// Units of the texts: atomic mass in g/mol (u), atomic radius in ångströms,
// atomic volume in cm³/mol, melting and boiling points in °C (written "º C"
// with U+00BA, or " C" in a few rows), heat of fusion in kJ/mol. A figure
// without a value reads "n/a", with its unit ("n/a cm³/mol") except for the
// temperatures, which read "n/a" alone.
#include <array>
#include <string>
#include <string_view>

namespace orrimax::periodic {

inline constexpr int kFirstElement = 1;
inline constexpr int kLastElement = 110;
inline constexpr int kElementCount = kLastElement - kFirstElement + 1;

struct ElementRecord {
    int number;                      // atomic number, 1 to 110; its text is the "Atomic Number" label
    std::string_view operation;      // the element's action in the window ("hydrogen", "Neptunian"); never shown
    std::string_view name;           // "Potassium (K)"; twelve names carry no symbol ("Hydrogen")
    std::string_view atomicMass;     // g/mol, "39.0983"
    std::string_view series;         // "Alkali-metals"
    std::string_view atomicRadius;   // "2.77 Angstroms"
    std::string_view atomicVolume;   // "45.46 cm³/mol"
    std::string_view meltingPoint;   // "63.35º C"
    std::string_view boilingPoint;   // "759º C"
    std::string_view heatOfFusion;   // " 2.334 kJ/mol"
    std::string_view ionicCharge;    // "+1", "(+2)+3", "n/a"
};

// All records, by rising atomic number.
const std::array<ElementRecord, kElementCount>& elementRecords();

// The record of atomic number `number`; nullptr outside 1 to 110.
const ElementRecord* elementRecord(int number);

// The mass a press adds: the atomic-mass text read as a double (g/mol).
double massValue(const ElementRecord& record);

// The element list's row: the name without its " (symbol)", two blanks, a
// hyphen, a blank and the mass text ("Potassium  - 39.0983").
std::string listRow(const ElementRecord& record);

}  // namespace orrimax::periodic
