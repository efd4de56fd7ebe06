// The application quits when its last visible window goes, closed or hidden
// by Close Window, and not while any window (a tool window included) is
// still on screen.
#include <QApplication>
#include <QEventLoop>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "platform/last_window.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/test_application.h"

using namespace orrimax;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

namespace {

// Runs the zero-delay timers already set, the watch's look among them.
void oneRound() {
    QEventLoop round;
    QTimer::singleShot(0, &round, &QEventLoop::quit);
    round.exec();
}

// Close Window from the keyboard in `w`, as Ctrl+W sends it.
void closeWindowCommand(QWidget* w) {
    QVERIFY(QTest::qWaitForWindowActive(w));
    QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, w));
}

}  // namespace

class LastWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;

private slots:
    void initTestCase() {
        startTestApplication(services);
        QVERIFY(LastWindowWatch::instance());
        QVERIFY(!QGuiApplication::quitOnLastWindowClosed());
    }

    void init() {
        WindowRegistry::instance().show(QStringLiteral("formulaWindow"));
        oneRound();
    }
    void cleanup() { WindowRegistry::instance().closeAll(); }

    // A hidden tool window keeps its values but is no window on screen.
    void hidingTheLastWindowQuits_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("window");
        QTest::newRow("orbits") << "FeaturesOrbits" << "orbits";
        QTest::newRow("calculator") << "FeaturesCalculator" << "zozevuvuv";
        QTest::newRow("periodic table") << "FeaturesPeriodicTable" << "daveduvov";
        QTest::newRow("circuits") << "FeaturesCircuits" << "zadavezOro";
        QTest::newRow("motion analysis") << "FeaturesMotionAnalysis" << "motionanalysis";
    }

    void hidingTheLastWindowQuits() {
        QFETCH(QString, command);
        QFETCH(QString, window);
        QSignalSpy gone(LastWindowWatch::instance(), &LastWindowWatch::lastWindowGone);
        auto& registry = WindowRegistry::instance();
        QVERIFY(MenuRouter::instance().dispatch(command));
        QWidget* tool = registry.existing(window);
        QVERIFY(tool && tool->isVisible());

        // The main window goes; the tool window is still on screen.
        registry.existing(QStringLiteral("formulaWindow"))->close();
        oneRound();
        QCOMPARE(gone.count(), 0);

        closeWindowCommand(tool);
        QCOMPARE(registry.existing(window), tool);  // hidden, not closed
        QVERIFY(!tool->isVisible());
        oneRound();
        QCOMPARE(gone.count(), 1);
    }

    // One window after another goes; only the last one ends the run.
    void closingWindowsOneByOne() {
        QSignalSpy gone(LastWindowWatch::instance(), &LastWindowWatch::lastWindowGone);
        auto& registry = WindowRegistry::instance();
        QWidget* about = registry.show(QStringLiteral("aboutwindow"));
        QVERIFY(about);
        about->close();
        oneRound();
        QCOMPARE(gone.count(), 0);
        registry.existing(QStringLiteral("formulaWindow"))->close();
        oneRound();
        QCOMPARE(gone.count(), 1);
    }

    // A command that closes one window and opens another leaves one on screen.
    void aWindowReplacedInOneStepIsNoLastWindow() {
        QSignalSpy gone(LastWindowWatch::instance(), &LastWindowWatch::lastWindowGone);
        auto& registry = WindowRegistry::instance();
        registry.existing(QStringLiteral("formulaWindow"))->close();
        registry.show(QStringLiteral("trajectory"));
        oneRound();
        QCOMPARE(gone.count(), 0);
    }
};

QTEST_MAIN(LastWindowTest)
#include "last_window_test.moc"
