#pragma once
// The cells of the vector addition window's lists: each keeps its own text,
// and a shorter one to show where its column is too narrow for it.
#include <string>

class QTableWidget;
class QTableWidgetItem;

namespace orrimax::vectors {

inline constexpr int kListColumns = 5;

// Gives `item` the shorter text of its own, where its column needs one.
void setCompactText(const QTableWidget* list, QTableWidgetItem* item);
// Writes `text` into the cell, made where it is missing, and its shorter text.
void setCellText(QTableWidget* list, int row, int column, const std::string& text);

}  // namespace orrimax::vectors
