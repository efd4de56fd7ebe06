#pragma once
// Tab and Backtab in a table whose user types only into some columns: the
// next (or previous) cell of such a column in reading order, row by row, past
// the cells that take no typing. Past the last (or first) there is none, an
// invalid index, so the editing ends or the focus leaves the table.
#include <QAbstractItemModel>

namespace orrimax {

template <typename IsValueColumn>
QModelIndex nextValueCell(const QAbstractItemModel& model, const QModelIndex& from, bool forward,
                          IsValueColumn isValueColumn) {
    const int columns = model.columnCount();
    const int cells = model.rowCount() * columns;
    const int step = forward ? 1 : -1;
    const int start = from.isValid() ? from.row() * columns + from.column() : (forward ? -1 : cells);
    for (int at = start + step; at >= 0 && at < cells; at += step)
        if (isValueColumn(at % columns)) return model.index(at / columns, at % columns);
    return {};
}

}  // namespace orrimax
