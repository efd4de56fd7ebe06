#include "formula/list_painting.h"

#include <QPainter>

namespace orrimax {

void TopicListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->fillRect(option.rect, rowColour(index.row()));
    painter->save();
    painter->setPen(QColor(230, 230, 230));
    painter->drawLine(option.rect.right(), option.rect.top(), option.rect.right(), option.rect.bottom());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

void AbbreviationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    painter->fillRect(option.rect, cellColour(index.row(), index.column()));
    QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace orrimax
