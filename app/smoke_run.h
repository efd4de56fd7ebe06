#pragma once
// The program's own smoke run, for the tests that start the real program on
// a real display (tests/smoke/): `orrimax --smoke-test` starts as usual,
// then opens every window of the tool table through what opens it for a
// user (its menu command, else its toolbar button, else its name, as the
// window that offers it names it), waits until each one has painted, checks
// that the field holding its focus once it is active has its whole text
// selected (so the first key typed replaces the value), checks that a
// command naming a minimised window brings it back, and closes every
// window, the main window last, leaving the application to quit as it does
// when the user closes its last window. It prints one line per step on
// standard output. The program's exit code is 0 only when every window
// painted with its focused field selected and the application quit once its
// last window had closed.
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>

class QApplication;
class QWidget;

namespace orrimax {

struct ToolRow;

class SmokeRun : public QObject {
    Q_OBJECT
public:
    // Whether the program was started for the smoke run.
    static bool requested(const QStringList& arguments);

    // Starts watching; call before the application starts, so that the main
    // window's first paint is seen.
    explicit SmokeRun(QApplication* application);

    // The exit code, given the event loop's: 0 only when the run got through.
    int verdict(int loopExitCode) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void waitForPaint(const QString& name);
    void waitForActivation(const QString& name);
    void checkFocusedField();
    void openNext();
    void restoreMinimised();
    void closeNext();
    void fail(const QString& why);

    QStringList order_;              // the windows, in tool-table order
    qsizetype next_ = 0;             // the next window to open
    QString waitingFor_;             // the window whose paint is awaited; empty for none
    QSet<QString> painted_;          // windows seen painting while on screen
    QString activating_;             // the painted window whose activation is awaited; empty for none
    QTimer activation_;              // a platform that does not activate it: its field is checked anyway
    bool activates_ = false;         // the platform has made some window active
    bool waitedInVain_ = false;      // a window was not made active in time
    bool failed_ = false;
    bool allClosed_ = false;         // the last window has been closed
    QTimer deadline_;                // a step that takes longer fails the run
};

}  // namespace orrimax
