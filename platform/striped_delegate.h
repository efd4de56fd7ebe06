#pragma once
// The application's list look: each cell's background by its row alone,
// RGB(238,243,254) on even rows (the first row is row 0) and white on odd
// rows, with an RGB(230,230,230) rule along the cell's right edge; the list
// then draws its texts and the selected row's highlight itself. A cell that
// carries a compact text (kCompactTextRole, the same value in exponent form)
// shows it where its own text would not fit the cell: cut at the edge, a
// long fixed-form number shows digits without its magnitude.
#include <QColor>
#include <QStyledItemDelegate>

namespace orrimax {

// The compact text alone, for a list drawn in the style's own look.
class CompactTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    static constexpr int kCompactTextRole = Qt::UserRole + 1;
    // The text the cell at `index` shows when drawn with `option`.
    QString shownText(const QStyleOptionViewItem& option, const QModelIndex& index) const;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
};

class StripedDelegate : public CompactTextDelegate {
    Q_OBJECT
public:
    using CompactTextDelegate::CompactTextDelegate;
    static QColor stripe() { return QColor(238, 243, 254); }
    static QColor rule() { return QColor(230, 230, 230); }
    static QColor rowColour(int row) { return row % 2 == 0 ? stripe() : QColor(Qt::white); }
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // The cell's text put into a new editor is the list's own write, no
    // edit: the editor reports no change for it, so a cell opened and left
    // without typing works nothing out.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
};

}  // namespace orrimax
