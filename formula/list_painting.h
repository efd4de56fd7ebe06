#pragma once
// Cell painting of the formula window's lists. The topic and equation lists
// tint even rows (the first row is row 0) RGB(238,243,254), leave odd rows
// white and draw an RGB(230,230,230) rule along each cell's right edge; the
// selected row keeps the list's own highlight. The abbreviation list shows
// the meaning column of even rows in RGB(240,240,240), all else white.
#include <QColor>
#include <QStyledItemDelegate>

namespace orrimax {

class TopicListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QColor rowColour(int row) { return row % 2 == 0 ? QColor(238, 243, 254) : QColor(Qt::white); }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

class AbbreviationDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QColor cellColour(int row, int column) {
        return row % 2 == 0 && column != 0 ? QColor(240, 240, 240) : QColor(Qt::white);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace orrimax
