// The thermodynamics window opened offscreen: its opening state, a default
// run stepped to equilibrium, worked runs against calorimetry, edits that
// take effect at once, the greyed switch, refused inputs, the mode and graph
// buttons, Stop, the contact-area dialog, the Features command, and the
// curves kept clear of the labels.
#include <algorithm>
#include <cmath>
#include <random>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

#include "app/app_commands.h"
#include "app/window_table.h"
#include "core/numbers/number_text.h"
#include "platform/menu_router.h"
#include "platform/striped_delegate.h"
#include "platform/window_registry.h"
#include "tests/gui/cell_fit.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/test_application.h"
#include "tools/thermo/contact_dialog.h"
#include "tools/thermo/run_table.h"
#include "tools/thermo/thermo_window.h"

using namespace orrimax;
using orrimax::testing::FakeServices;
using orrimax::testing::openExposed;
using namespace orrimax::thermo;

class ThermoWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    ThermoWindow* window = nullptr;

    template <class W>
    W* find(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    QString text(const char* name) const {
        if (auto* l = find<QLabel>(name)) return l->text();
        if (auto* e = find<QLineEdit>(name)) return e->text();
        if (auto* c = find<QComboBox>(name)) return c->currentText();
        return QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
    }
    void type(const char* field, const QString& value) {
        auto* e = find<QLineEdit>(field);
        QVERIFY(e);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, value);
    }
    void choose(const char* popup, int row) {
        auto* c = find<QComboBox>(popup);
        QVERIFY(c);
        c->setCurrentIndex(row);
        emit c->activated(row);
    }
    void click(const char* button) {
        auto* b = find<QPushButton>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }

private slots:
    void initTestCase() {
        Services::install(&services);
        registerWindows();
        bindApplicationCommands();
    }

    void init() {
        services.messages.clear();
        QVERIFY(openExposed(window, "Thermowindow"));
    }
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

    // Each heading breaks only between its words, so "(J/K)" stays whole, and
    // the heading row is tall enough for every heading's lines.
    void headingsBreakBetweenWordsOnly() {
        auto* table = find<RunTableView>("ListBox1");
        auto* heading = qobject_cast<RunHeadingView*>(table->horizontalHeader());
        QVERIFY(heading);
        QStringList texts;
        for (const char* h : kTableHeadings) texts << QString::fromUtf8(h);
        const int lineHeight = heading->fontMetrics().height();
        for (int c = 0; c < texts.size(); ++c) {
            const QString shown = heading->shownText(c, texts[c]);
            QCOMPARE(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), texts[c]);
            for (const QString& line : shown.split(QLatin1Char('\n')))
                QVERIFY2(heading->fontMetrics().horizontalAdvance(line) <= heading->sectionSize(c), qPrintable(line));
            QVERIFY(heading->height() >= (int(shown.count(QLatin1Char('\n'))) + 1) * lineHeight);
        }
        QVERIFY(heading->shownText(3, texts[3]).endsWith(QStringLiteral("(J/K)")));
        // The model's heading texts stay as they are.
        click("PushButton1");
        QTRY_VERIFY(!window->model().rows().empty());
        click("PushButton2");
        QCOMPARE(table->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Bath Entropy (J/K)"));
    }

    // Both pictures carry the time axis's labels along their foot, and the
    // temperature picture its rows' labels: grey text drawn into the frame.
    void picturesCarryLabelledAxes() {
        click("PushButton1");
        click("PushButton2");
        for (Picture which : {Picture::Temperature, Picture::Entropy}) {
            const QImage* picture = window->pictures().picture(which);
            QVERIFY(picture);
            const qreal ratio = picture->devicePixelRatio();
            int foot = 0;  // grey text pixels in the time axis's strip, inside the outline
            constexpr double kFootStrip = 12;  // px: the labels' line at the foot
            for (int y = int((kPictureSize - kFootStrip) * ratio); y < picture->height(); ++y) {
                for (int x = int(2 * ratio); x < picture->width() - int(2 * ratio); ++x) {
                    const QColor c = picture->pixelColor(x, y);
                    foot += c.red() == c.green() && c.green() == c.blue() && c.red() <= 200;
                }
            }
            QVERIFY2(foot > 50, which == Picture::Temperature ? "temperature" : "entropy");
        }
    }

    // Seeded random runs in both modes, either body the hotter, over spans
    // shorter and longer than the run: the curves stay inside the frame and
    // clear of the label strips, and every pixel of a label drawn at Start
    // is still there when the run ends.
    void curvesStayClearOfTheLabels() {
        const QColor curves[] = {QColor(25, 25, 125), QColor(59, 120, 59), QColor(235, 0, 0)};
        auto isCurve = [&](QColor c) { return std::find(std::begin(curves), std::end(curves), c) != std::end(curves); };
        // Label text: the labels' grey and its blends with the white paper.
        auto isLabel = [](QColor c) { return c.red() == c.green() && c.green() == c.blue() && c.red() >= 180 && c.red() < 255; };
        std::mt19937 rng(4702);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        for (int run = 0; run < 10; ++run) {
            click(run % 2 ? "BevelButton1" : "BevelButton2");  // Finite Systems, Infinite Heat Bath
            const int tA = pick(200, 450), tB = pick(200, 450);
            type("systemtemp", QString::number(tA));
            type("bathtemp", QString::number(tB == tA ? tA + 7 : tB));
            type("EditField2", QString::number(pick(20, 1500)));
            click("PushButton1");
            QVERIFY(window->runTimerActive());
            std::vector<QImage> atStart;
            for (Picture which : {Picture::Temperature, Picture::Entropy}) atStart.push_back(*window->pictures().picture(which));
            QTRY_VERIFY_WITH_TIMEOUT(!window->runTimerActive(), 30000);
            for (std::size_t i = 0; i < atStart.size(); ++i) {
                const QImage& before = atStart[i];
                const QImage& after = *window->pictures().picture(Picture(i));
                const qreal ratio = after.devicePixelRatio();
                const int w = after.width(), h = after.height(), edge = int(std::ceil(ratio));
                // The label strips: the band of rows with label pixels that
                // rises from the foot (the time labels), and left of the
                // rightmost label pixel above it (the temperature labels).
                auto rowHasLabel = [&](int y) {
                    for (int x = edge; x < w - edge; ++x)
                        if (isLabel(before.pixelColor(x, y))) return true;
                    return false;
                };
                int labelTop = h - 1;
                while (labelTop > 0 && !rowHasLabel(labelTop)) --labelTop;
                QVERIFY(labelTop >= h * 9 / 10);
                while (labelTop > 0 && rowHasLabel(labelTop - 1)) --labelTop;
                int labelRight = -1;
                for (int y = edge; y < labelTop; ++y)
                    for (int x = edge; x < w - edge; ++x)
                        if (isLabel(before.pixelColor(x, y))) labelRight = std::max(labelRight, x);
                int drawn = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const QColor c = after.pixelColor(x, y);
                        if (isLabel(before.pixelColor(x, y)))
                            QVERIFY2(c == before.pixelColor(x, y), qPrintable(QStringLiteral("run %1 picture %2: label pixel %3, %4 drawn over").arg(run).arg(i).arg(x).arg(y)));
                        if (!isCurve(c)) continue;
                        ++drawn;
                        QVERIFY2(x >= edge && y >= edge && x < w - edge && y < labelTop && x > labelRight,
                                 qPrintable(QStringLiteral("run %1 picture %2: curve at %3, %4").arg(run).arg(i).arg(x).arg(y)));
                    }
                QVERIFY(drawn > 0);
            }
        }
    }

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

    // Every label that shows a result gives a screen reader its current text,
    // the note of a held run too.
    void resultLabelsReadTheirTextAloud() {
        type("systemvolume", QStringLiteral("500"));
        click("PushButton1");
        QTRY_VERIFY(window->model().rows().size() >= 10);
        type("EditField2", QString());
        for (const char* name : {"StaticText26", "StaticText27", "StaticText28", "StaticText33", "runNote", "bath1", "bath2"}) {
            auto* label = find<QLabel>(name);
            QVERIFY2(label, name);
            QVERIFY2(!label->text().isEmpty(), name);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), label->text());
        }
        click("PushButton2");
    }

    // The run's read-outs show a long value whole, set smaller: cut at the
    // label's edge, "Ta = 1.851852e+07 K" read as 1.851852 K. A temperature
    // with a two-digit power of ten ("Tb = 5.748169e+24 K") is wider than
    // the label even at the smallest size, and shows one digit shorter.
    void runReadoutsShowLongValuesWhole_data() {
        QTest::addColumn<int>("modeRow");
        QTest::addColumn<QString>("systemTemp");
        QTest::addColumn<QString>("bathTemp");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("decimals");  // of the temperatures' mantissas
        QTest::newRow("finite, eight digits") << 1 << QStringLiteral("12345678") << QStringLiteral("23456789")
                                              << QStringLiteral("e+07 K") << 6;
        QTest::newRow("bath at 5.748169e+24 K") << 0 << QStringLiteral("6e24") << QStringLiteral("5.748169e24")
                                                << QStringLiteral("e+24 K") << 5;
        QTest::newRow("bath at 7.123959e+13 K") << 0 << QStringLiteral("2e13") << QStringLiteral("7.123959e13")
                                                << QStringLiteral("e+13 K") << 5;
        QTest::newRow("bath at the largest temperature") << 0 << QStringLiteral("1e38") << QStringLiteral("3.4028234e38")
                                                         << QStringLiteral("e+38 K") << 5;
    }
    void runReadoutsShowLongValuesWhole() {
        QFETCH(int, modeRow);
        QFETCH(QString, systemTemp);
        QFETCH(QString, bathTemp);
        QFETCH(QString, ending);
        QFETCH(int, decimals);
        if (modeRow == 1) click("BevelButton1");  // Finite Systems
        type("systemtemp", systemTemp);
        type("bathtemp", bathTemp);
        click("PushButton1");
        QTRY_VERIFY(window->model().rows().size() > 3);
        click("PushButton2");  // Stop
        QVERIFY(!window->runTimerActive());
        const auto& last = window->model().rows().back();
        struct Readout {
            const char* label;
            double value;
            int decimals;
        };
        for (const Readout r : {Readout{"StaticText26", last.tempA, decimals},
                                Readout{"StaticText27", last.tempB, decimals}, Readout{"StaticText28", last.time, 6}}) {
            auto* l = find<QLabel>(r.label);
            const QString mismatch = testing::readoutMismatch(l, r.value, r.decimals);
            QVERIFY2(mismatch.isNull(), qPrintable(mismatch));
        }
        QVERIFY(text("StaticText27").endsWith(ending));
        // The two temperatures, one above the other, keep one size.
        QCOMPARE(find<QLabel>("StaticText27")->font(), find<QLabel>("StaticText26")->font());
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

    // A system of 1e20 g at 350.123 K on a 300 K bath through 1e25 m²
    // reaches the bath in one step and loses -6.464364e+19 J/K of entropy:
    // wider than its column, which the user cannot widen, the table cut it
    // to "-6.464364e+…", a power of ten without its digits. A value too
    // wide shows one digit shorter; one that fits keeps its text.
    void tooWideACellShowsOneDigitShorter() {
        type("systemtemp", QStringLiteral("350.123"));
        type("bathtemp", QStringLiteral("300"));
        type("systemvolume", QStringLiteral("1e20"));
        type("EditField3", QStringLiteral("1e25"));
        click("PushButton1");
        QTRY_VERIFY(!window->model().rows().empty());
        click("PushButton2");
        auto* table = find<RunTableView>("ListBox1");
        const QModelIndex first = table->model()->index(0, 3);
        QCOMPARE(first.data().toString(), QStringLiteral("-6.464364e+19"));
        QVERIFY(qobject_cast<CompactTextDelegate*>(table->itemDelegate()));
        QStringList shown;
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            shown << testing::shownCellText(table, 0, c);
            QVERIFY2(testing::cellTextFits(table, 0, c), qPrintable(shown.back()));
        }
        QCOMPARE(shown, (QStringList{"0.1", "300", "300", "-6.46436e+19", "6.990486e+19"}));
    }

    // A bath near 0 K takes an entropy beyond the single-precision range: its
    // cells show the value, not an infinity, and fit their column.
    void anEntropyBeyondTheSingleRangeShowsItsValue() {
        type("bathtemp", QStringLiteral("1e-40"));
        click("PushButton1");
        QTRY_VERIFY_WITH_TIMEOUT(!window->model().running(), 20000);
        auto* table = find<RunTableView>("ListBox1");
        const int last = table->model()->rowCount() - 1;
        const double entropy = window->model().state().entropyB;
        QVERIFY(entropy > 1e43);
        const QString shown = testing::shownCellText(table, last, 4);
        QVERIFY2(testing::cellTextFits(table, last, 4), qPrintable(shown));
        QVERIFY2(std::fabs(parseNumber(shown.toStdString()) - entropy) <= 5e-6 * entropy, qPrintable(shown));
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
