#pragma once
// The quadratic solver ("Quadratic"): three coefficient fields, the formula
// written out with them, the roots, a root-status badge, a help icon that
// opens the picture help, and the parabola with two zoom sliders and a tick
// spacing menu. Every change of a field solves anew (core/quadratic).
#include "core/draw/picture.h"
#include "core/quadratic/quadratic_solver.h"
#include "platform/tool_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace orrimax {
class GraphCanvas;
class PictureCanvas;
}

namespace orrimax::quadratic {

class HelpIconButton;

class QuadraticWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit QuadraticWindow(QWidget* parent = nullptr);

    RootStatus status() const { return status_; }
    const draw::Picture& graph() const { return graph_; }
    // Window x where the radical's overbar ends: just past b² − 4ac's text.
    double radicalEnd() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildFormula();
    void buildGraph();
    void solve();
    void redrawGraph();

    QLineEdit* a_ = nullptr;
    QLineEdit* b_ = nullptr;
    QLineEdit* c_ = nullptr;
    QLabel* root1_ = nullptr;
    QLabel* root2_ = nullptr;
    QLabel* bTerm_ = nullptr;
    QLabel* squareTerm_ = nullptr;
    QLabel* denominatorTerm_ = nullptr;
    PictureCanvas* badge_ = nullptr;
    HelpIconButton* helpIcon_ = nullptr;
    GraphCanvas* canvas_ = nullptr;
    QSlider* xZoom_ = nullptr;
    QSlider* yZoom_ = nullptr;
    QComboBox* ticks_ = nullptr;
    RootStatus status_ = RootStatus::TwoRoots;  // nothing drawn until the first solve
    draw::Picture graph_{266, 266};
};

}  // namespace orrimax::quadratic
