#pragma once
// Quitting when no window is left on screen. Close Window hides some tool
// windows rather than closing them (they keep their values), and with no
// global menu bar a run with only hidden windows could not be reached or
// quit. So the application quits when its last visible window goes, closed
// or hidden, and not before: any visible window counts, tool windows and
// palettes included (Qt's own rule would ignore those and quit while one is
// still open). Menus, pop-ups and tool tips are no windows here.
#include <QObject>

class QApplication;

namespace orrimax {

class LastWindowWatch : public QObject {
    Q_OBJECT
public:
    // Takes over the application's quitting: Qt's last-window rule is turned
    // off, and the application quits once no window is visible any more.
    static LastWindowWatch* install(QApplication* application);
    static LastWindowWatch* instance();

    // True while some window of the application is on screen.
    static bool anyWindowVisible();

signals:
    // Emitted once the last visible window has gone, just before quitting.
    void lastWindowGone();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit LastWindowWatch(QObject* parent) : QObject(parent) {}
    void check();

    bool checkPending_ = false;
};

}  // namespace orrimax
