/*
 * Shows rows of ready-made texts as a table. The model keeps its own copy of the rows and answers
 * Qt role by role: plain text, compact text, accessible text, colour and font. The view owns the
 * model and sets the look once; each fill passes the note font, then the rows, and then rebuilds
 * the spans that depend on them.
 */
#include "tools/projectile/motion_list.h"

#include "platform/blank_cells.h"
#include "platform/text.h"
#include "platform/shown_rows.h"

#include <QFont>
#include <QHeaderView>
#include <QPainter>

namespace orrimax::projectile {

namespace {
const QColor kDragText(220, 0, 0);
}  // namespace

MotionListModel::MotionListModel(bool red, QObject* parent) : QAbstractTableModel(parent), red_(red) {}

void MotionListModel::setRows(const std::vector<ShownRow>& rows) {
    beginResetModel();
    rows_ = rows;
    endResetModel();
}

// A cell has no children in a table, so a valid parent gets zero rows.
int MotionListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(rows_.size()); }

int MotionListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(kTableHeadings.size());
}

QVariant MotionListModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= int(rows_.size())) return {};
    const ShownRow& shown = rows_[std::size_t(index.row())];
    const TableCells& cells = shown.cells;
    const std::size_t column = std::size_t(index.column());
    if (role == Qt::DisplayRole) return qs(cells[column]);
    if (role == CompactTextDelegate::kCompactTextRole) {
        // An empty cell offers no compact form, whatever the row's compact texts hold.
        if (cells[column].empty()) return {};
        return qs(shown.compact[column]);
    }
    if (role == Qt::AccessibleTextRole) return blankCellName(index);  // the empty first row, a note's row
    if (role == Qt::ForegroundRole && red_) return kDragText;
    // Other rows get no font from the model and so use the view's own.
    if (role == Qt::FontRole && isNoteRow(cells)) return noteFont_;
    return {};
}

bool MotionListModel::isNote(int row) const {
    return row >= 0 && row < int(rows_.size()) && isNoteRow(rows_[std::size_t(row)].cells);
}

QVariant MotionListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < int(kTableHeadings.size()))
        return qs(kTableHeadings[std::size_t(section)]);
    return {};
}

MotionListView::MotionListView(bool shaded, bool red, QWidget* parent)
    : QTableView(parent), model_(new MotionListModel(red, this)) {
    setModel(model_);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setStretchLastSection(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    showRowsOnly(*this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setGridStyle(Qt::DotLine);
    setShowGrid(shaded);
    if (shaded) {
        // A view does not take ownership of its delegate, so the list is made its parent and
        // deletes it.
        setItemDelegate(new StripedDelegate(this));
        setAlternatingRowColors(false);
    } else {
        setItemDelegate(new CompactTextDelegate(this));
    }
}

void MotionListView::setRows(const std::vector<ShownRow>& rows) {
    // Derived at each fill and not in the constructor, because the list's font is set after it is
    // built.
    QFont note = font();
    note.setItalic(true);
    model_->setNoteFont(note);
    model_->setRows(rows);
    // A note reads across the whole row.
    clearSpans();
    // Spans are held by row number, so the old ones are cleared before the new note rows are
    // looked up; a note in row 5 covers columns 0 to 5 of that row.
    for (int r = 0; r < model_->rowCount(); ++r)
        if (model_->isNote(r)) setSpan(r, 0, 1, model_->columnCount());
}

void MotionListView::shareWidth() {
    const int n = model_->columnCount();
    // The division drops a remainder, which the stretched last column takes up: 398 over six
    // columns gives 66 each and leaves 2.
    for (int c = 0; c < n; ++c) setColumnWidth(c, (width() - 2 * frameWidth()) / n);
}

// A row out of range gives one empty string per column, because the index is then invalid and
// data() returns an empty value.
QStringList MotionListView::rowTexts(int row) const {
    QStringList out;
    for (int c = 0; c < model_->columnCount(); ++c) out << model_->data(model_->index(row, c), Qt::DisplayRole).toString();
    return out;
}

}  // namespace orrimax::projectile
