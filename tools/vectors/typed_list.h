#pragma once
// The Manual Input list of the vector addition window. Every change of an
// edited cell's text is reported at once, keystroke by keystroke; Escape
// ends an edit without its text, and the cell's text as it still shows is
// then reported again, so the vectors follow the cells. Tab and Backtab
// step through the cells the vectors are typed into (the entry mode's two
// value cells), row by row, past each row's own results, which take no
// typing; past the last (or first) value cell the editing ends or the focus
// leaves the list. The other keys and the mouse work as in any table.
#include <QTableWidget>

#include <functional>

namespace orrimax::vectors {

class TypedList : public QTableWidget {
public:
    using Edited = std::function<void(int row, int column, const QString& text)>;

    explicit TypedList(QWidget* parent = nullptr);

    // Whether the user types the vectors into `column` now.
    void setValueColumns(std::function<bool(int column)> isValueColumn) { isValueColumn_ = std::move(isValueColumn); }
    // Where the edits are reported.
    void setEdited(Edited edited) { edited_ = std::move(edited); }

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class KeystrokeDelegate;
    void report(int row, int column, const QString& text) const {
        if (edited_) edited_(row, column, text);
    }

    std::function<bool(int)> isValueColumn_;
    Edited edited_;
};

}  // namespace orrimax::vectors
