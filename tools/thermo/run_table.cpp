/*
 * Shows the steps of a ThermoModel as a table without copying them. RunTableModel remembers only
 * the run, the row count and the heading state it last announced, and follow compares these with
 * the source and tells the view what changed. The view then asks data for the visible cells, while
 * RunHeadingView breaks the heading texts to the column widths that shareWidth sets. The
 * ThermoModel is held by reference and must outlive the view.
 */
#include "tools/thermo/run_table.h"

#include <algorithm>

#include <QHeaderView>
#include <QScrollBar>

#include "core/numbers/number_text.h"
#include "platform/striped_delegate.h"
#include "platform/text.h"
#include "platform/shown_rows.h"

namespace orrimax::thermo {

RunHeadingView::RunHeadingView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {
    setTextElideMode(Qt::ElideNone);
    setDefaultAlignment(Qt::AlignCenter);
}

// Fills each line greedily: if "Entropy A" fits and "Entropy A (J/K)" does not, the result is
// "Entropy A\n(J/K)". A single word wider than `width` stays whole on its own line, and empty text
// gives an empty string.
QString RunHeadingView::lines(const QString& text, const QFontMetrics& metrics, int width) {
    QString out, line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
        if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
            out += line + QLatin1Char('\n');
            line = word;
        } else {
            line = longer;
        }
    }
    return out + line;
}

int RunHeadingView::room(int section) const { return sectionSize(section) - 2 * kMargin; }

QString RunHeadingView::shownText(int section, const QString& text) const {
    return lines(text, QFontMetrics(font()), room(section));
}

// Depends on the current font and section widths, so both must be set first. Two lines at a font
// height of 14 give 2 * 14 + 8 = 36; an empty list still gets one line.
int RunHeadingView::neededHeight(const QStringList& texts) const {
    const QFontMetrics metrics(font());
    int most = 1;
    for (int c = 0; c < int(texts.size()) && c < count(); ++c)
        most = std::max(most, int(shownText(c, texts[c]).count(QLatin1Char('\n'))) + 1);
    return most * metrics.height() + 8;
}

void RunHeadingView::initStyleOptionForIndex(QStyleOptionHeader* option, int section) const {
    QHeaderView::initStyleOptionForIndex(option, section);
    option->text = shownText(section, option->text);
}

RunTableModel::RunTableModel(const ThermoModel& model, QObject* parent) : QAbstractTableModel(parent), model_(model) {}

void RunTableModel::follow() {
    const int rows = int(model_.rows().size());
    // The run number catches a new run that already has as many rows as the old one, which the
    // count alone would take for no change or for added steps.
    if (model_.runNumber() != shownRun_ || rows < shownRows_) {
        beginResetModel();
        shownRun_ = model_.runNumber();
        shownRows_ = rows;
        endResetModel();
    } else if (rows > shownRows_) {
        // Qt wants the first and last new row, inclusive: going from 3 rows to 5 announces 3 to 4.
        // The count changes between begin and end, as rowCount reports it.
        beginInsertRows({}, shownRows_, rows - 1);
        shownRows_ = rows;
        endInsertRows();
    }
    if (model_.headingsShown() != headings_) {
        headings_ = model_.headingsShown();
        emit headerDataChanged(Qt::Horizontal, 0, columnCount() - 1);
    }
}

int RunTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : shownRows_; }

int RunTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(kTableHeadings.size()); }

// Rows are checked against shownRows_, not the source's size, so follow must run after the source
// drops rows and before the view asks again.
QVariant RunTableModel::data(const QModelIndex& index, int role) const {
    const bool compact = role == StripedDelegate::kCompactTextRole;
    if ((role != Qt::DisplayRole && !compact) || !index.isValid() || index.row() >= shownRows_) return {};
    const TableRow& r = model_.rows()[std::size_t(index.row())];
    // In the order of kTableHeadings, whose length sets the column count; a new heading needs its
    // value here.
    const double cells[] = {r.time, r.tempA, r.tempB, r.entropyA, r.entropyB};
    const double value = cells[index.column()];
    return qs(compact ? compactCellText(value) : cellText(value));
}

QVariant RunTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= columnCount()) return {};
    return headings_ ? QString::fromUtf8(kTableHeadings[std::size_t(section)]) : QString();
}

RunTableView::RunTableView(const ThermoModel& model, QWidget* parent)
    : QTableView(parent), model_(new RunTableModel(model, this)) {
    // shareWidth casts the horizontal header to RunHeadingView, so no other kind may replace it.
    setHorizontalHeader(new RunHeadingView(this));
    setModel(model_);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    showRowsOnly(*this);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setShowGrid(false);
    setWordWrap(false);
    setItemDelegate(new StripedDelegate(this));
}

void RunTableView::shareWidth() {
    const int n = model_->columnCount();
    // The scroll bar's width is set aside even while it is hidden, so its appearance covers no
    // column. With 454 points left, five columns get 90 each and 4 stay unused.
    const int room = width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < n; ++c) setColumnWidth(c, room / n);
    QFont small = font();
    // A font sized in points reports a pixel size of -1, which the lower bound turns into 8.
    small.setPixelSize(std::max(8, font().pixelSize() - 1));
    horizontalHeader()->setFont(small);
    // The headings break between words rather than lose their ends in the narrow columns.
    // (The headings appear with the first step; the room is theirs from the start.)
    QStringList headings;
    for (const char* h : kTableHeadings) headings << QString::fromUtf8(h);
    horizontalHeader()->setFixedHeight(static_cast<RunHeadingView*>(horizontalHeader())->neededHeight(headings));
}

}  // namespace orrimax::thermo
