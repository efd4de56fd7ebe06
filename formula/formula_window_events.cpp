// What the formula window does with the user's actions: each one goes to
// the formula engine, and the engine's state is then shown in the controls.
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTableWidget>
#include <QTimer>
#include <QWindow>

#include "platform/app.h"
#include "core/formula/mode_menu.h"
#include "core/formula/window_resize.h"
#include "formula/field_edit.h"
#include "formula/formula_window.h"
#include "prefs/prefs_store.h"
#include "platform/picture_canvas.h"
#include "platform/colour.h"
#include "platform/field_entry.h"
#include "platform/shape_widget.h"
#include "platform/layout.h"
#include "platform/menu_router.h"
#include "platform/services.h"
#include "platform/text.h"
#include "platform/window_registry.h"
#include "prefs/update_check.h"

namespace orrimax::formula {

using prefs::prefsFolder;
using prefs::runLaunchWork;
using prefs::writeFirstLaunchFile;
using prefs::LaunchResult;
using prefs::UpdateCheck;
using prefs::UpdateCheckKind;

namespace {


void setTextIfChanged(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

}  // namespace

// --- Opening and settings ----------------------------------------------------------

void FormulaWindow::open() {
    App* app = App::instance();
    bool modeMenus = true;
    if (!app || app->launchDone == 0) {
        const LaunchResult launch = runLaunchWork(prefsFolder());
        if (app) {
            app->settings = launch.settings;
            app->startupSteps << QStringLiteral("formulaWindow.open");
        }
        session_.applySettings(launch.settings);
        if (!launch.problem.isEmpty()) {
            // Told once the window shows; the launch goes on with the defaults.
            QTimer::singleShot(0, this, [this, problem = launch.problem] { Services::get().message(this, problem); });
        }
        if (launch.firstLaunch) {
            // The first launch leaves the menus as built and offers the tour.
            modeMenus = false;
            // The window is still being built here: the defaults are saved
            // and the tour offered once it has painted, so that the tour
            // opens in front of it and neither the disk nor the tour's own
            // building holds up the main window's first sight.
            afterFirstPaint_ = AfterFirstPaint::Tour;
        } else if (launch.settings.checkUpdates == 1) {
            // Asked once the window has painted: the network stack's
            // start-up, TLS included, would otherwise delay the first sight
            // of the window, however long that first paint takes.
            afterFirstPaint_ = AfterFirstPaint::LaunchCheck;
        }
    } else {
        // A window built again in the same run takes this run's settings.
        session_.applySettings(app->settings);
    }
    if (modeMenus) applyModeMenus();
    session_.open();
    if (app) {
        app->launchDone = 1;
        connect(app, &App::settingsChosen, this, &FormulaWindow::applyChosenSettings, Qt::UniqueConnection);
    }

    setTabOrder(equationList_, rows_[0].field);
    for (int r = 0; r + 1 < kFieldCount; ++r)
        setTabOrder(rows_[static_cast<std::size_t>(r)].field, rows_[static_cast<std::size_t>(r + 1)].field);
    setTabOrder(rows_[kFieldCount - 1].field, initialBound_);
    // Along the strip as laid out: the bounds, then "<", the slider and ">".
    setTabOrder(initialBound_, finalBound_);
    setTabOrder(finalBound_, backOne_);
    setTabOrder(backOne_, varSlider_);
    setTabOrder(varSlider_, forwardOne_);
    sync();
}

void FormulaWindow::runAfterFirstPaint() {
    const AfterFirstPaint step = afterFirstPaint_;
    afterFirstPaint_ = AfterFirstPaint::Nothing;
    if (step == AfterFirstPaint::LaunchCheck) {
        UpdateCheck::start(UpdateCheckKind::Launch, this);
    } else if (step == AfterFirstPaint::Tour) {
        const QString problem = writeFirstLaunchFile(prefsFolder());
        if (!problem.isEmpty()) {
            const QPointer<FormulaWindow> self(this);
            Services::get().message(this, problem);  // modal: the window may be gone after it
            if (!self) return;
        }
        offerTour();
    }
}

// The tour stands over the main window as its tool window, so the main
// window can never cover it while it is open.
void FormulaWindow::offerTour() {
    WindowRegistry& windows = WindowRegistry::instance();
    QWidget* tour = windows.get(QStringLiteral("firstRunWindow"));
    if (!tour) return;
    tour->winId();  // creates the platform windows so they can be linked
    if (QWindow* own = windowHandle()) tour->windowHandle()->setTransientParent(own);
    windows.show(QStringLiteral("firstRunWindow"));
}

void FormulaWindow::keepSettings() {
    if (App* app = App::instance()) {
        app->settings.roundingType = session_.roundingType();
        app->settings.calcMode = session_.calcMode();
    }
}

// Settings chosen in the preferences window take effect here at once.
void FormulaWindow::applyChosenSettings() {
    const FormulaSettings& chosen = App::instance()->settings;
    if (chosen.roundingType != session_.roundingType()) setRoundingType(chosen.roundingType);
    if (chosen.calcMode != session_.calcMode()) setCalcMode(chosen.calcMode);
}

void FormulaWindow::setRoundingType(int roundingType) {
    session_.setRoundingType(roundingType);
    keepSettings();
}

void FormulaWindow::setCalcMode(int calcMode) {
    ownStep([&] {
        if (calcMode == 0) session_.liveCalculation();
        else session_.classicCalculation();
        keepSettings();
        applyModeMenus();
    });
}

void FormulaWindow::applyModeMenus() {
    MenuRouter& menus = MenuRouter::instance();
    const ModeMenuState state = modeMenuState(session_.calcMode());
    menus.setChecked(QStringLiteral("ModeLiveCalculation"), state.liveChecked);
    menus.setChecked(QStringLiteral("ModeClassicCalculation"), state.classicChecked);
    menus.setCaption(QStringLiteral("selectmenu"), qs(state.selectTitle));
    for (int i = 0; i < kFieldCount; ++i)
        menus.setCaption(QStringLiteral("SelectEquationField"), QString::fromStdString(state.fieldItems[static_cast<std::size_t>(i)]), i);
}

// --- Menu commands ---------------------------------------------------------------------

void FormulaWindow::bindMenus() {
    bindMenu(QStringLiteral("SelectEquationField"), [this](int index) {
        ownStep([&] { session_.selectField(index); });
        return false;  // passes on; the application binds nothing of this name
    });
    bindMenu(QStringLiteral("DeleteFields"), [this](int) {
        ownStep([this] { session_.clearFormula(); });
        return true;
    });
    bindMenu(QStringLiteral("SelectIncrementSlider"), [this](int) {
        forwardOne_->click();  // a disabled button does nothing
        return true;
    });
    bindMenu(QStringLiteral("SelectDecrementSlider"), [this](int) {
        backOne_->click();
        return true;
    });
    bindMenu(QStringLiteral("ModeLiveCalculation"), [this](int) {
        setCalcMode(0);
        return true;
    });
    bindMenu(QStringLiteral("ModeClassicCalculation"), [this](int) {
        setCalcMode(1);
        return true;
    });
    // The help browser, at its topic on solving for a variable; without a help
    // browser in this build the entry stays disabled.
    if (WindowRegistry::instance().knows(QStringLiteral("newhelpwindow")))
        bindMenu(QStringLiteral("ModeWhatsthedifference"), [](int) {
            if (QWidget* help = WindowRegistry::instance().show(QStringLiteral("newhelpwindow")))
                QMetaObject::invokeMethod(help, "showTopic", Qt::DirectConnection, Q_ARG(int, 1));
            return true;
        });
}

void FormulaWindow::toolbarClicked(const QString& caption) {
    // A caption with no row ("Untitled") or a tool this build does not have yet opens nothing.
    auto& registry = WindowRegistry::instance();
    if (const ToolRow* tool = registry.toolForCaption(caption)) registry.open(*tool);
}

// --- Keys, focus, activation, resizing ------------------------------------------------------

void FormulaWindow::focusAfter(const KeyOutcome& outcome) {
    switch (outcome.focus) {
    case FocusTarget::Stay: break;
    case FocusTarget::TopicList: sectionList_->setFocus(); break;
    case FocusTarget::EquationList: equationList_->setFocus(); break;
    case FocusTarget::Field:
        // Selected with the caret at its start: a long value shows its sign
        // and first digits.
        if (outcome.focusRow >= 0 && outcome.focusRow < kFieldCount)
            enterField(rows_[static_cast<std::size_t>(outcome.focusRow)].field);
        break;
    }
    if (outcome.selectAllRow >= 0 && outcome.selectAllRow < kFieldCount &&
        !(outcome.focus == FocusTarget::Field && outcome.selectAllRow == outcome.focusRow))
        rows_[static_cast<std::size_t>(outcome.selectAllRow)].field->selectAll();
}

bool FormulaWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && (watched == sectionList_ || watched == equationList_)) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Tab keeps moving the focus between controls; every other key is the list's.
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) return false;
        const NavKey nav = FieldEdit::navKey(key->key());
        const KeyOutcome outcome =
            watched == sectionList_ ? session_.topicListKey(nav) : session_.equationListKey(nav);
        sync();
        focusAfter(outcome);
        return true;
    }
    if (event->type() == QEvent::Show && watched == content() && afterFirstPaint_ != AfterFirstPaint::Nothing) {
        // Should no paint come, the step still runs; whichever comes first
        // runs it, and the other finds nothing left to do.
        QTimer::singleShot(kUnpaintedStepMs, this, &FormulaWindow::runAfterFirstPaint);
    }
    if (event->type() == QEvent::Paint && watched == content() && afterFirstPaint_ != AfterFirstPaint::Nothing &&
        !afterFirstPaintQueued_) {
        afterFirstPaintQueued_ = true;
        // Not at once: the window system has the image as soon as this paint
        // is sent, but showing it (the X server, a compositor) takes some
        // tens of milliseconds more, which the step's own work (loading the
        // network module and TLS, building the tour) would stretch.
        QTimer::singleShot(kAfterFirstPaintMs, this, &FormulaWindow::runAfterFirstPaint);
    }
    if (event->type() == QEvent::Resize && watched == content()) {
        // The layout holds until the window's size first changes.
        if (resizedOnce_) relayout();
        resizedOnce_ = true;
    }
    return ToolWindow::eventFilter(watched, event);
}

void FormulaWindow::relayout() {
    const ResizedGeometry g = resizedGeometry(content()->width(), content()->height());
    auto setWidth = [](QWidget* w, int width) { w->resize(width, w->height()); };
    sectionList_->resize(sectionList_->width(), g.listHeight);
    equationList_->resize(equationList_->width(), g.listHeight);
    setWidth(blueRectangle_, g.titleBarWidth);
    setWidth(descriptionRectangle_, g.descriptionHeaderWidth);
    setWidth(descriptionRectangleSquare_, g.descriptionHeaderWidth);
    roundRectangle1_->resize(g.descriptionPanelWidth, g.descriptionPanelHeight);
    setWidth(descriptionText_, g.descriptionTextWidth);
    abbreviationList_->setGeometry(abbreviationList_->x(), g.abbreviationTop, g.abbreviationWidth,
                                   abbreviationList_->height());
    setWidth(sliderRoundRec_, g.sliderStripWidth);
    setWidth(varSlider_, g.sliderWidth);
    forwardOne_->move(g.forwardButtonLeft, forwardOne_->y());
    setWidth(formulaRect_, g.pictureFrameWidth);
    canvas_->move(g.pictureLeft, canvas_->y());
}

void FormulaWindow::setHeaderColours(bool active) {
    blueRectangle_->setFill(active ? QColor(0, 64, 141) : QColor(55, 55, 55));
    blueRectangle2_->setFill(active ? QColor(30, 103, 234) : QColor(97, 97, 97));
    blueRectangle1_->setFill(active ? QColor(56, 149, 233) : QColor(135, 135, 135));
}

void FormulaWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) setHeaderColours(isActiveWindow());
    ToolWindow::changeEvent(event);
}

// --- Showing the engine's state ------------------------------------------------------------

void FormulaWindow::ownStep(const std::function<void()>& step) {
    const FieldRewrite rewrite(this);
    step();
    sync();
}

void FormulaWindow::sync() {
    syncing_ = true;
    syncLists();
    syncRows();
    syncSlider();
    syncing_ = false;
}

void FormulaWindow::syncLists() {
    const bool wasSyncing = syncing_;
    syncing_ = true;
    const QSignalBlocker topicBlock(sectionList_);
    const QSignalBlocker equationBlock(equationList_);
    if (sectionList_->currentRow() != session_.topicRow()) sectionList_->setCurrentRow(session_.topicRow());
    const auto rows = session_.equationRows();
    bool same = equationList_->count() == static_cast<int>(rows.size());
    for (int i = 0; same && i < equationList_->count(); ++i)
        same = equationList_->item(i)->text() == qs(rows[static_cast<std::size_t>(i)].listText);
    if (!same) {
        equationList_->clear();
        for (const Equation& eq : rows) {
            equationList_->addItem(qs(eq.listText));
            equationList_->item(equationList_->count() - 1)->setToolTip(qs(eq.listText));  // whole, should it be cut
        }
    }
    if (equationList_->currentRow() != session_.equationRow()) equationList_->setCurrentRow(session_.equationRow());
    for (QListWidget* list : {sectionList_, equationList_})
        if (QListWidgetItem* item = list->currentItem(); item && !item->isSelected()) item->setSelected(true);
    syncing_ = wasSyncing;
}

void FormulaWindow::syncRows() {
    for (int r = 0; r < kFieldCount; ++r) {
        RowControls& c = rows_[static_cast<std::size_t>(r)];
        const bool shown = session_.rowShown(r);
        for (QWidget* w : {static_cast<QWidget*>(c.frame), static_cast<QWidget*>(c.marker),
                           static_cast<QWidget*>(c.label), static_cast<QWidget*>(c.field),
                           static_cast<QWidget*>(c.unit)})
            w->setVisible(shown);
        const QString text = QString::fromStdString(session_.fieldText(r));
        if (c.field->text() != text) c.field->setText(text);
        c.frame->setFill(toQColor(session_.background(r)));
        c.marker->setFill(toQColor(session_.marker(r)));
        // The columns' font sizes were chosen for every equation's texts.
        setTextIfChanged(c.label, shownLabel(QString::fromStdString(session_.label(r))));
        setTextIfChanged(c.unit, QString::fromStdString(session_.unit(r)));
        layout::setAccessibleLabel(c.field, c.label->text());  // the field is read out by its row's label
        // A click on the row's background solves for its variable.
        QString variable = c.label->text();
        if (variable.endsWith(QLatin1Char('='))) variable.chop(1);
        const QString solveFor = QStringLiteral("Solve for ") + variable.trimmed();
        if (c.frame->accessibleName() != solveFor) c.frame->setAccessibleName(solveFor);
        abbreviationList_->item(r, 0)->setText(QString::fromStdString(session_.abbreviation(r)));
        abbreviationList_->item(r, 1)->setText(QString::fromStdString(session_.meaning(r)));
        if (QAction* item = MenuRouter::instance().action(QStringLiteral("SelectEquationField"), r))
            item->setVisible(shown);
    }
    const QString title = QString::fromStdString(session_.title());
    setTextIfChanged(formulaName_, title);
    setTextIfChanged(formulaNameDropShadow_, title);
    setTextIfChanged(descriptionText_, QString::fromStdString(session_.description()));
    canvas_->setPicture(QString::fromStdString(session_.picture()));
}

void FormulaWindow::syncSlider() {
    const SliderStrip& s = session_.slider();
    setTextIfChanged(slideVarName_, QString::fromStdString(s.varName));
    // The strip's unit label is narrower than the rows' unit column.
    layout::setFittedText(slideUnitName_, QString::fromStdString(s.unitName), 14);
    layout::setFittedText(incText_, QString::fromStdString(s.stepText), 14);
    const QColor text = s.greyText ? QColor(130, 130, 130) : QColor(Qt::black);
    for (QLabel* l : {slideVarName_, toText_, slideUnitName_, incText_}) layout::setTextColour(l, text);
    incText_->setEnabled(s.stepEnabled);
    for (QWidget* w : {static_cast<QWidget*>(initialBound_), static_cast<QWidget*>(finalBound_),
                       static_cast<QWidget*>(varSlider_), static_cast<QWidget*>(backOne_),
                       static_cast<QWidget*>(forwardOne_)})
        w->setEnabled(s.controlsEnabled);
    const QSignalBlocker block(varSlider_);
    if (varSlider_->value() != s.position) varSlider_->setValue(s.position);
    if (initialBound_->text() != QString::fromStdString(s.initialText))
        initialBound_->setText(QString::fromStdString(s.initialText));
    if (finalBound_->text() != QString::fromStdString(s.finalText))
        finalBound_->setText(QString::fromStdString(s.finalText));
}

}  // namespace orrimax::formula
