#pragma once
// The optics window ("optics", titled "Optics"): two media with their
// pop-ups, index fields and index sliders and the incident-angle field on
// the left; the ray diagram with its upright incident-angle slider (or an
// explanation page) in the middle; the results and the ray legend on the
// right. Every input change recomputes the refraction and redraws the
// diagram; writes the window makes into its own controls are kept from
// echoing back.
#include <QHash>

#include "core/optics/refraction.h"
#include "platform/control_set.h"
#include "platform/tool_window.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QStackedWidget;

namespace orrimax::optics {

struct ControlRow;

class OpticsWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit OpticsWindow(QWidget* parent = nullptr);

    const Refraction& refraction() const { return refraction_; }
    const draw::Picture& diagram() const { return diagram_; }
    // The control of that name (the layout's name, "refrac1", "Slider1"), or nullptr.
    QWidget* control(const QString& name) const { return controls_.find(name); }

private:
    QWidget* create(const ControlRow& row, QWidget* parent);
    void connectControls();

    void mediumChosen(int side, int row);
    void indexTyped(int side);
    void indexSlid(int side, int position);
    void angleTyped(const QString& text);
    void angleSlid(int value);
    void showAngleCaption(const QString& angle);
    void switchPage();
    void recompute();

    QLineEdit* field(const char* name) const;
    QLabel* label(const char* name) const;
    QComboBox* popup(int side) const;
    QLineEdit* indexField(int side) const;

    Refraction refraction_;
    draw::Picture diagram_{kDiagramWidth, kDiagramHeight};
    bool diagramDrawn_ = false;
    int valuePixels_ = 0;  // the results' value column, measured at opening
    ControlSet controls_;
    QStackedWidget* pages_ = nullptr;
    QSlider* angleSlider_ = nullptr;
    QPushButton* pageButton_ = nullptr;
};

}  // namespace orrimax::optics
