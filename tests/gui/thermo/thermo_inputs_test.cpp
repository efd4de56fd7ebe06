// The thermodynamics window's inputs: Return starts the run, edits that take
// effect at once whether typed or set otherwise, the greyed switch, the
// medium turned to custom by hand, refused inputs, and a run held by an
// emptied field.
#include <QTest>

#include "tests/gui/thermo/thermo_fixture.h"

using namespace orrimax;
using namespace orrimax::thermo;

class ThermoInputsTest : public QObject, public orrimax::testing::ThermoWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startApplication(); }
    void init() { openWindow(); }
    void cleanup() { WindowRegistry::instance().closeAll(); }

    void returnStartsTheRun() {
        type("systemtemp", QStringLiteral("350"));
        QTest::keyClick(find<QLineEdit>("systemtemp"), Qt::Key_Return);
        QVERIFY(window->runTimerActive());
        QTRY_VERIFY(!window->model().rows().empty());
        // Rows at round temperatures from 50 K to 350 K, every 50 K.
        QCOMPARE(window->model().frame().temperature.front().text, std::string("50"));
        QCOMPARE(window->model().frame().temperature.back().text, std::string("350"));
    }

    void typedValuesTakeEffectAtTheirKeystroke() {
        type("EditField2", QStringLiteral("300"));
        QCOMPARE(window->model().settings().span(), 300.0f);
        type("EditField3", QStringLiteral("2"));
        QCOMPARE(window->model().inputs().area, 2.0f);
        type("systemtemp", QStringLiteral("350"));
        QCOMPARE(window->model().inputs().a.t0, 350.0f);
    }

    // A value set without the keyboard (assistive technology, a paste by the
    // application) and a pop-up row changed without a click take effect too.
    void valuesSetWithoutTheKeyboardTakeEffect() {
        find<QLineEdit>("EditField2")->setText(QStringLiteral("300"));
        QCOMPARE(window->model().settings().span(), 300.0f);
        find<QLineEdit>("systemtemp")->setText(QStringLiteral("350"));
        QCOMPARE(window->model().inputs().a.t0, 350.0f);
        find<QComboBox>("PopupMenu3")->setCurrentIndex(2);
        QCOMPARE(text("capacitanceB1"), QStringLiteral("0.092"));
    }

    void activationKeepsWhatTheControlsShow() {
        find<QSlider>("Slider1")->setValue(1);
        type("EditField3", QStringLiteral("0.5"));
        type("melt1", QStringLiteral("500"));
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(window, &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(window, &activate);
        window->activateWindow();
        const StepInputs in = window->model().inputs();
        QCOMPARE(in.dt, 0.02f);
        QCOMPARE(in.area, 0.5f);
        QCOMPARE(in.a.meltTemp, 500.0f);
        QCOMPARE(text("StaticText33"), QStringLiteral("( .02 s )"));
    }

    void greyedSwitchHasNoEffect() {
        choose("PopupMenu2", 1);
        auto* debye = find<QCheckBox>("varcheck1");
        QVERIFY(debye->isEnabled());
        QTest::mouseClick(debye, Qt::LeftButton);
        QVERIFY(window->model().inputs().a.debye);
        choose("PopupMenu2", 0);
        QVERIFY(!debye->isEnabled());
        QVERIFY(debye->isChecked());
        QVERIFY(!window->model().inputs().a.debye);
    }

    void aHandEditTurnsTheMediumToCustom() {
        choose("PopupMenu3", 2);
        QCOMPARE(text("capacitanceB1"), QStringLiteral("0.092"));
        type("capacitanceB1", QStringLiteral("0.1"));
        QCOMPARE(text("PopupMenu3"), QStringLiteral("Custom"));
        QCOMPARE(text("melt2"), QStringLiteral("1356"));
        QCOMPARE(text("PopupMenu2"), QStringLiteral("Water"));
    }

    void unusableInputsAreRefusedWithAMessage() {
        type("systemvolume", QStringLiteral("abc"));
        click("PushButton1");
        QVERIFY(!window->runTimerActive());
        // The message box waits until the click's handler has returned.
        QVERIFY(services.messages.isEmpty());
        QTRY_COMPARE(services.messages.size(), 1);
        QCOMPARE(services.messages[0], QStringLiteral("The run cannot start. System (A): m must be greater than 0 g."));
    }

    // Emptying a field on the way to a new value holds a run where it stands,
    // says so under the graphs without a message box, and the run goes on from
    // there once the field is usable again.
    void aRunHeldByAnEmptiedFieldGoesOnOnceItIsRefilled() {
        type("systemvolume", QStringLiteral("500"));  // a run of many batches
        click("PushButton1");
        QTRY_VERIFY(window->model().rows().size() >= 2 * ThermoWindow::kStepsPerBatch);
        type("EditField2", QString());
        QVERIFY(!window->runTimerActive());
        QVERIFY(window->model().running());
        const std::size_t heldRows = window->model().rows().size();
        const float heldTime = window->model().rows().back().time;
        QVERIFY(text("runNote").startsWith(QStringLiteral("Run held at T = ")));
        QVERIFY(text("runNote").endsWith(QStringLiteral("Graph time span must be greater than 0 s.")));
        QCoreApplication::processEvents();
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(window->model().rows().size(), heldRows);
        QTest::keyClicks(find<QLineEdit>("EditField2"), QStringLiteral("750"));
        QVERIFY(window->runTimerActive());
        QCOMPARE(text("runNote"), QString());
        QTRY_VERIFY(window->model().rows().size() > heldRows);
        QCOMPARE(window->model().rows()[heldRows].time, float(double(heldTime) + double(0.1f)));
        QCOMPARE(find<RunTableView>("ListBox1")->model()->index(0, 0).data().toString(), QStringLiteral("0.1"));
        // The same for the mass of A, emptied and typed again.
        type("systemvolume", QString());
        QVERIFY(!window->runTimerActive());
        QVERIFY(text("runNote").endsWith(QStringLiteral("System (A): m must be greater than 0 g.")));
        QTest::keyClicks(find<QLineEdit>("systemvolume"), QStringLiteral("500"));
        QVERIFY(window->runTimerActive());
        click("PushButton2");
        QCoreApplication::processEvents();
        QVERIFY(services.messages.isEmpty());
    }
};

QTEST_MAIN(ThermoInputsTest)
#include "thermo_inputs_test.moc"
