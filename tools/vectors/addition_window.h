#pragma once
// The visual vector addition window ("Vector Addition"): a grid on which the
// user enters up to 128 vectors with the mouse (clicked or dragged out) or
// types them by components or by magnitude and direction, drawn head to tail
// or from the origin, with the vectors' lists, the overall vector and four
// display options. Every input goes to the board model; the window redraws
// the board and shows its lists.
#include <QHash>

#include <optional>

#include "core/draw/picture.h"
#include "core/vectors/vector_board.h"
#include "platform/control_set.h"
#include "platform/tool_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;
class QTableWidget;

namespace orrimax {
class GraphCanvas;
}

namespace orrimax::vectors {


class AdditionWindow : public ToolWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 1099;
    static constexpr int kHeight = 551;

    explicit AdditionWindow(QWidget* parent = nullptr);

    const VectorBoard& board() const { return board_; }
    QWidget* control(const QString& name) const { return controls_.find(name); }

private:
    void build();
    void buildLists();
    void buildOptions();
    void connectControls();
    void showPage(int page);

    void pointerMoved(int x, int y);
    void press(int x, int y);
    void release(int x, int y);
    void reset();
    void addPosition();
    void deletePosition();
    void manualEdited(int row, int column, const QString& text);

    void redraw();
    void showReadout();
    void showMouseRows();
    void showManualRows();
    void showOverallRows();
    std::string unitText() const;

    VectorBoard board_;
    ControlSet controls_;
    QHash<QWidget*, int> pageOf_;  // controls shown on one tab page only
    std::optional<draw::Picture> picture_;  // the board as last drawn
    GraphCanvas* canvas_ = nullptr;
    QComboBox* method_ = nullptr;
    QComboBox* entryMode_ = nullptr;
    QLineEdit* unitLength_ = nullptr;
    QTabWidget* tabs_ = nullptr;
    QTableWidget* mouseList_ = nullptr;
    QTableWidget* overallList_ = nullptr;
    QTableWidget* manualList_ = nullptr;
    QTableWidget* manualOverallList_ = nullptr;
    QCheckBox* secondaryAxes_ = nullptr;
    QCheckBox* guidelines_ = nullptr;
    QCheckBox* vectorNumbers_ = nullptr;
    QCheckBox* overallVector_ = nullptr;
};

}  // namespace orrimax::vectors
