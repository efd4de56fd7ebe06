#include "tools/units/striped_list.h"

#include <QFocusEvent>
#include <QHeaderView>
#include <QPainter>
#include <QStyle>

#include <algorithm>

#include "platform/layout.h"
#include "platform/striped_delegate.h"
#include "platform/shown_rows.h"

namespace orrimax::units {

StripedList::StripedList(int columns, const QString& heading, QWidget* parent) : QTableWidget(0, columns, parent) {
    setItemDelegate(new StripedDelegate(this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    if (heading.isEmpty()) {
        horizontalHeader()->hide();
    } else {
        setHorizontalHeaderLabels({heading});
        horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // A click on the heading does not reorder the rows.
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSortingEnabled(false);
    setShowGrid(false);
    setWordWrap(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    showRowsOnly(*this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setDragEnabled(false);
}

int StripedList::selectedRow() const {
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.first().row();
}

void StripedList::setRowTexts(const QStringList& texts) {
    clearSelection();
    setRowCount(0);
    setRowCount(static_cast<int>(texts.size()));
    for (int r = 0; r < texts.size(); ++r) {
        auto* row = new QTableWidgetItem(texts[r]);
        if (texts[r].isEmpty()) row->setFlags(Qt::NoItemFlags);  // a separator: skipped, never chosen
        setItem(r, 0, row);
    }
}

void StripedList::setCell(int row, int column, const QString& text, bool bold) {
    if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount()) return;
    QTableWidgetItem* cell = item(row, column);
    if (!cell) {
        cell = new QTableWidgetItem();
        setItem(row, column, cell);
    }
    if (cell->text() != text) {
        cell->setText(text);
        // The whole text where a narrow column cuts it (a value of 22 characters).
        cell->setToolTip(text);
    }
    // A blank cell is filler below the results, as a blank row is: it cannot be selected.
    if (const Qt::ItemFlags flags = text.isEmpty() ? Qt::NoItemFlags : QTableWidgetItem().flags(); cell->flags() != flags)
        cell->setFlags(flags);
    if (cell->font().bold() != bold || cell->font().family() != font().family()) {
        QFont f = cell->font().family() == font().family() ? cell->font() : font();
        f.setBold(bold);
        cell->setFont(f);
    }
}

QString StripedList::cellText(int row, int column) const {
    const QTableWidgetItem* cell = item(row, column);
    return cell ? cell->text() : QString();
}

void StripedList::setTextSize(double points) {
    layout::setFont(this, points);
    horizontalHeader()->setFont(layout::font(points));
    const int height = fontMetrics().height() + 2;
    verticalHeader()->setMinimumSectionSize(height);
    verticalHeader()->setDefaultSectionSize(height);
}

void StripedList::setFirstColumnWidth(int width) {
    firstColumnWidth_ = width;
    spreadColumns();
}

namespace {


}  // namespace

int StripedList::textRoom(int column) const { return columnWidth(column) - 2 * layout::itemTextMargin(this); }

void StripedList::fitColumnsToTexts(int preferred, int smallest) {
    if (columnCount() != 2) return;
    const int room = viewport()->width();
    const int margins = 2 * layout::itemTextMargin(this) + 1;
    QFont f = font();
    int captions = 0, values = 0;
    for (int px = f.pixelSize(); px >= smallest; --px) {
        f.setPixelSize(px);
        QFont bold = f;
        bold.setBold(true);
        const QFontMetrics plainMetrics(f), boldMetrics(bold);
        captions = values = 0;
        for (int r = 0; r < rowCount(); ++r) {
            const QTableWidgetItem* caption = item(r, 0);
            const QTableWidgetItem* value = item(r, 1);
            const QFontMetrics& m = caption && caption->font().bold() ? boldMetrics : plainMetrics;
            if (caption) captions = std::max(captions, m.horizontalAdvance(caption->text()));
            if (value) values = std::max(values, m.horizontalAdvance(value->text()));
        }
        if (captions + values + 2 * margins <= room) break;
    }
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < 2; ++c)
            if (QTableWidgetItem* cell = item(r, c); cell && cell->font().pixelSize() != f.pixelSize()) {
                QFont sized = f;
                sized.setBold(cell->font().bold());
                cell->setFont(sized);
            }
    const int first = std::min(preferred, room - values - margins);
    setFirstColumnWidth(std::max(first, std::min(captions + margins, room / 2)));
}

void StripedList::spreadColumns() {
    const int n = columnCount();
    const int width = viewport()->width();
    const int first = firstColumnWidth_ > 0 && n > 1 ? firstColumnWidth_ : width / n;
    for (int c = 0; c + 1 < n; ++c) setColumnWidth(c, c == 0 ? first : width / n);
    setColumnWidth(n - 1, width - first - (n - 2) * (width / n));
}

void StripedList::focusInEvent(QFocusEvent* event) {
    QTableWidget::focusInEvent(event);
    // Qt makes the first row current, unselected: the first Down would skip
    // it. With no current row, the first arrow key selects the first row.
    if (selectedRow() < 0 && event->reason() != Qt::MouseFocusReason) selectionModel()->clearCurrentIndex();
}

void StripedList::resizeEvent(QResizeEvent* event) {
    QTableWidget::resizeEvent(event);
    spreadColumns();
}

void StripedList::paintEvent(QPaintEvent* event) {
    {
        // The empty row positions below the last row, striped like rows.
        QPainter p(viewport());
        const int last = rowCount() - 1;
        const int step = verticalHeader()->defaultSectionSize();
        int y = last >= 0 ? rowViewportPosition(last) + rowHeight(last) : 0;
        for (int row = rowCount(); y < viewport()->height(); ++row, y += step) {
            p.fillRect(QRect(0, y, viewport()->width(), step), StripedDelegate::rowColour(row));
            p.setPen(StripedDelegate::rule());
            for (int c = 0; c < columnCount(); ++c) {
                const int x = columnViewportPosition(c) + columnWidth(c) - 1;
                p.drawLine(x, y, x, y + step - 1);
            }
        }
    }
    QTableWidget::paintEvent(event);
}

}  // namespace orrimax::units
