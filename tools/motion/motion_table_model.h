#pragma once
// The data table's rows for a list view: made on demand from the table
// (core/motion/motion_table.h), so a long table costs nothing until shown.
// A cut table has one row more, after its last: the note saying where it
// stops, in the note font.
#include <QAbstractTableModel>
#include <QFont>

#include "core/motion/motion_table.h"

namespace orrimax::motion {

class MotionTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setTable(const MotionTable& table);
    const MotionTable& table() const { return table_; }
    // The row of the cut note, -1 for a whole table.
    int noteRow() const;
    void setNoteFont(const QFont& font) { noteFont_ = font; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    MotionTable table_;
    QFont noteFont_;
};

// The four headings of both lists.
inline constexpr const char* kHeadings[] = {"Time (s)", "Position (m)", "Velocity (m/s)", "Acceleration (m/s\u00b2)"};

}  // namespace orrimax::motion
