#pragma once
// A list of the projectile tables: six columns under the common headings,
// rows of number texts. The two motion tables shade their even rows (the
// empty first row included) and rule each cell's right edge in
// RGB(230, 230, 230); the drag lists write in RGB(220, 0, 0). A row with a
// note (a table cut short) shows it across the row, in italics. A cell too
// narrow for its text shows the same value in exponent form (the row's
// compact cells), and a note too long for its row the note with its times in
// that form; a cell that fits, or is widened to fit, shows its own text.
#include <QAbstractTableModel>
#include <QFont>
#include <QTableView>
#include <vector>

#include "core/projectile/motion_table.h"
#include "platform/striped_delegate.h"

namespace orrimax::projectile {

class MotionListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    MotionListModel(bool red, QObject* parent = nullptr);
    void setRows(const std::vector<ShownRow>& rows);
    // The row holds a note (why the table ends short) in place of values.
    bool isNote(int row) const;
    void setNoteFont(const QFont& font) { noteFont_ = font; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<ShownRow> rows_;
    bool red_;
    QFont noteFont_;
};

class MotionListView : public QTableView {
    Q_OBJECT
public:
    // `shaded`: the motion tables' row look; `red`: the drag lists' text.
    MotionListView(bool shaded, bool red, QWidget* parent = nullptr);
    void setRows(const std::vector<ShownRow>& rows);
    // No widths of its own: the six columns share the list's width (the user
    // may drag their borders afterwards).
    void shareWidth();
    MotionListModel* rows() const { return model_; }
    // Each row's six texts, for reading the list back.
    QStringList rowTexts(int row) const;

private:
    MotionListModel* model_;
};

}  // namespace orrimax::projectile
