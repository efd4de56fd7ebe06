#pragma once
// A list of the converter window: one or two columns of text rows in the
// application's striped look, the stripes and right-edge rules continuing
// over the empty row positions below the last row. Rows are read-only and
// one row at a time can be selected; no selection is required. A blank row
// only separates groups: it cannot be selected. Tab moves the focus on, not
// the selection; a list entered by the keyboard with no row selected takes
// its first row at the first arrow key.
#include <QTableWidget>

namespace orrimax::units {

class StripedList : public QTableWidget {
    Q_OBJECT
public:
    // `heading`: the column's heading; empty for a list without a heading row.
    StripedList(int columns, const QString& heading, QWidget* parent = nullptr);

    // The selected row, -1 for none.
    int selectedRow() const;
    // Replaces the rows with one text per row (one-column lists).
    void setRowTexts(const QStringList& texts);
    // Sets a cell's text (its tool tip too) and weight, creating the cell when needed.
    void setCell(int row, int column, const QString& text, bool bold);
    QString cellText(int row, int column) const;
    // The text size in points (set as pixels), the heading's too; the rows
    // take the height of one line of it.
    void setTextSize(double points);
    // The first column's width; the last column takes the rest of the list's
    // width. Without one, the columns share the width equally.
    void setFirstColumnWidth(int width);
    // A two-column list sized to its texts: the first column `preferred`
    // wide where the last column's widest text fits beside it, narrower (but
    // never narrower than its own widest text) where it does not. Where the
    // widest texts of the two columns do not fit side by side at the list's
    // text size, every cell is set smaller, a pixel at a time, until they do
    // (not below `smallest`).
    void fitColumnsToTexts(int preferred, int smallest);
    // The room a cell of `column` leaves its text, in pixels.
    int textRoom(int column) const;

private:
    void spreadColumns();
    int firstColumnWidth_ = 0;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

}  // namespace orrimax::units
