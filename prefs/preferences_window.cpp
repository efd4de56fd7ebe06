/*
 * Shows the run's formula settings in two lists and a check box, and writes each choice straight
 * back to the settings object that currentSettings() returns. Choosing a row runs a handler that
 * stores the row's value and then announces the change through the application object.
 * loadSettings() goes through the same handlers when it moves a list to another row, so the
 * explanation text and the menu's check marks follow. Activation reloads the controls, and closing
 * writes the file.
 */
#include "prefs/preferences_window.h"

#include "platform/text.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include "platform/app.h"
#include "core/prefs/preference_choices.h"
#include "prefs/prefs_store.h"
#include "platform/layout.h"
#include "platform/menu_router.h"
#include "platform/services.h"
#include "platform/window_registry.h"

namespace orrimax::prefs {

namespace {

void fillList(QComboBox* list, std::span<const prefs::ChoiceRow> rows) {
    // The first item added to an empty list becomes current and would be signalled as a choice.
    // Separators take up an index as table rows do, so list and table positions agree: in the rows
    // A, separator, B, the entry B is at 2 in both.
    const QSignalBlocker quiet(list);
    for (const auto& row : rows) {
        if (row.separator) list->insertSeparator(list->count());
        else list->addItem(qs(row.text), row.value);
    }
    list->setCurrentIndex(-1);  // nothing is chosen until the settings are shown
}

}  // namespace

FormulaSettings& currentSettings() {
    if (App* app = App::instance()) return app->settings;
    static FormulaSettings standIn;
    return standIn;
}

PreferencesWindow::PreferencesWindow(QWidget* parent) : ToolWindow(QStringLiteral("prefs"), parent) {
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    // The lowest control, the update button, ends at 267 + 20 = 287, within the height of 297.
    setContentSize(kPrefsWidth, kPrefsHeight, true);
    QWidget* c = content();

    rounding_ = layout::make<QComboBox>(c, QStringLiteral("roundingmenu"), QRect(37, 52, 223, 20));
    roundingLabel_ = layout::label(c, QStringLiteral("Label1"), QStringLiteral("Rounding"), QRect(37, 20, 223, 20),
                                   13, false, Qt::AlignCenter);
    // The box and button sit inside the window (the box no wider than it).
    checkUpdates_ = layout::make<QCheckBox>(c, QStringLiteral("CheckUpdateBox"), QRect(43, 230, 228, 20));
    checkUpdates_->setText(QStringLiteral("Check for updates on launch"));
    separator_ = layout::make<QFrame>(c, QStringLiteral("Separator1"), QRect(20, 204, 251, 14));
    separator_->setFrameShape(QFrame::HLine);
    separator_->setFrameShadow(QFrame::Sunken);
    update_ = layout::make<QPushButton>(c, QStringLiteral("UpdateButton"), QRect(66, 267, 153, 20));
    update_->setText(QStringLiteral("Check for Updates"));
    update_->setAutoDefault(false);
    modeTitle_ = layout::label(c, QStringLiteral("Label2"), QStringLiteral("Calculation Mode"), QRect(34, 84, 223, 20),
                               13, false, Qt::AlignCenter);
    calcMode_ = layout::make<QComboBox>(c, QStringLiteral("calcModeMenu"), QRect(37, 116, 223, 20));
    modeLabel_ = layout::label(c, QStringLiteral("modeLabel"),
                               QStringLiteral("Calculations in the main window are calculated as you change values in "
                                              "other fields instantaneously"),
                               QRect(20, 148, 251, 45), 11, false, Qt::AlignCenter);
    modeLabel_->setWordWrap(true);
    layout::pair(roundingLabel_, rounding_);
    layout::pair(modeTitle_, calcMode_);

    // Top to bottom as laid out.
    setTabOrder(rounding_, calcMode_);
    // Each call links just two controls, so it starts where the previous one ended. Left to
    // creation order, the mode list would come after the check box and the button.
    setTabOrder(calcMode_, checkUpdates_);
    setTabOrder(checkUpdates_, update_);

    fillList(rounding_, prefs::roundingRows());
    fillList(calcMode_, prefs::calcModeRows());

    // Connected after the lists are filled and before loadSettings(), whose first selection has to
    // reach calcModeChosen() to set the explanation and check marks.
    connect(rounding_, &QComboBox::currentIndexChanged, this, &PreferencesWindow::roundingChosen);
    connect(calcMode_, &QComboBox::currentIndexChanged, this, &PreferencesWindow::calcModeChosen);
    // The box's state is kept at once, so coming back to the window shows it
    // as the user left it and closing writes it.
    connect(checkUpdates_, &QCheckBox::toggled, this, [](bool ticked) { currentSettings().checkUpdates = ticked ? 1 : 0; });
    connect(update_, &QPushButton::clicked, this, [] {
        if (App* app = App::instance()) app->updateMethod();
    });
    loadSettings();
}

void PreferencesWindow::loadSettings() {
    // A copy, because selecting a row below runs handlers that write to the live settings and
    // announce them before the later values have been read.
    const FormulaSettings s = currentSettings();
    {
        // Showing the stored state must not count as the user's choice: a stored 2 shows as
        // unticked, and an unblocked toggle would overwrite it with 0.
        const QSignalBlocker quiet(checkUpdates_);
        checkUpdates_->setChecked(s.checkUpdates == 1);
    }
    // A stored value no row stands for shows no row and is kept as it is.
    const int roundingRow = prefs::rowForValue(prefs::roundingRows(), s.roundingType);
    if (rounding_->currentIndex() != roundingRow) rounding_->setCurrentIndex(roundingRow);
    const int modeRow = prefs::rowForValue(prefs::calcModeRows(), s.calcMode);
    // Moving the list signals calcModeChosen(); an unchanged row sends no signal, hence the direct
    // call, which also announces the settings again each time the window is reactivated.
    if (calcMode_->currentIndex() != modeRow) calcMode_->setCurrentIndex(modeRow);
    else calcModeChosen(modeRow);  // the explanation and check marks follow the mode in force
}

void PreferencesWindow::roundingChosen(int row) {
    // Row -1 means that no row is shown, so the stored value stays.
    if (row < 0) return;
    const int value = rounding_->itemData(row).toInt();
    // Stored before the announcement, so that whoever reads the settings in response finds the new
    // value.
    currentSettings().roundingType = value;
    if (App* a = App::instance()) a->announceSettingsChosen();
}

void PreferencesWindow::calcModeChosen(int row) {
    if (row < 0) return;
    const int value = calcMode_->itemData(row).toInt();
    layout::setWrappedText(modeLabel_, qs(prefs::modeExplanation(value)), 11);
    currentSettings().calcMode = value;
    if (App* a = App::instance()) a->announceSettingsChosen();
    // One of the two is ticked whatever the value: 0 ticks the live entry, anything else the
    // classic one.
    MenuRouter::instance().setChecked(QStringLiteral("ModeLiveCalculation"), value == 0);
    MenuRouter::instance().setChecked(QStringLiteral("ModeClassicCalculation"), value != 0);
}

void PreferencesWindow::changeEvent(QEvent* event) {
    ToolWindow::changeEvent(event);
    // This event also arrives when the window loses activation, which isActiveWindow() filters
    // out.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) loadSettings();
}

void PreferencesWindow::closeEvent(QCloseEvent* event) {
    // A failed save shows its message and does not hold up the closing.
    saveFile();
    ToolWindow::closeEvent(event);
}

void PreferencesWindow::saveFile() {
    FormulaSettings s = currentSettings();
    // Changes just the copy that goes to the file, which therefore holds 1 or 0 even where the
    // live setting is some other number.
    s.checkUpdates = checkUpdates_->isChecked() ? 1 : 0;
    const QString folder = prefsFolder();
    QString problem;
    // An empty folder needs no test here: writing fails with the reason, and prefsFileShown()
    // names where the file would have gone. Both texts go into a single arg() call, so a "%2"
    // within the path is not taken for the second placeholder.
    if (!writePrefsFile(folder, s, &problem))
        Services::get().message(
            this, QStringLiteral("The preferences could not be saved to %1 (%2).").arg(prefsFileShown(folder), problem));
}

}  // namespace orrimax::prefs
