#include "formula/list_painting.h"

#include <QPainter>

namespace orrimax::formula {

void AbbreviationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    painter->fillRect(option.rect, cellColour(index.row(), index.column()));
    QStyledItemDelegate::paint(painter, option, index);
}

}  // namespace orrimax::formula
