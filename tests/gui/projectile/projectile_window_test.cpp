// The projectile simulator opened offscreen: the default launch, a typed
// launch, drag, the pointer read-out, tables, help slides, the about box and
// the window's menu commands.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <cmath>
#include <optional>
#include <string>
#include <QToolButton>

#include "app/app_commands.h"
#include "app/window_table.h"
#include "core/draw/picture.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "platform/graph_canvas.h"
#include "tools/projectile/motion_list.h"
#include "platform/panel_widgets.h"
#include "tools/projectile/projectile_about.h"
#include "tools/projectile/projectile_window.h"
#include "platform/picture_canvas.h"
#include "tests/gui/cell_fit.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tests/gui/wheel.h"

using namespace orrimax;
using orrimax::testing::turnWheel;
using orrimax::testing::FakeServices;
using orrimax::testing::openExposed;
using namespace orrimax::projectile;

namespace {

const QString kCr = QStringLiteral("\r");

}  // namespace

class ProjectileWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    ProjectileWindow* window = nullptr;

    QString text(const char* name) const {
        auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
        return l ? l->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
    }
    template <class W>
    W* find(const char* name) const {
        return window->findChild<W*>(QString::fromLatin1(name));
    }
    void type(const char* field, const QString& value) {
        auto* e = find<QLineEdit>(field);
        QVERIFY(e);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        QTest::keyClicks(e, value);
    }
    void chooseSegment(int index) {
        auto* b = find<SegmentedControl>("SegmentedControl1")->findChild<QPushButton*>(QStringLiteral("segment%1").arg(index));
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // A note's cell is its whole row, in the note's italics.
    QString shown(MotionListView* l, int r, int c) { return testing::shownCellText(l, r, c); }
    bool fits(MotionListView* l, int r, int c) { return testing::cellTextFits(l, r, c); }

private slots:
    void initTestCase() {
        Services::install(&services);
        registerWindows();
        bindApplicationCommands();
    }

    void init() {
        services.messages.clear();
        QVERIFY(openExposed(window, "trajectory"));
    }
    void cleanup() {
        if (auto* box = ProjectileAbout::existing()) delete box;
        WindowRegistry::instance().closeAll();
    }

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

    // On the Drag Table page with drag off, keys typed into a launch field
    // (gravity's first key turning the planet menu to "Custom" included)
    // switch drag on at once and are told of it when the value is entered, so
    // the message box takes no key meant for the field.
    void dragSwitchedOnByTypingIsToldWhenEntered() {
        for (const char* field : {"gravity", "initialvelocity"}) {
            find<QComboBox>("PopupMenu1")->setCurrentIndex(2);  // Earth
            auto* drag = find<QCheckBox>("Dragcheckbox");
            drag->setChecked(false);
            chooseSegment(2);
            services.messages.clear();
            auto* e = find<QLineEdit>(field);
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("9.81"));
            QCOMPARE(e->text(), QStringLiteral("9.81"));
            QVERIFY2(services.messages.isEmpty(), qPrintable(services.messages.join(QLatin1Char('|'))));
            QVERIFY(drag->isChecked());
            QTest::keyClick(e, Qt::Key_Return);
            QCOMPARE(services.messages,
                     QStringList{QStringLiteral("Projectile drag has been enabled for this feature to work correctly.")});
        }
    }

    // Typed text stays whole: a value that leaves no flight is told of when it
    // is entered (Return, or the focus moving on), so the message box takes
    // no key meant for the field.
    void impossibleValueIsToldWhenEntered() {
        // A landing height of 16 m lies within reach at 10 m/s (apex 16.28 m),
        // not at 5 m/s (apex 15.32 m).
        type("landing", QStringLiteral("16"));
        auto* speed = find<QLineEdit>("initialvelocity");
        speed->setFocus();
        speed->selectAll();
        // "5" on the way leaves no flight; "50" does.
        QTest::keyClicks(speed, QStringLiteral("50"));
        QCOMPARE(speed->text(), QStringLiteral("50"));
        QVERIFY2(services.messages.isEmpty(), qPrintable(services.messages.join(QLatin1Char('|'))));
        QTest::keyClick(speed, Qt::Key_Return);
        QVERIFY(services.messages.isEmpty());
        QCOMPARE(speed->text(), QStringLiteral("50"));

        // Entered with Return while it leaves no flight: told once.
        QTest::keyClick(speed, Qt::Key_Backspace);
        QCOMPARE(speed->text(), QStringLiteral("5"));
        QVERIFY(services.messages.isEmpty());
        QTest::keyClick(speed, Qt::Key_Return);
        QCOMPARE(services.messages.size(), 1);
        QVERIFY(services.messages[0].startsWith(QStringLiteral("The parameters you have chosen")));
        QCOMPARE(speed->text(), QStringLiteral("5"));
        QCOMPARE(find<QLineEdit>("landing")->text(), QStringLiteral("0"));

        // However fast a downward launch from above the landing height is, it
        // has a flight: -1e30 m/s from 15 m lands after 3e-29 s.
        services.messages.clear();
        type("initialvelocity", QStringLiteral("-1e30"));
        QTest::keyClick(speed, Qt::Key_Return);
        QVERIFY2(services.messages.isEmpty(), qPrintable(services.messages.join(QLatin1Char('|'))));
        QCOMPARE(text("timed"), "T = 0.000 s" + kCr);

        // The focus moving on enters a value too.
        services.messages.clear();
        type("initialvelocity", QStringLiteral("10"));
        type("landing", QStringLiteral("90"));
        QVERIFY(services.messages.isEmpty());
        find<QLineEdit>("theta")->setFocus();
        QTRY_COMPARE(services.messages.size(), 1);
        QCOMPARE(find<QLineEdit>("landing")->text(), QStringLiteral("0"));
    }

    // Return on a landing height out of reach tells so and writes 0 over it,
    // leaving the keyboard in the field: the 0 is selected, so the height
    // typed next replaces it (a landing 3 m below the launch typed as -3 read
    // "0-3" otherwise). A value the window keeps as typed keeps its caret.
    void returnOnAResetFieldLetsTypingReplaceIt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("after");
        QTest::newRow("90 m, out of reach") << "90" << "0" << "-3" << "-3";
        QTest::newRow("1e3 m, out of reach") << "1e3" << "0" << "2" << "2";
        QTest::newRow("16.5 m, just out of reach") << "16.5" << "0" << ".5" << ".5";
        QTest::newRow("1 m, within reach") << "1" << "1" << "2" << "12";
    }

    void returnOnAResetFieldLetsTypingReplaceIt() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, next);
        QFETCH(QString, after);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* landing = find<QLineEdit>("landing");
        type("landing", typed);
        QTest::keyClick(landing, Qt::Key_Return);
        QCOMPARE(services.messages.size(), shown == typed ? 0 : 1);
        QCOMPARE(landing->text(), shown);
        QVERIFY(landing->hasFocus());
        QTest::keyClicks(QApplication::focusWidget(), next);
        QCOMPARE(landing->text(), after);
    }

    // A slider turned by the wheel leaves the keyboard in the launch field it
    // writes: the value written there is selected, so the next number typed
    // replaces it. Typed "7" in the speed, one turn of the wheel over its
    // slider (to 3) and "5" read "35" otherwise.
    void aSliderTurnedByTheWheelSelectsTheValueItWritesIntoTheTypedField_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("field");
        QTest::newRow("speed") << "Slider1" << "initialvelocity";
        QTest::newRow("angle") << "Slider2" << "theta";
        QTest::newRow("height") << "Slider3" << "verticaldistance";
    }

    void aSliderTurnedByTheWheelSelectsTheValueItWritesIntoTheTypedField() {
        QFETCH(QString, slider);
        QFETCH(QString, field);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        type(qPrintable(field), QStringLiteral("7"));
        auto* e = find<QLineEdit>(qPrintable(field));
        auto* s = find<QSlider>(qPrintable(slider));
        turnWheel(s, 1);
        QVERIFY(e->hasFocus());
        QCOMPARE(e->text(), QString::number(s->value()));
        QVERIFY(e->text() != QStringLiteral("7"));
        QCOMPARE(e->selectedText(), e->text());
        QTest::keyClicks(e, QStringLiteral("5"));
        QCOMPARE(e->text(), QStringLiteral("5"));
    }

    // A click on a control that takes no focus leaves the keyboard in the
    // launch field being typed in: a value that step writes there is
    // selected, so the next number typed replaces it. The history step ">"
    // wrote a remembered speed ("0.0") over the typed "25" and a following
    // "5" read "0.05"; "Ideal Table" chosen with an unreachable landing
    // height typed but not entered set it back to "0", and "5" read "05".
    void aClickThatTakesNoFocusSelectsWhatItWritesIntoTheTypedField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("button");
        QTest::newRow("history step into the speed") << "initialvelocity" << "25" << "0.0" << "PushButton9";
        QTest::newRow("table page over an unreachable landing") << "landing" << "90" << "0" << "segment1";
    }

    void aClickThatTakesNoFocusSelectsWhatItWritesIntoTheTypedField() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QString, button);
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        type(qPrintable(field), typed);
        auto* e = find<QLineEdit>(qPrintable(field));
        auto* b = find<QAbstractButton>(qPrintable(button));
        QVERIFY(b->isVisible());
        QVERIFY(!(b->focusPolicy() & Qt::ClickFocus));
        QTest::mouseClick(b, Qt::LeftButton);
        QVERIFY(e->hasFocus());
        QCOMPARE(e->text(), written);
        QCOMPARE(e->selectedText(), written);
        QTest::keyClicks(e, QStringLiteral("5"));
        QCOMPARE(e->text(), QStringLiteral("5"));
    }

    // Deleted while a launch field has the keyboard, the window is torn down
    // with the field still to finish its editing: the model is gone by then,
    // so nothing answers it (and no message speaks for a window that is gone).
    void deletedWhileAFieldHasTheKeyboard() {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        type("landing", QStringLiteral("90"));  // leaves no flight once entered
        QVERIFY(find<QLineEdit>("landing")->hasFocus());
        delete window;
        window = nullptr;
        QVERIFY2(services.messages.isEmpty(), qPrintable(services.messages.join(QLatin1Char('|'))));
    }

    // Opened, the drag options are reached from the triangle above them, top
    // to bottom, before the middle column; Shift+Tab walks back the same way.
    void tabGoesThroughTheDragOptionsUnderTheTriangle() {
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        QVERIFY(find<QWidget>("Placard1")->isVisible());
        find<QWidget>("DisclosureTriangle1")->setFocus(Qt::TabFocusReason);
        const QStringList path = {"DisclosureTriangle1", "Dragcheckbox", "mass", "kconstant", "segment0"};
        for (int i = 0; i < path.size(); ++i) {
            QCOMPARE(QApplication::focusWidget()->objectName(), path[i]);
            if (i + 1 < path.size()) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (int i = path.size() - 1; i > 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
            QCOMPARE(QApplication::focusWidget()->objectName(), path[i - 1]);
        }
        // Closed, Tab goes from the triangle straight to the middle column.
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        find<QWidget>("DisclosureTriangle1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("segment0"));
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

    // The drag box ticked without a mouse (keyboard, assistive technology)
    // switches drag on as a click does; a pasted launch value recomputes.
    void dragBoxAndPastedValuesWithoutAMouse() {
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        auto* box = find<QCheckBox>("Dragcheckbox");
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
        QVERIFY(a && a->actionInterface());
        a->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        QVERIFY(box->isChecked());
        QVERIFY(window->model().dragOn());
        QCOMPARE(text("timedrag"), "T = 2.353 s" + kCr);
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
        QVERIFY(!window->model().dragOn());

        auto* speed = find<QLineEdit>("initialvelocity");
        speed->setFocus();
        speed->selectAll();
        QApplication::clipboard()->setText(QStringLiteral("20"));
        speed->paste();
        QCOMPARE(text("timed"), "T = 3.046 s" + kCr);
    }

    // The slide menu shows each title whole, once, when closed and open.
    void helpTitlesShowWhole() {
        auto* menu = find<QComboBox>("PopupMenuHelp");
        QStyleOptionComboBox option;
        option.initFrom(menu);
        option.editable = false;
        const QRect field = menu->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, menu);
        for (int i = 0; i < menu->count(); ++i) {
            const QString title = menu->itemText(i);
            QVERIFY2(menu->fontMetrics().horizontalAdvance(title) <= field.width(), qPrintable(title));
            QVERIFY2(title.count(QStringLiteral("Example")) <= 1, qPrintable(title));
            QCOMPARE(menu->itemData(i, Qt::ToolTipRole).toString(), title);
        }
    }

    // Captions and figures show whole in this window's font: the label grows
    // to the right where its layout width is too narrow for its text.
    void textsAreNotCut() {
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        find<QCheckBox>("Dragcheckbox")->click();
        struct Shown {
            const char* label;
            const char* text;
        };
        const Shown shown[] = {
            {"Label7", "data every"},          // ideal table page
            {"Label5", "data every"},          // drag table page
            {"dragheightmax", "Hm = 16.254 m"},  // drag page
            {"heightmaximumdistanced", "Hm = 16.28 m\r"},
            {"cdheightmax", "Hm: 16.254 m"},
        };
        for (const Shown& s : shown) {
            auto* l = find<QLabel>(s.label);
            QVERIFY2(l, s.label);
            QCOMPARE(l->text(), QString::fromUtf8(s.text));
            const int need = l->fontMetrics().horizontalAdvance(l->text().remove(kCr));
            QVERIFY2(l->width() >= need, s.label);
        }
    }

    // A figure wider than its label can grow shows in exponent form, whole:
    // a launch at 1e30 m/s showed "X = 883699391616773985960846..." cut at
    // the label's edge, point and unit lost. Each shown number is read back
    // against the flight worked out here from the launch fields:
    // T = (vy + sqrt(vy^2 + 2g(yi - y)))/g, X = vx T, Hm = yi + vy^2/2g,
    // Hmt = vy/g, Vf = |(vx, vy - gT)|.
    void longFiguresShowWhole() {
        for (const char* speed : {"1e30", "1e20", "3e7", "25"}) {
            type("initialvelocity", QString::fromLatin1(speed));
            const auto field = [this](const char* name) { return find<QLineEdit>(name)->text().toDouble(); };
            const double v0 = field("initialvelocity"), theta = field("theta") * 3.141592653589793 / 180;
            const double yi = field("verticaldistance"), g = field("gravity"), y = field("landing");
            QCOMPARE(v0, std::stod(speed));
            const double vx = v0 * std::cos(theta), vy = v0 * std::sin(theta);
            const double T = (vy + std::sqrt(vy * vy + 2 * g * (yi - y))) / g;
            struct Figure {
                const char* label;
                double value;
            };
            const Figure figures[] = {
                {"initialvelocityd", v0},
                {"vhorizontalcomponentd", vx},
                {"vverticalcomponentd", vy},
                {"timed", T},
                {"distanced", vx * T},
                {"heightmaximumdistanced", yi + vy * vy / (2 * g)},
                {"heighttimed", vy / g},
                {"finalvelocityd", std::hypot(vx, vy - g * T)},
            };
            for (const Figure& f : figures) {
                auto* l = find<QLabel>(f.label);
                const QString shown = l->text().remove(kCr);
                const int need = l->fontMetrics().horizontalAdvance(shown);
                QVERIFY2(need <= l->contentsRect().width(),
                         qPrintable(QStringLiteral("%1: '%2' is %3 px in a room of %4")
                                        .arg(QLatin1String(f.label), shown)
                                        .arg(need)
                                        .arg(l->contentsRect().width())));
                const std::optional<double> n = orrimax::testing::shownNumber(shown);
                QVERIFY2(n && orrimax::testing::readsAs(*n, f.value, 2), qPrintable(shown));
            }
        }
        QCOMPARE(text("initialvelocityd"), "Vi = 25.00 m/s" + kCr);  // fits: the fixed form stays
    }

    // The pointer's read-out over the flight shows each number whole, in
    // exponent form where the fixed figure is wider than its label: after a
    // launch at 1e30 m/s it read "x = 44184969580838..." cut at the label's
    // edge. Each shown number is read back against the flight worked out
    // here: the graph's width stands for the range X (wider than high), so
    // column 260 of 500 is t = 0.52 T, x = vx t, y = yi + vy t - g t^2/2, vx
    // as launched and v = |(vx, vy - g t)|.
    void pointerReadOutShowsWhole() {
        auto* canvas = find<GraphCanvas>("Canvas1");
        for (const char* speed : {"1e30", "1e20", "3e7", "25"}) {
            type("initialvelocity", QString::fromLatin1(speed));
            QTest::mouseMove(canvas, QPoint(259, 100));
            QTest::mouseMove(canvas, QPoint(260, 100));
            const auto field = [this](const char* name) { return find<QLineEdit>(name)->text().toDouble(); };
            const double v0 = field("initialvelocity"), theta = field("theta") * 3.141592653589793 / 180;
            const double yi = field("verticaldistance"), g = field("gravity"), yL = field("landing");
            const double vx = v0 * std::cos(theta), vy = v0 * std::sin(theta);
            const double T = (vy + std::sqrt(vy * vy + 2 * g * (yi - yL))) / g;
            QVERIFY(vx * T > yi + vy * vy / (2 * g));
            const double t = 0.52 * T;
            struct Figure {
                const char* label;
                std::optional<double> value;  // none where the window's single precision cancels
            };
            const Figure figures[] = {
                {"StaticText13", vx * t},
                {"StaticText12", yi + vy * t - g * t * t / 2},
                {"StaticText14", t},
                {"vx_text", vx},
                {"vy_text", std::nullopt},
                {"vmag_text", std::hypot(vx, vy - g * t)},
                {"theta_text", std::nullopt},
            };
            for (const Figure& f : figures) {
                auto* l = find<QLabel>(f.label);
                // The number whole, through its last digit (a unit may still
                // run past the label's edge, or under it where it wraps).
                static const QRegularExpression number(QStringLiteral("=\\s*-?[\\d.]+(e[+-]\\d+)?"));
                const QRegularExpressionMatch m = number.match(l->text());
                QVERIFY2(m.hasMatch(), qPrintable(l->text()));
                const QString upToUnit = l->text().left(m.capturedEnd());
                QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(upToUnit) <= l->contentsRect().width(),
                         qPrintable(QStringLiteral("%1 m/s, %2: '%3' in %4 px")
                                        .arg(QLatin1String(speed), QLatin1String(f.label), l->text())
                                        .arg(l->contentsRect().width())));
                if (!f.value) continue;
                const std::optional<double> n = orrimax::testing::shownNumber(l->text());
                // Two decimals of the fixed form or of the mantissa; the
                // speed is worked out in single precision.
                const double relative = std::string_view(f.label) == "vmag_text" ? 1e-6 : 0;
                QVERIFY2(n && (orrimax::testing::readsAs(*n, *f.value, 2) ||
                               std::fabs(*n - *f.value) <= relative * std::fabs(*f.value)),
                         qPrintable(QStringLiteral("%1 m/s: %2").arg(QLatin1String(speed), l->text())));
            }
        }
    }

    void pointerReadsOutTheFlight() {
        auto* canvas = find<GraphCanvas>("Canvas1");
        QTest::mouseMove(canvas, QPoint(250, 100));
        QTRY_COMPARE(text("StaticText13"), QStringLiteral("x = 10.10 m"));
        QCOMPARE(text("vy_text"), QStringLiteral("vy = -6.43 m/s"));
        QCOMPARE(text("theta_text"), QStringLiteral("θ = -36.59º"));
        QCOMPARE(find<QLineEdit>("static1")->text(), QStringLiteral("250"));
        QImage shot = canvas->grab().toImage();
        QCOMPARE(QColor(shot.pixel(250, 10)), QColor(255, 128, 0));  // the marker's vertical line
        QVERIFY(services.messages.isEmpty());
    }

    // Held down on the graph and dragged off it, the pointer reads nothing
    // new: past the graph's edges lie columns the flight never reaches. At
    // column 600 the read-out went on to "t = 2.80 s", "y = -9.40 m" for the
    // default flight, which lands at 2.333 s on the ground, and at column -40
    // to "t = -0.19 s", before the launch. The read-out and the marker keep
    // the last column on the graph, as when the pointer leaves it with no
    // button held.
    void pointerDraggedOffTheGraphReadsNothingNew() {
        auto* canvas = find<GraphCanvas>("Canvas1");
        const char* labels[] = {"StaticText12", "StaticText13", "StaticText14", "vx_text",
                                "vy_text",      "vmag_text",    "theta_text"};
        const QPoint offGraph[] = {{500, 100}, {520, 100}, {600, 100}, {-1, 100},
                                   {-40, 100}, {480, -30}, {480, 530}, {900, 900}};
        for (const QPoint& at : offGraph) {
            QTest::mouseMove(canvas, QPoint(480, 100));
            QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(480, 100));
            // Column 480 of 500: t = 0.96 T of the default flight.
            QCOMPARE(text("StaticText14"), QStringLiteral("t = 2.24 s"));
            QCOMPARE(text("StaticText12"), QStringLiteral("y = 1.62 m"));
            QStringList onGraph;
            for (const char* l : labels) onGraph << text(l);
            QTest::mouseMove(canvas, at);
            for (int i = 0; i < int(std::size(labels)); ++i)
                QVERIFY2(text(labels[i]) == onGraph[i],
                         qPrintable(QStringLiteral("(%1, %2): %3 read '%4', on the graph '%5'")
                                        .arg(at.x()).arg(at.y()).arg(QLatin1String(labels[i]), text(labels[i]), onGraph[i])));
            const QImage shot = canvas->grab().toImage();
            const QPoint marker = (QPointF(480, 10) * shot.devicePixelRatio()).toPoint();
            QCOMPARE(QColor(shot.pixel(marker)), QColor(255, 128, 0));  // the marker's vertical line stays
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
        }
        QVERIFY(services.messages.isEmpty());
    }

    // The flight graph is drawn antialiased, at 1x and 2x: besides the colours
    // the picture draws in, the curves' and dots' edges leave in-between
    // shades (drawn on whole pixels, each pixel is one of those colours).
    void flightGraphIsAntialiased() {
        auto* canvas = find<GraphCanvas>("Canvas1");
        QVERIFY(canvas && canvas->picture());
        QSet<QRgb> drawn{qRgb(255, 255, 255)};
        for (const draw::Item& item : canvas->picture()->items())
            drawn.insert(qRgb(item.color.r, item.color.g, item.color.b));
        for (qreal ratio : {1.0, 2.0}) {
            QImage image(canvas->size() * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            canvas->render(&image);
            int between = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) between += !drawn.contains(image.pixel(x, y) | 0xff000000u);
            QVERIFY2(between > 200 * ratio, qPrintable(QString::number(between)));
        }
    }

    void motionTables() {
        chooseSegment(1);
        auto* ideal = find<MotionListView>("ListBox1");
        QTRY_VERIFY(ideal->isVisible());
        QCOMPARE(ideal->rows()->rowCount(), 49);
        QCOMPARE(ideal->rowTexts(1), (QStringList{"0.05", "27.509", "9.764", "4.51", "0.433", "15.238"}));
        type("listboxtime", QStringLiteral("1"));
        QCOMPARE(find<MotionListView>("ListBox2")->rowTexts(0),
                 (QStringList{"1.0", "-28.998", "9.902", "-4.8", "8.66", "15.1"}));
        chooseSegment(2);
        QTest::mouseClick(find<QPushButton>("PushButton3"), Qt::LeftButton);
        QCOMPARE(services.messages,
                 QStringList{QStringLiteral("Projectile drag has been enabled for this feature to work correctly.")});
        QVERIFY(find<QCheckBox>("Dragcheckbox")->isChecked());
        QCOMPARE(find<MotionListView>("ListBox3")->rows()->rowCount(), 49);
    }

    // All three sliders at their right ends: a 52 s flight that the ideal
    // table's 1000 rows at 0.05 s cannot reach; its last row says so.
    void cutTableSaysSo() {
        for (const char* name : {"Slider1", "Slider2", "Slider3"}) {
            auto* slider = find<QSlider>(name);
            slider->setValue(slider->maximum());
        }
        chooseSegment(1);
        auto* ideal = find<MotionListView>("ListBox1");
        QTRY_VERIFY(ideal->isVisible());
        const int rows = ideal->rows()->rowCount();
        QCOMPARE(rows, 1002);  // an empty row, 1000 data rows and the note
        QCOMPARE(ideal->rowTexts(rows - 2).first(), QStringLiteral("50.0"));
        const QString note = ideal->rowTexts(rows - 1).first();
        QCOMPARE(note, QStringLiteral("Cut after 1000 rows: the table stops at 50.0 s of the 52.002 s flight"));
        // The note reads across the row, whole.
        QCOMPARE(ideal->columnSpan(rows - 1, 0), 6);
        QVERIFY(ideal->fontMetrics().horizontalAdvance(note) < ideal->viewport()->width());
        QVERIFY(!ideal->rows()->isNote(rows - 2));
    }

    // A launch at 1e8 m/s gives a speed of "99999999.755" m/s at 0.05 s, 88
    // pixels in a 72-pixel cell, and one at 1e30 m/s flies for
    // "102040816326530583756883886080.0" s: the lists cut such cells to
    // digits and an ellipsis, without their magnitude, and the cut table's
    // note lost its end. A cell too long for its room shows the same value in
    // exponent form under the column's decimals, the note its times in that
    // form; an ordinary launch, and a column widened to fit, keep the fixed
    // texts.
    void tableCellsTooLongShowInExponentForm_data() {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("speedCell");  // ideal table, row 1 (t = 0.05 s)
        QTest::addColumn<QString>("speedShown");
        QTest::addColumn<QString>("note");       // the ideal table's note, cut at the 1000-row cap
        QTest::addColumn<QString>("noteShown");
        QTest::newRow("ordinary") << "25" << "24.759" << "24.759" << QString() << QString();
        const QString note8 = QStringLiteral("Cut after 1000 rows: the table stops at 50.0 s of the 10204081.633 s flight");
        QTest::newRow("1e8") << "1e8" << "99999999.755" << "1.0e+8" << note8 << note8;  // the note fits
        // Cells and note show the digits their doubles carry, then zeros.
        QTest::newRow("1e30") << "1e30" << "1000000000000000000000000000000.0" << "1.0e+30"
                              << "Cut after 1000 rows: the table stops at 50.0 s of the "
                                 "102040816326530580000000000000.0 s flight"
                              << "Cut after 1000 rows: the table stops at 5.0e+1 s of the 1.02e+29 s flight";
    }
    void tableCellsTooLongShowInExponentForm() {
        QFETCH(QString, speed);
        QFETCH(QString, speedCell);
        QFETCH(QString, speedShown);
        QFETCH(QString, note);
        QFETCH(QString, noteShown);
        type("initialvelocity", speed);
        chooseSegment(1);
        auto* ideal = find<MotionListView>("ListBox1");
        QTRY_VERIFY(ideal->isVisible());
        type("listboxtime", QStringLiteral("1"));
        chooseSegment(2);
        QTest::mouseClick(find<QPushButton>("PushButton3"), Qt::LeftButton);
        type("dragtimeenter", QStringLiteral("1"));
        chooseSegment(1);
        QTRY_VERIFY(ideal->isVisible());
        QCOMPARE(ideal->rowTexts(1)[2], speedCell);
        QCOMPARE(shown(ideal, 1, 2), speedShown);
        const int last = ideal->rows()->rowCount() - 1;
        QCOMPARE(ideal->rows()->isNote(last), !note.isEmpty());
        if (!note.isEmpty()) {
            QCOMPARE(ideal->rowTexts(last).first(), note);
            QCOMPARE(shown(ideal, last, 0), noteShown);
        }
        const bool ordinary = speed == QStringLiteral("25");
        for (const char* name : {"ListBox1", "ListBox2", "ListBox3", "ListBox4"}) {
            auto* l = find<MotionListView>(name);
            QVERIFY(l->rows()->rowCount() > 0);
            for (int r = 0; r < l->rows()->rowCount(); ++r)
                for (int c = 0; c < l->rows()->columnCount(); ++c) {
                    if (l->rows()->isNote(r) && c > 0) continue;  // under the note's span
                    const QString fixed = l->rowTexts(r)[c], text = shown(l, r, c);
                    const QString where = QStringLiteral("%1 %2,%3: '%4' for '%5'")
                                              .arg(QLatin1String(name)).arg(r).arg(c).arg(text, fixed);
                    QVERIFY2(fits(l, r, c), qPrintable(where));
                    if (ordinary) QVERIFY2(text == fixed, qPrintable(where));
                    // A value shown in exponent form is the same value.
                    if (text != fixed && !l->rows()->isNote(r)) {
                        bool ok = false;
                        const double a = fixed.toDouble(), b = text.toDouble(&ok);
                        QVERIFY2(ok && text.contains(QLatin1Char('e')), qPrintable(where));
                        QVERIFY2(std::fabs(a - b) <= 5e-4 * std::fabs(b) + 5e-4, qPrintable(where));
                    }
                }
        }
        // A column widened to fit shows the fixed text again.
        ideal->horizontalHeader()->resizeSection(2, 400);
        QCOMPARE(shown(ideal, 1, 2), speedCell);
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
