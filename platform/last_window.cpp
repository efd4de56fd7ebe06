/*
 * Quits the application once no window that counts is visible. install() makes the one watch and
 * sets it as the application's event filter, where it sees the widgets' events. A window's Hide
 * queues check(), which looks at what is visible by then.
 */
#include "platform/last_window.h"

#include <algorithm>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace orrimax {

namespace {
// Turns null when the application deletes the watch, its child, so instance() does not hand out a
// dangling pointer.
QPointer<LastWindowWatch> theWatch;

bool countsAsWindow(const QWidget* w) {
    switch (w->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop: return false;
    default: return w->isWindow() && w->isVisible();
    }
}
}  // namespace

LastWindowWatch* LastWindowWatch::install(QApplication* application) {
    if (theWatch) return theWatch;
    theWatch = new LastWindowWatch(application);
    application->setQuitOnLastWindowClosed(false);
    application->installEventFilter(theWatch);
    return theWatch;
}

LastWindowWatch* LastWindowWatch::instance() { return theWatch; }

bool LastWindowWatch::anyWindowVisible() {
    const auto windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), countsAsWindow);
}

bool LastWindowWatch::eventFilter(QObject* watched, QEvent* event) {
    // A child widget's Hide is passed over, and windows hidden within one handler share a single
    // check.
    if (event->type() == QEvent::Hide && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow() &&
        !checkPending_) {
        // Looked at once the current handler is done: a command that closes
        // one window and opens another leaves a window on screen.
        checkPending_ = true;
        QTimer::singleShot(0, this, &LastWindowWatch::check);
    }
    return false;
}

void LastWindowWatch::check() {
    checkPending_ = false;
    if (anyWindowVisible()) return;
    emit lastWindowGone();
    QCoreApplication::quit();
}

}  // namespace orrimax
