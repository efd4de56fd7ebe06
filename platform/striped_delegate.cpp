/*
 * Draws striped cells and swaps a text too wide for its cell for its compact form. StripedDelegate
 * paints background and rule, then leaves the rest to the base class, which fetches the text
 * through the virtual initStyleOption, where the swap is made. shownText takes the same path, so
 * it agrees with what is drawn.
 */
#include "platform/striped_delegate.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyle>

#include "platform/layout.h"

namespace orrimax {

void StripedDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    painter->fillRect(option.rect, rowColour(index.row()));
    painter->save();
    painter->setPen(rule());
    // QRect's right edge is its last pixel column, so a cell 80 wide starting at 0 has its rule at
    // 79, inside the cell.
    painter->drawLine(option.rect.topRight(), option.rect.bottomRight());
    painter->restore();
    QStyledItemDelegate::paint(painter, option, index);
}

QString CompactTextDelegate::shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem shown(option);
    initStyleOption(&shown, index);
    return shown.text;
}

void CompactTextDelegate::initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const {
    // Must run first: it fills in the text and font that are measured below.
    QStyledItemDelegate::initStyleOption(option, index);
    const QVariant compact = index.data(kCompactTextRole);
    // With an empty rectangle there is no width to judge by, so the full text stays.
    if (!compact.isValid() || option->rect.isEmpty()) return;
    const QWidget* widget = option->widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    // The room the style leaves the text: its rectangle less the margin it
    // keeps on either side.
    const int room =
        style->subElementRect(QStyle::SE_ItemViewItemText, option, widget).width() - 2 * layout::itemTextMargin(widget);
    // Measured unrounded, as the style measures the text when it cuts it.
    if (QFontMetricsF(option->font).horizontalAdvance(option->text) > room) option->text = compact.toString();
}

void StripedDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    // Signals come back when this goes out of scope, so later typing is reported.
    const QSignalBlocker quiet(editor);
    CompactTextDelegate::setEditorData(editor, index);
}

}  // namespace orrimax
