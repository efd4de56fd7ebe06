#pragma once
// What assistive technology hears of a table cell the user can select that
// shows no text (a result not worked out yet, the value of a list's last
// row): the heading of its column, so it is heard by what it holds rather
// than as an unnamed blank. A cell that shows a text is heard by its text,
// as any cell.
#include <QModelIndex>
#include <QString>
#include <QTableWidgetItem>

namespace orrimax {

// The name of the cell at `index` while it shows no text: its column's
// heading; empty when it shows a text (heard by that text then) or its
// column has no heading. A model answers it for Qt::AccessibleTextRole.
QString blankCellName(const QModelIndex& index);

// A cell of a QTableWidget that answers Qt::AccessibleTextRole so.
class HeadedCell : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    QVariant data(int role) const override;
    QTableWidgetItem* clone() const override { return new HeadedCell(*this); }
};

}  // namespace orrimax
