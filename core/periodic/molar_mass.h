#pragma once
// Molar-mass conversions of the periodic table window, in double precision:
//
//   grams = M × n        (M the molar mass in g/mol, n the moles in mol)
//   moles = m ÷ M        (m the grams in g)
//
// M is the sum of the atomic masses of the elements pressed since the window
// was built or cleared. Inputs are read leniently (text that is not a
// number reads as 0); results are written through a pattern mask, three
// decimals ("0.000") after a press or Clear and two ("0.00") while the moles
// are typed. Each result is the exact product or quotient of the decimals
// behind it (the molar mass and the typed number) rounded once to the
// mask's decimals, halves to even, with every digit its own however long the
// number, so one mole shows the molar mass's own digits and 1e15 mol no
// binary tail; where exact arithmetic (128 bits) runs out the double result
// stands, its own digits and then zeros. A result that is not a finite
// number, such as grams over a molar mass of 0 before any element is
// pressed, reads "n/a".
#include <string>
#include <string_view>

namespace orrimax::periodic {

inline constexpr std::string_view kThreeDecimals = "0.000";
inline constexpr std::string_view kTwoDecimals = "0.00";
inline constexpr std::string_view kNoValue = "n/a";

// M × n as text under `mask`; M is read as the decimal its double stands
// for (the shortest text that reads back to it).
std::string gramsText(double molarMass, std::string_view molesInput, std::string_view mask);

// m ÷ M as text under "0.000"; "n/a" while M is 0.
std::string molesText(double molarMass, std::string_view gramsInput);

// The total label: M in g/mol followed by " g/mol" ("18.01528 g/mol"). The
// sum is shown to twelve significant digits, which keeps every decimal of
// the masses added (at most six) and drops the binary noise of the sum.
std::string molarMassText(double molarMass);

}  // namespace orrimax::periodic
