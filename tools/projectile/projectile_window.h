#pragma once
// The projectile simulator window ("trajectory", titled "Projectiles"):
// launch settings on the left, the graph, motion tables and help slides in the
// middle, the result pages on the right. Its controls are built from the
// control table; every action goes to the simulator model, after which the
// window renders the model's state and shows the model's messages.
#include <QHash>
#include <QPoint>
#include <array>
#include <cstdint>

#include "core/projectile/simulator_model.h"
#include "platform/control_set.h"
#include "platform/tool_window.h"
#include "tools/projectile/control_table.h"

namespace orrimax::projectile {

class ProjectileWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit ProjectileWindow(QWidget* parent = nullptr);
    ~ProjectileWindow() override;

    const SimulatorModel& model() const { return model_; }
    // The control of that name (as the control table names it), or nullptr.
    QWidget* control(const QString& name) const { return controls_.find(name); }
    // Device pixels per point of the display the window is on.
    float scalingFactor() const { return float(devicePixelRatioF()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    QWidget* create(const ControlRow& row, QWidget* parent);
    QWidget* homeWidget(Home home) const;
    QPoint homeOrigin(Home home) const;
    void nameInputs();
    void connectControls();
    void bindMenus();

    // Runs one of the user's actions on the model, then renders and speaks.
    template <class Action>
    void act(Action&& action);
    void sync();
    void syncLists();
    void syncHelp();

    SimulatorModel model_;
    ControlSet controls_;
    QHash<QString, QPoint> origins_;  // window coordinates of each container
    std::uint64_t shownGraph_ = ~std::uint64_t(0);
    std::array<std::uint64_t, 4> shownLists_{};
};

}  // namespace orrimax::projectile
