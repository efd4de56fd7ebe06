#include "core/periodic/periodic_table_model.h"

#include "core/periodic/element_cells.h"
#include "core/periodic/element_records.h"
#include "core/periodic/molar_mass.h"

namespace orrimax::periodic {

bool PeriodicTableModel::pointAt(int number) {
    const ElementCell* cell = elementCell(number);
    if (!cell) return false;
    hover_.number = std::to_string(cell->number);
    hover_.name = cell->hoverName;
    hover_.mass = cell->hoverMass;
    hover_.charge = cell->hoverCharge;
    ++revision_;
    return true;
}

bool PeriodicTableModel::press(int number) {
    const ElementRecord* record = elementRecord(number);
    if (!record) return false;
    info_.name = record->name;
    info_.atomicMass = record->atomicMass;
    info_.atomicNumber = std::to_string(record->number);
    info_.series = record->series;
    info_.atomicRadius = record->atomicRadius;
    info_.atomicVolume = record->atomicVolume;
    info_.meltingPoint = record->meltingPoint;
    info_.boilingPoint = record->boilingPoint;
    info_.heatOfFusion = record->heatOfFusion;
    info_.ionicCharge = record->ionicCharge;
    massSum_.add(record->atomicMass);
    panel_.total = molarMassText(molarMass());
    calc();
    panel_.rows.push_back(listRow(*record));
    ++revision_;
    return true;
}

void PeriodicTableModel::clear() {
    massSum_ = DecimalSum{};
    panel_.total = std::string(kNoValue);
    panel_.rows.clear();
    panel_.moles = "1";
    panel_.gramsResult.clear();
    panel_.grams = "100";
    panel_.molesResult.clear();
    hover_ = HoverStrip{};
    ++revision_;
}

void PeriodicTableModel::editMoles(std::string_view text) {
    panel_.moles = text;
    panel_.gramsResult = gramsText(molarMass(), panel_.moles, kTwoDecimals);
    ++revision_;
}

void PeriodicTableModel::editGrams(std::string_view text) {
    panel_.grams = text;
    panel_.molesResult = molesText(molarMass(), panel_.grams);
    ++revision_;
}

void PeriodicTableModel::calc() {
    panel_.gramsResult = gramsText(molarMass(), panel_.moles, kThreeDecimals);
    panel_.molesResult = molesText(molarMass(), panel_.grams);
}

}  // namespace orrimax::periodic
