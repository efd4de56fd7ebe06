#include "tools/vectors/list_cells.h"

#include <QFontMetricsF>
#include <QTableWidget>

#include <vector>

#include "core/vectors/board_rows.h"
#include "platform/blank_cells.h"
#include "platform/layout.h"
#include "platform/striped_delegate.h"
#include "platform/text.h"

namespace orrimax::vectors {
namespace {

// ∆X, ∆Y and the magnitude; an angle is never wider than its column.
bool listedNumber(int column) { return column >= 1 && column <= 3; }

// The shorter text a cell shows where its own is wider than its column (the
// list does not scroll sideways, and a cut number reads as another): the
// first of the number's shorter forms that fits, else the shortest. The cell
// keeps its own text: a typed value opens for editing as typed.
QVariant compactText(const QTableWidget* list, int column, const std::string& text) {
    if (!listedNumber(column)) return {};
    const std::vector<std::string> shorter = boardShorterTexts(text);
    if (shorter.empty()) return {};
    const QFontMetricsF metrics(list->font());
    const double room = list->columnWidth(column) - 2 * layout::itemTextMargin(list);
    for (const std::string& s : shorter)
        if (metrics.horizontalAdvance(qs(s)) <= room) return qs(s);
    return qs(shorter.back());
}

}  // namespace

void setCompactText(const QTableWidget* list, QTableWidgetItem* item) {
    const QVariant compact = compactText(list, item->column(), item->text().toStdString());
    if (item->data(CompactTextDelegate::kCompactTextRole) != compact)
        item->setData(CompactTextDelegate::kCompactTextRole, compact);
}

void setCellText(QTableWidget* list, int row, int column, const std::string& text) {
    const QString shown = qs(text);
    QTableWidgetItem* item = list->item(row, column);
    if (!item) list->setItem(row, column, item = new HeadedCell(shown));  // the overall row is blank with no vectors
    else if (item->text() != shown) item->setText(shown);
    setCompactText(list, item);
}

}  // namespace orrimax::vectors
