#pragma once
// The oscillations window ("GraphWindow", titled "Oscillations"): the spring
// or pendulum inputs, the graph of the damped motion with its time span, zoom
// and curve choice, the read-out under the pointer, the formula page and the
// data panel. Every action goes to the model; the window writes back what
// the model shows. Close Window closes it, like its close box.
//
// A field being typed in keeps the user's text while the cascade rewrites the
// other fields; its own rewritten form ("2" as "2.0") shows when the typing
// ends (Return or the focus leaving it), so a number can be typed digit by
// digit.
#include "core/oscillations/oscillations_model.h"
#include "core/draw/picture.h"
#include "platform/tool_window.h"
#include "platform/form.h"

class QLineEdit;

namespace orrimax {
class GraphCanvas;
}

namespace orrimax::oscillations {

class OscillationsWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit OscillationsWindow(QWidget* parent = nullptr);
    ~OscillationsWindow() override;

    const OscillationsModel& model() const { return model_; }
    // The control of that name ("omega", "GraphCanvas", "damp"), or nullptr.
    QWidget* control(const QString& name) const { return form_.control(name); }

private:
    void fillLists();
    void connectControls();
    void fieldEdited(Field field, const QString& text);

    // Writers of what the model shows.
    void showFields(const QLineEdit* typing = nullptr);
    void showGraph();
    void showPanel();
    void showReadout();
    void showPage();

    OscillationsModel model_;
    Form form_;
    GraphCanvas* canvas_ = nullptr;
    draw::Picture picture_{kGraphWidth, kGraphHeight};
};

}  // namespace orrimax::oscillations
