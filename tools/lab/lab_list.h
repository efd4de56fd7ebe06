#pragma once
// The lab tools' data list: striped rows, a heading row that never sorts,
// and value columns edited in place. A click on a value cell starts editing
// it; every change of the edited text is reported at once. While a cell is
// edited, Up and Down move the editing one row (staying put at the first and
// last rows) and Left and Right between the value columns, each leaving the
// whole text of the cell then edited selected; Return and Enter move one row
// down with the text selected, and on the last row end the editing. Tab and
// Backtab move the editing to the next or previous value cell, row by row,
// and past the last (or first) one end it. Escape ends the editing without
// its text: the cell's value is reported again as it shows. Typing on a selected row edits
// the cell under the keyboard's cursor, or the row's first value cell.
// A value too wide for its column shows in exponent form, the cell keeping
// its text as typed. Texts written from code are no edits and report nothing.
#include <QPointer>
#include <QTableWidget>
#include <functional>
#include <vector>

#include <QLineEdit>

namespace orrimax::lab {

class LabList : public QTableWidget {
    Q_OBJECT
public:
    LabList(const QStringList& headings, std::vector<int> valueColumns, QWidget* parent = nullptr);
    ~LabList() override;

    // Replaces the rows; `texts(row, column)` gives each cell's text.
    void setRows(int rows, const std::function<QString(int, int)>& texts);
    void setCell(int row, int column, const QString& text);
    QString cellText(int row, int column) const;

    // Opens cell (row, column) for editing when it is a value cell.
    bool startEditing(int row, int column);
    // The editor of the cell being edited, or nullptr.
    QLineEdit* editor() const { return editor_; }
    int editedRow() const { return editedRow_; }
    int editedColumn() const { return editedColumn_; }

signals:
    void cellEdited(int row, int column, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class LabEditDelegate;
    bool isValueColumn(int column) const;
    // A value cell's text in exponent form, for where it is wider than its column.
    void setCompactText(int row, int column);
    void editorOpened(QLineEdit* editor, int row, int column);
    void moveEditing(int row, int column);
    void selectEditedText();

    std::vector<int> valueColumns_;
    QPointer<QLineEdit> editor_;
    const QObject* editorObject_ = nullptr;  // the same editor, for comparing while it is destroyed
    int editedRow_ = -1, editedColumn_ = -1;
};

}  // namespace orrimax::lab
