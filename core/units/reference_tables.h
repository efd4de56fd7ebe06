#pragma once
// The reference tables of "Constants & Data": fixed texts shown exactly as
// written ("9e9", "88.0", "n/a"), never parsed or reformatted. Every table
// has fifteen rows of two texts (a key and its name, value or value with its
// unit); a row with no content has both texts empty.
//
// The planet tables give, for Mercury to Pluto, the Moon and the Sun: mass in
// kg, radius in m, distance from the Sun in m, orbital period in days,
// orbital and escape velocity in m/s. Greek letters and symbols are exact
// code points (phi is U+03D5, the sum U+2211, the increment U+2206).
#include <array>
#include <string_view>

namespace orrimax::units {

inline constexpr std::size_t kTableRows = 15;

struct TableRow {
    std::string_view key;   // column 0
    std::string_view text;  // column 1
};

using TableRows = std::array<TableRow, kTableRows>;

struct ReferenceTable {
    std::string_view code;  // conversion code ("100")
    TableRows rows;
};

// The table of `code` ("100" to "113"), or null.
const ReferenceTable* referenceTable(std::string_view code);

// The notation read-out: column 0 of row 0 and the mask the value is shown with.
inline constexpr std::string_view kNotationCode = "114";
inline constexpr std::string_view kNotationKey = "Notation:";
inline constexpr std::string_view kNotationMask = "-#.###e+";

}  // namespace orrimax::units
