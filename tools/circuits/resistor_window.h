#pragma once
// The resistor colour-code calculator ("Resistor Color Code Calculator"): a
// painted resistor whose three bands take the colours chosen in three
// pop-ups, the resistance they code and the calculation that gives it.
#include <array>

#include "platform/tool_window.h"

class QComboBox;
class QLabel;

namespace orrimax {
class ShapeWidget;
}  // namespace orrimax

namespace orrimax::circuits {


class ResistorWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ResistorWindow(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void bandChanged(int band);

    std::array<QComboBox*, 3> bandPopups_{};
    std::array<ShapeWidget*, 3> bands_{};
    QLabel* calcText_ = nullptr;
    QLabel* resistanceText_ = nullptr;
    bool placed_ = false;
};

}  // namespace orrimax::circuits
