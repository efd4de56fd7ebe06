// The thermodynamics window moved between a screen at 1x and one at 2x: the
// run's graph pictures follow the screen's pixel ratio, as sharp as those
// of a run made on that screen from the start.
#include <QScreen>
#include <QTest>
#include <QWindow>

#include "tests/gui/thermo/thermo_fixture.h"

using namespace orrimax;
using namespace orrimax::thermo;

namespace {

QScreen* screenAt(qreal ratio) {
    for (QScreen* s : QGuiApplication::screens())
        if (s->devicePixelRatio() == ratio) return s;
    return nullptr;
}

}  // namespace

class ThermoScreensTest : public QObject, public orrimax::testing::ThermoWindowFixture {
    Q_OBJECT

    // The thermodynamics window built afresh on `screen`, shown there.
    ThermoWindow* openOn(QScreen* screen) {
        WindowRegistry::instance().closeAll();
        auto* w = WindowRegistry::instance().get<ThermoWindow>(QStringLiteral("Thermowindow"));
        if (!w) return nullptr;
        w->setScreen(screen);
        w->move(screen->geometry().topLeft() + QPoint(40, 40));
        w->show();
        return QTest::qWaitForWindowExposed(w) ? w : nullptr;
    }
    static void moveTo(QWidget* w, QScreen* screen) {
        w->windowHandle()->setScreen(screen);
        w->move(screen->geometry().topLeft() + QPoint(40, 40));
    }
    std::vector<QImage> shownPictures() const {
        std::vector<QImage> out;
        for (Picture which : {Picture::Temperature, Picture::Entropy})
            if (const QImage* p = window->pictures().picture(which)) out.push_back(*p);
        return out;
    }

private slots:
    void initTestCase() {
        startApplication();
        QVERIFY2(screenAt(1) && screenAt(2), "needs a screen at 1x and one at 2x");
    }
    void cleanup() { WindowRegistry::instance().closeAll(); }

    // A run's pictures after the window has gone to the other screen, once
    // the run is over or while it goes on, are those of the same run made
    // on that screen.
    void runPicturesFollowTheScreen_data() {
        QTest::addColumn<qreal>("from");
        QTest::addColumn<qreal>("to");
        QTest::addColumn<bool>("duringRun");
        QTest::newRow("1x to 2x after the run") << 1.0 << 2.0 << false;
        QTest::newRow("2x to 1x after the run") << 2.0 << 1.0 << false;
        QTest::newRow("1x to 2x during the run") << 1.0 << 2.0 << true;
        QTest::newRow("2x to 1x during the run") << 2.0 << 1.0 << true;
    }
    void runPicturesFollowTheScreen() {
        QFETCH(qreal, from);
        QFETCH(qreal, to);
        QFETCH(bool, duringRun);
        window = openOn(screenAt(to));
        QVERIFY(window);
        click("PushButton1");
        QTRY_VERIFY_WITH_TIMEOUT(!window->runTimerActive(), 30000);
        const std::vector<QImage> expected = shownPictures();
        QCOMPARE(expected.size(), std::size_t(2));
        QCOMPARE(expected[0].devicePixelRatio(), to);

        window = openOn(screenAt(from));
        QVERIFY(window);
        click("PushButton1");
        if (duringRun) {
            // Some of the run drawn before the move, and the rest after it.
            QTRY_VERIFY(!window->model().rows().empty());
            QVERIFY(window->runTimerActive());
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(!window->runTimerActive(), 30000);
        }
        moveTo(window, screenAt(to));
        QTRY_COMPARE(window->devicePixelRatioF(), to);
        QTRY_VERIFY_WITH_TIMEOUT(!window->runTimerActive(), 30000);
        // The canvas's next paint shows the pictures at the new ratio.
        QTRY_COMPARE(shownPictures().at(0).devicePixelRatio(), to);
        const std::vector<QImage> shown = shownPictures();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            QCOMPARE(shown[i].devicePixelRatio(), to);
            QCOMPARE(shown[i].size(), expected[i].size());
            QVERIFY2(shown[i] == expected[i], i == 0 ? "temperature" : "entropy");
        }
    }
};

QTEST_MAIN(ThermoScreensTest)
#include "thermo_screens_test.moc"
