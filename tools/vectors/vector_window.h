#pragma once
// The vector calculator window ("Vector Calculator"): 24 vectors entered by
// magnitude and direction or by components, their list, and the resultant.
// Every control change goes to the calculator model; the window then shows
// the model's texts, colours and quadrant diagrams. The window carries its
// own menu bar; Close Window closes it and its vectors are lost.
#include <QHash>

#include "tools/vectors/vector_help.h"

#include "core/vectors/vector_calculator.h"
#include "platform/control_set.h"
#include "platform/tool_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace orrimax {
class PictureCanvas;
}

namespace orrimax::vectors {

class SegmentedControl;

class VectorWindow : public ToolWindow {
    Q_OBJECT
public:
    static constexpr int kWidth = 844;
    static constexpr int kHeight = 436;
    // Said when one of the quadrant diagrams is clicked.
    static const QString kNotClickable;

    explicit VectorWindow(QWidget* parent = nullptr);

    const VectorCalculator& calculator() const { return calc_; }
    QWidget* control(const QString& name) const { return controls_.find(name); }
    // The application's help window while one is open.
    VectorHelp* help() const { return VectorHelp::open(); }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void build();
    QWidget* create(const struct CalcControl& row);
    void fitReadouts();
    void connectControls();
    void bindMenus();

    // Makes vector `index` current and shows it; out of range does nothing.
    void load(int index);
    void chooseMode(int index);
    void edited(int field);
    void chooseQuadrant(int quadrant);
    void chooseReference(Reference reference);
    void showHelp();
    // Shows the model: list cells, read-outs, segments and diagrams.
    void refresh();
    void showFields();
    void showModeLabels();

    VectorCalculator calc_;
    ControlSet controls_;
    QTableWidget* list_ = nullptr;
    QComboBox* enterPopUp_ = nullptr;
    QComboBox* vectorNumPopup_ = nullptr;
    QLineEdit* magField_ = nullptr;
    QLineEdit* angleField_ = nullptr;
    SegmentedControl* quadrantControl_ = nullptr;
    SegmentedControl* angleControl_ = nullptr;
    PictureCanvas* quadrantCanvas_ = nullptr;
    PictureCanvas* resultCanvas1_ = nullptr;
    PictureCanvas* resultCanvas2_ = nullptr;
};

}  // namespace orrimax::vectors
