// The force-diagram window opened offscreen: situations set up from the
// toolbar, worked values typed into the rows, the friction switch, the range
// sweep and the Select menu's slider steps.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QTest>
#include <QToolBar>

#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <random>
#include <string>

#include "app/window_table.h"
#include "core/numbers/number_text.h"
#include "platform/layout.h"
#include "platform/menu_handlers.h"
#include "platform/shape_widget.h"
#include "platform/window_registry.h"
#include "platform/picture_canvas.h"
#include "tests/gui/fake_services.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/wheel.h"
#include "tools/forces/force_window.h"

using namespace orrimax;
using namespace orrimax::forces;
using orrimax::testing::turnWheel;

namespace {

template <class W>
W* member(QWidget* w, const char* array, int index) {
    for (auto* c : w->findChildren<W*>(QString::fromLatin1(array)))
        if (c->property("index").toInt() == index) return c;
    return nullptr;
}

}  // namespace

class ForceWindowTest : public QObject {
    Q_OBJECT
    ForceWindow* window = nullptr;
    testing::FakeServices services;

    QString text(const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QLineEdit* field(int i) { return member<QLineEdit>(window, "field", i); }
    QLineEdit* edit(const char* name) { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QSlider* slider() { return window->findChild<QSlider*>(QStringLiteral("RangeSlider")); }
    void click(const char* caption) {
        auto* bar = window->findChild<QToolBar*>(QStringLiteral("fbdToolbar1"));
        for (QAction* a : bar->actions())
            if (a->text() == QLatin1String(caption)) return a->trigger();
        QFAIL("no such button");
    }
    void type(int row, const char* value) {
        field(row)->selectAll();
        QTest::keyClicks(field(row), QString::fromLatin1(value));
    }
    // Types each value into its row, from row 0; a null leaves the row as it is.
    void typeRows(std::initializer_list<const char*> values) {
        int row = 0;
        for (const char* v : values) {
            if (v) type(row, v);
            ++row;
        }
    }
    // The row's field takes the keyboard focus (as a click or Tab gives it).
    void focus(int row) {
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QApplication::sendEvent(field(row), &in);
    }
    QColor mainColour() { return window->findChild<QLabel*>(QStringLiteral("accelText"))->palette().color(QPalette::WindowText); }
    QString scene() { return window->findChild<PictureCanvas*>(QStringLiteral("diagramScene"))->pictureName(); }

private slots:
    void initTestCase() {
        Services::install(&services);
        registerWindows();
    }
    void init() {
        window = dynamic_cast<ForceWindow*>(WindowRegistry::instance().show(QStringLiteral("fbdsim")));
        QVERIFY(window);
    }
    void cleanup() { WindowRegistry::instance().closeAll(); }

    void opensOnSituationA() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Free Body Diagram Situations"));
        QCOMPARE(text("NameDisplay"), QStringLiteral("Block pulled along with a tension"));
        for (int i = 0; i < 5; ++i) QCOMPARE(field(i)->text(), QStringLiteral("0"));
        QCOMPARE(field(5)->text(), QStringLiteral("9.8"));
        QVERIFY(!field(6)->isVisible());
        QVERIFY(!member<ShapeWidget>(window, "OvalSelection", 6)->isVisible());
        QCOMPARE(text("m1fx"), QStringLiteral("m₁:    ΣFx = T·cosφ - μ(m₁g - T·sinφ) = m₁a"));
        QCOMPARE(text("m2fy"), QStringLiteral("m₂:    "));
        QCOMPARE(text("accelText"), QStringLiteral("Not enough tension to cause an acceleration"));
        QCOMPARE(mainColour(), QColor(255, 0, 0));
        QCOMPARE(scene(), QStringLiteral("fbd_simA"));
        QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("RangeBox"))->title(), QStringLiteral("Dynamic Range"));
        QCOMPARE(text("incText"), QStringLiteral("∆ = 1"));
        auto* bar = window->findChild<QToolBar*>(QStringLiteral("fbdToolbar1"));
        QCOMPARE(bar->actions().size(), 15);  // two spaces around the thirteen buttons
        QCOMPARE(bar->actions().at(10)->objectName(), QStringLiteral("ToolItem7"));
        QCOMPARE(bar->actions().at(10)->text(), QStringLiteral("J"));
    }

    void everyInputIsNamed() {
        for (QLineEdit* e : window->findChildren<QLineEdit*>())
            QVERIFY2(!e->accessibleName().isEmpty(), qPrintable(e->objectName()));
        QVERIFY(!slider()->accessibleName().isEmpty());
        QCOMPARE(field(3)->accessibleName(), QStringLiteral("µk ="));
    }

    void situationAWorkedValues() {
        typeRows({"10", "50", "30", "0.2", "0.3"});
        QCOMPARE(text("accelText"), QStringLiteral("a = 2.87m/s²"));
        QCOMPARE(mainColour(), QColor(0, 0, 0));
        QCOMPARE(text("subCalcText1"), QStringLiteral("Min Tension to overcome static friction: 28.94 N"));
        QCOMPARE(text("subCalcText2"), QStringLiteral("Min Tension to move at a constant speed: 20.29 N"));
        window->findChild<QCheckBox*>(QStringLiteral("frictionCheckbox"))->setChecked(false);
        QCOMPARE(text("accelText"), QStringLiteral("a = 4.33m/s²"));
        QCOMPARE(text("m1fx"), QStringLiteral("m₁:    ΣFx = T·cosφ = m₁a"));
        QCOMPARE(scene(), QStringLiteral("fbd_simA_alt"));
    }

    void situationFWorkedValues() {
        click("F");
        QCOMPARE(text("NameDisplay"), QStringLiteral("Angled Half-Atwood (Down)"));
        QCOMPARE(field(3)->text(), QStringLiteral("9.8"));
        typeRows({"10", "30", "8", nullptr, "0.2", "0.3"});
        QCOMPARE(text("accelText"), QStringLiteral("a = .69m/s²\nT = 72.88 N"));
        QCOMPARE(text("subCalcText3"), QStringLiteral("Mass two such that the system moves at a consant speed = 6.73 kg"));
    }

    // Threshold lines show no negative values, and static friction decides
    // whether a block starts in every situation with a µs row.
    void thresholdsAndStaticFrictionWorkedValues() {
        click("F");
        typeRows({"10", "30", "2", nullptr, "0.2", "0.3"});
        QCOMPARE(text("subCalcText1"), QStringLiteral("Min static friction for system to remain at rest > .35"));
        click("A");
        typeRows({"10", "50", "-50", "0.5", "1"});
        QCOMPARE(text("accelText"), QStringLiteral("Not enough tension to cause an acceleration"));
        QCOMPARE(text("subCalcText1"), QStringLiteral("No tension at this angle can start the block"));
        QCOMPARE(text("subCalcText2"), QStringLiteral("Min Tension to move at a constant speed: 188.63 N"));
        typeRows({nullptr, nullptr, "-45", "1"});  // exactly on the edge: µ = 1 at 45º down
        QCOMPARE(text("subCalcText1"), QStringLiteral("No tension at this angle can start the block"));
        QCOMPARE(text("subCalcText2"), QStringLiteral("No tension at this angle can move the block at a constant speed"));
        click("D");
        typeRows({"10", "30", "60", "0", nullptr, "0.1", "0.3"});
        QCOMPARE(text("accelText"), QStringLiteral("a = .00m/s²"));
        type(6, "0.05");  // below µk: kinetic friction holds as much
        QCOMPARE(text("accelText"), QStringLiteral("a = .25m/s²"));
    }

    void situationJAndMWorkedValues() {
        click("J");
        QVERIFY(!field(3)->isVisible());
        QCOMPARE(member<QLabel>(window, "unitName", 2)->text(), QStringLiteral("m/s²"));
        type(0, "3");
        type(1, "1");
        QCOMPARE(text("accelText"), QStringLiteral("a = 4.90m/s²\nT = 14.70 N"));
        QCOMPARE(text("subCalcText1"), QStringLiteral("Tension between m₁ and m₂:  T = 14.70 N"));
        click("M");
        QCOMPARE(scene(), QStringLiteral("fbd_simM"));
        QCOMPARE(member<QLabel>(window, "variableName", 2)->text(), QStringLiteral("θ₂ ="));
        type(0, "2");
        type(1, "30");
        type(2, "60");
        QCOMPARE(text("accelText"), QStringLiteral("T₁ = 9.80N\nT₂ =16.97 N"));
        click("J");  // J's values were kept
        QCOMPARE(field(0)->text(), QStringLiteral("3"));
        QCOMPARE(text("accelText"), QStringLiteral("a = 4.90m/s²\nT = 14.70 N"));
    }

    void sweepDrivesTheFocusedRowAndSolves() {
        click("L");
        type(0, "2");
        focus(0);
        QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("RangeBox"))->title(), QStringLiteral("Dynamic Range of m₁ ="));
        focus(1);
        QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("RangeBox"))->title(), QStringLiteral("Dynamic Range of T ="));
        QCOMPARE(text("unitStart"), QStringLiteral("N"));
        QCOMPARE(member<ShapeWidget>(window, "OvalSelection", 1)->fill(), QColor(15, 127, 255));
        QCOMPARE(member<ShapeWidget>(window, "OvalSelection", 0)->fill(), QColor(128, 128, 128));
        edit("EndField")->setText(QStringLiteral("40"));
        QCOMPARE(text("incText"), QStringLiteral("∆ = 0.4"));
        slider()->setValue(75);
        QCOMPARE(field(1)->text(), QStringLiteral("30"));
        QCOMPARE(text("accelText"), QStringLiteral("a = 5.20m/s²\nT = 30.00 N"));
        QVERIFY(window->menuHandlers().run(QStringLiteral("SelectIncrementSlider"), 1));
        QCOMPARE(slider()->value(), 76);
        QCOMPARE(field(1)->text(), QStringLiteral("30.4"));
        QVERIFY(window->menuHandlers().run(QStringLiteral("SelectDecrementSlider"), -1));
        QVERIFY(window->menuHandlers().run(QStringLiteral("SelectDecrementSlider"), -1));
        QCOMPARE(field(1)->text(), QStringLiteral("29.6"));
        QCOMPARE(window->model().storedValue(12, 1), 29.6f);
    }

    // A long value the sweep writes is set smaller, and where even 9 pixels
    // cannot hold it, shown from its sign and first digit: with the caret at
    // its end, a tension of -1.222222e+15 N read as its last digits.
    void sweptFieldsShowTheirLeadingDigits() {
        click("L");
        focus(1);
        edit("EndField")->setText(QStringLiteral("100"));
        struct Case {
            const char* start;
            int position;
            const char* text;
        };
        for (const Case c : {Case{"-1.2345678e15", 1, "-1.222222e+15"}, Case{"0", 30, "30"}}) {
            edit("startField")->setText(QString::fromLatin1(c.start));
            slider()->setValue(c.position);
            QCOMPARE(field(1)->text(), QString::fromLatin1(c.text));
            QVERIFY(!field(1)->hasFocus());
            QVERIFY2(testing::fieldShownFromItsEnd(field(1)).isNull(), qPrintable(testing::fieldShownFromItsEnd(field(1))));
        }
        QCOMPARE(field(1)->font(), QFont(layout::font(13)));  // a short one keeps the field's own size
    }

    // Row 5 of C is selected; J hides it, so the sweep drives J's first row.
    void sweepNeverWritesARowTheSituationHides() {
        click("C");
        focus(5);
        click("J");
        QCOMPARE(window->findChild<QGroupBox*>(QStringLiteral("RangeBox"))->title(), QStringLiteral("Dynamic Range of m₁ ="));
        slider()->setValue(20);
        QCOMPARE(field(0)->text(), QStringLiteral("20"));
        QCOMPARE(window->model().storedValue(10, 5), 0.0f);
        QCOMPARE(member<ShapeWidget>(window, "OvalSelection", 0)->fill(), QColor(15, 127, 255));
    }

    // The window writes a new value into the row the keyboard is in when the
    // slider is turned by the wheel or stepped from the Select menu (neither
    // takes the keyboard) and when a situation button is clicked (the buttons
    // take the keyboard only by Tab). The value written is selected, so the
    // number typed next replaces it: in L, "5" typed for T, the wheel (T to 1)
    // and "7" gave T = 17 N; in A, "10" typed for m₁, a click on J (J's m₁ is 3)
    // and "4" gave m₁ = 34 kg. A row whose text the write kept keeps its caret.
    void aValueWrittenIntoTheRowBeingTypedInIsReplacedByTheNextTyped_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("action");  // "wheel", "increment", "decrement" or a situation to click
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("shown");  // the row's text after the next is typed
        QTest::newRow("L, T, wheel") << "L" << 1 << "5" << "wheel" << "0" << "7" << "7";
        QTest::newRow("L, T, Increment Slider") << "L" << 1 << "5" << "increment" << "2" << "7" << "7";
        QTest::newRow("E, µs, Decrement Slider") << "E" << 4 << "0.3" << "decrement" << "0" << "0.4" << "0.4";
        QTest::newRow("A, m₁, click J") << "A" << 0 << "10" << "J" << "3" << "4" << "4";
        QTest::newRow("J, g, click E") << "J" << 2 << "1.6" << "E" << "9.8" << "3.7" << "3.7";
        QTest::newRow("J, m₁, click J (kept)") << "J" << 0 << "3" << "J" << "3" << "5" << "35";
    }
    void aValueWrittenIntoTheRowBeingTypedInIsReplacedByTheNextTyped() {
        QFETCH(QString, situation);
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(QString, action);
        QFETCH(QString, written);
        QFETCH(QString, next);
        QFETCH(QString, shown);
        QVERIFY(QTest::qWaitForWindowActive(window));
        slider()->setValue(1);  // sweeps A's m₁ to 1
        click("J");
        type(0, "3");  // J's m₁, written back whenever J is chosen
        click(qPrintable(situation));
        QLineEdit* e = field(row);
        e->setFocus(Qt::MouseFocusReason);
        QVERIFY(e->hasFocus());
        e->selectAll();
        QTest::keyClicks(e, typed);
        QCOMPARE(window->model().selectedRow(), row);
        if (action == QLatin1String("wheel")) {
            turnWheel(slider(), -1);
            QCOMPARE(slider()->value(), 0);
        } else if (action == QLatin1String("increment") || action == QLatin1String("decrement")) {
            const QString item = action == QLatin1String("increment") ? QStringLiteral("SelectIncrementSlider")
                                                                      : QStringLiteral("SelectDecrementSlider");
            QVERIFY(window->menuHandlers().run(item, -1));
        } else {
            auto* bar = window->findChild<QToolBar*>(QStringLiteral("fbdToolbar1"));
            for (QAction* a : bar->actions())
                if (a->text() == action) QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
            QCOMPARE(QString::fromStdString(std::string(window->model().title())),
                     QString::fromStdString(std::string(situationByCaption(action.toStdString())->title)));
        }
        QVERIFY(e->hasFocus());
        QCOMPARE(e->text(), written);
        QCOMPARE(e->selectedText(), written == typed ? QString() : written);
        QTest::keyClicks(e, next);
        QCOMPARE(e->text(), shown);
        QCOMPARE(window->model().storedValue(window->model().situation()->number, row), shown.toFloat());
    }

    // A situation button clicked while the keyboard is in a row the new
    // situation hides passes the keyboard to the row the sweep now drives,
    // its first, with its text selected. The hidden row's field handed it on
    // down the chain to the range slider: in A, "3" typed for g, a click on J
    // and "5" typed changed nothing, and the Right key meant for the caret
    // turned the slider and wrote 1 into J's m₁.
    void aRowHiddenByAClickedSituationHandsTheKeyboardToTheFirstRow_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("clicked");
        QTest::newRow("A, g, click J") << "A" << 5 << "J";
        QTest::newRow("H, µs, click E") << "H" << 6 << "E";
        QTest::newRow("C, µk, click M") << "C" << 5 << "M";
        QTest::newRow("F, µs, click L") << "F" << 5 << "L";
    }
    void aRowHiddenByAClickedSituationHandsTheKeyboardToTheFirstRow() {
        QFETCH(QString, situation);
        QFETCH(int, row);
        QFETCH(QString, clicked);
        QVERIFY(QTest::qWaitForWindowActive(window));
        click(qPrintable(clicked));
        type(0, "2.5");  // written back whenever the clicked situation is chosen
        click(qPrintable(situation));
        QLineEdit* e = field(row);
        e->setFocus(Qt::MouseFocusReason);
        e->selectAll();
        QTest::keyClicks(e, "3");
        auto* bar = window->findChild<QToolBar*>(QStringLiteral("fbdToolbar1"));
        for (QAction* a : bar->actions())
            if (a->text() == clicked) QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
        QVERIFY(!e->isVisible());
        QCOMPARE(QApplication::focusWidget(), field(0));
        QCOMPARE(field(0)->selectedText(), QStringLiteral("2.5"));
        QCOMPARE(window->model().selectedRow(), 0);
        QTest::keyClicks(field(0), "4");
        QTest::keyClick(field(0), Qt::Key_Right);
        QCOMPARE(slider()->value(), 0);
        QCOMPARE(field(0)->text(), QStringLiteral("4"));
        const int number = window->model().situation()->number;
        QCOMPARE(window->model().storedValue(number, 0), 4.0f);
        QCOMPARE(window->model().storedValue(situationByCaption(situation.toStdString())->number, row), 3.0f);
    }

    // Seeded random runs of what a user does, by pointer and keyboard:
    // situation buttons and the friction switch clicked, rows clicked, Tab
    // and Shift+Tab, numbers typed (some after a Backspace), the slider
    // turned by the wheel or stepped from the Select menu. After every step
    // each row reads back to the value remembered for it, the results are a
    // fresh solve of those values, and the keyboard is in a shown control,
    // in a row where it was in one before, with that row selected.
    void randomRunsOfUseShowAFreshSolve() {
        QVERIFY(QTest::qWaitForWindowActive(window));
        std::mt19937 rng(20261217);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        auto* bar = window->findChild<QToolBar*>(QStringLiteral("fbdToolbar1"));
        auto* friction = window->findChild<QCheckBox*>(QStringLiteral("frictionCheckbox"));
        const char* const kTyped[] = {"1", "2.5", "0", "-3", "45", "9.8", "0.3", "x", "1e3", "90"};
        const auto rowOf = [&](const QWidget* w) {
            for (int i = 0; i < kRowCount; ++i)
                if (w == field(i)) return i;
            return -1;
        };
        for (int step = 0; step < 1500; ++step) {
            QWidget* before = QApplication::focusWidget();
            QVERIFY(before);
            QString did;
            bool situationClicked = false;
            switch (pick(10)) {
            case 0: {
                const QString letter(QChar(QLatin1Char("ABCDEFGHIJKLM"[pick(kSituationCount)])));
                for (QAction* a : bar->actions())
                    if (a->text() == letter) QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
                did = "click " + letter;
                situationClicked = true;
                break;
            }
            case 1:
                QTest::mouseClick(friction, Qt::LeftButton);
                did = "friction";
                break;
            case 2:
                QTest::keyClick(before, Qt::Key_Tab);
                did = "Tab";
                break;
            case 3:
                QTest::keyClick(before, Qt::Key_Backtab);
                did = "Shift+Tab";
                break;
            case 4:
                turnWheel(slider(), pick(2) ? 1 : -1);
                did = "wheel";
                break;
            case 5:
                QVERIFY(window->menuHandlers().run(pick(2) ? QStringLiteral("SelectIncrementSlider")
                                                           : QStringLiteral("SelectDecrementSlider"), 0));
                did = "Select menu";
                break;
            case 6: {
                const int row = pick(kRowCount);
                if (field(row)->isVisible()) QTest::mouseClick(field(row), Qt::LeftButton);
                did = QStringLiteral("click row %1").arg(row);
                break;
            }
            default: {
                if (pick(3) == 0) QTest::keyClick(before, Qt::Key_Backspace);
                const QString typed = QString::fromLatin1(kTyped[pick(std::size(kTyped))]);
                QTest::keyClicks(QApplication::focusWidget(), typed);
                did = "type " + typed;
            }
            }
            const QByteArray where = QStringLiteral("step %1: %2").arg(step).arg(did).toUtf8();
            const DiagramModel& m = window->model();
            const int number = m.situation()->number;
            RowValues rows{};
            for (int i = 0; i < kRowCount; ++i) {
                rows[std::size_t(i)] = m.storedValue(number, i);
                QVERIFY2(parseNumberF(field(i)->text().toStdString()) == rows[std::size_t(i)], where.constData());
            }
            const Solution fresh = solveSituation(number, rows, friction->isChecked());
            const Solution compact = solveSituation(number, rows, friction->isChecked(), FigureForm::Exponent);
            const QString shown = text("accelText");
            QVERIFY2(shown == QString::fromStdString(fresh.mainText).replace(QLatin1Char('\r'), QLatin1Char('\n')) ||
                         shown == QString::fromStdString(compact.mainText).replace(QLatin1Char('\r'), QLatin1Char('\n')),
                     where.constData());
            QWidget* after = QApplication::focusWidget();
            QVERIFY2(after && after->isVisible(), where.constData());
            if (situationClicked && rowOf(before) >= 0) QVERIFY2(rowOf(after) >= 0, where.constData());
            if (rowOf(after) >= 0) QVERIFY2(m.selectedRow() == rowOf(after), where.constData());
        }
    }

    // Seeded random numbers of eight and nine digits typed into a shown row
    // (whole, with a point, with an exponent; either sign): after another
    // situation and back, the row keeps the value typed, its text reads back
    // to that value, and a text of digits alone is the whole number itself,
    // never padded with zeros ("16777217" came back as "16777220", stored
    // then as 16777220; "1.0000001" came back as "1").
    void typedValuesComeBackAsStored() {
        std::mt19937 rng(4646);
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        const QString letters = QStringLiteral("ABCDEFGHIJKLM");
        for (int n = 0; n < 300; ++n) {
            const int s = pick(kSituationCount);
            click(qPrintable(letters.mid(s, 1)));
            const DiagramModel& m = window->model();
            int row = pick(kRowCount);
            while (!field(row)->isVisible() || row == m.situation()->gravityRow) row = (row + 1) % kRowCount;
            std::string typed = pick(4) == 0 ? "-" : "";
            std::string digits(std::size_t(8 + pick(2)), '0');
            for (char& d : digits) d = char('0' + pick(10));
            digits[0] = char('1' + pick(9));
            const int form = pick(3);
            if (form > 0) digits.insert(std::size_t(1 + pick(int(digits.size()) - 1)), ".");
            typed += digits;
            if (form == 2) typed += "e" + std::to_string(pick(41) - 20);
            type(row, typed.c_str());
            const float stored = parseNumberF(typed);
            const int number = m.situation()->number;
            QCOMPARE(m.storedValue(number, row), stored);
            click(qPrintable(letters.mid((s + 1 + pick(kSituationCount - 1)) % kSituationCount, 1)));
            click(qPrintable(letters.mid(s, 1)));
            const QString shown = field(row)->text();
            const QByteArray what = QStringLiteral("%1 in row %2 of %3 shows %4")
                                        .arg(QString::fromStdString(typed)).arg(row).arg(letters.at(s)).arg(shown)
                                        .toUtf8();
            QVERIFY2(m.storedValue(number, row) == stored, what.constData());
            QVERIFY2(parseNumberF(shown.toStdString()) == stored, what.constData());
            if (!shown.contains(QLatin1Char('.')) && !shown.contains(QLatin1Char('e'))) {
                char exact[64];
                std::snprintf(exact, sizeof exact, "%.0f", double(stored));
                QVERIFY2(shown == QLatin1String(exact), what.constData());
            }
        }
    }

    void helpMarksLightUpAndExplain() {
        auto* mark = window->findChild<PictureCanvas*>(QStringLiteral("Canvas4"));
        QCOMPARE(mark->pictureName(), QStringLiteral("gray_questionmark144"));
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(mark, &enter);
        QCOMPARE(mark->pictureName(), QStringLiteral("orange_questionmark144"));
        // Only the mark under the pointer lights up.
        auto* other = window->findChild<PictureCanvas*>(QStringLiteral("Canvas3"));
        QCOMPARE(other->pictureName(), QStringLiteral("gray_questionmark144"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(mark, &leave);
        QCOMPARE(mark->pictureName(), QStringLiteral("gray_questionmark144"));
        QApplication::sendEvent(other, &enter);
        QCOMPARE(other->pictureName(), QStringLiteral("orange_questionmark144"));
        QCOMPARE(mark->pictureName(), QStringLiteral("gray_questionmark144"));
        services.messages.clear();
        QTest::mouseClick(mark, Qt::LeftButton);
        QCOMPARE(services.messages.size(), 1);
        QVERIFY(services.messages.first().startsWith(QStringLiteral("These are the net force expressions for mass two.")));
    }

    // Every label that shows a result gives a screen reader its current text.
    void resultLabelsReadTheirTextAloud() {
        for (const char* situation : {"A", "H", "M"}) {
            click(situation);
            type(0, "3");
            type(1, "30");
            type(2, "2");
            for (const char* name : {"NameDisplay", "accelText", "subCalcText1", "subCalcText2", "subCalcText3", "m1fx",
                                     "m1fy", "m2fx", "m2fy", "incText"}) {
                auto* label = window->findChild<QLabel*>(QString::fromLatin1(name));
                QVERIFY2(label, name);
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
                QVERIFY(a);
                QCOMPARE(a->text(QAccessible::Name), label->text());
            }
        }
        QVERIFY(!text("accelText").isEmpty());
    }

    void closingForgetsEveryValue() {
        type(0, "10");
        QPointer<QWidget> old(window);
        QVERIFY(window->menuHandlers().run(QStringLiteral("FileCloseWindow"), -1));
        QTRY_VERIFY(old.isNull());
        window = dynamic_cast<ForceWindow*>(WindowRegistry::instance().show(QStringLiteral("fbdsim")));
        QCOMPARE(field(0)->text(), QStringLiteral("0"));
    }
    // A result too long for its label is shown whole in exponent form, and
    // reads as the worked-out value: with every row at -1e15 D's acceleration
    // "a = -961261649430917398088344666112.00m/s²" ran past the label's edge,
    // and H's "T = -275637334718581297784129847296.00 N" wrapped its unit out
    // of sight. Short results keep their fixed form.
    void longResultsReadWhole_data() {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("typed");  // into every row the situation shows
        QTest::newRow("L, short") << QStringLiteral("L") << QStringLiteral("2");
        QTest::newRow("B at 1e30") << QStringLiteral("B") << QStringLiteral("1e30");
        QTest::newRow("D at -1e15") << QStringLiteral("D") << QStringLiteral("-1e15");
        QTest::newRow("F at -1e15") << QStringLiteral("F") << QStringLiteral("-1e15");
        QTest::newRow("F at -123456789.123") << QStringLiteral("F") << QStringLiteral("-123456789.123");
        QTest::newRow("H at 1e15") << QStringLiteral("H") << QStringLiteral("1e15");
        QTest::newRow("J at -1e15") << QStringLiteral("J") << QStringLiteral("-1e15");
        QTest::newRow("L at 1e30") << QStringLiteral("L") << QStringLiteral("1e30");
        QTest::newRow("M at 1e15") << QStringLiteral("M") << QStringLiteral("1e15");
    }
    void longResultsReadWhole() {
        QFETCH(QString, situation);
        QFETCH(QString, typed);
        click(qPrintable(situation));
        for (int row = 0; row < kRowCount; ++row) {
            if (!field(row)->isVisible()) continue;
            field(row)->selectAll();
            QTest::keyClicks(field(row), typed);
        }
        // The main result: each of its lines within the label's width, and
        // all of them within its height.
        auto* main = window->findChild<QLabel*>(QStringLiteral("accelText"));
        const QFontMetrics m(main->font());
        const QStringList shown = main->text().split(QLatin1Char('\n'));
        const QStringList worked = QString::fromStdString(std::string(window->model().mainText())).split(QLatin1Char('\r'));
        QCOMPARE(shown.size(), worked.size());
        QVERIFY2(shown.size() * m.lineSpacing() <= main->contentsRect().height(), qPrintable(main->text()));
        for (qsizetype k = 0; k < shown.size(); ++k) {
            const std::optional<double> value = testing::shownNumber(worked[k]);
            if (!value) continue;  // "--", or a warning in words that wraps
            QVERIFY2(m.horizontalAdvance(shown[k]) <= main->contentsRect().width(), qPrintable(shown[k]));
            const std::optional<double> number = testing::shownNumber(shown[k]);
            QVERIFY2(number && testing::readsAs(*number, *value, 2), qPrintable(shown[k] + " for " + worked[k]));
        }
        if (typed == QLatin1String("2")) QCOMPARE(main->text(), QStringLiteral("a = -1.00m/s²\nT = 2.00 N"));
        // The further lines, set smaller or in exponent form.
        for (int k = 0; k < 3; ++k) {
            auto* line = window->findChild<QLabel*>(QStringLiteral("subCalcText%1").arg(k + 1));
            const QString cut = testing::cutText(line);
            QVERIFY2(cut.isNull(), qPrintable(cut));
            const std::optional<double> value = testing::shownNumber(QString::fromStdString(std::string(window->model().line(k))));
            if (!value) continue;
            const std::optional<double> number = testing::shownNumber(line->text());
            QVERIFY2(number && testing::readsAs(*number, *value, 2), qPrintable(line->text()));
        }
        // They stand one under another at one size.
        const QFont first = window->findChild<QLabel*>(QStringLiteral("subCalcText1"))->font();
        for (int k = 1; k < 3; ++k)
            QCOMPARE(window->findChild<QLabel*>(QStringLiteral("subCalcText%1").arg(k + 1))->font(), first);
    }
};

QTEST_MAIN(ForceWindowTest)
#include "force_window_test.moc"
