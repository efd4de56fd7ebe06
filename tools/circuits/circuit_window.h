#pragma once
// The circuit simulator window ("ZadavezOro"): a grid of wire, resistor and
// source cells drawn as series, two- or three-branch circuits, with the
// selected component's editor on the left and the mesh solution below.
// Every control event goes to the grid editor model; the window then renders
// the model's state. Close Window hides the window (the circuit survives);
// the close box closes it.
#include <vector>

#include "core/circuits/circuit_editor.h"
#include "platform/tool_window.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace orrimax {
class PictureCanvas;
class ShapeWidget;
}  // namespace orrimax

namespace orrimax::circuits {


class CircuitWindow : public ToolWindow {
    Q_OBJECT
public:
    static constexpr int kFirstOpenDelayMs = 10;

    explicit CircuitWindow(QWidget* parent = nullptr);

    const CircuitEditor& editor() const { return editor_; }

private:
    struct CellWidget {
        CellRef cell;
        PictureCanvas* canvas;
    };
    struct MeshWidget {
        int mesh;
        QWidget* widget;
    };

    void buildLeftPanel();
    void buildDiagram();
    void buildHeader();
    void bindMenus();
    void connectControls();

    void clickCell(CellRef cell);
    void chooseComponent(Component component);
    void firstOpen();
    void refresh();

    CircuitEditor editor_;
    std::vector<CellWidget> cells_;
    std::vector<MeshWidget> meshWidgets_;  // branch wires and junction dots
    std::vector<MeshWidget> arrows_;       // current marker canvases
    QComboBox* itemSelectPopUp_ = nullptr;
    QComboBox* circuitTypePopup_ = nullptr;
    QLineEdit* enterField_ = nullptr;
    QLabel* variableName_ = nullptr;
    QLabel* unitName_ = nullptr;
    QLabel* currentText_ = nullptr;
    QLabel* voltageText_ = nullptr;
    QLabel* powerText_ = nullptr;
    QLabel* warningLabel_ = nullptr;
    std::vector<QLabel*> equationLabels_;
    std::vector<QLabel*> currentLabels_;
    PictureCanvas* displayCanvas_ = nullptr;
    QCheckBox* currentBox_ = nullptr;
    QPushButton* enterButton_ = nullptr;
    QPushButton* colourCodeButton_ = nullptr;
    QTimer* firstOpenTimer_ = nullptr;
};

}  // namespace orrimax::circuits
