// The vector calculator opened offscreen: its list, fields and read-outs,
// entry by magnitude and direction and by components, one vector across a
// switch of its entry mode, selection by pop-up, list, buttons and menu, the
// quadrant and reference commands, the help window and the window's life.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>
#include <cmath>
#include <string>

#include "app/startup.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "platform/picture_canvas.h"
#include "tests/gui/cell_fit.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tools/vectors/segmented_control.h"
#include "tools/vectors/vector_help.h"
#include "tools/vectors/vector_window.h"

using namespace orrimax;
using namespace orrimax::vectors;
using orrimax::testing::FakeServices;
using orrimax::testing::deleteWindow;
using orrimax::testing::openExposed;
using orrimax::testing::startTestApplication;

// Drives a live calculator window through its widgets and menu commands, then checks the texts,
// pictures and calculator state that come back. Before each test init() opens a window and
// cleanup() deletes it afterwards, so vectors do not carry over, while services is shared by the
// whole run. The helpers find widgets by object name. Both entry modes use the same two line
// edits, so a test sets the mode before it types. A test that closes the window opens another
// before it ends, which leaves window pointing at a live one for cleanup().
class VectorWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    // Filled in by openExposed() in open(). After a test closes the window this pointer is stale
    // until open() runs again, so nothing may go through control() in between.
    VectorWindow* window = nullptr;

    template <class W = QWidget>
    W* control(const char* name) {
        return orrimax::testing::requiredControl<W>(window, name);
    }
    QString label(const char* name) { return control<QLabel>(name)->text(); }
    // The text stored in the list item, whether or not it fits its cell. Columns are 0 number, 1
    // magnitude, 2 angle, 3 X and 4 Y, and rows count from 0, so vector 1 is row 0.
    QString cell(int row, int column) { return control<QTableWidget>("vectorData")->item(row, column)->text(); }
    // The text as the cell displays it, which differs from cell() where a long number is shortened
    // to exponent form.
    QString shown(int r, int c) { return testing::shownCellText(control<QTableWidget>("vectorData"), r, c); }
    bool fits(int r, int c) { return testing::cellTextFits(control<QTableWidget>("vectorData"), r, c); }
    // Selecting everything first makes the first key replace the old text. The keys arrive one at
    // a time, so the window also sees unfinished texts such as the lone "-" of "-3".
    void type(const char* field, const QString& text) {
        auto* e = control<QLineEdit>(field);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, text);
    }
    // Means magnitude and angle in the first entry mode, X and Y in the second. While the first
    // field is being typed, the second still holds its earlier value.
    void enter(const QString& first, const QString& second) {
        type("magField", first);
        type("angleField", second);
    }
    void command(const char* item) { QVERIFY(MenuRouter::instance().dispatch(QString::fromLatin1(item), -1, window)); }
    // The parameter hides the member template of the same name, hence this-> in the call. Each
    // segment's button is found by an object name equal to its title, such as "2".
    void clickSegment(const char* control, const char* title) {
        QTest::mouseClick(this->control<SegmentedControl>(control)->findChild<QPushButton*>(QString::fromLatin1(title)),
                          Qt::LeftButton);
    }
    void open() {
        QVERIFY(openExposed(window, "vectorWindow"));
    }

private slots:
    // Runs once, before the first init(); the services given here stay in use for every test in
    // the class.
    void initTestCase() {
        startTestApplication(services);
    }
    // The messages are emptied because services outlives each window, and a message left from an
    // earlier test would spoil the exact list compared in diagramsAreNotClickable().
    void init() {
        services.messages.clear();
        open();
    }
    void cleanup() {
        deleteWindow("vectorWindow");
    }

    void opensWithVectorOneAndItsOwnMenuBar() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Vector Calculator"));
        QCOMPARE(window->content()->size(), QSize(844, 436));
        QCOMPARE(window->menuBar()->objectName(), QStringLiteral("vectorMenu"));
        QStringList menus;
        for (QAction* a : window->menuBar()->actions()) menus << a->text();
        QCOMPARE(menus, (QStringList{"&File", "&Edit", "Navigation ", "Features", "Internet"}));
        auto* list = control<QTableWidget>("vectorData");
        QCOMPARE(list->horizontalHeaderItem(2)->text(), QStringLiteral("Angle(\u00BA)"));
        // The last of the 24 rows: row index 23 carries the number 24.
        QCOMPARE(cell(23, 0), QStringLiteral("24"));
        QCOMPARE(cell(23, 4), QStringLiteral("0"));
        QCOMPARE(list->currentRow(), 0);
        QCOMPARE(control<QComboBox>("vectorNumPopup")->currentText(), QStringLiteral("1"));
        QCOMPARE(control<QLineEdit>("magField")->text(), QStringLiteral("0"));
        QCOMPARE(label("DataStringOne"), QStringLiteral("Magnitude ="));
        QCOMPARE(label("DegreeLabel"), QStringLiteral("\u00BA"));
        // selected() counts from 0 while quadrants count from 1, so quadrant 1 is segment 0. The
        // same shift applies wherever this control is compared below.
        QCOMPARE(control<SegmentedControl>("quadrantControl")->selected(), 0);
        QCOMPARE(control<SegmentedControl>("angleControl")->selected(), 0);
        QCOMPARE(control<PictureCanvas>("quadrantCanvas")->pictureName(), QStringLiteral("quad1horizontal"));
        // With no vector entered the resultant is zero and has no diagram.
        QVERIFY(control<PictureCanvas>("resultCanvas1")->pictureName().isEmpty());
    }

    // 10 cos 30º = 8.66 and 10 sin 30º = 5.00. With a single vector the resultant is that vector,
    // worded once from the horizontal at 30º and once from the vertical at 90 - 30 = 60º.
    void tenAtThirtyResolvesAndWordsTheResultant() {
        enter("10", "30");
        QCOMPARE(cell(0, 1), QStringLiteral("10"));
        QCOMPARE(cell(0, 3), QStringLiteral("8.66"));
        QCOMPARE(cell(0, 4), QStringLiteral("5.00"));
        QCOMPARE(label("xnetText"), QStringLiteral("8.66"));
        QCOMPARE(label("resultantMagnitude"), QStringLiteral("M = 10.00"));
        QCOMPARE(label("resultantAngleOne"), QStringLiteral("\u03B8 = 30.00\u00BA North of East"));
        QCOMPARE(label("resultantAngleTwo"), QStringLiteral("\u0278 = 60.00\u00BA East of North"));
        QCOMPARE(control<PictureCanvas>("resultCanvas2")->pictureName(), QStringLiteral("quad1vertical"));
        // Only the quadrant changes, the typed 10 and 30 stay. In quadrant 2 X points left, so
        // 8.66 turns to -8.66 and the X sum is coloured red.
        clickSegment("quadrantControl", "2");
        QCOMPARE(cell(0, 3), QStringLiteral("-8.66"));
        QCOMPARE(control<QLabel>("xnetText")->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QCOMPARE(control<PictureCanvas>("quadrantCanvas")->pictureName(), QStringLiteral("quad2horizontal"));
    }

    // Components 3 and 4 give the magnitude 5 and the angle atan(4/3) = 53.130º, both derived
    // values with three decimals. The angle reference has no meaning for components, so its
    // control is disabled.
    void componentsGiveMagnitudeAndAngle() {
        control<QComboBox>("enterPopUp")->setCurrentIndex(1);
        QCOMPARE(label("DataStringOne"), QStringLiteral("X ="));
        QCOMPARE(label("DegreeLabel"), QString());
        QVERIFY(!control<SegmentedControl>("angleControl")->isEnabled());
        enter("3", "4");
        QCOMPARE(cell(0, 1), QStringLiteral("5.000"));
        QCOMPARE(cell(0, 2), QStringLiteral("53.130"));
        // Two negative signs put the vector in quadrant 3, which is segment 2; no one has to
        // choose it.
        enter("-3", "-4");
        QCOMPARE(control<SegmentedControl>("quadrantControl")->selected(), 2);
    }

    // A sum or magnitude too long for its label shows in exponent form,
    // whole: components of 1e30 read "1000000000000000019884624838656.00",
    // cut at the label's edge with its point lost. Each shown number is read
    // back against the components typed and their hypotenuse.
    void longSumsShowWhole() {
        control<QComboBox>("enterPopUp")->setCurrentIndex(1);
        struct Case {
            const char *x, *y;
        };
        // The first two cases are too long for fixed form, with hypotenuses of about 1.41e30 and
        // 5e25. The third is short enough to keep it.
        for (const Case c : {Case{"1e30", "-1e30"}, Case{"-3e25", "4e25"}, Case{"123456.5", "-0.25"}}) {
            enter(QString::fromLatin1(c.x), QString::fromLatin1(c.y));
            // The expected numbers come from the typed texts and not from the calculator, so an
            // error in its arithmetic cannot cancel itself out.
            const double x = std::stod(c.x), y = std::stod(c.y);
            // Worked in single precision: seven digits at most.
            const QString mismatch = orrimax::testing::readoutsMismatch({{control<QLabel>("xnetText"), x},
                                                                         {control<QLabel>("ynetText"), y},
                                                                         {control<QLabel>("resultantMagnitude"),
                                                                          std::hypot(x, y)}},
                                                                        2);
            QVERIFY2(mismatch.isNull(), qPrintable(mismatch));
        }
        // Reads what the loop's last pass left behind, so the 123456.5 case has to stay last.
        QCOMPARE(label("xnetText"), QStringLiteral("123456.50"));  // fits: the fixed form stays
    }

    // The list's columns share its width: a vector of 1e30 at 30º resolves to
    // an X of "866025400000000000000000000000.00", which the list cut to
    // digits without their magnitude. A read-out too long for its cell shows
    // in exponent form, the same value; a text as typed stays as typed.
    void longListValuesShowInExponentFormWhereTheyDoNotFit() {
        enter("1e30", "30");
        QTest::mouseClick(control<QPushButton>("nextButton"), Qt::LeftButton);
        control<QComboBox>("enterPopUp")->setCurrentIndex(1);
        enter("3e38", "-3e38");
        QTest::mouseClick(control<QPushButton>("nextButton"), Qt::LeftButton);
        // The entry mode belongs to each vector, so vector 3 is switched just as vector 2 was.
        control<QComboBox>("enterPopUp")->setCurrentIndex(1);
        enter("-7429814", "2");
        QCOMPARE(cell(0, 3), QStringLiteral("866025400000000000000000000000.00"));
        QCOMPARE(shown(0, 1), QStringLiteral("1e30"));
        QCOMPARE(shown(0, 3), QStringLiteral("8.66e+29"));
        QCOMPARE(shown(0, 4), QStringLiteral("5.00e+29"));
        // The magnitude is 3e38 times the square root of 2, about 4.24e38. Both it and the squares
        // of 9e76 lie beyond the largest single-precision number, about 3.4e38, and the list must
        // still show a finite value.
        QCOMPARE(shown(1, 1), QStringLiteral("4.24e+38"));
        // The angle is measured inside the quadrant, so the negative Y leaves it at a positive 45.
        QCOMPARE(shown(1, 2), QStringLiteral("45.000"));
        QCOMPARE(shown(1, 4), QStringLiteral("-3e38"));
        // 7429814 squared is 55202136074596. Single-precision numbers of that size lie 4194304
        // apart, and the nearest is 644764 higher, with the root 7429814.043. Adding the 4 from Y
        // changes nothing at that spacing.
        QCOMPARE(cell(2, 1), QStringLiteral("7429814.043"));  // squares in float
        QCOMPARE(shown(2, 1), QStringLiteral("7.43e+6"));
        QCOMPARE(shown(2, 3), QStringLiteral("-7429814"));  // as typed
        // atan(2 / 7429814) is about 0.000015º, which rounds to zero in three decimals; the format
        // writes no digit before the point.
        QCOMPARE(shown(2, 2), QStringLiteral(".000"));
        // Covers the three rows entered above and all five columns, the number column included.
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 5; ++c)
                QVERIFY2(fits(r, c), qPrintable(QStringLiteral("%1,%2: %3").arg(r).arg(c).arg(shown(r, c))));
    }

    // Switching the entry mode relabels the fields and leaves the fields, the
    // list and the results as they were, there and back.
    void switchingModesLeavesTheVectorAsItWas() {
        struct Case {
            const char* magnitude;
            const char* angle;
        };
        // The small magnitudes would expose a switch that went through rounded components: 0.004
        // at 30º has X 0.0035 and Y 0.002, both .00 in two decimals, and 0.2 at 30º would come
        // back from 0.17 and 0.10 as about 0.197 at 30.5º.
        const Case cases[] = {{"0.004", "30"}, {"0.2", "30"}, {"10", "30"}, {"7.25", "61.5"}};
        const char* readouts[] = {"xnetText", "ynetText", "resultantMagnitude", "resultantAngleOne",
                                  "resultantAngleTwo", "anglefromOrigin"};
        auto* mode = control<QComboBox>("enterPopUp");
        for (const Case& c : cases) {
            enter(QString::fromLatin1(c.magnitude), QString::fromLatin1(c.angle));
            QStringList before;
            for (int column = 1; column <= 4; ++column) before << cell(0, column);
            QStringList results;
            for (const char* name : readouts) results << label(name);
            mode->setCurrentIndex(1);
            QCOMPARE(label("DataStringOne"), QStringLiteral("X ="));
            QVERIFY(!control<SegmentedControl>("angleControl")->isEnabled());
            QCOMPARE(control<QLineEdit>("magField")->text(), QString::fromLatin1(c.magnitude));
            QCOMPARE(control<QLineEdit>("angleField")->text(), QString::fromLatin1(c.angle));
            // Going back to the first mode also readies the next pass, whose enter() has to be
            // taken as magnitude and angle.
            mode->setCurrentIndex(0);
            QCOMPARE(label("DataStringOne"), QStringLiteral("Magnitude ="));
            QCOMPARE(control<QLineEdit>("magField")->text(), QString::fromLatin1(c.magnitude));
            QCOMPARE(control<QLineEdit>("angleField")->text(), QString::fromLatin1(c.angle));
            QStringList after;
            for (int column = 1; column <= 4; ++column) after << cell(0, column);
            QCOMPARE(after, before);
            QStringList resultsAfter;
            for (const char* name : readouts) resultsAfter << label(name);
            QCOMPARE(resultsAfter, results);
            QCOMPARE(cell(0, 1), QString::fromLatin1(c.magnitude));
            QCOMPARE(cell(0, 2), QString::fromLatin1(c.angle));
        }
        // 10 at 30 is still exactly 30 from the horizontal after more switches.
        mode->setCurrentIndex(1);
        mode->setCurrentIndex(0);
        mode->setCurrentIndex(1);
        mode->setCurrentIndex(0);
        // The loop's last case, 7.25 at 61.5, is still the vector here, so 61.50 is the angle that
        // must survive the four extra switches.
        QCOMPARE(label("resultantAngleOne"), QStringLiteral("\u03B8 = 61.50\u00BA North of East"));
    }

    // After a switch, what the two fields show is the vector the next edit stores.
    void anEditAfterASwitchTakesBothFieldsAsShown() {
        // The switch alone stores nothing. The first edit after it takes both fields as
        // components, so the 30 typed as an angle becomes Y = 30 instead of the earlier 5.00.
        enter("10", "30");
        control<QComboBox>("enterPopUp")->setCurrentIndex(1);
        type("magField", "3");  // the fields now read X 3, Y 30
        QCOMPARE(cell(0, 3), QStringLiteral("3"));
        QCOMPARE(cell(0, 4), QStringLiteral("30"));
        QCOMPARE(label("xnetText"), QStringLiteral("3.00"));
        QCOMPARE(label("ynetText"), QStringLiteral("30.00"));
    }

    // The signs of -3 and 4 first pick quadrant 2. A quadrant chosen by menu or by segment then
    // overrides them, even though the fields still hold the typed signs.
    void chooseQuadrantHoldsInComponentsMode() {
        control<QComboBox>("enterPopUp")->setCurrentIndex(1);
        enter("-3", "4");
        QCOMPARE(control<SegmentedControl>("quadrantControl")->selected(), 1);
        command("NavigationChooseQuadrantThree");
        QCOMPARE(window->calculator().vector(0).quadrant, 3);
        QCOMPARE(control<SegmentedControl>("quadrantControl")->selected(), 2);
        QCOMPARE(control<PictureCanvas>("quadrantCanvas")->pictureName(), QStringLiteral("quad3horizontal"));
        clickSegment("quadrantControl", "4");
        QCOMPARE(window->calculator().vector(0).quadrant, 4);
        QCOMPARE(control<SegmentedControl>("quadrantControl")->selected(), 3);
        // Editing a component lets the signs choose again.
        type("angleField", "-4");
        // X is still -3 and Y is now -4, so the signs give quadrant 3 and the chosen 4 is dropped.
        QCOMPARE(window->calculator().vector(0).quadrant, 3);
    }

    // Before any entry every row shows the list's own "0", row 1 too.
    void untouchedRowsAllShowZero() {
        for (int r = 0; r < 24; ++r)
            for (int column = 1; column <= 4; ++column) QCOMPARE(cell(r, column), QStringLiteral("0"));
        // Stepping on must not write a computed zero such as ".00" into the row left or the row
        // reached.
        QTest::mouseClick(control<QPushButton>("nextButton"), Qt::LeftButton);
        QCOMPARE(cell(0, 3), QStringLiteral("0"));
        QCOMPARE(cell(1, 3), QStringLiteral("0"));
    }

    void eachVectorKeepsItsModeAndValues() {
        enter("10", "30");
        QTest::mouseClick(control<QPushButton>("nextButton"), Qt::LeftButton);
        QCOMPARE(control<QTableWidget>("vectorData")->currentRow(), 1);
        control<QComboBox>("enterPopUp")->setCurrentIndex(1);
        enter("3", "4");
        // The read-out is the sum over the vectors, not the current one alone: 8.66 + 3 = 11.66.
        QCOMPARE(label("xnetText"), QStringLiteral("11.66"));
        control<QComboBox>("vectorNumPopup")->setCurrentIndex(0);
        QCOMPARE(control<QComboBox>("enterPopUp")->currentIndex(), 0);
        QCOMPARE(control<QLineEdit>("magField")->text(), QStringLiteral("10"));
        QCOMPARE(cell(0, 2), QStringLiteral("30"));
        // Selecting a row in the list has to carry the pop-up and the fields along, just as the
        // pop-up moved them above.
        control<QTableWidget>("vectorData")->setCurrentCell(1, 0);
        QCOMPARE(control<QComboBox>("vectorNumPopup")->currentIndex(), 1);
        QCOMPARE(control<QLineEdit>("magField")->text(), QStringLiteral("3"));
        QCOMPARE(label("DataStringTwo"), QStringLiteral("Y ="));
    }

    void steppingStopsAtTheEndsAndAClearedListChangesNothing() {
        QTest::mouseClick(control<QPushButton>("previousButton"), Qt::LeftButton);
        QCOMPARE(window->calculator().current(), 0);
        control<QComboBox>("vectorNumPopup")->setCurrentIndex(23);
        command("UntitledNextVector");
        QCOMPARE(window->calculator().current(), 23);
        command("PreviousVector");
        QCOMPARE(window->calculator().current(), 22);
        // Clearing the current cell makes the list's current row -1, which is no vector. The
        // calculator has to keep vector 23, index 22, and not take -1 as an index.
        control<QTableWidget>("vectorData")->setCurrentCell(-1, -1);
        QCOMPARE(window->calculator().current(), 22);
        QCOMPARE(control<QComboBox>("vectorNumPopup")->currentIndex(), 22);
    }

    // Return in the magnitude goes on to the angle; Return in the angle
    // moves to the next vector, back in its magnitude.
    void returnStepsToTheAngleThenTheNextVector() {
        type("magField", "5");
        QTest::keyClick(control<QLineEdit>("magField"), Qt::Key_Return);
        QCOMPARE(window->calculator().current(), 0);
        QVERIFY(control<QLineEdit>("angleField")->hasFocus());
        QTest::keyClick(control<QLineEdit>("angleField"), Qt::Key_Return);
        QCOMPARE(window->calculator().current(), 1);
        QVERIFY(control<QLineEdit>("magField")->hasFocus());
    }

    void navigationCommandsSetQuadrantAndReference() {
        // Vector 5 is used so that a command acting on the first vector, and not on the current
        // one, would show up in the check of vector(0).
        control<QComboBox>("vectorNumPopup")->setCurrentIndex(4);
        command("NavigationChooseQuadrantThree");
        QCOMPARE(window->calculator().vector(4).quadrant, 3);
        QCOMPARE(window->calculator().vector(0).quadrant, 1);
        QCOMPARE(control<SegmentedControl>("quadrantControl")->selected(), 2);
        command("NavigationChangeAngleReference");
        QCOMPARE(control<SegmentedControl>("angleControl")->selected(), 1);
        QCOMPARE(control<PictureCanvas>("quadrantCanvas")->pictureName(), QStringLiteral("quad3vertical"));
        // The command toggles the reference, so a second call brings back Horizontal.
        command("NavigationChangeAngleReference");
        QCOMPARE(window->calculator().vector(4).reference, Reference::Horizontal);
    }

    void diagramsAreNotClickable() {
        QTest::mouseClick(control<PictureCanvas>("quadrantCanvas"), Qt::LeftButton);
        // Compares the whole list, so one click must give exactly one message.
        QCOMPARE(services.messages, QStringList{VectorWindow::kNotClickable});
        QCOMPARE(window->calculator().currentVector().quadrant, 1);
    }

    void moreInfoOpensOneHelpWindowThatOutlivesTheCalculator() {
        QTest::mouseClick(control<QPushButton>("nextButton1"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("nextButton1"), Qt::LeftButton);
        // A QPointer turns null when its object is destroyed, so help can still be tested after
        // the calculator that opened it has gone.
        QPointer<VectorHelp> help = window->help();
        QVERIFY(help && help->isVisible());
        QCOMPARE(help->size(), QSize(544, 590));
        int helps = 0;
        for (QWidget* w : QApplication::topLevelWidgets()) helps += qobject_cast<VectorHelp*>(w) != nullptr;
        QCOMPARE(helps, 1);
        auto* plane = help->findChild<PictureCanvas*>(QStringLiteral("Canvas1"));
        QCOMPARE(plane->pictureName(), QStringLiteral("PlaneVector"));
        command("FileCloseWindow");
        // The window goes away through the event loop, which QTRY_VERIFY keeps running until the
        // registry no longer finds it.
        QTRY_VERIFY(!WindowRegistry::instance().existing(QStringLiteral("vectorWindow")));
        QVERIFY(help && help->isVisible());
        // Closed here because the next test expects to count exactly one help window.
        help->close();
        open();
    }

    // The help page is one per application: a calculator closed and opened
    // again finds the help window that is already open.
    void oneHelpWindowAcrossACalculatorReopened() {
        auto helps = [] {
            int n = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                n += qobject_cast<VectorHelp*>(w) != nullptr;
            return n;
        };
        QTest::mouseClick(control<QPushButton>("nextButton1"), Qt::LeftButton);
        QPointer<VectorHelp> first = window->help();
        QVERIFY(first && first->isVisible());
        command("FileCloseWindow");
        QTRY_VERIFY(!WindowRegistry::instance().existing(QStringLiteral("vectorWindow")));
        open();
        QTest::mouseClick(control<QPushButton>("nextButton1"), Qt::LeftButton);
        // The same address shows that the new calculator took over the open help window and did
        // not build a second one.
        QCOMPARE(window->help(), first.data());
        QCOMPARE(helps(), 1);
        QVERIFY(first->isVisible());
        // Closed by its close box, the next More Info builds one anew.
        first->close();
        // Closing destroys the help window only later, in the event loop. Without this wait the
        // next click could still meet the old one.
        QTRY_VERIFY(first.isNull());
        QTest::mouseClick(control<QPushButton>("nextButton1"), Qt::LeftButton);
        QVERIFY(window->help() && window->help()->isVisible());
        QCOMPARE(helps(), 1);
        window->help()->close();
    }

    // At the opening width every worded angle ends inside the window, and a
    // screen reader reads each read-out's text.
    void readoutsEndInsideTheWindowAndReadOut() {
        struct Case {
            const char* name;
            int quadrant;
            const char* angle;
        };
        // Each quadrant words its angles differently, so all four are tried, each near both axes.
        // 88.88 and 1.12 add up to 90, so the two angle read-outs swap their numbers between the
        // steep and the flat case.
        const Case cases[] = {{"ne_steep", 1, "88.88"}, {"ne_flat", 1, "1.12"}, {"nw_steep", 2, "88.88"},
                              {"nw_flat", 2, "1.12"},   {"sw_steep", 3, "88.88"}, {"sw_flat", 3, "1.12"},
                              {"se_steep", 4, "88.88"}, {"se_flat", 4, "1.12"}};
        const char* readouts[] = {"xnetText", "ynetText", "resultantMagnitude", "resultantAngleOne",
                                  "resultantAngleTwo", "anglefromOrigin"};
        for (const Case& c : cases) {
            enter("123456", QString::fromLatin1(c.angle));
            // The temporary byte array lives until the end of this statement, so its character
            // pointer holds for the whole call.
            clickSegment("quadrantControl", QByteArray::number(c.quadrant).constData());
            // Makes sure the angle is worded at all, since an empty label would pass the width
            // check below.
            QVERIFY2(label("resultantAngleOne").contains(QStringLiteral("of")), c.name);
            for (const char* name : readouts) {
                auto* l = control<QLabel>(name);
                // Measures the text and not the label's rectangle, because a text wider than its
                // label would be cut without changing that rectangle.
                const int end = l->x() + QFontMetrics(l->font()).horizontalAdvance(l->text());
                QVERIFY2(end <= VectorWindow::kWidth - 4,
                         qPrintable(QStringLiteral("%1 %2 ends at %3").arg(c.name, l->text()).arg(end)));
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
                QVERIFY(a);
                QCOMPARE(a->text(QAccessible::Name), l->text());
            }
            QCOMPARE(orrimax::testing::silentReadouts(window), QStringList());
        }
    }

    // The list shows every vector's row whole at the opening height.
    void everyRowShowsWhole() {
        auto* list = control<QTableWidget>("vectorData");
        const QRect last = list->visualRect(list->model()->index(23, 0));
        QVERIFY(last.top() >= 0);
        // QRect::bottom() is the last pixel row inside the rectangle, so a row that just fits ends
        // at height - 1, hence the strict comparison.
        QVERIFY(last.bottom() < list->viewport()->height());
        QVERIFY(!list->verticalScrollBar()->isVisible());
        QCOMPARE(list->rowHeight(0), list->rowHeight(23));
        // Keeps the rows from being squeezed below the height of their text just to fit all 24.
        QVERIFY(list->rowHeight(0) >= QFontMetrics(list->font()).height());
    }

    void closeWindowEndsTheVectorsAndFeaturesFindsTheSameWindow() {
        enter("10", "30");
        // With a calculator already open, this command must lead to the same window and leave its
        // vector alone.
        command("FeaturesVectors");
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("vectorWindow")), window);
        QCOMPARE(cell(0, 3), QStringLiteral("8.66"));
        command("FileCloseWindow");
        QTRY_VERIFY(!WindowRegistry::instance().existing(QStringLiteral("vectorWindow")));
        // The new window starts from zero: the vectors end with the window that held them.
        open();
        QCOMPARE(cell(0, 1), QStringLiteral("0"));
        QCOMPARE(label("resultantMagnitude"), QStringLiteral("M = .00"));
    }
};

// Supplies main(), which creates the application and runs the private slots. The .moc file is
// included below because a Q_OBJECT class defined in a .cpp file needs its generated code in the
// same unit.
QTEST_MAIN(VectorWindowTest)
#include "vector_window_test.moc"
