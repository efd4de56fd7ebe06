#pragma once
// List cells as the user sees them: the text a cell shows as its view draws
// it (a delegate with a compact form shows the same value in exponent form
// where the cell's own text would not fit), and whether that text fits the
// cell at the cell's font, less the style's margin on either side (a longer
// one is cut with an ellipsis, its digits read without their magnitude).
#include <QAbstractItemView>
#include <QFont>
#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionViewItem>

#include "platform/layout.h"
#include "platform/striped_delegate.h"

namespace orrimax::testing {

// The view's own options for the cell at `index`, as it draws the cell.
inline QStyleOptionViewItem cellOption(const QAbstractItemView* view, const QModelIndex& index) {
    QStyleOptionViewItem option;
    option.initFrom(view->viewport());
    option.widget = view;
    option.font = view->font();
    option.rect = view->visualRect(index);
    return option;
}

inline QString shownCellText(const QAbstractItemView* view, int row, int column) {
    const QModelIndex index = view->model()->index(row, column);
    const auto* delegate = qobject_cast<const CompactTextDelegate*>(view->itemDelegate());
    return delegate ? delegate->shownText(cellOption(view, index), index) : index.data().toString();
}

inline bool cellTextFits(const QAbstractItemView* view, int row, int column) {
    const QModelIndex index = view->model()->index(row, column);
    QFont font = view->font();
    if (const QVariant own = index.data(Qt::FontRole); own.isValid()) font = own.value<QFont>().resolve(font);
    return QFontMetricsF(font).horizontalAdvance(shownCellText(view, row, column)) <=
           view->visualRect(index).width() - 2 * layout::itemTextMargin(view);
}

}  // namespace orrimax::testing
