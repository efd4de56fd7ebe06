#pragma once
// List rows alternate white and RGB(238,243,254), as every list of the
// application does.
#include <QColor>
#include <QStyledItemDelegate>

class QAbstractItemView;

namespace orrimax {

class StripedDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QColor stripe() { return QColor(238, 243, 254); }
    static QColor rowColour(int row) { return row % 2 ? stripe() : QColor(Qt::white); }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Installs the delegate on a list or table.
    static void apply(QAbstractItemView* view);
};

}  // namespace orrimax
