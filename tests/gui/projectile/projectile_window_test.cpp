// The projectile simulator opened offscreen: the default launch, a typed
// launch, drag, help slides, the about box and the window's menu commands.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "core/draw/picture.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tools/projectile/motion_list.h"
#include "platform/panel_widgets.h"
#include "tools/projectile/projectile_about.h"
#include "platform/picture_canvas.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/projectile/projectile_fixture.h"

using namespace orrimax;
using namespace orrimax::projectile;

namespace {

const QString kCr = QStringLiteral("\r");

}  // namespace

class ProjectileWindowTest : public QObject, public orrimax::testing::ProjectileWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startApplication(); }

    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindows(); }

    void opensWithTheDefaultLaunch() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Projectiles"));
        QCOMPARE(window->content()->size(), QSize(1061, 576));
        QCOMPARE(text("timed"), "T = 2.333 s" + kCr);
        QCOMPARE(text("distanced"), "X = 20.20 m" + kCr);
        QCOMPARE(text("heightmaximumdistanced"), "Hm = 16.28 m" + kCr);
        QCOMPARE(text("StaticText11"), QStringLiteral("Gridsize = 10 m"));
        QCOMPARE(text("timedrag"), QStringLiteral("T ="));  // drag is off
        QCOMPARE(find<QComboBox>("PopupMenu1")->currentText(), QStringLiteral("Earth"));
        QCOMPARE(find<QSlider>("Slider1")->value(), 0);
        QVERIFY(!find<QWidget>("Placard1")->isVisible());
        QCOMPARE(find<QWidget>("Canvas1")->geometry(), QRect(0, 0, 500, 500));
        QVERIFY(services.messages.isEmpty());
    }

    void everyInputIsNamedByItsLabel() {
        const std::pair<const char*, const char*> named[] = {
            {"initialvelocity", "vᵢ ="}, {"theta", "θ ="}, {"verticaldistance", "yᵢ ="}, {"gravity", "g ="},
            {"landing", "y ="},          {"mass", "m ="},  {"kconstant", "k ="},        {"Slider1", "vᵢ ="},
            {"listboxtime", "Find the values at t ="},     {"incrementsize2", "data every"},
            {"DisclosureTriangle1", "Advanced Drag Options"}};
        for (const auto& [name, label] : named)
            QCOMPARE(find<QWidget>(name)->accessibleName(), QString::fromUtf8(label));
    }

    void typedLaunchRecomputes() {
        type("initialvelocity", QStringLiteral("20"));
        QCOMPARE(text("timed"), "T = 3.046 s" + kCr);
        QCOMPARE(text("distanced"), "X = 52.76 m" + kCr);
        QCOMPARE(find<QLineEdit>("nfield")->text(), QStringLiteral("3"));  // one run for "2", one for "20"
        // A landing height out of reach: told once when it is entered, and the
        // landing height goes back to 0.
        type("landing", QStringLiteral("90"));
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(find<QLineEdit>("landing")->text(), QStringLiteral("90"));
        QTest::keyClick(find<QLineEdit>("landing"), Qt::Key_Return);
        QCOMPARE(services.messages.size(), 1);
        QVERIFY(services.messages[0].startsWith(QStringLiteral("The parameters you have chosen")));
        QCOMPARE(find<QLineEdit>("landing")->text(), QStringLiteral("0"));
        QCOMPARE(text("timed"), "T = 3.046 s" + kCr);
    }

    void dragOptionsAndDragPanel() {
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        QVERIFY(find<QWidget>("Placard1")->isVisible());
        QVERIFY(find<QCheckBox>("Dragcheckbox")->isVisible());
        find<QCheckBox>("Dragcheckbox")->click();
        QCOMPARE(text("timedrag"), "T = 2.353 s" + kCr);
        QCOMPARE(text("draggingdistance"), "X = 19.23 m" + kCr);
        QCOMPARE(text("minustime"), "-0.020 s" + kCr);  // negative differences keep their sign
        QCOMPARE(find<QLineEdit>("xfield")->text().left(5), QStringLiteral("2.353"));
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        QVERIFY(!find<QWidget>("Placard1")->isVisible());
        QVERIFY(find<QCheckBox>("Dragcheckbox")->isChecked());
    }

    // Fast launches under the default drag: the landing time and range as the
    // drag panel shows them, to their last digit (an accurate integration of
    // the equations of motion lands them at 18.7565 s and 1290.869 m, at
    // 1102.306 s and 212132.034 m, and at 0.0302 s and 54.37 m).
    void dragLandingOfFastLaunches_data() {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("gravity");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("range");
        QTest::newRow("150 m/s at 45") << "150" << "45" << "0" << "9.8" << "T = 18.757 s" << "X = 1290.87 m";
        QTest::newRow("15 km/s at 45") << "15000" << "45" << "0" << "9.8" << "T = 1102.306 s" << "X = 212132.03 m";
        QTest::newRow("steep downward") << "2041" << "-27.9" << "28.8" << "21.9" << "T = 0.030 s" << "X = 54.37 m";
    }
    void dragLandingOfFastLaunches() {
        QFETCH(QString, speed);
        QFETCH(QString, angle);
        QFETCH(QString, height);
        QFETCH(QString, gravity);
        QFETCH(QString, time);
        QFETCH(QString, range);
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        find<QCheckBox>("Dragcheckbox")->click();
        type("gravity", gravity);
        type("verticaldistance", height);
        type("theta", angle);
        type("initialvelocity", speed);
        QTest::keyClick(find<QLineEdit>("initialvelocity"), Qt::Key_Return);
        QCOMPARE(text("timedrag"), time + kCr);
        QCOMPARE(text("draggingdistance"), range + kCr);
        QVERIFY(services.messages.isEmpty());
    }

    // Every read-out is heard as it reads on screen, drag figures included.
    void readoutsReadTheirText() {
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        find<QCheckBox>("Dragcheckbox")->click();
        QCOMPARE(text("timedrag"), "T = 2.353 s" + kCr);
        const QStringList silent = orrimax::testing::silentReadouts(window);
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral("; "))));
    }

    void helpSlidesPageThrough() {
        chooseSegment(3);
        auto* menu = find<QComboBox>("PopupMenuHelp");
        auto* next = find<QPushButton>("rightbutton");
        auto* back = find<QPushButton>("leftbutton");
        QCOMPARE(menu->count(), 17);
        QVERIFY(!back->isEnabled());
        for (int i = 0; i < 16; ++i) QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(menu->currentIndex(), 16);
        QCOMPARE(menu->currentText(), QStringLiteral("Variable Abbreviations"));
        QVERIFY(!next->isEnabled());
        QVERIFY(back->isEnabled());
        auto* slide = find<PictureCanvas>("helpcanvas");
        QCOMPARE(slide->pictureName(), QStringLiteral("rhelppage16"));
        // The slide fills the canvas: some pixel differs from the background.
        const QImage shot = slide->grab().toImage();
        bool drawn = false;
        for (int y = 0; y < shot.height() && !drawn; y += 7)
            for (int x = 0; x < shot.width() && !drawn; x += 7) drawn = shot.pixel(x, y) != shot.pixel(0, 0);
        QVERIFY(drawn);
    }

    void aboutBoxAndMenuCommands() {
        // The window shows its own box and passes the command on to the application's.
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FileAbout"), -1, window));
        QVERIFY(!window->menuHandlers().run(QStringLiteral("HelpHelp"), -1));
        ProjectileAbout* box = ProjectileAbout::existing();
        QVERIFY(box);
        QCOMPARE(box->windowTitle(), QStringLiteral("About"));
        QCOMPARE(box->content()->size(), QSize(237, 236));
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("Label1"))->text(), QStringLiteral("Ballistrix"));
        QVERIFY(WindowRegistry::instance().existing(QStringLiteral("aboutwindow")));  // the application's too
        MenuRouter::instance().dispatch(QStringLiteral("FileAbout"), -1, window);
        QCOMPARE(ProjectileAbout::existing(), box);  // still one box

        // Close Window closes the simulator; painting the box then opens no new one.
        MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window);
        QTRY_VERIFY(!WindowRegistry::instance().existing(QStringLiteral("trajectory")));
        box->grab();
        QVERIFY(!WindowRegistry::instance().existing(QStringLiteral("trajectory")));
        // The box ignores Close Window; its icon is drawn.
        QVERIFY(!box->menuHandlers().binds(QStringLiteral("FileCloseWindow")));
        const QImage icon = box->findChild<QWidget*>(QStringLiteral("Canvas1"))->grab().toImage();
        QVERIFY(icon.pixel(30, 30) != icon.pixel(127, 127) || icon.pixel(10, 60) != icon.pixel(127, 127));
    }
};

QTEST_MAIN(ProjectileWindowTest)
#include "projectile_window_test.moc"
