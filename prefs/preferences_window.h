#pragma once
// The preferences window: rounding and calculation mode, which apply to the
// formula window the moment they are chosen, and the launch version check
// with its "Check for Updates" button. The settings live in the application
// object (the formula window keeps them there); this window reads them each
// time it comes to the front and rewrites the preferences file as it closes.
// It never builds a formula window, so opening it while the main window is
// closed shows and keeps this run's settings rather than a new window's
// defaults.
#include "core/app/settings.h"
#include "platform/tool_window.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace orrimax::prefs {

// Tall enough for the whole update section below the two lists.
inline constexpr int kPrefsWidth = 291;
inline constexpr int kPrefsHeight = 297;

class PreferencesWindow : public ToolWindow {
    Q_OBJECT
public:
    explicit PreferencesWindow(QWidget* parent = nullptr);

    QComboBox* roundingMenu() const { return rounding_; }
    QComboBox* calcModeMenu() const { return calcMode_; }
    QLabel* modeLabel() const { return modeLabel_; }
    QCheckBox* checkUpdateBox() const { return checkUpdates_; }
    QPushButton* updateButton() const { return update_; }

    // Shows the settings in force; runs each time the window comes to the front.
    void loadSettings();

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void roundingChosen(int row);
    void calcModeChosen(int row);
    void saveFile();

    QComboBox* rounding_;
    QLabel* roundingLabel_;
    QCheckBox* checkUpdates_;
    QFrame* separator_;
    QPushButton* update_;
    QLabel* modeTitle_;
    QComboBox* calcMode_;
    QLabel* modeLabel_;
};

// This run's formula settings: the application object's, or a stand-in when
// there is none (a window built on its own in a test).
FormulaSettings& currentSettings();

}  // namespace orrimax::prefs
