#include "tools/calculator/number_bin_list.h"

#include "platform/blank_cells.h"
#include "platform/text.h"

namespace orrimax::calculator {

int NumberBinList::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(bin_.rowCount());
}

int NumberBinList::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant NumberBinList::data(const QModelIndex& index, int role) const {
    if (role == Qt::AccessibleTextRole) return blankCellName(index);  // the last row's blank value
    if (!index.isValid() || role != Qt::DisplayRole) return {};
    const BinRow row = bin_.row(static_cast<std::size_t>(index.row()));
    return qs(index.column() == 0 ? row.number : row.value);
}

QVariant NumberBinList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return section == 0 ? QStringLiteral("#") : QStringLiteral("Value");
}

void NumberBinList::insert(std::string_view text) {
    if (!bin_.showsKept()) return reset([&] { bin_.insert(text); });
    // The new number takes row 1 and every row moves down one: as the rows
    // are numbered by place, that is one row inserted at the top.
    beginInsertRows({}, 0, 0);
    bin_.insert(text);
    endInsertRows();
}

void NumberBinList::activate() {
    reset([&] { bin_.activate(); });
}

void NumberBinList::clearList() {
    reset([&] { bin_.clearList(); });
}

}  // namespace orrimax::calculator
