// The superposition window opened offscreen: its opening state, the fields
// and sliders feeding the plot, the time scale's slider maxima, the show and
// include boxes, the page button and the window's life under Close Window.
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>
#include <numbers>
#include <vector>

#include "formula/formula_toolbar.h"
#include "app/startup.h"
#include "core/numbers/number_text.h"
#include "platform/layout.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tests/gui/wheel.h"
#include "tools/waves/superposition_window.h"

using namespace orrimax;
using namespace orrimax::waves;
using orrimax::testing::turnWheel;
using orrimax::testing::FakeServices;
using orrimax::testing::deleteWindow;
using orrimax::testing::openExposed;
using orrimax::testing::startTestApplication;

class SuperpositionWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    SuperpositionWindow* window = nullptr;

    QWidget* control(const char* name) { return orrimax::testing::requiredControl(window, name); }
    QLineEdit* field(const char* name) { return qobject_cast<QLineEdit*>(control(name)); }
    QSlider* slider(const char* name) { return qobject_cast<QSlider*>(control(name)); }
    QCheckBox* box(const char* name) { return qobject_cast<QCheckBox*>(control(name)); }
    // The plot drawn on white at a device pixel ratio, addressed in window points.
    QImage canvasAt(qreal ratio) {
        QWidget* canvas = control("Canvas1");
        QImage image(canvas->size() * ratio, QImage::Format_ARGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        canvas->render(&image);
        return image;
    }
    void type(const char* name, const QString& typed) {
        QLineEdit* e = field(name);
        e->setFocus();
        e->selectAll();
        if (typed.isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
        else QTest::keyClicks(e, typed);
    }
    int linesOf(Rgb colour) {
        int n = 0;
        for (const draw::Item& d : window->plot().picture.items()) n += d.op == draw::Op::Line && d.color == colour;
        return n;
    }
    void open() {
        QVERIFY(openExposed(window, "superposition"));
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }
    void init() { open(); }
    void cleanup() {
        deleteWindow("superposition");
    }

    void opensWithItsOwnValuesNotTheFields() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Superposition"));
        QCOMPARE(window->content()->size(), QSize(998, 594));
        const SuperpositionState& s = window->state();
        QCOMPARE(s.waves[0].phase, 0.0);  // while its field shows 2 (2π, the same look)
        QCOMPARE(field("ooffset1")->text(), QStringLiteral("2"));
        QCOMPARE(slider("Slider2")->value(), 100);
        QCOMPARE(field("ff1")->text(), QStringLiteral("1"));
        QCOMPARE(s.waves[0].frequency, 100.0);
        QVERIFY(box("w1")->isChecked() && box("superwave")->isChecked());
        QVERIFY(!box("w2")->isChecked() && !box("w3")->isChecked());
        QCOMPARE(linesOf(kWaveColours[0]), 950);
        QCOMPARE(linesOf(kWaveColours[1]), 0);
        QVERIFY(linesOf(kOverallColour) > 0);
        QCOMPARE(formatMask(rowOf(waveValue(s, 0, 25)), "#.000"), std::string("63.000"));
        QCOMPARE(formatMask(rowOf(waveValue(s, 0, 75)), "#.000"), std::string("263.000"));
        QCOMPARE(qobject_cast<QPushButton*>(control("PushButton1"))->text(), QStringLiteral("More Info"));
    }

    void canvasPaintsThePlotAntialiased() {
        QImage image = control("Canvas1")->grab().toImage();
        // Wave one's trough near x = 75 lies at y = 263 in orange.
        bool orange = false;
        for (int y = 255; y <= 270; ++y) {
            const QColor c = image.pixelColor(75, y);
            orange |= c.red() > 200 && c.green() > 100 && c.green() < 190 && c.blue() < 80;
        }
        QVERIFY(orange);
        // Antialiased edges give in-between shades along the curves.
        QSet<QRgb> shades;
        for (int y = 0; y < image.height(); ++y) shades.insert(image.pixel(37, y));
        QVERIFY(shades.size() > 6);
    }

    void slidersWriteTheirFieldsAndFieldsStore() {
        struct Case {
            const char* slider;
            int value;
            const char* field;
            const char* text;
        };
        const Case cases[] = {
            {"Slider2", 25, "ff1", "2.5"},   {"Slider10", 3, "ooffset1", "0.03"}, {"Slider11", 1, "ooffset2", "0.01"},
            {"Slider12", 50, "ooffset3", "0.5"}, {"Slider9", 50, "zoomzoomzoom", "50"}, {"Slider3", 40, "aamp2", "40"},
        };
        for (const Case& c : cases) {
            slider(c.slider)->setValue(c.value);
            QCOMPARE(field(c.field)->text(), QString::fromLatin1(c.text));
        }
        const SuperpositionState& s = window->state();
        QCOMPARE(s.waves[0].frequency, 250.0);
        // Every phase field reads units of π, as the label beside it says.
        QCOMPARE(s.waves[0].phase, 0.03 * std::numbers::pi);
        QCOMPARE(s.waves[1].phase, 0.01 * std::numbers::pi);
        QCOMPARE(s.waves[2].phase, 0.5 * std::numbers::pi);
        QCOMPARE(s.zoom, 50.0);
        QCOMPARE(s.waves[1].amplitude, 40.0);
    }

    // A long value a slider writes is set smaller, and where even 9 pixels
    // cannot hold it, shown from its first digit: with the caret at its end,
    // a frequency slider at the top of a 1e8 s time scale's range showed
    // "748364.7" of 214748364.7 Hz. A short one keeps the field's 12 points.
    void slidFieldsShowTheirLeadingDigits() {
        type("EditField1", QStringLiteral("1e8"));
        struct Case {
            const char* slider;
            int value;
            const char* field;
            const char* text;
        };
        const Case cases[] = {{"Slider2", 2147483647, "ff1", "214748364.7"},
                              {"Slider10", 2147483647, "ooffset1", "21474836.47"},
                              {"Slider2", 25, "ff1", "2.5"}};
        for (const Case& c : cases) {
            slider(c.slider)->setValue(c.value);
            QLineEdit* f = field(c.field);
            QCOMPARE(f->text(), QString::fromLatin1(c.text));
            QVERIFY(!f->hasFocus());
            QVERIFY2(orrimax::testing::fieldShownFromItsEnd(f).isNull(), qPrintable(orrimax::testing::fieldShownFromItsEnd(f)));
        }
        QCOMPARE(field("ff1")->font(), QFont(layout::font(12)));
    }

    void typingLeavesTheSliderWhereItWas() {
        type("aamp1", QStringLiteral("-100"));
        QCOMPARE(window->state().waves[0].amplitude, -100.0);
        QCOMPARE(formatMask(rowOf(waveValue(window->state(), 0, 25)), "#.000"), std::string("263.000"));
        QCOMPARE(slider("Slider1")->value(), 100);
        type("ff1", QStringLiteral("2"));
        QCOMPARE(window->state().waves[0].frequency, 200.0);
        QCOMPARE(slider("Slider2")->value(), 100);
        type("ooffset2", QStringLiteral("0.5"));
        QCOMPARE(window->state().waves[1].phase, 0.5 * std::numbers::pi);
    }

    // An amplitude or zoom slider turned by the wheel leaves the keyboard in
    // the field it writes: its value is selected there, so the number typed
    // next replaces it. Typed "7" in wave one's amplitude, the wheel (the
    // slider to 97) and "5" gave an amplitude of 975.
    void aSliderWrittenOverTheFieldBeingTypedInIsReplacedByTheNextTyped() {
        struct Case {
            const char* field;
            const char* slider;
            double (*stored)(const SuperpositionState&);
        };
        const Case cases[] = {
            {"aamp1", "Slider1", [](const SuperpositionState& s) { return s.waves[0].amplitude; }},
            {"aamp2", "Slider3", [](const SuperpositionState& s) { return s.waves[1].amplitude; }},
            {"aamp3", "Slider5", [](const SuperpositionState& s) { return s.waves[2].amplitude; }},
            {"zoomzoomzoom", "Slider9", [](const SuperpositionState& s) { return s.zoom; }},
        };
        for (const Case& c : cases) {
            type(c.field, QStringLiteral("7"));
            QLineEdit* e = field(c.field);
            QSlider* s = slider(c.slider);
            turnWheel(s, -1);
            QVERIFY2(s->value() < 100, c.slider);
            QVERIFY2(e->hasFocus(), c.field);
            QCOMPARE(e->text(), QString::number(s->value()));
            QCOMPARE(e->selectedText(), e->text());
            QTest::keyClicks(e, QStringLiteral("5"));
            QCOMPARE(e->text(), QStringLiteral("5"));
            QCOMPARE(c.stored(window->state()), 5.0);
        }
    }

    void timeScaleSetsSliderMaximaAndLabels() {
        struct Case {
            const char* text;
            int maximum;
            const char* firstLabel;
        };
        const Case cases[] = {{"2", 200, "2 s"}, {"0.333", 33, "0.333 s"}, {"abc", 0, "0 s"}, {"0.5", 50, "0.5 s"}};
        for (const Case& c : cases) {
            type("EditField1", QString::fromLatin1(c.text));
            for (const char* name : {"Slider2", "Slider4", "Slider6", "Slider10", "Slider11", "Slider12"})
                QCOMPARE(slider(name)->maximum(), c.maximum);
            QCOMPARE(slider("Slider1")->maximum(), 100);  // amplitude sliders keep theirs
            QCOMPARE(window->plot().labels.front().text, std::string(c.firstLabel));
        }
    }

    // Frequencies and time scales typed into the fields, none a whole multiple
    // of anything: wave 1 is drawn at each column x as 100 sin(2π f t) above
    // the axis, t = x · scale / 100, worked out here from the typed texts, and
    // its axis crossings lie half a period of 100 / (f · scale) pixels apart.
    void typedFrequencyAndTimeScaleDrawTheirSine_data() {
        QTest::addColumn<QString>("hertz");
        QTest::addColumn<QString>("timeScale");
        QTest::addColumn<double>("period");  // pixels
        QTest::newRow("1.00001 Hz at 1 s") << "1.00001" << "1" << 99.999;
        QTest::newRow("2.718281 Hz at 1 s") << "2.718281" << "1" << 36.788;
        QTest::newRow("1.5 Hz at 0.1234567 s") << "1.5" << "0.1234567" << 540.0;
    }
    void typedFrequencyAndTimeScaleDrawTheirSine() {
        QFETCH(QString, hertz);
        QFETCH(QString, timeScale);
        QFETCH(double, period);
        type("EditField1", timeScale);
        type("ff1", hertz);
        const double f = hertz.toDouble(), scale = timeScale.toDouble();
        QVERIFY(std::abs(100 / (f * scale) - period) < 5e-4);  // the row's period, to its digits
        std::vector<double> row(951, std::nan(""));
        for (const draw::Item& d : window->plot().picture.items())
            if (d.op == draw::Op::Line && d.color == kWaveColours[0]) row[static_cast<std::size_t>(d.to.x)] = d.to.y;
        for (int x = 1; x <= 950; ++x) {
            const double value = 100 * std::sin(2 * std::numbers::pi * f * (x * scale / 100));
            QVERIFY2(std::abs(row[static_cast<std::size_t>(x)] - (163 - value)) < 1e-6, qPrintable(QString::number(x)));
        }
        std::vector<double> crossings;  // each placed between its two columns by the values there
        for (std::size_t x = 1; x < 950; ++x) {
            const double a = 163 - row[x], b = 163 - row[x + 1];
            if ((a < 0 && b >= 0) || (a > 0 && b <= 0)) crossings.push_back(static_cast<double>(x) + a / (a - b));
        }
        QVERIFY(crossings.size() >= 3);
        const double measured = 2 * (crossings.back() - crossings.front()) / static_cast<double>(crossings.size() - 1);
        QVERIFY2(std::abs(measured - period) < 1e-3 * period, qPrintable(QString::number(measured)));
    }

    // A time scale below 1 (or an emptied field) lowers the sliders' maxima
    // under their positions; the typed frequencies and phases stay as typed.
    void timeScaleChangeKeepsTypedValues() {
        struct Case {
            const char* name;
            const char* timeScale;
        };
        const Case cases[] = {{"below_one", "0.5"}, {"tiny", "0.001"}, {"emptied", ""}, {"negative", "-1"}};
        for (const Case& c : cases) {
            type("ff1", QStringLiteral("3"));
            type("ff2", QStringLiteral("2"));
            type("ooffset1", QStringLiteral("1.5"));
            slider("Slider11")->setValue(40);  // writes 0.4 into ooffset2
            QCOMPARE(field("ooffset2")->text(), QStringLiteral("0.4"));
            type("EditField1", QString::fromLatin1(c.timeScale));
            QVERIFY2(field("ff1")->text() == QStringLiteral("3"), c.name);
            QVERIFY2(field("ff2")->text() == QStringLiteral("2"), c.name);
            QVERIFY2(field("ff3")->text() == QStringLiteral("1"), c.name);
            QVERIFY2(field("ooffset1")->text() == QStringLiteral("1.5"), c.name);
            QVERIFY2(field("ooffset2")->text() == QStringLiteral("0.4"), c.name);
            const SuperpositionState& s = window->state();
            QCOMPARE(s.waves[0].frequency, 300.0);
            QCOMPARE(s.waves[1].frequency, 200.0);
            QCOMPARE(s.waves[0].phase, 1.5 * std::numbers::pi);
            QCOMPARE(s.waves[1].phase, 0.4 * std::numbers::pi);
            type("EditField1", QStringLiteral("1"));
            QCOMPARE(field("ff1")->text(), QStringLiteral("3"));
            QCOMPARE(slider("Slider2")->maximum(), 100);
            QCOMPARE(slider("Slider2")->minimum(), 0);
        }
        // The sliders still write their fields when the user moves them.
        slider("Slider2")->setValue(25);
        QCOMPARE(field("ff1")->text(), QStringLiteral("2.5"));
    }

    // The labels read the time of each gridline, not the binary tail of n x 0.7,
    // and a scale typed as -0 labels each gridline 0 s, not -0 s.
    void timeLabelsOfAFractionalScale() {
        struct Case {
            const char* timeScale;
            const char* labels[9];
        };
        const Case cases[] = {
            {"0.7", {"0.7 s", "1.4 s", "2.1 s", "2.8 s", "3.5 s", "4.2 s", "4.9 s", "5.6 s", "6.3 s"}},
            {"0.1", {"0.1 s", "0.2 s", "0.3 s", "0.4 s", "0.5 s", "0.6 s", "0.7 s", "0.8 s", "0.9 s"}},
            {"0.5", {"0.5 s", "1 s", "1.5 s", "2 s", "2.5 s", "3 s", "3.5 s", "4 s", "4.5 s"}},
            {"-0", {"0 s", "0 s", "0 s", "0 s", "0 s", "0 s", "0 s", "0 s", "0 s"}},
            {"-0.5", {"-0.5 s", "-1 s", "-1.5 s", "-2 s", "-2.5 s", "-3 s", "-3.5 s", "-4 s", "-4.5 s"}},
        };
        for (const Case& c : cases) {
            type("EditField1", QString::fromLatin1(c.timeScale));
            const auto& labels = window->plot().labels;
            QCOMPARE(labels.size(), std::size_t{9});
            for (std::size_t i = 0; i < 9; ++i)
                QCOMPARE(QString::fromStdString(labels[i].text), QString::fromUtf8(c.labels[i]));
        }
        QCOMPARE(orrimax::testing::silentReadouts(window), QStringList());
    }

    // A long time label is set smaller and read whole: the last one does not
    // run into the frame (0.1234567 s per gridline: 1.1111103 s), and none
    // runs into the next gridline (15 digits: 0.123456789012345 s, whose
    // last label is too long for its room even at the smallest size). Pixels
    // in the label band just short of each gridline and of the frame, and
    // just past each gridline, stay white; every label still leaves ink.
    void timeLabelsFitBetweenTheGridlines() {
        box("w1")->setChecked(false);
        box("superwave")->setChecked(false);
        struct Case {
            const char* timeScale;
            int fitting;  // labels that fit their room
        };
        for (const Case& c : {Case{"0.1234567", 9}, Case{"11.1111111", 8}, Case{"0.123456789012345", 8}}) {
            const char* timeScale = c.timeScale;
            type("EditField1", QString::fromLatin1(timeScale));
            for (qreal ratio : {1.0, 2.0}) {
                const QImage image = canvasAt(ratio);
                const auto inkIn = [&](double from, double to) {  // window points, label band
                    int ink = 0;
                    for (int y = int(306 * ratio); y < int(323 * ratio); ++y)
                        for (int x = int(std::ceil(from * ratio)); x < int(to * ratio); ++x)
                            ink += image.pixelColor(x, y) != QColor(Qt::white);
                    return ink;
                };
                const QString where = QStringLiteral("%1 s at %2x").arg(QLatin1String(timeScale)).arg(ratio);
                for (int n = 1; n <= c.fitting; ++n) {
                    const double end = n < 9 ? 100.0 * (n + 1) : 949;  // the next gridline or the frame
                    QVERIFY2(inkIn(100 * n + 5, end - 5) > 0, qPrintable(where + QStringLiteral(": label %1 missing").arg(n)));
                    QVERIFY2(inkIn(end - 3.5, end - 1) == 0,
                             qPrintable(where + QStringLiteral(": label %1 reaches %2").arg(n).arg(end)));
                    if (n < 9)
                        QVERIFY2(inkIn(end + 1, end + 4.5) == 0,
                                 qPrintable(where + QStringLiteral(": label %1 runs past %2").arg(n).arg(end)));
                }
            }
        }
    }

    // The axis is one crisp two-pixel line: rows 162 and 163 in its colour,
    // rows 161 and 164 untouched by it, at 1x and 2x.
    void axisIsCrispOnRows162And163() {
        box("w1")->setChecked(false);
        box("superwave")->setChecked(false);
        for (qreal ratio : {1.0, 2.0}) {
            const QImage image = canvasAt(ratio);
            for (int x : {50, 333, 777}) {
                for (int row : {162, 163}) {
                    const QColor c = image.pixelColor(int(x * ratio), int(row * ratio));
                    QCOMPARE(c, QColor(128, 190, 255));
                }
                QCOMPARE(image.pixelColor(int(x * ratio), int(164 * ratio)), QColor(Qt::white));
                QCOMPARE(image.pixelColor(int(x * ratio), int(162 * ratio) - 1), QColor(Qt::white));
            }
        }
    }

    // Every name and description a screen reader hears is plain text, also
    // of the information pages' wrapped paragraphs.
    void accessibleNamesHaveNoControlCharacters() {
        const QStringList found = orrimax::testing::namesWithControlCharacters(window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    void boxesShowAndInclude() {
        box("w2")->setChecked(true);
        box("CheckBox2")->setChecked(false);
        QCOMPARE(linesOf(kWaveColours[1]), 950);
        const SuperpositionState& s = window->state();
        QCOMPARE(overallValue(s, 40), waveValue(s, 0, 40) + waveValue(s, 2, 40));
        box("superwave")->setChecked(false);
        QCOMPARE(linesOf(kOverallColour), 0);
        box("w1")->setChecked(false);
        QCOMPARE(linesOf(kWaveColours[0]), 0);
    }

    void pageButtonSwitchesAndChangesGoOn() {
        auto* button = qobject_cast<QPushButton*>(control("PushButton1"));
        auto* pages = qobject_cast<QStackedWidget*>(control("PagePanel1"));
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), 1);
        QCOMPARE(button->text(), QStringLiteral("Show Graph"));
        QVERIFY(control("StaticText27")->isVisible());
        QVERIFY(!control("Canvas1")->isVisible());
        QVERIFY(control("aamp1")->isVisible());
        slider("Slider1")->setValue(50);
        QCOMPARE(window->state().waves[0].amplitude, 50.0);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(pages->currentIndex(), 0);
        QCOMPARE(button->text(), QStringLiteral("More Info"));
    }

    void closeWindowStartsAfresh() {
        type("ff1", QStringLiteral("5"));
        QPointer<SuperpositionWindow> old(window);
        MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window);
        QTRY_VERIFY(old.isNull());
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesSuperposition")));
        window = qobject_cast<SuperpositionWindow*>(WindowRegistry::instance().existing(QStringLiteral("superposition")));
        QVERIFY(window && window->isVisible());
        QCOMPARE(field("ff1")->text(), QStringLiteral("1"));
        QCOMPARE(window->state().waves[0].frequency, 100.0);
    }

    // Seeded runs of edits as a user makes them (typed values, empty and
    // non-numeric ones among them, slider moves, the boxes, the page button,
    // the window closed and opened again), each followed by a reading of the
    // whole plot against the texts the fields then show: every drawn curve's
    // sample at each column is A sin(2 pi f t + v pi) at t = x s / 100, in
    // long double, the overall wave the sum of the included waves, and the
    // time labels n s.
    void seededRunsOfEditsDrawWhatTheFieldsSay() {
        std::mt19937 rng(20261217);
        const char* fieldNames[] = {"aamp1", "aamp2", "aamp3", "ff1", "ff2", "ff3",
                                    "ooffset1", "ooffset2", "ooffset3", "zoomzoomzoom", "EditField1"};
        const char* sliderNames[] = {"Slider1", "Slider3", "Slider5", "Slider2", "Slider4",
                                     "Slider6", "Slider10", "Slider11", "Slider12", "Slider9"};
        const char* boxNames[] = {"CheckBox1", "CheckBox2", "CheckBox3", "w1", "w2", "w3", "superwave"};
        // Texts strtod reads as the window's lenient reading does.
        const char* texts[] = {"", "-", "abc", "0", "1", "2.5", "-3", "0.37", "100", "-0", "7.25x",
                               " 4", "0.001", "12.75", "-0.5", "99", "3", "1.5e1", "0.123456789"};
        auto value = [this](const char* name) { return std::strtold(field(name)->text().toLatin1().constData(), nullptr); };
        for (int run = 0; run < 40; ++run) {
            const int steps = 1 + static_cast<int>(rng() % 10);
            for (int k = 0; k < steps; ++k) {
                switch (rng() % 8) {
                    case 0: case 1: case 2:
                        type(fieldNames[rng() % std::size(fieldNames)], QString::fromLatin1(texts[rng() % std::size(texts)]));
                        break;
                    case 3: case 4: {
                        QSlider* s = slider(sliderNames[rng() % std::size(sliderNames)]);
                        const auto span = static_cast<unsigned>(s->maximum() - s->minimum() + 1);
                        s->setValue(s->minimum() + static_cast<int>(rng() % span));
                        break;
                    }
                    case 5: {
                        QCheckBox* b = box(boxNames[rng() % std::size(boxNames)]);
                        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(5, b->height() / 2));
                        break;
                    }
                    case 6:
                        QTest::mouseClick(qobject_cast<QPushButton*>(control("PushButton1")), Qt::LeftButton);
                        break;
                    default: {
                        QPointer<SuperpositionWindow> old(window);
                        MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window);
                        QTRY_VERIFY(old.isNull());
                        open();
                    }
                }
            }
            const long double pi = std::numbers::pi_v<long double>;
            const long double zoom = value("zoomzoomzoom") / 100, scale = value("EditField1");
            const long double amp[] = {zoom * value("aamp1"), zoom * value("aamp2"), zoom * value("aamp3")};
            const long double hz[] = {value("ff1"), value("ff2"), value("ff3")};
            const long double phase[] = {value("ooffset1") * pi, value("ooffset2") * pi, value("ooffset3") * pi};
            const bool shown[] = {box("w1")->isChecked(), box("w2")->isChecked(), box("w3")->isChecked()};
            const bool included[] = {box("CheckBox1")->isChecked(), box("CheckBox2")->isChecked(),
                                     box("CheckBox3")->isChecked()};
            auto wave = [&](int i, int x) {
                return amp[i] * std::sin(2 * pi * hz[i] * (x * scale / 100) + phase[i]);
            };
            for (int curve = 0; curve < 4; ++curve) {
                const Rgb colour = curve < 3 ? kWaveColours[static_cast<std::size_t>(curve)] : kOverallColour;
                const bool drawn = curve < 3 ? shown[curve] : box("superwave")->isChecked();
                const double half = curve < 3 ? 1 : 2;  // the pen's half width
                std::vector<const draw::Item*> at(951, nullptr);
                for (const draw::Item& d : window->plot().picture.items())
                    if (d.op == draw::Op::Line && d.color == colour && d.to.x >= 1 && d.to.x <= 950 && d.to.x == std::floor(d.to.x) && d.from.x == d.to.x - 1)
                        at[static_cast<std::size_t>(d.to.x)] = &d;
                auto valueAt = [&](int x) {
                    long double v = 0;
                    if (curve < 3) v = wave(curve, x);
                    else
                        for (int i = 0; i < 3; ++i) v += included[i] ? wave(i, x) : 0;
                    return x == 0 ? 0 : v;
                };
                // A segment with both ends inside the band, a pixel clear of its edges, is drawn whole.
                auto inBand = [&](long double row) { return row >= kCurveTop + half + 1 && row <= kCurveBottom - half - 1; };
                for (int x = 1; x <= 950; ++x) {
                    const long double v = valueAt(x);
                    const long double row = 163 - v;
                    if (!drawn || !inBand(row) || !inBand(163 - valueAt(x - 1))) continue;
                    const draw::Item* d = at[static_cast<std::size_t>(x)];
                    const auto where = QStringLiteral("run %1, curve %2, column %3").arg(run).arg(curve).arg(x);
                    QVERIFY2(d, qPrintable(where));
                    QVERIFY2(std::abs(static_cast<long double>(d->to.y) - row) < 1e-9L * (1 + std::abs(v)) + 1e-9L,
                             qPrintable(where + QStringLiteral(": %1, not %2").arg(d->to.y).arg(static_cast<double>(row))));
                }
                if (!drawn) QVERIFY2(std::all_of(at.begin(), at.end(), [](auto* d) { return !d; }), qPrintable(QString::number(run)));
            }
            const auto& labels = window->plot().labels;
            QCOMPARE(labels.size(), std::size_t{9});
            for (std::size_t n = 1; n <= labels.size(); ++n) {
                const std::string& t = labels[n - 1].text;
                QVERIFY(t.size() > 2 && t.substr(t.size() - 2) == " s");
                const long double want = static_cast<long double>(n) * scale;
                QVERIFY2(std::abs(std::strtold(t.c_str(), nullptr) - want) <= 1e-12L * std::abs(want) && (want != 0 || t[0] != '-'),
                         qPrintable(QString::fromStdString(t)));
            }
        }
    }

    void toolbarButtonOpensIt() {
        QWidget* main = WindowRegistry::instance().existing(QStringLiteral("formulaWindow"));
        QVERIFY(main);
        QAction* button = nullptr;
        for (QAction* a : main->findChild<formula::FormulaToolbar*>()->actions())
            if (a->text() == QStringLiteral("Superposition")) button = a;
        QVERIFY(button && button->isEnabled());
        window->hide();
        button->trigger();
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("superposition")), window);
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(SuperpositionWindowTest)
#include "superposition_window_test.moc"
