// The motion analysis window opened offscreen: the initial conditions typed,
// stepped and slid, the tracer following the pointer, zoom, the data table
// and the row at a chosen time, and Close Window keeping everything.
#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStandardPaths>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "app/startup.h"
#include "core/motion/motion_graph.h"
#include "core/numbers/number_text.h"
#include "platform/layout.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/cell_fit.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tests/gui/wheel.h"
#include "tools/motion/motion_table_model.h"
#include "tools/motion/motion_window.h"

using namespace orrimax;
using namespace orrimax::motion;
using orrimax::testing::turnWheel;
using orrimax::testing::FakeServices;
using orrimax::testing::deleteWindow;
using orrimax::testing::openExposed;
using orrimax::testing::startTestApplication;

class MotionWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    MotionWindow* window = nullptr;

    template <class W>
    W* find(const char* name) {
        return orrimax::testing::requiredControl<W>(window, name);
    }
    QString label(const char* name) { return find<QLabel>(name)->text(); }
    QString field(const char* name) { return find<QLineEdit>(name)->text(); }
    void type(const char* name, const QString& text) {
        auto* e = find<QLineEdit>(name);
        e->setFocus();
        e->selectAll();
        if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, text);
    }
    void page(int index) { find<QTabBar>("TabPanel1")->setCurrentIndex(index); }
    void pointAt(const char* canvas, int x) {
        // Sent to the window as the windowing system would, arriving from the column to the right.
        QWidget* c = window->control(QString::fromLatin1(canvas));
        QTest::mouseMove(window->windowHandle(), c->mapTo(window, QPoint(x + 1, 101)));
        QTest::mouseMove(window->windowHandle(), c->mapTo(window, QPoint(x, 100)));
    }
    QString chosenCell(int column) { return find<QTableWidget>("motionlist1")->item(0, column)->text(); }
    QString shown(QTableView* l, int r, int c) { return testing::shownCellText(l, r, c); }
    bool fits(QTableView* l, int r, int c) { return testing::cellTextFits(l, r, c); }
    const MotionTable& table() { return window->tableModel().table(); }
    void open() {
        QVERIFY(openExposed(window, "motionanalysis"));
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }
    void init() { open(); }
    void cleanup() {
        deleteWindow("motionanalysis");
    }

    void opensWithTheDefaults() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Motion Analysis"));
        QCOMPARE(window->content()->size(), QSize(1251, 453));
        QCOMPARE(field("initialposition"), QStringLiteral("0"));
        QCOMPARE(field("initialvelocity"), QStringLiteral("30"));
        QCOMPARE(field("accelerationfield"), QStringLiteral("-4"));
        QCOMPARE(field("timefield"), QStringLiteral("10"));
        QCOMPARE(field("timewidthfield"), QStringLiteral("0.25"));
        QCOMPARE(find<QSlider>("Slider4")->value(), 1);
        QCOMPARE(label("zoomtexta"), QStringLiteral("= 100%"));
        QVERIFY(find<QCheckBox>("checkgrid")->isChecked());
        QVERIFY(window->picture(Graph::Position));
        QCOMPARE(find<QTabBar>("TabPanel1")->currentIndex(), 0);
    }

    void tableRowsAndChosenTime() {
        page(1);
        QCOMPARE(window->tableModel().rowCount(), 41);
        const QAbstractItemModel* m = find<QTableView>("motionlist")->model();
        QCOMPARE(m->headerData(3, Qt::Horizontal).toString(), QStringLiteral("Acceleration (m/s\u00b2)"));
        QStringList last;
        for (int c = 0; c < 4; ++c) last << m->index(40, c).data().toString();
        QCOMPARE(last, (QStringList{"10.00", "100.00", "-10.00", "-4.00"}));
        type("timewidthfield", QStringLiteral(".01"));
        QCOMPARE(window->tableModel().rowCount(), 1001);  // no row past the 10 s duration
        QCOMPARE(m->index(1000, 0).data().toString(), QStringLiteral("10.00"));
        QCOMPARE(window->tableModel().noteRow(), -1);
        type("timewidthfield", QStringLiteral("0.000001"));
        QVERIFY(table().cut);
        // The rows shown, then one row that says the table is cut, across the list.
        QCOMPARE(static_cast<std::int64_t>(window->tableModel().rowCount()), kMaxTableRows + 1);
        const int note = window->tableModel().noteRow();
        QCOMPARE(static_cast<std::int64_t>(note), kMaxTableRows);
        QCOMPARE(m->index(note, 0).data().toString(),
                 QStringLiteral("Cut after 100,001 rows: the table stops at 0.1 s of 10 s"));
        QCOMPARE(find<QTableView>("motionlist")->columnSpan(note, 0), 4);
        QCOMPARE(m->index(note - 1, 3).data().toString(), QStringLiteral("-4.00"));  // the last row shown is a row
        type("timewidthfield", QStringLiteral("0.25"));
        QCOMPARE(window->tableModel().rowCount(), 41);
        QCOMPARE(find<QTableView>("motionlist")->columnSpan(40, 0), 1);
        type("customtime", QStringLiteral("2.5"));
        QCOMPARE(chosenCell(0), QStringLiteral("2.50"));
        QCOMPARE(chosenCell(1), QStringLiteral("62.50"));
        QCOMPARE(chosenCell(2), QStringLiteral("20.00"));
        QCOMPARE(chosenCell(3), QStringLiteral("-4.00"));
        // A typed negative time shows as its magnitude until the next rebuild.
        type("customtime", QStringLiteral("-2"));
        QCOMPARE(chosenCell(1), QStringLiteral("52.00"));
        type("initialposition", QStringLiteral("0"));
        QCOMPARE(chosenCell(1), QStringLiteral("-68.00"));
    }

    // An acceleration of 1e300 m/s² is 304 characters under the cells'
    // "-#.00", and a launch at -1e30 m/s gives velocities and positions of 33:
    // the lists, whose columns share their width, cut them to digits without
    // their magnitude. A value too long for its cell shows in exponent form,
    // the same value; one that fits keeps its fixed text.
    void longValuesShowInExponentFormWhereTheyDoNotFit() {
        page(1);
        auto* list = find<QTableView>("motionlist");
        auto* chosen = find<QTableWidget>("motionlist1");
        type("accelerationfield", QStringLiteral("1e300"));
        type("customtime", QStringLiteral("2.5"));
        QCOMPARE(list->model()->index(1, 3).data().toString(), QString::fromStdString(formatMaskCarried(1e300, kValueMask)));
        QCOMPARE(shown(list, 1, 3), QStringLiteral("1.00e+300"));
        QCOMPARE(shown(chosen, 0, 3), QStringLiteral("1.00e+300"));
        QCOMPARE(shown(list, 1, 0), QStringLiteral(".25"));
        QCOMPARE(shown(chosen, 0, 0), QStringLiteral("2.50"));
        QCOMPARE(shown(list, 1, 1), QStringLiteral("INF"));
        type("accelerationfield", QStringLiteral("0"));
        type("initialvelocity", QStringLiteral("-1e30"));
        QCOMPARE(list->model()->index(1, 2).data().toString(), QStringLiteral("-1000000000000000000000000000000.00"));
        QCOMPARE(shown(list, 1, 2), QStringLiteral("-1.00e+30"));
        QCOMPARE(shown(chosen, 0, 1), QStringLiteral("-2.50e+30"));
        QCOMPARE(shown(list, 1, 3), QStringLiteral(".00"));
        for (QTableView* l : {list, static_cast<QTableView*>(chosen)})
            for (int r = 0; r < std::min(l->model()->rowCount(), 4); ++r)
                for (int c = 0; c < 4; ++c)
                    QVERIFY2(fits(l, r, c), qPrintable(QStringLiteral("%1 %2,%3: %4").arg(l->objectName()).arg(r).arg(c).arg(shown(l, r, c))));
    }

    void inputsStepAndSlide() {
        QTest::mouseClick(find<QPushButton>("BevelButton10"), Qt::LeftButton);
        QCOMPARE(field("timefield"), QStringLiteral("11"));
        QCOMPARE(window->motion().duration, 11.0);
        QTest::mouseClick(find<QPushButton>("BevelButton11"), Qt::LeftButton);
        QCOMPARE(field("initialposition"), QStringLiteral("-1"));
        QTest::mouseClick(find<QPushButton>("BevelButton9"), Qt::LeftButton);
        QCOMPARE(field("accelerationfield"), QStringLiteral("-3"));
        find<QSlider>("Slider4")->setValue(25);
        QCOMPARE(field("timefield"), QStringLiteral("25"));
        QCOMPARE(window->motion().duration, 25.0);
        type("timefield", QStringLiteral("7"));
        QCOMPARE(find<QSlider>("Slider4")->value(), 25);
        type("initialvelocity", QString());
        QCOMPARE(window->motion().vi, 0.0);
        type("initialvelocity", QStringLiteral("3"));
        QCOMPARE(window->motion().vi, 3.0);
    }

    // A long value a step button writes is set smaller, and where even 9
    // pixels cannot hold it, shown from its sign and first digit: with the
    // caret at its end, -1e15 m/s stepped up showed only its last nines.
    // (The keyboard is left in another field, as after typing there.)
    void steppedFieldsShowTheirLeadingDigits() {
        struct Case {
            const char *field, *text, *button, *stepped;
        };
        for (const Case c : {Case{"initialvelocity", "-1e15", "BevelButton8", "-999999999999999"},
                             Case{"accelerationfield", "-1.5e300", "BevelButton14", "-1.5e+300"},
                             Case{"initialposition", "-123456789.25", "BevelButton7", "-123456788.25"},
                             Case{"initialvelocity", "2", "BevelButton12", "1"}}) {
            type(c.field, QString::fromLatin1(c.text));
            type("timefield", QStringLiteral("10"));
            QTest::mouseClick(find<QPushButton>(c.button), Qt::LeftButton);
            auto* out = find<QLineEdit>(c.field);
            QCOMPARE(out->text(), QString::fromLatin1(c.stepped));
            QVERIFY(!out->hasFocus());
            QVERIFY2(orrimax::testing::fieldShownFromItsEnd(out).isNull(),
                     qPrintable(orrimax::testing::fieldShownFromItsEnd(out)));
            // A short one keeps the field's own size.
            const int wide = QFontMetrics(out->font()).horizontalAdvance(out->text());
            if (wide * 2 < out->width()) QCOMPARE(out->font(), QFont(orrimax::layout::font(13)));
        }
    }

    // A step button pressed while the keyboard is in its field writes over
    // the typed value: the new text is selected, so the number typed next
    // replaces it. Typed "5", ">" and "0" gave 60 m/s; "-123456789012345678",
    // ">" and "7" gave -1.23456789012346e+177. Another field holding the
    // keyboard keeps its caret.
    void aStepWrittenOverTheTypedValueIsReplacedByTheNextTyped() {
        struct Case {
            const char *field, *typed, *button, *stepped, *next;
            double value;
        };
        for (const Case c : {Case{"initialvelocity", "5", "BevelButton8", "6", "0", 0},
                             Case{"initialvelocity", "-123456789012345678", "BevelButton8", "-1.23456789012346e+17", "7", 7},
                             Case{"initialposition", "2.5", "BevelButton11", "1.5", "-3", -3},
                             Case{"accelerationfield", "-4", "BevelButton9", "-3", "9.8", 9.8},
                             Case{"timefield", "10", "BevelButton13", "9", "12", 12}}) {
            type(c.field, QString::fromLatin1(c.typed));
            auto* e = find<QLineEdit>(c.field);
            QTest::mouseClick(find<QPushButton>(c.button), Qt::LeftButton);
            QVERIFY(e->hasFocus());
            QCOMPARE(e->text(), QString::fromLatin1(c.stepped));
            QCOMPARE(e->selectedText(), e->text());
            QTest::keyClicks(e, QString::fromLatin1(c.next));
            QCOMPARE(e->text(), QString::fromLatin1(c.next));
            const Motion& m = window->motion();
            const double shown[] = {m.xo, m.vi, m.A, m.duration};
            const char* names[] = {"initialposition", "initialvelocity", "accelerationfield", "timefield"};
            for (int i = 0; i < 4; ++i)
                if (std::string(names[i]) == c.field) QCOMPARE(shown[i], c.value);
        }
        // Stepping another field: the typing goes on where it was.
        type("timefield", QStringLiteral("1"));
        QTest::mouseClick(find<QPushButton>("BevelButton8"), Qt::LeftButton);
        QCOMPARE(find<QLineEdit>("initialvelocity")->selectedText(), QString());
        QTest::keyClicks(find<QLineEdit>("timefield"), QStringLiteral("5"));
        QCOMPARE(field("timefield"), QStringLiteral("15"));
        QCOMPARE(window->motion().duration, 15.0);
    }

    // The duration slider turned by the wheel leaves the keyboard in the
    // duration field it writes: its value is selected there as a step's is.
    // Typed "7", the wheel (the slider to 4) and "5" gave 45 s.
    void theDurationSliderWrittenOverTheTypedDurationIsReplacedByTheNextTyped() {
        type("timefield", QStringLiteral("7"));
        auto* e = find<QLineEdit>("timefield");
        auto* slider = find<QSlider>("Slider4");
        turnWheel(slider, 1);
        QVERIFY(slider->value() > 1);
        QVERIFY(e->hasFocus());
        QCOMPARE(e->text(), QString::number(slider->value()));
        QCOMPARE(e->selectedText(), e->text());
        QTest::keyClicks(e, QStringLiteral("5"));
        QCOMPARE(e->text(), QStringLiteral("5"));
        QCOMPARE(window->motion().duration, 5.0);
    }

    // Held down on a graph and dragged off it, the pointer reads nothing new:
    // past the graph's edges lie times outside the motion shown. Dragged to
    // column 320 of the position graph the read-out went on to
    // "t = 10.67 s", past the 10 s the graph spans, and to column -20 to a
    // time before the start. The read-out and the tracer keep the last column
    // on the graph, as when the pointer leaves it with no button held.
    void tracerDraggedOffTheGraphReadsNothingNew() {
        const char* labels[] = {"time1", "time2", "time3", "positiontext", "velocitytext", "accelerationtext"};
        const QPoint offGraph[] = {{300, 100}, {320, 100}, {-1, 100}, {-20, 100}, {150, -10}, {150, 250}, {700, 400}};
        for (const char* name : {"pgraph", "vgraph", "agraph"}) {
            QWidget* canvas = window->control(QString::fromLatin1(name));
            for (const QPoint& at : offGraph) {
                pointAt(name, 150);
                QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(150, 100));
                QCOMPARE(label("time1"), QStringLiteral("t = 5.00 s"));
                QStringList onGraph;
                for (const char* l : labels) onGraph << label(l);
                QTest::mouseMove(canvas, at);
                for (int i = 0; i < int(std::size(labels)); ++i)
                    QVERIFY2(label(labels[i]) == onGraph[i],
                             qPrintable(QStringLiteral("%1 (%2, %3): %4 read '%5', on the graph '%6'")
                                            .arg(QLatin1String(name)).arg(at.x()).arg(at.y())
                                            .arg(QLatin1String(labels[i]), label(labels[i]), onGraph[i])));
                QCOMPARE(window->settings().pointerX, 150.0);
                QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
            }
        }
    }

    void tracerFollowsThePointer() {
        struct Case {
            const char* canvas;
            int x;
            QString time, position, velocity;
            QColor velocityColour;
        };
        const Case cases[] = {
            {"pgraph", 150, "t = 5.00 s", "x = 100.00 m", "v = 10.00 m/s", Qt::black},
            {"vgraph", 299, "t = 9.97 s", "x = 100.33 m", "v = -9.87 m/s", QColor(255, 0, 0)},
            // Exactly 0 keeps the colour the label had: red, coming from X = 226.
            {"agraph", 225, "t = 7.50 s", "x = 112.50 m", "v = .00 m/s", QColor(255, 0, 0)},
        };
        for (const Case& c : cases) {
            pointAt(c.canvas, c.x);
            for (const char* t : {"time1", "time2", "time3"}) QCOMPARE(label(t), c.time);
            QCOMPARE(label("positiontext"), c.position);
            QCOMPARE(label("velocitytext"), c.velocity);
            QCOMPARE(find<QLabel>("velocitytext")->palette().color(QPalette::WindowText), c.velocityColour);
            QCOMPARE(window->settings().pointerX, double(c.x));
            const draw::Picture* p = window->picture(Graph::Position);
            QVERIFY(p);
            bool circle = false;
            for (const draw::Item& d : p->items())
                if (d.op == draw::Op::StrokeOval && d.color == kTracerColour) circle = d.from.x + 6 == c.x;
            QVERIFY(circle);
        }
        QCOMPARE(label("accelerationtext"), QStringLiteral("a =  -4.00 m/s\u00b2"));
        // Without tracer marks the read-out still follows.
        find<QCheckBox>("tracercheck")->click();
        pointAt("pgraph", 150);
        QCOMPARE(label("time1"), QStringLiteral("t = 5.00 s"));
        for (const draw::Item& d : window->picture(Graph::Position)->items())
            QVERIFY(!(d.color == kTracerColour));
    }

    void zoomSlidersScaleTheirGraph() {
        find<QSlider>("Slider2")->setValue(1);
        QCOMPARE(label("zoomtextb"), QStringLiteral(" = 10%"));
        QCOMPARE(window->settings().zoom[1], 0.1f);
        find<QSlider>("Slider1")->setValue(33);
        QCOMPARE(label("zoomtexta"), QStringLiteral(" = 330%"));
        QCOMPARE(window->settings().zoom[2], 1.0f);
    }

    // A duration far below a second: the graphs redraw with no direction
    // marker, the interval being far wider than the picture.
    void tinyDurationDrawsNoMarker() {
        type("timefield", QStringLiteral("1e-20"));
        QTest::keyClick(find<QLineEdit>("timefield"), Qt::Key_Return);
        QCOMPARE(window->motion().duration, 1e-20);
        const draw::Picture* p = window->picture(Graph::Position);
        QVERIFY(p);
        for (const draw::Item& d : p->items()) QVERIFY(d.op != draw::Op::FillOval);
    }

    // The three graph columns read as one row: titles on one line, read-out
    // boxes at one height.
    void graphColumnsLineUp() {
        const QRect first = find<QLabel>("StaticText1")->geometry();
        for (const char* title : {"StaticText2", "StaticText3"}) {
            QCOMPARE(find<QLabel>(title)->geometry().top(), first.top());
            QCOMPARE(find<QLabel>(title)->geometry().height(), first.height());
        }
        const int boxTop = window->control(QStringLiteral("RoundRectangle1"))->geometry().top();
        for (const char* box : {"RoundRectangle2", "RoundRectangle3"})
            QCOMPARE(window->control(QString::fromLatin1(box))->geometry().top(), boxTop);
    }

    // A zoom label reads whole at every slider position, "= 1000%" included.
    void zoomLabelsShowWhole() {
        for (const char* slider : {"Slider1", "Slider2", "Slider3"})
            for (int value : {1, 33, 100}) {
                find<QSlider>(slider)->setValue(value);
                for (const char* name : {"zoomtexta", "zoomtextb", "zoomtextc"}) {
                    const QLabel* l = find<QLabel>(name);
                    QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width(),
                             qPrintable(QStringLiteral("%1 at %2: %3").arg(QLatin1String(name)).arg(value).arg(l->text())));
                }
            }
    }

    // A read-out too long for its label at the smallest size shows its value
    // in exponent form, whole, instead of cut at the label's edge (where it
    // read as other digits). Each shown number is checked against the motion
    // worked out here at the read-out's single-precision time.
    void readoutsShowTheirValuesWhole() {
        struct Case {
            const char *name, *xo, *vi, *a, *duration;
            int x;
        };
        const Case cases[] = {
            {"defaults", "0", "30", "-4", "10", 150},
            {"earthRadius", "6.4e6", "0", "-9.8", "10", 200},
            {"lightSpeed", "0", "3e8", "0", "10", 200},
            {"fastProbe", "0", "1.5e9", "0", "10", 150},
            {"farStart", "-7.25e12", "4e3", "2", "60", 100},
            {"hugeAcceleration", "0", "0", "1e308", "1e-150", 299},
            {"longRun", "1", "-2e9", "3", "1e15", 30},
        };
        const QRegularExpression number(QStringLiteral("=\\s+(-?[0-9]*\\.?[0-9]+(?:e[-+][0-9]+)?) "));
        for (const Case& c : cases) {
            type("initialposition", QString::fromLatin1(c.xo));
            type("initialvelocity", QString::fromLatin1(c.vi));
            type("accelerationfield", QString::fromLatin1(c.a));
            type("timefield", QString::fromLatin1(c.duration));
            pointAt("pgraph", c.x);
            const long double xo = std::strtold(c.xo, nullptr), vi = std::strtold(c.vi, nullptr),
                              a = std::strtold(c.a, nullptr), duration = std::strtold(c.duration, nullptr);
            const long double t = static_cast<float>(static_cast<double>(c.x * duration / 300));
            const struct {
                const char* label;
                long double value;
            } shown[] = {{"time1", t}, {"time2", t}, {"time3", t}, {"positiontext", xo + vi * t + a * t * t / 2},
                         {"velocitytext", vi + a * t}, {"accelerationtext", a}};
            for (const auto& s : shown) {
                const QLabel* l = find<QLabel>(s.label);
                const QString what = QStringLiteral("%1 %2: %3").arg(QLatin1String(c.name), QLatin1String(s.label), l->text());
                QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width(), qPrintable(what));
                const QRegularExpressionMatch m = number.match(l->text());
                QVERIFY2(m.hasMatch(), qPrintable(what));
                const long double read = std::strtold(m.captured(1).toLatin1().constData(), nullptr);
                // Two decimals of the fixed form, or three significant digits of the exponent form.
                QVERIFY2(std::fabs(read - s.value) <= 0.005L + 0.005L * std::fabs(s.value), qPrintable(what));
            }
        }
    }

    // Every read-out is heard as it reads on screen.
    void readoutsReadTheirText() {
        pointAt("vgraph", 200);
        QCOMPARE(label("velocitytext"), QStringLiteral("v = 3.33 m/s"));
        const QStringList silent = orrimax::testing::silentReadouts(window);
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral("; "))));
    }

    void closeWindowHidesAndKeepsEverything() {
        type("initialvelocity", QStringLiteral("12"));
        find<QSlider>("Slider3")->setValue(40);
        page(1);
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window));
        QVERIFY(window->isHidden());
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesMotionAnalysis")));
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("motionanalysis")), window);
        QCOMPARE(field("initialvelocity"), QStringLiteral("12"));
        QCOMPARE(window->settings().zoom[2], 4.0f);
        QCOMPARE(find<QTabBar>("TabPanel1")->currentIndex(), 1);
        QPointer<MotionWindow> old(window);
        window->close();
        QTRY_VERIFY(old.isNull());
        open();
        QCOMPARE(field("initialvelocity"), QStringLiteral("30"));
        QCOMPARE(window->settings().zoom[2], 1.0f);
    }
};

QTEST_MAIN(MotionWindowTest)
#include "motion_window_test.moc"
