/*
 * Builds the list of eleven kinds and answers two lookups over it by linear search. One goes from
 * a conversion code to its unit together with the rows of that unit's kind, the other from a list
 * caption to its code. Both walk the table that kinds() exposes, and nothing changes it once
 * built.
 */
#include "core/units/unit_catalogue.h"

#include <array>

#include "core/units/reference_tables.h"

namespace orrimax::units {
namespace {

// "Constants & Data": the reference tables and the notation read-out.
constexpr UnitRow kTableEntries[] = {
    {"Abbreviations A-M", {}, "100"},
    {"Abbreviations N-Z", {}, "101"},
    {},
    {"Fundamental", {}, "102"},
    {},
    {"Common Greek Letters", {}, "103"},
    {},
    {"Heat of Fusions", {}, "104"},
    {},
    {"Planets' Mass", {}, "105"},
    {"Planets' Radius", {}, "106"},
    {"Planets' Distance", {}, "107"},
    {"Orbital Period", {}, "108"},
    {"Orbital Velocity", {}, "109"},
    {"Escape Velocity", {}, "110"},
    {},
    {"Math Symbols", {}, "111"},
    {},
    {"Particle Masses", {}, "112"},
    {"Particle Charges", {}, "113"},
    {},
    {"Notation", {}, kNotationCode},
};

const std::array<KindRow, 11>& kindTable() {
    // Built on the first call and kept until the program ends, so the spans and row pointers
    // handed out stay valid.
    static const std::array<KindRow, 11> table{{
        {"Length", KindUse::Units, lengthUnits()},
        {"Mass", KindUse::Units, massUnits()},
        {"Time", KindUse::Units, timeUnits()},
        {"Force", KindUse::Units, forceUnits()},
        {"Volume", KindUse::Units, volumeUnits()},
        {"Energy", KindUse::Units, energyUnits()},
        {"Temperature", KindUse::Units, temperatureUnits()},
        {"Speed", KindUse::Units, speedUnits()},
        {"Pressure", KindUse::Units, pressureUnits()},
        {"", KindUse::Nothing, {}},
        {"Constants & Data", KindUse::Tables, kTableEntries},
    }};
    return table;
}

}  // namespace

std::span<const KindRow> kinds() { return kindTable(); }

UnitCase unitByCode(std::string_view code) {
    // Separator rows have an empty code too, so without this an empty code would return a
    // separator as a unit.
    if (code.empty()) return {};
    for (const KindRow& kind : kinds()) {
        // Table rows carry codes but no recipes, so "100" gives an empty case here, whereas
        // codeOfEntry finds it from "Abbreviations A-M".
        if (kind.use != KindUse::Units) continue;
        for (const UnitRow& row : kind.rows)
            if (row.code == code) return {kind.rows, &row};
    }
    return {};
}

std::string_view codeOfEntry(std::string_view entry) {
    if (entry.empty()) return {};
    for (const KindRow& kind : kinds())
        for (const UnitRow& row : kind.rows)
            if (row.entry == entry) return row.code;
    return {};
}

}  // namespace orrimax::units
