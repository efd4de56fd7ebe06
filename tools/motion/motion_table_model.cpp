#include "tools/motion/motion_table_model.h"

#include "platform/striped_delegate.h"
#include "platform/text.h"

namespace orrimax::motion {

void MotionTableModel::setTable(const MotionTable& table) {
    beginResetModel();
    table_ = table;
    endResetModel();
}

int MotionTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(table_.rows) + (table_.cut ? 1 : 0);
}

int MotionTableModel::noteRow() const { return table_.cut ? static_cast<int>(table_.rows) : -1; }

int MotionTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 4; }

QVariant MotionTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    if (index.row() == noteRow()) {
        if (role == Qt::DisplayRole) return index.column() == 0 ? qs(table_.cutNote()) : QString();
        if (role == Qt::FontRole) return noteFont_;
        return {};
    }
    if (role != Qt::DisplayRole && role != CompactTextDelegate::kCompactTextRole) return {};
    const MotionRow row = table_.row(index.row(), role == Qt::DisplayRole ? kValueMask : kCompactValueMask);
    const std::string* cells[] = {&row.time, &row.position, &row.velocity, &row.acceleration};
    return qs(*cells[index.column()]);
}

QVariant MotionTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section > 3) return {};
    return qs(kHeadings[section]);
}

}  // namespace orrimax::motion
