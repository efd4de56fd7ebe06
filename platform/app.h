#pragma once
// The application object: the state every window shares. Version data, the
// number bin's values, the flag that the formula window's launch work has run,
// this launch's formula settings and the manual version check. It lives below
// the windows, so any window may reach it; the application-wide menu commands
// are bound by the application at start-up (app/app_commands.h).
#include <QDateTime>
#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

#include "core/app/settings.h"

namespace orrimax {

class App : public QObject {
    Q_OBJECT
public:
    App();
    ~App() override;

    // The one application object; valid between construction and destruction.
    static App* instance();

    std::vector<float> value;   // number bin values of this run, never saved
    int launchDone = 0;         // 1 once the formula window's launch work has run
    FormulaSettings settings;   // this launch's formula settings

    QString version() const;    // "9.2", from core/app/app_info.h
    QDateTime buildDate() const;

    // Tells the open formula window, if any, that `settings` were changed
    // outside it (by the preferences window), so it applies them.
    void announceSettingsChosen() { emit settingsChosen(); }

    // The manual version check; set by the update checker.
    void setUpdateMethod(std::function<void()> method) { updateMethod_ = std::move(method); }
    void updateMethod();

    // The steps of start-up as they ran, for checking their order.
    QStringList startupSteps;

signals:
    void settingsChosen();

private:
    std::function<void()> updateMethod_;
};

// Global accessor, as every window reaches the application object.
inline App* app() { return App::instance(); }

}  // namespace orrimax
