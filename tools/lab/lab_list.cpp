#include "tools/lab/lab_list.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <algorithm>

#include "core/numbers/number_text.h"
#include "platform/cell_steps.h"
#include "platform/striped_delegate.h"
#include "platform/text.h"

namespace orrimax::lab {
namespace {

// The form a typed value shows in where its text is wider than its column:
// the number it reads as, in exponent form to seven significant digits. Cut
// at the column's edge, "-1.2345678901234567e-300" read "-1.234567890123...",
// digits without their magnitude. None for a text without a number.
QVariant compactValue(const QString& text) {
    const std::string typed = text.toStdString();
    if (leadingNumber(typed).empty()) return {};
    return qs(formatMask(parseNumber(typed), "-#.######e"));
}

}  // namespace

// The striped look with a line editor that reports every change of its text.
class LabEditDelegate : public StripedDelegate {
public:
    explicit LabEditDelegate(LabList* list) : StripedDelegate(list), list_(list) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        list_->editorOpened(editor, index.row(), index.column());
        return editor;
    }

    // The text typed becomes the cell's, with the form it shows in where it
    // does not fit.
    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
        StripedDelegate::setModelData(editor, model, index);
        list_->setCompactText(index.row(), index.column());
    }

private:
    LabList* list_;
};

LabList::LabList(const QStringList& headings, std::vector<int> valueColumns, QWidget* parent)
    : QTableWidget(0, static_cast<int>(headings.size()), parent), valueColumns_(std::move(valueColumns)) {
    setItemDelegate(new LabEditDelegate(this));
    setHorizontalHeaderLabels(headings);
    verticalHeader()->hide();
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    setSortingEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(false);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) { startEditing(row, column); });
}

bool LabList::isValueColumn(int column) const {
    return std::find(valueColumns_.begin(), valueColumns_.end(), column) != valueColumns_.end();
}

void LabList::setRows(int rows, const std::function<QString(int, int)>& texts) {
    setRowCount(0);
    setRowCount(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columnCount(); ++c) setCell(r, c, texts(r, c));
    // New rows leave no cell under the keyboard's cursor, and a key typed on
    // the list would then edit nothing: the cursor goes to the first value
    // cell, as when the list first takes the focus (nothing is selected).
    if (rows > 0 && !valueColumns_.empty())
        selectionModel()->setCurrentIndex(model()->index(0, valueColumns_.front()), QItemSelectionModel::NoUpdate);
}

void LabList::setCell(int row, int column, const QString& text) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem();
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (isValueColumn(column)) flags |= Qt::ItemIsEditable;
        cell->setFlags(flags);
        setItem(row, column, cell);
    }
    if (cell->text() != text) cell->setText(text);
    setCompactText(row, column);
}

void LabList::setCompactText(int row, int column) {
    QTableWidgetItem* cell = item(row, column);
    if (!cell || !isValueColumn(column)) return;
    const QVariant compact = compactValue(cell->text());
    if (cell->data(StripedDelegate::kCompactTextRole) != compact)
        cell->setData(StripedDelegate::kCompactTextRole, compact);
}

QString LabList::cellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

bool LabList::startEditing(int row, int column) {
    if (!isValueColumn(column) || row < 0 || row >= rowCount()) return false;
    QTableWidgetItem* cell = item(row, column);
    if (!cell) return false;
    setCurrentCell(row, column);
    editItem(cell);
    selectEditedText();  // what the user types replaces the cell's text
    return true;
}

// Tab and Backtab (in an editor, or on the list) step through the value
// cells in reading order; past the last or first there is none, and the
// editing ends or the focus leaves the list.
QModelIndex LabList::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    if (action != MoveNext && action != MovePrevious) return QTableWidget::moveCursor(action, modifiers);
    return nextValueCell(*model(), currentIndex(), action == MoveNext, [this](int c) { return isValueColumn(c); });
}

bool LabList::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
    // The rows show no cursor column: a key typed on the "#" column goes to the row's first value.
    if (trigger == AnyKeyPressed && index.isValid() && !isValueColumn(index.column()) && !valueColumns_.empty()) {
        const QModelIndex value = model()->index(index.row(), valueColumns_.front());
        setCurrentIndex(value);
        return QTableWidget::edit(value, trigger, event);
    }
    return QTableWidget::edit(index, trigger, event);
}

// Editors (the open one, and closed ones not yet deleted) are children
// destroyed after this list's own destructor has run: none may call back
// into the list.
LabList::~LabList() {
    for (QLineEdit* editor : findChildren<QLineEdit*>()) {
        editor->removeEventFilter(this);
        disconnect(editor, nullptr, this, nullptr);
    }
}

void LabList::editorOpened(QLineEdit* editor, int row, int column) {
    editor_ = editor;
    editorObject_ = editor;
    editedRow_ = row;
    editedColumn_ = column;
    editor->installEventFilter(this);
    connect(editor, &QLineEdit::textChanged, this, [this, row, column](const QString& text) {
        emit cellEdited(row, column, text);
    });
    // Compared as objects: while it is destroyed the editor is no longer a QLineEdit.
    connect(editor, &QObject::destroyed, this, [this](QObject* gone) {
        if (gone == editorObject_ || editor_.isNull()) {
            editedRow_ = -1;
            editedColumn_ = -1;
        }
    });
}

// Escape ends the editing without its text, which every keystroke has
// reported: the value as the cell still shows it is reported again, so what
// was computed from the text taken back follows the cell.
void LabList::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const int r = editedRow_, c = editedColumn_;
    const bool takenBack = hint == QAbstractItemDelegate::RevertModelCache && editor == editorObject_ && editor_ &&
                           editor_->text() != cellText(r, c);
    QTableWidget::closeEditor(editor, hint);
    if (takenBack) emit cellEdited(r, c, cellText(r, c));
}

// Moved after the key has been handled: the editor that took the key closes
// only once its own event is over.
void LabList::moveEditing(int row, int column) {
    QTimer::singleShot(0, this, [this, row, column] {
        if (row != editedRow_ || column != editedColumn_) startEditing(row, column);
        selectEditedText();
    });
}

void LabList::selectEditedText() {
    if (editor_) editor_->selectAll();
}

bool LabList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || watched != editorObject_) return QTableWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const int r = editedRow_, c = editedColumn_;
    const int last = rowCount() - 1;
    switch (key->key()) {
        case Qt::Key_Up:
            moveEditing(r >= 1 ? r - 1 : r, c);
            return true;
        case Qt::Key_Down:
            moveEditing(r < last ? r + 1 : r, c);
            return true;
        case Qt::Key_Left:
        case Qt::Key_Right: {
            const int to = c + (key->key() == Qt::Key_Left ? -1 : 1);
            if (!isValueColumn(to)) return false;  // the editor moves its cursor
            moveEditing(r, to);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (r < last) {
                moveEditing(r + 1, c);
                return true;
            }
            return false;  // the last row: the editing ends as usual
        default:
            return false;
    }
}

}  // namespace orrimax::lab
