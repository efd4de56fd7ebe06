#pragma once
// The force-diagram window ("Free Body Diagram Situations"): the situation
// toolbar, seven input rows with the friction switch, the dynamic-range box,
// and the diagram with its equation lines, help marks and results. The
// window reads its controls into the model (core/forces/diagram_model.h) and
// shows what the model holds; it computes nothing itself.
#include <array>

#include "core/forces/diagram_model.h"
#include "platform/tool_window.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace orrimax {
class PictureCanvas;
class ShapeWidget;
}  // namespace orrimax

namespace orrimax::forces {

class SituationToolbar;

class ForceWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ForceWindow(QWidget* parent = nullptr);

    const DiagramModel& model() const { return model_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct InputRowControls {
        ShapeWidget* marker = nullptr;
        QLabel* name = nullptr;
        QLineEdit* field = nullptr;
        QLabel* unit = nullptr;
    };

    void buildLeftPanel();
    void buildRangeBox();
    void buildDiagram();
    void setKeyboardOrder();
    void connectControls();
    void bindMenus();

    void showAll();
    void showRows();
    void showSelection();
    void showResults();
    void showHelpMarks();
    void stepSlider(int by);

    DiagramModel model_;
    SituationToolbar* toolbar_ = nullptr;
    QCheckBox* friction_ = nullptr;
    std::array<InputRowControls, kRowCount> rows_{};
    QGroupBox* rangeBox_ = nullptr;
    QSlider* slider_ = nullptr;
    QLineEdit* start_ = nullptr;
    QLineEdit* end_ = nullptr;
    QLabel* unitStart_ = nullptr;
    QLabel* unitEnd_ = nullptr;
    QLabel* step_ = nullptr;
    QLabel* title_ = nullptr;
    PictureCanvas* scene_ = nullptr;
    std::array<QLabel*, 4> equations_{};
    std::array<PictureCanvas*, 2> helpMarks_{};
    QLabel* main_ = nullptr;
    std::array<QLabel*, 3> lines_{};
    int hoveredMark_ = -1;  // the help mark under the pointer, -1 for none
};

}  // namespace orrimax::forces
