#pragma once
// The Manual Input list of the vector addition window. Tab and Backtab step
// through the cells the vectors are typed into (the entry mode's two value
// cells), row by row, past each row's own results, which take no typing;
// past the last (or first) value cell the editing ends or the focus leaves
// the list. The other keys and the mouse work as in any table.
#include <QTableWidget>

#include <functional>

namespace orrimax::vectors {

class TypedList : public QTableWidget {
public:
    explicit TypedList(QWidget* parent = nullptr) : QTableWidget(parent) {}

    // Whether the user types the vectors into `column` now.
    void setValueColumns(std::function<bool(int column)> isValueColumn) { isValueColumn_ = std::move(isValueColumn); }

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

private:
    std::function<bool(int)> isValueColumn_;
};

}  // namespace orrimax::vectors
