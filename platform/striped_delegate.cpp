#include "platform/striped_delegate.h"

#include <QPainter>

namespace orrimax {

void StripedDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->fillRect(option.rect, rowColour(index.row()));
    painter->save();
    painter->setPen(rule());
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace orrimax
