#pragma once
// The application's list look: each cell's background by its row alone,
// RGB(238,243,254) on even rows (the first row is row 0) and white on odd
// rows, with an RGB(230,230,230) rule along the cell's right edge; the list
// then draws its texts and the selected row's highlight itself.
#include <QColor>
#include <QStyledItemDelegate>

namespace orrimax {

class StripedDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QColor stripe() { return QColor(238, 243, 254); }
    static QColor rule() { return QColor(230, 230, 230); }
    static QColor rowColour(int row) { return row % 2 == 0 ? stripe() : QColor(Qt::white); }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace orrimax
