// The thermodynamics window opened offscreen: the Features command, its
// opening state, a default run stepped to equilibrium, worked runs against
// calorimetry, the mode and graph buttons, Stop, the contact-area dialog and
// Close Window.
#include <QTest>

#include "tests/gui/thermo/thermo_fixture.h"

using namespace orrimax;
using namespace orrimax::thermo;

class ThermoWindowTest : public QObject, public orrimax::testing::ThermoWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startApplication(); }
    void init() { openWindow(); }
    void cleanup() { WindowRegistry::instance().closeAll(); }

    void featuresCommandOpensTheWindow() {
        WindowRegistry::instance().closeAll();
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("OtherThermodynamics")));
        QVERIFY(WindowRegistry::instance().existing(QStringLiteral("Thermowindow")));
    }

    void opensWithWaterAndTheDefaults() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Thermodynamics"));
        QCOMPARE(window->content()->size(), QSize(1024, 706));
        QCOMPARE(text("PopupMenu2"), QStringLiteral("Water"));
        QCOMPARE(text("PopupMenu3"), QStringLiteral("Water"));
        QCOMPARE(text("systemtemp"), QStringLiteral("400"));
        QCOMPARE(text("bathvolume"), QStringLiteral("10"));
        QCOMPARE(text("capacitanceA1"), QStringLiteral("0.505"));
        QCOMPARE(text("capacitanceA2"), QStringLiteral("1.0"));
        QCOMPARE(text("solidspecificB"), QStringLiteral("539.4"));
        QCOMPARE(text("resistance1"), QStringLiteral("4"));
        QVERIFY(!find<QCheckBox>("varcheck1")->isEnabled());
        QCOMPARE(text("bath1"), QStringLiteral("System"));
        QCOMPARE(text("bath2"), QStringLiteral("Heat Bath"));
        QVERIFY(!find<QPushButton>("BevelButton2")->isEnabled());
        QCOMPARE(find<QComboBox>("PopupMenu6")->count(), 2);
        QCOMPARE(text("PopupMenu6"), QStringLiteral("Temperature (K) vs Time (s)"));
        QCOMPARE(text("StaticText33"), QStringLiteral("(0.10 s)"));
        QCOMPARE(text("StaticText28"), QStringLiteral("Tb = n/a"));
        // The contact field shows the area a run uses.
        QCOMPARE(text("EditField3"), QStringLiteral("0.15"));
        QCOMPARE(window->model().inputs().area, 0.15f);
        QVERIFY(!window->pictures().picture(Picture::Temperature));
        // The unit beside each heat of a phase change is per gram, beside each specific heat per gram and kelvin.
        QCOMPARE(text("StaticText49"), QStringLiteral("Cal/g"));
        QCOMPARE(text("StaticText53"), QStringLiteral("Cal/gK"));
    }

    void defaultRunFillsTheGraphAndTableAndStops() {
        click("PushButton1");
        QVERIFY(window->runTimerActive());
        QTRY_VERIFY_WITH_TIMEOUT(!window->runTimerActive(), 20000);
        QVERIFY(services.messages.isEmpty());
        const auto& rows = window->model().rows();
        QVERIFY(rows.size() > 1000);
        QVERIFY(std::fabs(rows.back().tempA - rows.back().tempB) < 0.01f);
        auto* table = find<RunTableView>("ListBox1");
        QCOMPARE(table->model()->rowCount(), int(rows.size()));
        QCOMPARE(table->model()->headerData(3, Qt::Horizontal).toString(), QStringLiteral("System Entropy (J/K)"));
        QCOMPARE(table->model()->index(0, 0).data().toString(), QStringLiteral("0.1"));
        QVERIFY(text("StaticText26").startsWith(QStringLiteral("Ta = ")));
        QCOMPARE(text("StaticText27"), QStringLiteral("Tb = 50 K"));
        // The hotter body's curve is drawn into the temperature picture.
        const QImage* picture = window->pictures().picture(Picture::Temperature);
        QVERIFY(picture);
        int curve = 0;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x) curve += picture->pixelColor(x, y) == QColor(25, 25, 125);
        QVERIFY(curve > 100);
        // Drawn antialiased: the curve's edges blend its navy into the white
        // paper (equal red and green, more blue), which points set on whole
        // pixels never leave.
        int blended = 0;
        for (int y = 0; y < picture->height(); ++y)
            for (int x = 0; x < picture->width(); ++x) {
                const QColor c = picture->pixelColor(x, y);
                blended += c.red() == c.green() && c.blue() > c.red() + 8 && c.red() > 40 && c.red() < 230;
            }
        QVERIFY2(blended > 100, qPrintable(QString::number(blended)));
    }

    // Runs set up through the controls (mode, media, Debye switch, fields,
    // time-step slider), read from the last row of the run table as shown,
    // against calorimetry worked by hand with the presets' values (water:
    // ice 0.505, liquid 1.0, steam 0.497 cal/(g·K), 79.847 and 539.4 cal/g;
    // copper 0.092 cal/(g·K); 1 cal = 4.184 J). Both temperatures end within
    // the 0.01 K stop band of the calorimetric one; each entropy within what
    // that band's heat stands for; their sum, which is stationary where the
    // bodies meet, to 0.001 J/K.
    void workedRunsEndWhereCalorimetrySays_data() {
        QTest::addColumn<int>("mode");  // 0 bath, 1 finite
        QTest::addColumn<int>("mediumA");
        QTest::addColumn<int>("mediumB");
        QTest::addColumn<bool>("debyeA");
        QTest::addColumn<QString>("tempA");
        QTest::addColumn<QString>("massA");
        QTest::addColumn<QString>("tempB");
        QTest::addColumn<QString>("massB");
        QTest::addColumn<int>("slider");
        QTest::addColumn<double>("endTemp");   // K
        QTest::addColumn<double>("entropyA");  // J/K
        QTest::addColumn<double>("entropyB");  // J/K
        QTest::addColumn<double>("band");      // J/K
        // 9.2 and 100 cal/K: T = (9.2·400 + 100·300)/109.2 = 308.42491 K;
        // S = 9.2·ln(T/400) and 100·ln(T/300) cal/K; band 100·0.01/308 cal/K.
        QTest::newRow("HotCopperIntoWater") << 1 << 2 << 0 << false << "400" << "100" << "300" << "100" << 5
                                            << 308.42491 << -10.007595 << 11.587977 << 0.014;
        // 2 g of steam at 400 K gives 2·(0.497·26.85 + 539.4 + 100) = 1305.489 cal
        // to 273.15 K; 10 g of ice at 50 K takes 10·0.505·223.15 of it to warm
        // and melts 22.37 % with the rest: S_A = −2·(0.497·ln(400/373.15) +
        // 539.4/373.15 + ln(373.15/273.15)), S_B = 10·0.505·ln(273.15/50) +
        // 178.58/273.15 cal/K.
        QTest::newRow("SteamOntoIceAtTheLongestStep") << 1 << 0 << 0 << false << "400" << "2" << "50" << "10" << 50
                                                      << 273.15 << -14.995659 << 38.612778 << 0.001;
        // The same steam into a 50 K bath: condenses, cools, freezes, cools;
        // the bath takes Q = 1690.564 cal, S_B = Q/50.
        QTest::newRow("SteamIntoAColdBathAtTheShortestStep") << 0 << 0 << 0 << false << "400" << "2" << "50" << "10" << 1
                                                             << 50.0 << -24.617255 << 141.46643 << 0.001;
        // 100 g of ice at 250 K warms, melts and warms in a 300 K bath:
        // S_A = 100·(0.505·ln(273.15/250) + 79.847/273.15 + ln(300/273.15)),
        // S_B = −100·(0.505·23.15 + 79.847 + 26.85)/300 cal/K.
        QTest::newRow("IceMeltsInAWarmBath") << 0 << 0 << 0 << false << "250" << "100" << "300" << "10" << 50 << 300.0
                                             << 180.24819 << -165.11145 << 0.015;
        // 10 g of copper by the Debye law (Θ = 310 K, 63.546 g/mol) from 20 K
        // to 300 K: S_A = 10·(s(300) − s(20)), Q = 10·(u(300) − u(20)) =
        // 187.127 cal, S_B = −Q/300, u and s by quadrature of the Debye integral.
        QTest::newRow("CopperByDebyeIntoAWarmBath") << 0 << 2 << 0 << true << "20" << "10" << "300" << "10" << 5
                                                    << 300.0 << 5.1804069 << -2.6097986 << 0.0002;
    }

    void workedRunsEndWhereCalorimetrySays() {
        QFETCH(int, mode);
        QFETCH(int, mediumA);
        QFETCH(int, mediumB);
        QFETCH(bool, debyeA);
        QFETCH(QString, tempA);
        QFETCH(QString, massA);
        QFETCH(QString, tempB);
        QFETCH(QString, massB);
        QFETCH(int, slider);
        QFETCH(double, endTemp);
        QFETCH(double, entropyA);
        QFETCH(double, entropyB);
        QFETCH(double, band);
        choose("PopupMenu5", mode);
        choose("PopupMenu2", mediumA);
        choose("PopupMenu3", mediumB);
        if (debyeA) QTest::mouseClick(find<QCheckBox>("varcheck1"), Qt::LeftButton);
        QCOMPARE(find<QCheckBox>("varcheck1")->isChecked(), debyeA);
        type("systemtemp", tempA);
        type("systemvolume", massA);
        type("bathtemp", tempB);
        type("bathvolume", massB);
        find<QSlider>("Slider1")->setValue(slider);
        click("PushButton1");
        QTRY_VERIFY_WITH_TIMEOUT(!window->runTimerActive(), 60000);
        QVERIFY(services.messages.isEmpty());
        auto* table = find<RunTableView>("ListBox1");
        const int last = table->model()->rowCount() - 1;
        QVERIFY(last >= 0);
        auto cell = [&](int column) { return table->model()->index(last, column).data().toString().toDouble(); };
        const QString row = QStringLiteral("%1 %2 %3 %4").arg(cell(1)).arg(cell(2)).arg(cell(3)).arg(cell(4));
        QVERIFY2(std::fabs(cell(1) - endTemp) <= 0.0101, qPrintable(row));
        QVERIFY2(std::fabs(cell(2) - endTemp) <= 0.0101, qPrintable(row));
        QVERIFY2(std::fabs(cell(3) - entropyA) <= band, qPrintable(row));
        QVERIFY2(std::fabs(cell(4) - entropyB) <= band, qPrintable(row));
        QVERIFY2(std::fabs(cell(3) + cell(4) - (entropyA + entropyB)) <= 0.001, qPrintable(row));
    }

    void modeAndGraphButtons() {
        click("BevelButton1");
        QCOMPARE(text("PopupMenu5"), QStringLiteral("Finite Systems"));
        QCOMPARE(text("bath1"), QStringLiteral("System A"));
        QCOMPARE(text("bath2"), QStringLiteral("System B"));
        QVERIFY(!find<QPushButton>("BevelButton1")->isEnabled());
        click("BevelButton2");
        QCOMPARE(text("PopupMenu5"), QStringLiteral("Infinite Heat Bath"));
        click("BevelButton3");
        QCOMPARE(text("PopupMenu6"), QStringLiteral("Entropy (J/K) vs Time (s)"));
        QCOMPARE(find<RunCanvas>("Canvas2")->shown(), Picture::Entropy);
    }

    void stopEndsTheRunAndKeepsTheTable() {
        click("PushButton1");
        QTRY_VERIFY(!window->model().rows().empty());
        click("PushButton2");
        QVERIFY(!window->runTimerActive());
        const std::size_t rows = window->model().rows().size();
        QCoreApplication::processEvents();  // whatever was already due has run
        QCOMPARE(window->model().rows().size(), rows);
        QCOMPARE(find<RunTableView>("ListBox1")->model()->rowCount(), int(rows));
    }

    void contactDialogSetsTheArea() {
        auto* options = find<QPushButton>("PushButton3");
        QVERIFY(!options->isVisible());
        options->click();
        ContactDialog* dialog = window->contactDialog();
        QVERIFY(dialog);
        QCOMPARE(dialog->field()->text(), QStringLiteral("0.15"));
        dialog->field()->setFocus();
        dialog->field()->selectAll();
        QTest::keyClicks(dialog->field(), QStringLiteral("0.25"));
        QCOMPARE(window->model().inputs().area, 0.25f);
        QCOMPARE(text("EditField3"), QStringLiteral("0.25"));
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("PushButton1")), Qt::LeftButton);
        QVERIFY(!dialog->isVisible());
    }

    // The dialog opens ready for typing, as the tool windows do: the area
    // field holds the keyboard with its whole text selected, so "0.3" typed
    // at once replaces "0.15"; Tab goes on to Close and back. Opened again
    // after Close, the field still holds the keyboard with the text last
    // typed selected.
    void contactDialogOpensInItsField() {
        find<QPushButton>("PushButton3")->click();
        ContactDialog* dialog = window->contactDialog();
        QVERIFY(dialog && QTest::qWaitForWindowActive(dialog));
        QLineEdit* field = dialog->field();
        auto* close = dialog->findChild<QPushButton*>(QStringLiteral("PushButton1"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        QCOMPARE(field->selectedText(), QStringLiteral("0.15"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("0.3"));
        QCOMPARE(field->text(), QStringLiteral("0.3"));
        QCOMPARE(window->model().inputs().area, 0.3f);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(close));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // presses Close
        QVERIFY(!dialog->isVisible());
        window->activateWindow();  // as the desktop gives the keyboard back
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(window));
        find<QPushButton>("PushButton3")->click();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
        QCOMPARE(field->selectedText(), QStringLiteral("0.3"));
    }

    void closeWindowClosesIt() {
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window));
        QTRY_VERIFY(!WindowRegistry::instance().existing(QStringLiteral("Thermowindow")));
    }
};

QTEST_MAIN(ThermoWindowTest)
#include "thermo_window_test.moc"
