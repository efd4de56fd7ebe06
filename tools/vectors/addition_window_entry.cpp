// The vector addition window's entry handling: the pointer on the grid, the
// buttons, the method, entry mode and unit length, and the typed cells.
#include "tools/vectors/addition_window.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTableWidget>

#include "platform/services.h"
#include "platform/graph_canvas.h"
#include "tools/vectors/list_cells.h"

namespace orrimax::vectors {

void AdditionWindow::connectControls() {
    connect(tabs_, &QTabWidget::currentChanged, this, &AdditionWindow::showPage);
    connect(canvas_, &GraphCanvas::pointerMoved, this, &AdditionWindow::pointerMoved);
    connect(canvas_, &GraphCanvas::pressed, this, &AdditionWindow::press);
    connect(canvas_, &GraphCanvas::released, this, &AdditionWindow::release);
    connect(method_, &QComboBox::currentIndexChanged, this, [this](int index) {
        board_.setMethod(index == 0 ? BoardMethod::HeadToTail : BoardMethod::FromOrigin);
    });
    connect(entryMode_, &QComboBox::currentIndexChanged, this, [this](int index) {
        board_.setEntryMode(index == 1 ? EntryMode::MagnitudeDirection : EntryMode::Components);
        showManualRows();  // the cells the user types change
    });
    connect(controls_.get<QPushButton>(QStringLiteral("resetbutton")), &QPushButton::clicked, this,
            &AdditionWindow::reset);
    connect(controls_.get<QPushButton>(QStringLiteral("BevelButton1")), &QPushButton::clicked, this,
            &AdditionWindow::addPosition);
    connect(controls_.get<QPushButton>(QStringLiteral("BevelButton2")), &QPushButton::clicked, this,
            &AdditionWindow::deletePosition);
    connect(unitLength_, &QLineEdit::textChanged, this, [this] {
        board_.setUnit(unitText());
        redraw();
    });
    // A value typed into a cell is written there as the edit ends: it shows
    // shorter where too wide, as the worked-out ones do, not as the cell's
    // number before it.
    connect(manualList_, &QTableWidget::itemChanged, this,
            [this](QTableWidgetItem* item) { setCompactText(manualList_, item); });
    for (QCheckBox* box : {secondaryAxes_, guidelines_, vectorNumbers_, overallVector_})
        connect(box, &QCheckBox::toggled, this, &AdditionWindow::redraw);
}

void AdditionWindow::showPage(int page) {
    for (auto it = pageOf_.cbegin(); it != pageOf_.cend(); ++it) it.key()->setVisible(it.value() == page + 1);
    if (canvas_ && picture_) redraw();  // the overall vector drawn is the page's own
}

std::string AdditionWindow::unitText() const { return unitLength_->text().toStdString(); }

void AdditionWindow::pointerMoved(int x, int y) {
    const bool dragging = board_.dragging();
    board_.pointerMoved(x, y, canvas_->width(), canvas_->height(), unitText());
    showReadout();
    if (dragging) {
        showMouseRows();
        showOverallRows();
    }
    redraw();
}

void AdditionWindow::press(int x, int y) {
    // The vector goes where the button went down, also when no move came first.
    board_.pointerMoved(x, y, canvas_->width(), canvas_->height(), unitText());
    showReadout();
    if (!board_.press(unitText())) {
        redraw();
        Services::get().message(this, QString::fromLatin1(kTooManyVectors));
        return;
    }
    showMouseRows();
    showOverallRows();
    redraw();
}

void AdditionWindow::release(int x, int y) {
    if (!board_.dragging()) return;
    pointerMoved(x, y);  // the held vector ends where the button came up
    board_.release();
}

void AdditionWindow::reset() {
    board_.reset();
    showMouseRows();
    showOverallRows();
    redraw();
}

void AdditionWindow::addPosition() {
    if (!board_.addManualRow()) {
        Services::get().message(this, QString::fromLatin1(kTooManyVectors));
        return;
    }
    showManualRows();
    showOverallRows();
    redraw();
}

void AdditionWindow::deletePosition() {
    if (!board_.deleteManualRow()) return;
    showManualRows();
    showOverallRows();
    redraw();
}

void AdditionWindow::manualEdited(int row, int column, const QString& text) {
    if (!board_.setManualCell(row, column, text.toStdString(), unitText())) return;
    // The row's results follow the typing; the typed cell itself is the open editor's.
    const BoardRow& cells = board_.typed().vectors()[static_cast<std::size_t>(row)].row;
    const QSignalBlocker block(manualList_);
    for (int c = 0; c < kListColumns; ++c)
        if (c != column) setCellText(manualList_, row, c, cells[static_cast<std::size_t>(c)]);
    showOverallRows();
    redraw();
}

}  // namespace orrimax::vectors
