#pragma once
// A list or table that only shows rows (read-outs, results, reference lists):
// its cells take no typing, and Tab leaves it for the next control instead of
// circling its cells, as a table otherwise does, so the keyboard never gets
// caught in it.
#include <QAbstractItemView>

namespace orrimax {

inline void showRowsOnly(QAbstractItemView& view) {
    view.setEditTriggers(QAbstractItemView::NoEditTriggers);
    view.setTabKeyNavigation(false);
}

}  // namespace orrimax
