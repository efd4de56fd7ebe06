#pragma once
// The thermodynamics window ("Thermowindow", titled "Thermodynamics",
// 1024 × 706): the set-up page with the mode chooser, the system-on-bath
// diagram, both bodies' option groups and the contact area on the left; the
// graphs and the run table on the right; Stop and Start at the lower right.
// Every control edit goes to the model at once and the window renders the
// model; a run advances on a zero-period timer in batches of steps, so the
// window stays responsive.
#include <QHash>
#include <QTimer>
#include <cstdint>

#include "core/thermo/thermo_model.h"
#include "platform/control_set.h"
#include "platform/tool_window.h"
#include "tools/thermo/control_table.h"
#include "tools/thermo/run_canvas.h"

namespace orrimax::thermo {

class ContactDialog;
class RunTableView;

class ThermoWindow : public ToolWindow {
    Q_OBJECT
public:
    // Steps run at each firing of the run timer.
    static constexpr int kStepsPerBatch = 400;

    explicit ThermoWindow(QWidget* parent = nullptr);

    const ThermoModel& model() const { return model_; }
    // The control of that name (the layout's name), or nullptr.
    QWidget* control(const QString& name) const { return controls_.find(name); }
    bool runTimerActive() const { return timer_.isActive(); }
    // The contact-area dialog once the Options button has opened it.
    ContactDialog* contactDialog() const { return dialog_; }
    const RunPictures& pictures() const { return pictures_; }

private:
    void build();
    QWidget* create(const ControlRow& row, QWidget* parent);
    void setKeyboardOrder();
    void connectControls();
    void connectBody(BodyId body);

    // Runs one of the user's actions on the model, then renders and speaks.
    template <class Action>
    void act(Action&& action);
    void start();
    void tick();
    void openContactDialog();
    void sync();
    void syncBody(BodyId body);
    void syncRun();
    void speak();

    ThermoModel model_;
    RunPictures pictures_;
    QTimer timer_;
    ControlSet controls_;
    RunTableView* table_ = nullptr;
    RunCanvas* canvas_ = nullptr;
    ContactDialog* dialog_ = nullptr;
};

}  // namespace orrimax::thermo
