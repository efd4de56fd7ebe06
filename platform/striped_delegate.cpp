#include "platform/striped_delegate.h"

#include <QAbstractItemView>
#include <QPainter>

namespace orrimax {

void StripedDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    if (!(option.state & QStyle::State_Selected)) painter->fillRect(option.rect, rowColour(index.row()));
    QStyledItemDelegate::paint(painter, option, index);
}

void StripedDelegate::apply(QAbstractItemView* view) {
    view->setItemDelegate(new StripedDelegate(view));
    view->setAlternatingRowColors(false);
}

}  // namespace orrimax
