#include "core/units/converter_model.h"

#include "core/units/reference_tables.h"

namespace orrimax::units {
namespace {

template <class T>
bool inside(int row, std::span<const T> rows) {
    return row >= 0 && static_cast<std::size_t>(row) < rows.size();
}

}  // namespace

ConverterModel::ConverterModel() { clear(); }

void ConverterModel::clear() {
    valueFieldVisible_ = true;
    results_.clear();
}

void ConverterModel::convert() {
    valueFieldVisible_ = true;
    units::convert(code_, valueText_, results_);
}

void ConverterModel::chooseKind(int row) {
    const auto all = kinds();
    kindRow_ = inside(row, all) ? row : -1;
    unitRows_ = {};
    unitRow_ = -1;
    clear();
    if (kindRow_ < 0) return;
    const KindRow& kind = all[static_cast<std::size_t>(kindRow_)];
    switch (kind.use) {
    case KindUse::Units: unitRows_ = kind.rows; break;
    case KindUse::Tables:
        valueFieldVisible_ = false;
        unitRows_ = kind.rows;
        break;
    case KindUse::Nothing: clear(); break;
    }
}

void ConverterModel::chooseUnit(int row) {
    unitRow_ = inside(row, unitRows_) ? row : -1;
    std::string_view entry;
    if (unitRow_ >= 0) {
        entry = unitRows_[static_cast<std::size_t>(unitRow_)].entry;
        if (entry.empty()) clear();
        else if (const std::string_view code = codeOfEntry(entry); !code.empty()) code_ = code;
    }
    convert();
    // A reference table takes no value: the field hides while it shows.
    if (!entry.empty() && referenceTable(codeOfEntry(entry))) valueFieldVisible_ = false;
    caption_ = std::string(entry) + " to";
}

void ConverterModel::setValueText(std::string_view text) {
    valueText_ = text;
    convert();
}

int ConverterModel::boldRow() const { return unitRow_ >= 0 && unitRow_ < kResultRows ? unitRow_ : -1; }

const std::string& ConverterModel::copyText(int row) const { return results_.cell(row, 1); }

}  // namespace orrimax::units
