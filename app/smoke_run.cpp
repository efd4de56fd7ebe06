#include "app/smoke_run.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>

#include <cstdio>

#include "app/window_table.h"
#include "platform/icon_toolbar.h"
#include "platform/menu_router.h"
#include "platform/text.h"
#include "platform/window_registry.h"

namespace orrimax {
namespace {

// Generous: a loaded test machine builds a large window in well under a second.
constexpr int kStepMs = 30000;
// A painted window that is not active by then will not be made active by
// the platform (a compositor may keep the keyboard where it was). Generous
// too: on a loaded machine an X server has made a window active only after
// 1.5 s, and a window gives its field the keyboard when it becomes active.
constexpr int kActivationMs = 10000;

QString mainName() { return qs(mainWindowRow().window); }
QWidget* mainWindow() { return WindowRegistry::instance().existing(mainName()); }
QString mainCommand() { return qs(mainWindowRow().command); }

void say(const QString& line) {
    std::fprintf(stdout, "smoke: %s\n", qPrintable(line));
    std::fflush(stdout);
}

// A window a user can see and close: menus, pop-ups and tool tips are none.
bool isOpenWindow(const QWidget* w) {
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::Desktop: return false;
    default: return w->isWindow() && w->isVisible();
    }
}

// The main toolbar's button with `caption`, clicked as a user clicks it.
bool clickToolbarButton(const QString& caption) {
    QWidget* main = mainWindow();
    auto* toolbar = main ? main->findChild<IconToolbar*>() : nullptr;
    if (!toolbar) return false;
    for (QAction* action : toolbar->actions())
        if (action->text() == caption) {
            action->trigger();
            return true;
        }
    return false;
}

}  // namespace

bool SmokeRun::requested(const QStringList& arguments) {
    return arguments.contains(QStringLiteral("--smoke-test"));
}

SmokeRun::SmokeRun(QApplication* application) : QObject(application) {
    for (const ToolRow& row : toolTable())
        if (row.built()) order_ << qs(row.window);
    deadline_.setSingleShot(true);
    deadline_.setInterval(kStepMs);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        fail(!waitingFor_.isEmpty() ? waitingFor_ + QStringLiteral(" did not paint")
             : allClosed_           ? QStringLiteral("the application did not quit once its last window had closed")
                                    : QStringLiteral("the windows did not close"));
    });
    activation_.setSingleShot(true);
    activation_.setInterval(kActivationMs);
    connect(&activation_, &QTimer::timeout, this, [this] {
        waitedInVain_ = true;
        checkFocusedField();
    });
    application->installEventFilter(this);
    say(QStringLiteral("platform %1, %2 windows").arg(QGuiApplication::platformName()).arg(order_.size()));
    waitForPaint(mainName());
}

void SmokeRun::waitForPaint(const QString& name) {
    waitingFor_ = name;
    deadline_.start();
}

bool SmokeRun::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (!watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    const WindowRegistry& windows = WindowRegistry::instance();
    if (type == QEvent::WindowActivate) {
        if (widget->isWindow()) activates_ = true;
        // The focus the activation gives comes after this event: the field
        // is looked at once it has been delivered.
        if (!activating_.isEmpty() && widget == windows.existing(activating_) && activation_.isActive()) {
            activation_.stop();
            QTimer::singleShot(0, this, &SmokeRun::checkFocusedField);
        }
        return false;
    }
    if (type != QEvent::Paint && type != QEvent::Hide) return false;
    for (const QString& name : order_) {
        QWidget* w = windows.existing(name);
        if (w != widget->window()) continue;
        if (type == QEvent::Hide) {
            // Shown again, it has to paint again.
            if (widget == w) painted_.remove(name);
        } else if (w->isVisible() && w->windowHandle() && w->windowHandle()->isExposed()) {
            painted_.insert(name);
            if (name == waitingFor_) {
                waitingFor_.clear();
                deadline_.stop();
                say(name + QStringLiteral(" painted"));
                // Not inside the paint. The main window's first paint is the
                // start-up's, not a command's: its command is checked later.
                if (next_ == 0) QTimer::singleShot(0, this, &SmokeRun::openNext);
                else QTimer::singleShot(0, this, [this, name] { waitForActivation(name); });
            }
        }
        break;
    }
    return false;
}

// The window `name` has painted; once it is active (or the platform has
// shown that it will not make it so), its focused field is checked.
void SmokeRun::waitForActivation(const QString& name) {
    if (failed_) return;
    activating_ = name;
    QWidget* w = WindowRegistry::instance().existing(name);
    // A platform that has made no window active, not even after a wait
    // (a compositor without a keyboard), is waited for no more.
    if ((w && w->isActiveWindow()) || (waitedInVain_ && !activates_)) {
        QTimer::singleShot(0, this, &SmokeRun::checkFocusedField);
        return;
    }
    activation_.start();
}

// A window opened by its command has the keyboard in the field that holds
// its focus with the field's whole text selected: the first key typed
// replaces the value.
void SmokeRun::checkFocusedField() {
    if (failed_ || activating_.isEmpty()) return;
    const QString name = activating_;
    activating_.clear();
    activation_.stop();
    QWidget* w = WindowRegistry::instance().existing(name);
    if (!w || !w->isVisible()) return fail(name + QStringLiteral(" closed before it was active"));
    const bool active = w->isActiveWindow();
    auto* field = qobject_cast<QLineEdit*>(w->focusWidget());
    // Where the platform makes windows active but has not made this one so
    // yet, the keyboard is elsewhere and the window selects its field's text
    // only as it becomes active: its selection says nothing yet.
    const bool keyboardHere = active || !activates_;
    if (keyboardHere && field && field->isVisible() && field->isEnabled() && !field->isReadOnly() &&
        !field->text().isEmpty()) {
        if (field->selectedText() != field->text())
            return fail(QStringLiteral("%1 %2 with its focus in %3 holding \"%4\", of which \"%5\" is selected, not all")
                            .arg(name, active ? QStringLiteral("is active") : QStringLiteral("painted"),
                                 field->objectName(), field->text(), field->selectedText()));
        say(QStringLiteral("%1 %2 with its focus in %3, its text selected")
                .arg(name, active ? QStringLiteral("active") : QStringLiteral("not made active by the platform"),
                     field->objectName()));
    } else if (!active) {
        // At a first launch the tour that the main window offers comes up
        // over whatever window was opened meanwhile and takes the keyboard.
        const QWidget* other = QApplication::activeWindow();
        say(other ? QStringLiteral("%1 not active: %2 is").arg(name, other->objectName())
                  : name + QStringLiteral(" not made active by the platform"));
    }
    openNext();
}

void SmokeRun::openNext() {
    if (failed_) return;
    if (next_ == order_.size()) return restoreMinimised();
    const QString name = order_[next_++];
    const ToolRow* row = nullptr;
    for (const ToolRow& r : toolTable())
        if (qs(r.window) == name) row = &r;
    WindowRegistry& windows = WindowRegistry::instance();
    QString how;
    if (!row->command.empty()) {
        how = QStringLiteral("its command ") + qs(row->command);
        if (!MenuRouter::instance().dispatch(qs(row->command), -1, mainWindow()))
            return fail(how + QStringLiteral(" was not handled"));
    } else if (!row->caption.empty()) {
        how = QStringLiteral("its toolbar button ") + qs(row->caption);
        if (!clickToolbarButton(qs(row->caption))) return fail(QStringLiteral("no toolbar button ") + qs(row->caption));
    } else {
        how = QStringLiteral("its name");
        windows.show(name);
    }
    say(QStringLiteral("opening %1 by %2").arg(name, how));
    QWidget* w = windows.existing(name);
    if (!w || !w->isVisible()) return fail(QStringLiteral("%1 showed no window %2").arg(how, name));
    if (painted_.contains(name)) {
        // Already on screen and painted (the main window, or the tour that
        // a first launch offers): bringing it to the front need not repaint.
        say(name + QStringLiteral(" already painted"));
        QTimer::singleShot(0, this, [this, name] { waitForActivation(name); });
        return;
    }
    waitForPaint(name);
}

// A command that names a minimised window brings it back.
void SmokeRun::restoreMinimised() {
    QWidget* main = mainWindow();
    if (!main) return fail(QStringLiteral("the main window is gone"));
    main->showMinimized();
    QTimer::singleShot(100, this, [this] {
        QWidget* main = mainWindow();
        if (!main) return fail(QStringLiteral("the main window is gone"));
        // Wayland tells a client nothing of minimising: Qt asks the
        // compositor and forgets the state at once, and bringing the window
        // back is the compositor's, when the window asks to be activated.
        const bool kept = main->isMinimized();
        MenuRouter::instance().dispatch(mainCommand(), -1, main);
        if (main->isMinimized() || !main->isVisible())
            return fail(QStringLiteral("%1 left the minimised main window minimised").arg(mainCommand()));
        say(kept ? QStringLiteral("minimised %1 restored by %2").arg(mainName(), mainCommand())
                 : QStringLiteral("%1 asked to be minimised (the platform keeps no such state); %2 showed and "
                                  "activated it")
                       .arg(mainName(), mainCommand()));
        deadline_.start();
        closeNext();
    });
}

// Every window but the main one, one at a time, as a user closes them with
// their close boxes; the main window last.
void SmokeRun::closeNext() {
    if (failed_) return;
    QWidget* main = mainWindow();
    const QWidgetList all = QApplication::topLevelWidgets();
    for (QWidget* w : all) {
        if (w == main || !isOpenWindow(w)) continue;
        say(QStringLiteral("closing ") + (w->objectName().isEmpty() ? w->windowTitle() : w->objectName()));
        w->close();
        QTimer::singleShot(0, this, &SmokeRun::closeNext);
        return;
    }
    if (!main) return fail(QStringLiteral("the main window is gone"));
    say(QStringLiteral("closing %1, the last window").arg(mainName()));
    allClosed_ = true;
    main->close();
}

void SmokeRun::fail(const QString& why) {
    if (failed_) return;
    failed_ = true;
    say(QStringLiteral("FAILED: ") + why);
    QCoreApplication::exit(1);
}

int SmokeRun::verdict(int loopExitCode) const {
    if (failed_) return 1;
    if (!allClosed_) {
        say(QStringLiteral("FAILED: the application quit before its last window closed"));
        return 1;
    }
    if (loopExitCode != 0) {
        say(QStringLiteral("FAILED: the event loop ended with %1").arg(loopExitCode));
        return loopExitCode;
    }
    say(QStringLiteral("passed: %1 windows opened and painted, and the application quit after the last one closed")
            .arg(order_.size()));
    return 0;
}

}  // namespace orrimax
