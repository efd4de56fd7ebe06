// Interaction latency, as a user feels it: from posting a keystroke, click or
// pointer move to the end of the paint that shows its answer, offscreen, in a
// fresh window for each interaction. Beside each figure is the same measure
// for a bare QLineEdit keystroke that repaints one label (the floor), taken in
// the same run, so the ratio holds on a loaded machine where absolute times do
// not. Goal: every interaction within one frame of a 240 Hz display (4.17 ms).
//
// Each repetition changes something real: a keystroke is undone (untimed)
// before the next, a pointer alternates between two places, a slider between
// two values.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/app.h"
#include "app/app_commands.h"
#include "app/window_table.h"
#include "formula/field_edit.h"
#include "formula/formula_window.h"
#include "platform/services.h"
#include "platform/window_registry.h"
#include "platform/picture_canvas.h"
#include "tools/lab/lab_list.h"
#include "tools/orbits/orbits_window.h"
#include "tools/oscillations/oscillations_window.h"
#include "tools/periodic/periodic_window.h"
#include "tools/projectile/motion_list.h"
#include "tools/thermo/thermo_window.h"

using namespace orrimax;
using orrimax::formula::FormulaWindow;

namespace {

using Clock = std::chrono::steady_clock;
// Limit of one wait for a paint, 480 frames at 240 Hz. An input that changes nothing on screen
// then costs two seconds instead of stopping the run.
constexpr double kTimeoutSeconds = 2.0;

// Messages are counted, never shown: a modal box would stop the run.
class QuietServices : public Services {
public:
    // Printed after the results when it is not zero, since a message that would have opened a box
    // may mean an interaction did not do what its name says.
    int messages = 0;
    void message(QWidget*, const QString&) override { ++messages; }
    void openUrl(const QString&) override {}
    void httpGet(const QUrl&, const HttpOptions&, QObject*, std::function<void(const HttpResult&)> done) override {
        // Answers before httpGet returns, and with a failure, so no request goes out and no reply
        // can arrive later in the middle of a timed interaction.
        done(HttpResult{false, 0, {}, QStringLiteral("offline"), HttpFailure::Unreachable});
    }
};

// Watches the whole application for paints of one window's widgets and, for
// timer-driven work, for the timer that starts it.
class PaintWatch : public QObject {
public:
    // Null until a window is opened. A widget's window() is not null, so no paint is counted
    // before then.
    QWidget* window = nullptr;
    bool watchTimers = false;  // an unparented zero-interval QTimer: a run's step timer
    bool painted = false;
    // The clock's epoch, its default value, stands for "not fired since the last reset".
    Clock::time_point timerFired;
    // Installed on the application object, the filter sees an event before its receiver does. The
    // flag is therefore set just before the widget paints, but the waiting loop reads it only
    // after event processing has returned, when that paint is done.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window)
            painted = true;
        else if (watchTimers && e->type() == QEvent::Timer)
            if (auto* t = qobject_cast<QTimer*>(o); t && !t->parent() && t->interval() == 0) {
                // Taken before the timer's own handler runs, so the measured time holds the step's
                // computing as well as its drawing.
                timerFired = Clock::now();
                painted = false;  // only a paint after the step counts
            }
        // False passes the event on to its receiver; the filter only observes.
        return false;
    }
};
// The helpers below reach the watch through this pointer, so main sets it before any window is
// opened.
PaintWatch* watch = nullptr;

// Several passes, because handling one event can post others: a text change asks for an update,
// and the update leads to a paint.
void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
}

// Runs until the watched window has painted; false on timeout.
bool untilPainted() {
    const auto t0 = Clock::now();
    // The flag is tested before any event is processed, as QTest may already have had the input
    // handled and painted by the time it returns. For the same reason callers clear the flag
    // before they send the input, not after.
    while (!watch->painted) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (std::chrono::duration<double>(Clock::now() - t0).count() > kTimeoutSeconds) return false;
    }
    return true;
}

// Closes the registry's windows first, so that no state is carried over from the interaction
// before, and lets the events of closing run out before the new window is shown. A name the
// registry cannot show, or a window that is not exposed, ends the program through qFatal, so the
// result is not null. On return the watch points at the new window, which is what the helpers that
// read watch->window rely on.
QWidget* openFresh(const char* name) {
    WindowRegistry::instance().closeAll();
    settle();
    QWidget* w = WindowRegistry::instance().show(QString::fromLatin1(name));
    if (!w) qFatal("no window %s", name);
    w->activateWindow();
    if (!QTest::qWaitForWindowExposed(w)) qFatal("window %s not exposed", name);
    watch->window = w;
    watch->painted = false;
    untilPainted();
    settle();
    return w;
}

// One interaction: `act(i)` is the timed input of repetition i; `undo(i)`,
// run untimed after the paint, puts the window back for the next one.
struct Interaction {
    // Also the key into samples and timeouts and the name the benchmark is registered under, so it
    // must be unique: two interactions sharing a name would pool their times.
    std::string name;
    // Returns the window whose paints are to be watched, already shown and settled.
    std::function<QWidget*()> open;
    std::function<void(int)> act;
    // Left empty where act itself goes back and forth with the parity of i.
    std::function<void(int)> undo;
};

// The raw times are kept beside the benchmark library's own figures because the closing table
// needs medians, and their ratio to the floor's median.
std::map<std::string, std::vector<double>> samples;  // seconds, by interaction
std::map<std::string, int> timeouts;

// Opens the window once, outside the timed loop, and runs all repetitions in it. The benchmark is
// registered with manual time, so what counts is the value given to SetIterationTime, not the
// loop's own duration; settling and undoing stay out of the figure.
void measure(benchmark::State& state, const Interaction& in) {
    watch->window = in.open();
    // A reference into a std::map stays valid when other names are added later.
    std::vector<double>& out = samples[in.name];
    int i = 0;
    for (auto _ : state) {
        // Paints still pending from the step before must run out before the flag is cleared, or
        // one of them would be taken for the answer to this input.
        settle();
        watch->painted = false;
        const auto t0 = Clock::now();
        in.act(i);
        const bool ok = untilPainted();
        const double s = std::chrono::duration<double>(Clock::now() - t0).count();
        // A timed-out repetition is counted here, yet its time of about two seconds still goes
        // into the samples. The median hides a few of these, so the table marks any name with a
        // count above zero.
        if (!ok) ++timeouts[in.name];
        out.push_back(s);
        state.SetIterationTime(s);
        if (in.undo) {
            // Waits for the undo's own paint too, so that it does not fall into the next
            // repetition's time.
            watch->painted = false;
            in.undo(i);
            untilPainted();
        }
        ++i;
    }
    WindowRegistry::instance().closeAll();
    settle();
}

// A run step of a timer-driven window: from the step timer's firing to the
// paint that shows the step. `start` (re)starts the run; `running` says
// whether it goes on.
void measureTimerStep(benchmark::State& state, const std::string& name, const char* window,
                      const std::function<void(QWidget*)>& start, const std::function<bool(QWidget*)>& running) {
    // Unlike measure, the clock does not start at an input: the filter stamps the step timer's
    // firing, and the time runs from there to the paint.
    QWidget* w = openFresh(window);
    start(w);
    watch->watchTimers = true;
    std::vector<double>& out = samples[name];
    for (auto _ : state) {
        // A run that has come to its end is started again, outside the measured span, as the clock
        // starts only with the next firing.
        if (!running(w)) start(w);
        watch->painted = false;
        watch->timerFired = {};
        // Both conditions are needed: a paint before the firing does not show the step. Each
        // further firing stamps a new time and clears the flag, so if two steps fire before one
        // paint, the later one is measured.
        while (watch->timerFired == Clock::time_point{} || !watch->painted)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        const double s = std::chrono::duration<double>(Clock::now() - watch->timerFired).count();
        out.push_back(s);
        state.SetIterationTime(s);
    }
    // Turned off so that zero-interval timers in later windows do not clear the paint flag during
    // an ordinary measurement.
    watch->watchTimers = false;
    WindowRegistry::instance().closeAll();
    settle();
}

// Ends the program when the control is missing, so callers use the result without a check. The
// search covers the whole tree below w and matches both type and name.
template <class W>
W* child(QWidget* w, const char* name) {
    auto* c = w->findChild<W*>(QString::fromLatin1(name));
    if (!c) qFatal("no control %s", name);
    return c;
}

// For controls that share one object name and differ in their "index" property. A control without
// that property reads as 0. qFatal does not return, so nothing follows it.
template <class W>
W* indexed(QWidget* w, const char* name, int index) {
    for (auto* c : w->findChildren<W*>(QString::fromLatin1(name)))
        if (c->property("index").toInt() == index) return c;
    qFatal("no control %s %d", name, index);
}

// With all text selected, the first key replaces the old content. An empty text sends no key and
// would leave the field as it was.
void typeInto(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
}

// A digit typed at the end of a field, and taken back.
void typeDigit(QLineEdit* e) {
    // Focus can select the whole text, and a key would then replace it. Moving to the end without
    // marking drops the selection, so "12" becomes "123".
    e->setFocus();
    e->end(false);
    QTest::keyClick(e, Qt::Key_3);
}
// Relies on the cursor still standing behind the digit that typeDigit added: "123" goes back to
// "12".
void takeBack(QLineEdit* e) { QTest::keyClick(e, Qt::Key_Backspace); }

// The floor: a bare line edit whose text one label repeats.
QWidget* bareWindow() {
    // The registry does not know this window, so closeAll leaves it alone; the one from an earlier
    // call is deleted here instead. Deleting the null pointer on the first call does nothing.
    static QWidget* w = nullptr;
    delete w;
    w = new QWidget();
    auto* edit = new QLineEdit(w);
    edit->setObjectName(QStringLiteral("edit"));
    auto* label = new QLabel(w);
    auto* box = new QVBoxLayout(w);
    box->addWidget(edit);
    box->addWidget(label);
    // Connected before the first text is set, so the label starts with "12" as well.
    QObject::connect(edit, &QLineEdit::textChanged, label, &QLabel::setText);
    edit->setText(QStringLiteral("12"));
    w->resize(300, 100);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowExposed(w)) qFatal("bare window not exposed");
    watch->window = w;
    watch->painted = false;
    untilPainted();
    settle();
    return w;
}

// Looked up anew at each use, so no pointer to a closed window is kept. It is null when the
// formula window is not open, so openFresh has to come first.
FormulaWindow* formula() {
    return qobject_cast<FormulaWindow*>(WindowRegistry::instance().existing(QStringLiteral("formulaWindow")));
}

// A formula window on one equation, its first field holding a value.
Interaction formulaDigit(int topic, int equation) {
    Interaction in;
    in.name = "formula: digit typed, topic " + std::to_string(topic) + " eq " + std::to_string(equation);
    // Copies topic and equation into the function, since it runs long after formulaDigit has
    // returned.
    in.open = [=] {
        QWidget* w = openFresh("formulaWindow");
        formula()->topicList()->setCurrentRow(topic);
        formula()->equationList()->setCurrentRow(equation);
        typeInto(formula()->field(0), QStringLiteral("2"));
        typeInto(formula()->field(1), QStringLiteral("4"));
        settle();
        return w;
    };
    // Appends to the first field, so "2" becomes "23" and the undo brings back "2".
    in.act = [](int) { typeDigit(formula()->field(0)); };
    in.undo = [](int) { takeBack(formula()->field(0)); };
    return in;
}

QWidget* projectileWithDrag() {
    QWidget* w = openFresh("trajectory");
    QTest::mouseClick(child<QToolButton>(w, "DisclosureTriangle1"), Qt::LeftButton);
    // A click toggles the box, so this counts on a fresh window in which drag is still off.
    child<QCheckBox>(w, "Dragcheckbox")->click();
    settle();
    return w;
}

template <class W>
W* oscillationsControl(const char* name) {
    // Casts the watched window, so it may be called only while an oscillations window is the one
    // being watched.
    auto* w = qobject_cast<oscillations::OscillationsWindow*>(watch->window);
    auto* c = qobject_cast<W*>(w->control(QString::fromLatin1(name)));
    if (!c) qFatal("no control %s", name);
    return c;
}

// A pointer move over one control, sent to the window as the windowing system
// would, alternating between two places `step` points apart.
void pointerMove(const char* control, QPoint at, int step, int i) {
    // The position is given within the control and mapped to its window. With at = (400, 150) and
    // step 12, repetition 0 goes to x = 412, repetition 1 to 400, and so on, so the pointer moves
    // each time.
    QWidget* c = child<QWidget>(watch->window, control);
    QTest::mouseMove(watch->window->windowHandle(), c->mapTo(watch->window, at + QPoint(i % 2 ? 0 : step, 0)));
}

// A window with some of its fields filled in first.
std::function<QWidget*()> openFilled(const char* name, std::vector<std::pair<const char*, const char*>> fields) {
    // The list is copied into the returned function, but its texts are plain pointers; they must
    // outlive it, as string literals do.
    return [=] {
        QWidget* w = openFresh(name);
        for (auto [field, text] : fields) typeInto(child<QLineEdit>(w, field), QString::fromLatin1(text));
        settle();
        return w;
    };
}

// A slider set as a drag reports each value, alternating between two.
std::function<void(int)> sliderStep(const char* name, int value) {
    // Setting a slider to the value it already has emits no change, hence two values: with 25,
    // repetition 0 sets 26, repetition 1 sets 25.
    return [=](int i) { child<QSlider>(watch->window, name)->setValue(i % 2 ? value : value + 1); };
}

// A digit typed into a field of the open window, and taken back.
std::function<void(int)> digitInto(const char* field) {
    // Finds the field in the watched window at each call, so the function can be made before any
    // window exists.
    return [=](int) { typeDigit(child<QLineEdit>(watch->window, field)); };
}
std::function<void(int)> digitOutOf(const char* field) {
    return [=](int) { takeBack(child<QLineEdit>(watch->window, field)); };
}

lab::LabList* labList() { return child<lab::LabList>(watch->window, "LabBox"); }

// Only describes the interactions; no window opens until a benchmark calls open. The floor must
// stay first, because main takes the first entry's median as the divisor for the ratios.
std::vector<Interaction> interactions() {
    std::vector<Interaction> list;
    list.push_back({"floor: bare QLineEdit keystroke, one label", bareWindow,
                    [](int) { typeDigit(child<QLineEdit>(watch->window, "edit")); },
                    [](int) { takeBack(child<QLineEdit>(watch->window, "edit")); }});
    // Five equations of different topics: kinematics, work, energy, waves, and
    // the last topic.
    for (auto [t, e] : {std::pair{0, 4}, std::pair{3, 0}, std::pair{4, 1}, std::pair{8, 0}, std::pair{12, 0}})
        list.push_back(formulaDigit(t, e));
    list.push_back({"formula: slider step",
                    [] {
                        // Two known values are typed and a third field is clicked; the slider has
                        // to be enabled after that, or the keys would change nothing and the run
                        // stops here.
                        QWidget* w = openFresh("formulaWindow");
                        formula()->topicList()->setCurrentRow(0);
                        formula()->equationList()->setCurrentRow(0);
                        typeInto(formula()->field(1), QStringLiteral("2"));
                        typeInto(formula()->field(2), QStringLiteral("1"));
                        QTest::mouseClick(formula()->field(3), Qt::LeftButton);
                        if (!formula()->slider()->isEnabled()) qFatal("the formula slider strip is off");
                        formula()->slider()->setFocus();
                        settle();
                        return w;
                    },
                    [](int i) { QTest::keyClick(formula()->slider(), i % 2 ? Qt::Key_Left : Qt::Key_Right); },
                    nullptr});
    list.push_back({"projectile: pointer move, drag on", projectileWithDrag,
                    [](int i) {
                        // The canvas is found by name in the watched window and the pointer goes
                        // between x = 262 and x = 250, 12 pixels apart.
                        QWidget* canvas = child<QWidget>(watch->window, "Canvas1");
                        QTest::mouseMove(canvas, QPoint(i % 2 ? 250 : 262, 100));
                    },
                    nullptr});
    list.push_back({"projectile: launch angle typed, drag on, tables 1000 rows",
                    [] {
                        QWidget* w = projectileWithDrag();
                        // Steps that give both flights just under 1000 rows.
                        typeInto(child<QLineEdit>(w, "iincrementsizetime"), QStringLiteral("0.00236"));
                        typeInto(child<QLineEdit>(w, "incrementsize2"), QStringLiteral("0.00236"));
                        child<QPushButton>(w, "PushButton12")->click();
                        child<QPushButton>(w, "PushButton3")->click();
                        for (const char* table : {"ListBox1", "ListBox3"}) {
                            const int rows = child<projectile::MotionListView>(w, table)->rows()->rowCount();
                            // Guards the size of the workload: with other defaults or another step
                            // the tables could hold far fewer rows, and the figure would no longer
                            // match the interaction's name.
                            if (rows < 950 || rows > 1001) qFatal("%s holds %d rows, not about 1000", table, rows);
                        }
                        child<QLineEdit>(w, "theta")->setFocus();
                        child<QLineEdit>(w, "theta")->end(false);
                        // Leaves the field one digit short, so that the timed key completes the
                        // angle.
                        QTest::keyClick(child<QLineEdit>(w, "theta"), Qt::Key_Backspace);  // "3"
                        settle();
                        return w;
                    },
                    [](int) { QTest::keyClick(child<QLineEdit>(watch->window, "theta"), Qt::Key_0); },  // "30"
                    [](int) { QTest::keyClick(child<QLineEdit>(watch->window, "theta"), Qt::Key_Backspace); }});
    list.push_back({"circuits: cell clicked, re-solved", [] { return openFresh("zadavezOro"); },
                    [](int i) {
                        // Two different cells in turn, index 3 on even repetitions and index 1 on
                        // odd ones.
                        QTest::mouseClick(indexed<PictureCanvas>(watch->window, "canvasTall", i % 2 ? 1 : 3),
                                          Qt::LeftButton);
                    },
                    nullptr});
    list.push_back({"periodic table: element hovered", [] { return openFresh("daveduvov"); },
                    [](int i) {
                        auto* w = qobject_cast<periodic::PeriodicWindow*>(watch->window);
                        // Even repetitions enter Canvas83, odd ones Canvas2, so each move goes to
                        // another element than the last.
                        QWidget* cell = w->control(QString::fromLatin1(i % 2 ? "Canvas2" : "Canvas83"));
                        QTest::mouseMove(w->windowHandle(), cell->mapTo(w, QPoint(4 + i % 3, 4)));
                    },
                    nullptr});
    list.push_back({"force diagrams: situation solved (digit typed)",
                    [] {
                        QWidget* w = openFresh("fbdsim");
                        const char* values[] = {"10", "50", "30", "0.2", "0.3"};
                        // The values go to the fields with index 0 to 4 in this order. The timed
                        // digit then goes to index 1, turning "50" into "503".
                        for (int r = 0; r < 5; ++r)
                            typeInto(indexed<QLineEdit>(w, "field", r), QString::fromLatin1(values[r]));
                        settle();
                        return w;
                    },
                    [](int) { typeDigit(indexed<QLineEdit>(watch->window, "field", 1)); },
                    [](int) { takeBack(indexed<QLineEdit>(watch->window, "field", 1)); }});
    list.push_back({"unit converter: digit typed", [] {
                        QWidget* w = openFresh("mrunit");
                        typeInto(child<QLineEdit>(w, "unitfield"), QStringLiteral("12"));
                        settle();
                        return w;
                    },
                    [](int) { typeDigit(child<QLineEdit>(watch->window, "unitfield")); },
                    [](int) { takeBack(child<QLineEdit>(watch->window, "unitfield")); }});
    list.push_back({"orbits: slider dragged", [] { return openFresh("orbits"); },
                    [](int i) {
                        // Setting the value in code spares the drag's mouse events, so the figure
                        // covers the answer to a changed value.
                        auto* w = qobject_cast<orbits::OrbitsWindow*>(watch->window);
                        // As a drag reports each value.
                        qobject_cast<QSlider*>(w->control(QStringLiteral("Slider1")))->setValue(i % 2 ? 200 : 201);
                    },
                    nullptr});
    list.push_back({"oscillations: ω digit typed, graph redrawn", [] {
                        QWidget* w = openFresh("GraphWindow");
                        // The graph gets a value for ω before timing starts; the timed digit makes
                        // it "23".
                        typeInto(oscillationsControl<QLineEdit>("omega"), QStringLiteral("2"));
                        settle();
                        return w;
                    },
                    [](int) { typeDigit(oscillationsControl<QLineEdit>("omega")); },
                    [](int) { takeBack(oscillationsControl<QLineEdit>("omega")); }});
    list.push_back({"oscillations: pointer move across the graph", [] {
                        QWidget* w = openFresh("GraphWindow");
                        typeInto(oscillationsControl<QLineEdit>("omega"), QStringLiteral("2"));
                        settle();
                        return w;
                    },
                    [](int i) {
                        // The position is mapped to the window, as the move is sent to the
                        // window's handle.
                        QWidget* graph = oscillationsControl<QWidget>("GraphCanvas");
                        QTest::mouseMove(watch->window->windowHandle(),
                                         graph->mapTo(watch->window, QPoint(i % 2 ? 100 : 112, 100)));
                    },
                    nullptr});
    list.push_back({"gravity: digit typed", openFilled("gravityWindow", {{"secondMass", "50"}}),
                    digitInto("secondMass"), digitOutOf("secondMass")});
    list.push_back({"relativity: Calculate clicked",
                    openFilled("relativitywindow", {{"p1velocity", "0.5"}, {"p2velocity", "0.5"}, {"p2lenght", "100"}}),
                    [](int) { QTest::mouseClick(child<QPushButton>(watch->window, "PushButton1"), Qt::LeftButton); },
                    // A new speed, so that each click has new results to show.
                    [](int i) {
                        child<QLineEdit>(watch->window, "p2velocity")->setText(QString::fromLatin1(i % 2 ? "0.5" : "0.6"));
                    }});
    list.push_back({"vector calculator: digit typed", openFilled("vectorWindow", {{"magField", "5"}}),
                    digitInto("magField"), digitOutOf("magField")});
    list.push_back({"vector addition: pointer move across the grid", [] { return openFresh("oldvectorWindow"); },
                    [](int i) { pointerMove("vectorcanvas", QPoint(400, 150), 12, i); }, nullptr});
    list.push_back({"superposition: slider step", [] { return openFresh("superposition"); }, sliderStep("Slider2", 25),
                    nullptr});
    list.push_back({"optics: slider step", openFilled("optics", {{"refrac1", "1.5"}, {"refrac2", "1"}}),
                    sliderStep("Slider1", 60), nullptr});
    list.push_back({"spectrum: slider step", [] { return openFresh("spectrum"); }, sliderStep("slider", 500), nullptr});
    list.push_back({"motion analysis: pointer move across the graph", [] { return openFresh("motionanalysis"); },
                    [](int i) { pointerMove("pgraph", QPoint(150, 100), 12, i); }, nullptr});
    list.push_back({"calculator: digit key", [] { return openFresh("zozevuvuv"); }, digitInto("maindisplay"),
                    digitOutOf("maindisplay")});
    list.push_back({"lab report: value typed",
                    [] {
                        QWidget* w = openFresh("LabReport");
                        child<QComboBox>(w, "DataPopUp")->setCurrentIndex(2);
                        lab::LabList* l = child<lab::LabList>(w, "LabBox");
                        // Clicks the middle of row 0, column 1, which should open the cell's
                        // editor; without an editor there would be nothing to type into. The "1"
                        // typed first becomes "13" in each timed repetition.
                        QTest::mouseClick(l->viewport(), Qt::LeftButton, {},
                                          l->visualRect(l->model()->index(0, 1)).center());
                        if (!l->editor()) qFatal("no cell editor in the lab report");
                        QTest::keyClicks(l->editor(), QStringLiteral("1"));
                        settle();
                        return w;
                    },
                    [](int) { typeDigit(labList()->editor()); }, [](int) { takeBack(labList()->editor()); }});
    list.push_back({"quadratic: coefficient typed",
                    openFilled("Quadratic", {{"a_field", "1"}, {"b_field", "-3"}, {"c_field", "2"}}),
                    digitInto("c_field"), digitOutOf("c_field")});
    return list;
}

// An odd number, so the sorted times have a true middle: index 101 / 2 = 50, with 50 times on
// either side.
constexpr int kRepetitions = 101;

}  // namespace

// The offscreen platform's notes on window hints it cannot honour.
static void quietPlatformNotes(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Only messages that begin this way are dropped. Others are printed, including the text of a
    // qFatal, after which Qt ends the program.
    if (text.startsWith(QLatin1String("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
}

int main(int argc, char** argv) {
    // Installed before QApplication is made, so that messages from the platform's start pass
    // through it too.
    qInstallMessageHandler(quietPlatformNotes);
    QApplication qapp(argc, argv);
    QuietServices services;
    // In place before App and the windows exist, so whatever they ask of the installed services
    // reaches the quiet ones.
    Services::install(&services);
    App application;
    registerWindows();
    bindApplicationCommands();
    PaintWatch paintWatch;
    watch = &paintWatch;
    // A filter on the application object receives the events of all objects in the main thread, so
    // windows opened later need no filter of their own.
    qapp.installEventFilter(&paintWatch);

    const std::vector<Interaction> all = interactions();
    // The lambdas hold references to the elements of all, which is const and lives until main
    // ends, well after the benchmarks have run. The fixed iteration count keeps the library from
    // choosing its own number of repetitions.
    for (const Interaction& in : all)
        benchmark::RegisterBenchmark(in.name.c_str(), [&in](benchmark::State& s) { measure(s, in); })
            ->UseManualTime()
            ->Iterations(kRepetitions)
            ->Unit(benchmark::kMicrosecond);
    const std::string thermo = "thermodynamics: run step drawn";
    benchmark::RegisterBenchmark(thermo.c_str(), [&thermo](benchmark::State& s) {
        measureTimerStep(
            s, thermo, "Thermowindow",
            [](QWidget* w) { QTest::mouseClick(child<QPushButton>(w, "PushButton1"), Qt::LeftButton); },
            [](QWidget* w) { return qobject_cast<thermo::ThermoWindow*>(w)->runTimerActive(); });
    })->UseManualTime()->Iterations(kRepetitions)->Unit(benchmark::kMicrosecond);

    // Comes after the registrations and before the run; it reads the library's options, such as a
    // filter on names.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    // Takes a copy, so sorting does not disturb the order of the stored samples. An empty list
    // gives 0, as for a floor that was filtered out.
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    // When the floor did not run this is 0, and the ratios below print as 0.00 instead of dividing
    // by zero.
    const double floor = median(samples[all.front().name]);
    std::printf("\n%-58s %12s %8s\n", "interaction", "median µs", "ratio");
    // Rebuilds the order of registration, as the map would list the names alphabetically.
    std::vector<std::string> order;
    for (const Interaction& in : all) order.push_back(in.name);
    order.push_back(thermo);
    for (const std::string& name : order) {
        if (!samples.count(name)) continue;  // filtered out
        const double m = median(samples[name]);
        // Seconds become microseconds for print. A median of 0.005 s over a floor of 0.0005 s
        // shows as 5000 and 10.00 and is marked, since it exceeds 1/240 s, about 0.00417 s.
        std::printf("%-58s %12.0f %8.2f%s%s\n", name.c_str(), m * 1e6, floor > 0 ? m / floor : 0.0,
                    m > 1.0 / 240 ? "  > 4 ms" : "", timeouts[name] ? "  (no repaint seen)" : "");
    }
    if (services.messages) std::printf("messages raised during the run: %d\n", services.messages);
    benchmark::Shutdown();
    WindowRegistry::instance().closeAll();
    // Withdraws the pointer to the local services object before main's end destroys it.
    Services::install(nullptr);
    return 0;
}
