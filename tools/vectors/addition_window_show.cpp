// The vector addition window's showing of the board: the grid redrawn, the
// pointer's read-out and the lists' rows.
#include "tools/vectors/addition_window.h"

#include <QCheckBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include <functional>
#include <vector>

#include "core/vectors/board_picture.h"
#include "platform/layout.h"
#include "platform/text.h"
#include "platform/graph_canvas.h"
#include "tools/vectors/list_cells.h"

namespace orrimax::vectors {
namespace {

constexpr int kManualPage = 1;  // tab index of "Manual Input"

// Writes the rows' texts, only where they changed, so a vector dragged out
// rewrites one row; given `editable`, also which cells the user may type.
template <class Row, class Cells>
void fillRows(QTableWidget* list, const std::vector<Row>& rows, Cells cellsOf,
              const std::function<bool(int)>& editable = {}) {
    const QSignalBlocker block(list);
    list->setRowCount(static_cast<int>(rows.size()));
    for (int r = 0; r < list->rowCount(); ++r) {
        const BoardRow& cells = cellsOf(rows[static_cast<std::size_t>(r)]);
        for (int c = 0; c < kListColumns; ++c) {
            setCellText(list, r, c, cells[static_cast<std::size_t>(c)]);
            if (!editable) continue;
            QTableWidgetItem* item = list->item(r, c);
            const Qt::ItemFlags flags =
                editable(c) ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable;
            if (flags != item->flags()) item->setFlags(flags);
        }
    }
}

}  // namespace

void AdditionWindow::redraw() {
    const BoardOptions options{secondaryAxes_->isChecked(), guidelines_->isChecked(), vectorNumbers_->isChecked(),
                               overallVector_->isChecked(), tabs_->currentIndex() == kManualPage};
    picture_ = drawBoard(board_, options, canvas_->width(), canvas_->height(), unitText());
    canvas_->update();
}

void AdditionWindow::showReadout() {
    // At their own size; a read-out too long for its label shows in exponent form.
    const auto setReadout = [this](const char* name, const std::string& text, const std::string& compact) {
        auto* l = controls_.get<QLabel>(QString::fromLatin1(name));
        const double size = l->font().pixelSize();
        layout::setReadoutText(l, qs(text), qs(compact), size, size);
    };
    const PointerReadout& r = board_.readout();
    setReadout("xtext", r.dx, r.dxCompact);
    setReadout("ytext", r.dy, r.dyCompact);
    setReadout("magnitudetext", r.magnitude, r.magnitudeCompact);
    controls_.get<QLabel>(QStringLiteral("vectorangle"))->setText(qs(r.angle));
}

void AdditionWindow::showMouseRows() {
    const int before = mouseList_->rowCount();
    fillRows(mouseList_, board_.mouseVectors(), [](const MouseVector& v) -> const BoardRow& { return v.row; });
    if (mouseList_->rowCount() != before) mouseList_->scrollToBottom();
}

void AdditionWindow::showManualRows() {
    fillRows(manualList_, board_.typed().vectors(), [](const TypedVector& v) -> const BoardRow& { return v.row; },
             [this](int column) { return board_.typed().typedColumn(column); });
}

void AdditionWindow::showOverallRows() {
    const auto same = [](const BoardRow& r) -> const BoardRow& { return r; };
    fillRows(overallList_, std::vector<BoardRow>{board_.overallRow()}, same);
    fillRows(manualOverallList_, std::vector<BoardRow>{board_.typed().overallRow()}, same);
}

}  // namespace orrimax::vectors
