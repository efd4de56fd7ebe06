#include "tools/vectors/typed_list.h"

#include <QLineEdit>

#include "platform/cell_steps.h"
#include "platform/striped_delegate.h"

namespace orrimax::vectors {

namespace {
const char* const kRow = "typedListRow";
const char* const kColumn = "typedListColumn";
const char* const kBefore = "typedListBefore";  // the cell's text when the edit began
}  // namespace

// The striped look with an editor that reports every change of its text
// (keys, paste, input methods, assistive technology), not only the finished
// edit. The cell's own text written into the editor is not a change: taken as
// typed it would turn a row's worked-out cells into its typed ones (a row
// typed as 5 at 30, opened at its ∆X, became 5.00 at 30.00º, and one typed as
// (1.006, 0), opened at its magnitude, became (1.01, 0)).
class KeystrokeDelegate : public StripedDelegate {
public:
    explicit KeystrokeDelegate(TypedList* list) : StripedDelegate(list), list_(list) {}
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        const int row = index.row(), column = index.column();
        editor->setProperty(kRow, row);
        editor->setProperty(kColumn, column);
        editor->setProperty(kBefore, index.data(Qt::EditRole).toString());
        QObject::connect(editor, &QLineEdit::textChanged, editor,
                         [list = list_, row, column](const QString& text) { list->report(row, column, text); });
        return editor;
    }

private:
    TypedList* list_;
};

TypedList::TypedList(QWidget* parent) : QTableWidget(parent) { setItemDelegate(new KeystrokeDelegate(this)); }

QModelIndex TypedList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if ((action != MoveNext && action != MovePrevious) || !isValueColumn_)
        return QTableWidget::moveCursor(action, modifiers);
    return nextValueCell(*model(), currentIndex(), action == MoveNext, isValueColumn_);
}

void TypedList::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const auto* line = qobject_cast<QLineEdit*>(editor);
    const int row = editor ? editor->property(kRow).toInt() : -1;
    const int column = editor ? editor->property(kColumn).toInt() : -1;
    QTableWidgetItem* cell = item(row, column);
    // The window rewrites the rows as they are typed (a button pressed during
    // the edit leaves the editor open), so the cell may already hold the text
    // being typed: what Escape goes back to is the text the edit began with.
    const QString before = editor ? editor->property(kBefore).toString() : QString();
    const bool takenBack = hint == QAbstractItemDelegate::RevertModelCache && line && cell &&
                           (line->text() != before || cell->text() != before);
    QTableWidget::closeEditor(editor, hint);
    if (!takenBack) return;
    if (cell->text() != before) cell->setText(before);
    report(row, column, before);
}

}  // namespace orrimax::vectors
