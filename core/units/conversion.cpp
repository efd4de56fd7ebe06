#include "core/units/conversion.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/numbers/number_text.h"
#include "core/units/exact_recipe.h"
#include "core/units/reference_tables.h"
#include "core/units/unit_catalogue.h"

namespace orrimax::units {
namespace {

const std::string kEmpty;

bool inList(int row, int column) { return row >= 0 && row < kResultRows && column >= 0 && column < 2; }

void writeUnits(const UnitCase& c, std::string_view typed, double value, ResultList& list) {
    for (int r = 0; r < kWrittenRows; ++r) {
        const auto i = static_cast<std::size_t>(r);
        list.set(r, 0, i < c.kindRows.size() ? std::string(c.kindRows[i].caption) : std::string());
    }
    for (std::size_t r = 0; r < c.kindRows.size() && r < kMaxUnitRows; ++r) {
        if (c.kindRows[r].separator() || c.unit->to[r].empty()) continue;
        list.set(static_cast<int>(r), 1, shownValue(c.unit->to[r], typed, value));
    }
}

void writeTable(const TableRows& rows, ResultList& list) {
    for (std::size_t r = 0; r < kTableRows; ++r) list.set(static_cast<int>(r), 0, std::string(rows[r].key));
    for (std::size_t r = 0; r < kTableRows; ++r) list.set(static_cast<int>(r), 1, std::string(rows[r].text));
}

// The typed value in exponent form, to the four significant digits of the
// notation mask. A subnormal value shows the typed decimal's digits, which
// its double no longer holds: 5e-324 is 4.94065645841247e-324.
std::string notationText(std::string_view typed, double value) {
    constexpr int kDigits = 4;  // "-#.###e+"
    if (value != 0.0 && std::fabs(value) < std::numeric_limits<double>::min())
        if (const std::optional<numbers::ExactDecimal> scaled = scaledUp(typed))
            if (const std::optional<std::string> text =
                    tinyText(*scaled, kDigits, [](double d) { return formatMask(d, kNotationMask); }))
                return *text;
    return formatMask(value, kNotationMask);
}

}  // namespace

std::string valueText(double value) {
    if (auto nf = nonFiniteText(value); !nf.empty()) return std::string(nf);
    char buf[32];  // "-1.79769313486232e+308" is 22 characters
    const auto res = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    return std::string(buf, res.ptr);
}

const std::string& ResultList::cell(int row, int column) const {
    if (!inList(row, column)) return kEmpty;
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void ResultList::clear() {
    for (int column = 0; column < 2; ++column)
        for (int r = 0; r < kWrittenRows; ++r) set(r, column, std::string());
}

void ResultList::set(int row, int column, std::string text) {
    if (!inList(row, column)) return;
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

Shown convert(std::string_view code, std::string_view typed, ResultList& list) {
    const double value = parseNumber(typed);
    if (const UnitCase c = unitByCode(code); c.unit) {
        list.clear();
        writeUnits(c, typed, value, list);
        return Shown::Units;
    }
    if (const ReferenceTable* table = referenceTable(code)) {
        list.clear();
        writeTable(table->rows, list);
        return Shown::Table;
    }
    if (code == kNotationCode) {
        list.clear();
        TableRows rows{};
        rows[0] = {kNotationKey, {}};
        writeTable(rows, list);
        list.set(0, 1, notationText(typed, value));
        return Shown::Notation;
    }
    return Shown::Nothing;
}

}  // namespace orrimax::units
