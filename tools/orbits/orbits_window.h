#pragma once
// The orbits window ("orbits", titled "Orbits"): the orbit's inputs, the
// orbit picture with its two sliders and pointer read-out, Kepler's laws on
// two further pages, the results and the AU / metre converters. Every action
// goes to the model; the window writes back what the model shows. Close
// Window hides the window and keeps everything; the close box ends it.
#include "core/orbits/orbits_model.h"
#include "platform/tool_window.h"
#include "platform/form.h"

class QLineEdit;

namespace orrimax {
class GraphCanvas;
}

namespace orrimax::orbits {

class OrbitsWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit OrbitsWindow(QWidget* parent = nullptr);

    const OrbitsModel& model() const { return model_; }
    // The control of that name ("aaxis", "Slider1", "Canvas1"), or nullptr.
    QWidget* control(const QString& name) const { return form_.control(name); }

private:
    void connectControls();
    void planetChosen(int row);
    void calculatePressed();
    void sliderMoved();
    void pointerMoved(int x);
    void showReadout();
    void fieldTyped(QLineEdit* field, void (OrbitsModel::*set)(std::string_view));

    // Writes everything the model shows into the controls.
    void show();
    void showPage();

    OrbitsModel model_;
    Form form_;
    GraphCanvas* canvas_ = nullptr;
};

}  // namespace orrimax::orbits
