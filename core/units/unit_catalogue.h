#pragma once
// The kinds of the converter and the rows each one lists: nine unit kinds,
// a blank kind and "Constants & Data", whose rows name reference tables and
// the notation read-out. Every caption occurs in one kind only, so a unit
// list entry is found by its text alone.
#include <span>
#include <string_view>

#include "core/units/unit_rows.h"

namespace orrimax::units {

enum class KindUse {
    Units,   // rows are units; row r of the result list is the unit of row r
    Tables,  // rows name reference tables; the value field is hidden
    Nothing  // the blank kind: no rows
};

struct KindRow {
    std::string_view caption;  // "Length"; empty for the blank kind
    KindUse use;
    std::span<const UnitRow> rows;
};

// The kinds list, in its order.
std::span<const KindRow> kinds();

// A unit of a unit kind, with the rows of its kind.
struct UnitCase {
    std::span<const UnitRow> kindRows;
    const UnitRow* unit = nullptr;
};

// The unit whose conversion code is exactly `code` (no blanks, no leading
// zeros); an empty case when no unit has it.
UnitCase unitByCode(std::string_view code);

// The code of the unit-list entry `entry` in any kind; empty for a blank or
// unknown entry.
std::string_view codeOfEntry(std::string_view entry);

}  // namespace orrimax::units
