#include "platform/blank_cells.h"

#include <QAbstractItemModel>
#include <QTableWidget>

namespace orrimax {

QString blankCellName(const QModelIndex& index) {
    if (!index.isValid() || !index.data(Qt::DisplayRole).toString().isEmpty()) return {};
    // A column without a heading answers its number: no name of what it holds.
    const QVariant heading = index.model()->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole);
    return heading.metaType().id() == QMetaType::QString ? heading.toString() : QString();
}

QVariant HeadedCell::data(int role) const {
    if (role != Qt::AccessibleTextRole || !QTableWidgetItem::data(role).isNull() || !tableWidget())
        return QTableWidgetItem::data(role);
    const QTableWidget* table = tableWidget();
    return blankCellName(table->model()->index(table->row(this), column()));
}

}  // namespace orrimax
