#include "formula/list_painting.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStyle>

#include "platform/layout.h"

namespace orrimax::formula {

namespace {
constexpr double kMinMeaningPixels = 9;
}  // namespace

void AbbreviationDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    painter->fillRect(option.rect, cellColour(index.row(), index.column()));
    QStyledItemDelegate::paint(painter, option, index);
}

void AbbreviationDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (index.column() != 1 || option->rect.width() <= 0) return;
    // The room the style leaves for a cell's text: a margin on either side.
    const int room = option->rect.width() - 2 * layout::itemTextMargin(option->widget);
    const QAbstractItemModel* model = index.model();
    const auto fits = [&](const QFont& f) {
        const QFontMetrics metrics(f);
        for (int r = 0; r < model->rowCount(index.parent()); ++r) {
            const QString text = model->data(model->index(r, 1, index.parent()), Qt::DisplayRole).toString();
            if (metrics.horizontalAdvance(text) > room) return false;
        }
        return true;
    };
    if (option->font.pixelSize() <= 0 || fits(option->font)) return;
    option->font = layout::shrunkFont(option->font, kMinMeaningPixels, fits);
    option->fontMetrics = QFontMetrics(option->font);
}

}  // namespace orrimax::formula
