#include "tools/vectors/typed_list.h"

namespace orrimax::vectors {

QModelIndex TypedList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if ((action != MoveNext && action != MovePrevious) || !isValueColumn_)
        return QTableWidget::moveCursor(action, modifiers);
    const int columns = columnCount();
    const int cells = rowCount() * columns;
    const QModelIndex from = currentIndex();
    const int step = action == MoveNext ? 1 : -1;
    const int start = from.isValid() ? from.row() * columns + from.column() : (step > 0 ? -1 : cells);
    for (int at = start + step; at >= 0 && at < cells; at += step)
        if (isValueColumn_(at % columns)) return model()->index(at / columns, at % columns);
    return {};
}

}  // namespace orrimax::vectors
