#pragma once
// Cell painting of the formula window's abbreviation list: the meaning column
// of even rows in RGB(240,240,240), all else white. (The topic and equation
// lists use the application's striped rows.)
//
// The meanings of one equation stand at one size: the list's own, or the
// largest below it at which the widest of them fits its cell, so a long
// meaning is set smaller rather than cut off at the window's size.
#include <QColor>
#include <QStyledItemDelegate>

namespace orrimax::formula {

class AbbreviationDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static QColor cellColour(int row, int column) {
        return row % 2 == 0 && column != 0 ? QColor(240, 240, 240) : QColor(Qt::white);
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

}  // namespace orrimax::formula
