#pragma once
// The motion analysis window ("motionanalysis", titled "Motion Analysis"):
// the initial conditions on the left (four fields with step buttons, the
// duration slider, the grid and tracer boxes) and three pages: the position,
// velocity and acceleration graphs with their read-outs and zoom sliders,
// the data table with the row at a chosen time, and a page of explanation.
// Every change redraws the graphs while "Graphs" shows and rebuilds the
// table otherwise; the drawing, the table and the read-out are the models'
// (core/motion). Close Window hides the window; the close box ends it.
#include <QHash>
#include <array>
#include <optional>

#include "core/motion/motion_graph.h"
#include "core/motion/motion_inputs.h"
#include "platform/control_set.h"
#include "platform/tool_window.h"

class QLabel;
class QLineEdit;
class QTabBar;
class QStackedWidget;
class QTableView;
class QTableWidget;

namespace orrimax {
class GraphCanvas;
}

namespace orrimax::motion {

class MotionTableModel;

class MotionWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit MotionWindow(QWidget* parent = nullptr);

    const Motion& motion() const { return motion_; }
    const GraphSettings& settings() const { return settings_; }
    const MotionTableModel& tableModel() const { return *tableModel_; }
    // The picture of one graph, or nullptr before the first drawing.
    const draw::Picture* picture(Graph g) const;
    // The control of that name ("timefield", "pgraph", "motionlist"), or nullptr.
    QWidget* control(const QString& name) const { return controls_.find(name); }

private:
    void buildInputs();
    void buildGraphsPage(QWidget* page);
    void buildTablePage(QWidget* page);
    void buildInfoPage(QWidget* page);
    QWidget* place(QWidget* w, const QString& name, QWidget* parent, const QRect& inWindow);

    void inputTyped(Input which, const QString& text);
    void stepped(Input which, double delta);
    void traced(int x);
    void zoomed(Graph g, int value);
    // Redraws the graphs on the "Graphs" page, rebuilds the tables on the others.
    void redraw();
    void rebuildTables();
    void showChosenRow(bool magnitude);

    Motion motion_;
    GraphSettings settings_;
    std::optional<std::array<draw::Picture, 3>> pictures_;
    ControlSet controls_;
    QTabBar* tabs_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    std::array<GraphCanvas*, 3> canvases_{};
    MotionTableModel* tableModel_ = nullptr;
    QTableWidget* chosen_ = nullptr;
};

}  // namespace orrimax::motion
