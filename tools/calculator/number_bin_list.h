#pragma once
// The number bin's list as a table model over the bin: two columns, "#" and
// "Value", whose cells are asked of the bin when shown. An Insert Value that
// adds a row at the top tells the view of that one row only, so inserting
// costs the same however many numbers are kept.
#include <QAbstractTableModel>
#include <string_view>

#include "core/calculator/number_bin.h"

namespace orrimax::calculator {

class NumberBinList : public QAbstractTableModel {
    Q_OBJECT
public:
    NumberBinList(NumberBin& bin, QObject* parent) : QAbstractTableModel(parent), bin_(bin) {}

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The bin's own operations, with the view told what changed.
    void insert(std::string_view text);
    void activate();
    void clearList();

private:
    // Runs `change` on the bin between a reset's two halves.
    template <class Change>
    void reset(Change change) {
        beginResetModel();
        change();
        endResetModel();
    }

    NumberBin& bin_;
};

}  // namespace orrimax::calculator
