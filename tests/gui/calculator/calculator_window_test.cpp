// The calculator and the number bin opened offscreen: typed numbers, clicked
// and keypad operators, function and constant keys, Return as Equals, the
// display's pattern, Close Window keeping the pending operation, and the
// number bin keeping values for the run.
#include <QApplication>
#include <QSet>
#include <algorithm>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

#include "platform/app.h"
#include "app/startup.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tools/calculator/calculator_display.h"
#include "tools/calculator/calculator_window.h"
#include "tools/calculator/number_bin_window.h"

using namespace orrimax;
using namespace orrimax::calculator;
using orrimax::testing::FakeServices;
using orrimax::testing::openExposed;
using orrimax::testing::startTestApplication;

namespace {
QString cellText(QTableView* list, int row, int column) { return list->model()->index(row, column).data().toString(); }

// The number bin as its menu command opens it, with the controls the tests drive.
struct OpenBin {
    NumberBinWindow* window = nullptr;
    QLineEdit* field = nullptr;
    QPushButton* insert = nullptr;
    QTableView* list = nullptr;
};

OpenBin openBin() {
    OpenBin b;
    if (!MenuRouter::instance().dispatch(QStringLiteral("FeaturesNumberBin"))) return b;
    b.window = qobject_cast<NumberBinWindow*>(WindowRegistry::instance().existing(QStringLiteral("traywindow")));
    if (!b.window || !QTest::qWaitForWindowExposed(b.window)) return {};
    b.field = qobject_cast<QLineEdit*>(b.window->control(QStringLiteral("newval")));
    b.insert = qobject_cast<QPushButton*>(b.window->control(QStringLiteral("PushButton1")));
    b.list = qobject_cast<QTableView*>(b.window->control(QStringLiteral("traylistbox")));
    return b;
}
}  // namespace

class CalculatorWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    CalculatorWindow* window = nullptr;

    QLineEdit* display() { return qobject_cast<QLineEdit*>(window->control(QStringLiteral("maindisplay"))); }
    QString expression() { return qobject_cast<QLabel*>(window->control(QStringLiteral("uppertext")))->text(); }
    void click(const char* name) {
        auto* b = qobject_cast<QPushButton*>(window->control(QString::fromLatin1(name)));
        if (!b) qFatal("no key %s", name);
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void type(const QString& keys) {
        display()->setFocus();
        QTest::keyClicks(display(), keys);
    }
    void keypad(Qt::Key key) { QTest::keyClick(display(), key, Qt::KeypadModifier); }
    void open() {
        QVERIFY(openExposed(window, "zozevuvuv"));
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }
    void init() { open(); }
    void cleanup() {
        for (const char* name : {"zozevuvuv", "traywindow"})
            if (QWidget* w = WindowRegistry::instance().existing(QString::fromLatin1(name))) delete w;
    }

    void opensEmpty() {
        QCOMPARE(window->windowTitle(), QStringLiteral("ZozevUvuv"));
        QCOMPARE(window->content()->size(), QSize(275, 374));
        QCOMPARE(expression(), QStringLiteral("0+0 ="));
        QCOMPARE(display()->text(), QString());
        QCOMPARE(qobject_cast<QPushButton*>(window->control(QStringLiteral("PushButton5")))->text(), QStringLiteral("\u00d7"));
        QCOMPARE(qobject_cast<QPushButton*>(window->control(QStringLiteral("PushButton6")))->text(), QStringLiteral("\u00f7"));
        QCOMPARE(QApplication::focusWidget(), display());
    }

    void clickedChains() {
        struct Case {
            const char* name;
            QStringList steps;  // "key:<control>" clicks a key, anything else is typed
            QString expression;
            QString display;
        };
        const Case cases[] = {
            {"add", {"12", "key:PushButton3", "3", "key:PushButton1"}, "12 + 3 =", "15"},
            {"chain", {"12", "key:PushButton3", "3", "key:PushButton4"}, "15 -", ""},
            {"chainThenEquals", {"12", "key:PushButton3", "3", "key:PushButton4", "4", "key:PushButton1"}, "15 - 4 =", "11"},
            {"divideByZero", {"12", "key:PushButton6", "0", "key:PushButton1"}, "12 / 0 =", "INF"},
            {"tan90IsUndefined", {"90", "key:PushButton18"}, "tan(90\u00ba) =", "NaN"},
            {"cos90IsZero", {"90", "key:PushButton34"}, "cos(90\u00ba) =", "0"},
            // 4096², then cubed: the next key reads back 16777216, not 16777220.
            {"squareKeepsItsDigits", {"4096", "key:PushButton9"}, "4096\u00b2 = ", "16777216"},
            {"cubeOfTheSquare", {"4096", "key:PushButton9", "key:PushButton10"}, "16777216\u00b3 = ",
             "4.722366e+21"},
            {"coulombConstant", {"key:PushButton39"}, "k = ", "8.999999e+09"},
            {"cubeRootNegative", {"-8", "key:PushButton16"}, "\u00b3\u221a-8 =", "-2"},
            {"pi", {"123", "key:PushButton20"}, "\u03c0 = ", "3.141593"},
            {"e", {"key:PushButton42"}, "e = ", "2.718282"},
            {"gravityTimesTwo", {"2", "key:PushButton5", "key:PushButton40", "key:PushButton1"}, "2 x 9.8 =", "19.6"},
            {"negativeResult", {"3", "key:PushButton4", "12", "key:PushButton1"}, "3 - 12 =", "-9"},
            {"tenthsAdd", {"0.1", "key:PushButton3", "0.2", "key:PushButton1"}, "0.1 + 0.2 =", "0.3"},
            // A digit typed after a function's result starts a new number.
            {"digitAfterSquare", {"4", "key:PushButton9", "3"}, "4\u00b2 = ", "3"},
            {"squareOfAResult", {"3", "key:PushButton3", "4", "key:PushButton1", "key:PushButton9"}, "7\u00b2 = ",
             "49"},
            // Equals clicked with nothing pending does nothing: the digits typed
            // next go on with the number, and a result stays selected.
            {"equalsWithNothingPending", {"12", "key:PushButton1", "3"}, "", "123"},
            {"equalsTwiceThenDigit", {"5", "key:PushButton3", "3", "key:PushButton1", "key:PushButton1", "7"},
             "5 + 3 =", "7"},
            {"equalsOnANewNumber", {"9", "key:PushButton3", "2", "key:PushButton1", "1", "key:PushButton1", "1"},
             "9 + 2 =", "11"},
        };
        for (const Case& c : cases) {
            click("PushButton7");
            for (const QString& s : c.steps) {
                if (s.startsWith(QStringLiteral("key:"))) click(s.mid(4).toLatin1().constData());
                else type(s);
            }
            QCOMPARE(expression(), c.expression);
            QCOMPARE(display()->text(), c.display);
        }
    }

    // A long result shows whole in the display, at a smaller size where it
    // needs one; a short one keeps the display's own size.
    void longResultsShowWhole() {
        struct Case {
            const char* name;
            QStringList steps;
            QString display;
        };
        const Case cases[] = {
            {"third", {"1", "key:PushButton6", "3", "key:PushButton1"}, "0.333333333333333"},
            {"negativeSeventh", {"-1", "key:PushButton6", "7", "key:PushButton1"}, "-0.142857142857143"},
            // Past 2^53 a double holds no longer every whole number: exponent form, not padded zeros.
            {"large", {"123456789", "key:PushButton5", "123456789", "key:PushButton1"}, "1.52415787501905e+16"},
            {"negativeExponent", {"-123456789", "key:PushButton5", "123456789", "key:PushButton5", "123456789",
                                  "key:PushButton1"}, "-1.88167637178915e+24"},
            {"short", {"12", "key:PushButton3", "3", "key:PushButton1"}, "15"},
        };
        auto* d = qobject_cast<CalculatorDisplay*>(display());
        QVERIFY(d);
        for (const Case& c : cases) {
            click("PushButton7");
            for (const QString& s : c.steps) {
                if (s.startsWith(QStringLiteral("key:"))) click(s.mid(4).toLatin1().constData());
                else type(s);
            }
            QCOMPARE(d->text(), c.display);
            const QFontMetrics m(d->font());
            QVERIFY2(m.horizontalAdvance(d->text()) <= d->textRoom(), c.name);
            QVERIFY2(d->font().pixelSize() <= 24 && d->font().pixelSize() >= 10, c.name);
            if (c.display.size() <= 8) QCOMPARE(d->font().pixelSize(), 24);
            // The expression line above shows whole too.
            auto* line = qobject_cast<QLabel*>(window->control(QStringLiteral("uppertext")));
            QVERIFY2(line->fontMetrics().horizontalAdvance(line->text()) <= line->contentsRect().width(), c.name);
        }
        // Typing a short number after a long result brings the display's size back.
        click("PushButton7");
        type(QStringLiteral("7"));
        QCOMPARE(d->font().pixelSize(), 24);
    }

    // The keys form one even grid inside the window: equal keys, equal gaps,
    // a margin at every edge, and each caption with room on both sides.
    void keypadIsOneEvenGrid() {
        QList<QRect> keys;
        QList<QPushButton*> buttons;
        for (QPushButton* b : window->content()->findChildren<QPushButton*>()) {
            if (b->objectName() == QStringLiteral("PushButton1") || b->objectName() == QStringLiteral("PushButton7")) continue;
            buttons << b;
            keys << b->geometry();
        }
        QCOMPARE(keys.size(), 28);
        QSet<int> lefts, tops;
        for (const QRect& k : keys) {
            QCOMPARE(k.size(), keys.first().size());
            lefts.insert(k.left());
            tops.insert(k.top());
        }
        QCOMPARE(lefts.size(), 4);
        QCOMPARE(tops.size(), 7);
        auto gaps = [](QSet<int> set, int extent) {
            QList<int> v = set.values();
            std::sort(v.begin(), v.end());
            QSet<int> out;
            for (int i = 1; i < v.size(); ++i) out.insert(v[i] - v[i - 1] - extent);
            return out;
        };
        const QSet<int> columnGaps = gaps(lefts, keys.first().width());
        const QSet<int> rowGaps = gaps(tops, keys.first().height());
        QCOMPARE(columnGaps.size(), 1);
        QCOMPARE(rowGaps.size(), 1);
        QCOMPARE(*columnGaps.begin(), *rowGaps.begin());
        QVERIFY(*columnGaps.begin() >= 3);
        const QRect content(QPoint(0, 0), window->content()->size());
        const int left = *std::min_element(lefts.begin(), lefts.end());
        const int right = *std::max_element(lefts.begin(), lefts.end()) + keys.first().width();
        QVERIFY(left >= 4);
        QCOMPARE(content.width() - right, left);  // the same margin at both sides
        const int bottom = *std::max_element(tops.begin(), tops.end()) + keys.first().height();
        QVERIFY(bottom + 4 <= window->control(QStringLiteral("PushButton1"))->geometry().top());
        QVERIFY(*std::min_element(tops.begin(), tops.end()) >= 81 + 4);  // below the display band
        for (QPushButton* b : buttons) {
            const int need = QFontMetrics(b->font()).horizontalAdvance(b->text());
            QVERIFY2(need + 2 * 6 <= b->width(), qPrintable(b->text()));
        }
    }

    void readoutsReadTheirText() {
        type(QStringLiteral("0.1"));
        click("PushButton3");
        type(QStringLiteral("0.2"));
        click("PushButton1");
        QCOMPARE(expression(), QStringLiteral("0.1 + 0.2 ="));
        const QStringList silent = orrimax::testing::silentReadouts(window);
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral("; "))));
    }

    void keypadOperatorsAndReturn() {
        type(QStringLiteral("12"));
        keypad(Qt::Key_Plus);
        QCOMPARE(expression(), QStringLiteral("12 +"));
        QCOMPARE(display()->text(), QString());
        type(QStringLiteral("3"));
        QTest::keyClick(display(), Qt::Key_Return);
        QCOMPARE(expression(), QStringLiteral("12 + 3 ="));
        QCOMPARE(display()->text(), QStringLiteral("15"));
        keypad(Qt::Key_Asterisk);
        QCOMPARE(expression(), QStringLiteral("15 x"));
        type(QStringLiteral("2"));
        keypad(Qt::Key_Slash);
        QCOMPARE(expression(), QStringLiteral("30 /"));
        type(QStringLiteral("3"));
        keypad(Qt::Key_Minus);
        QCOMPARE(expression(), QStringLiteral("10 -"));
        // The keypad's "-" is always the operator, also where a number begins.
        keypad(Qt::Key_Minus);
        QCOMPARE(expression(), QStringLiteral("10 -"));
        QCOMPARE(display()->text(), QString());
    }

    // The keypad's decimal key writes the decimal point whatever it is
    // labelled: "." on a US keypad, "," on a German one.
    void keypadDecimalKey_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("text");
        QTest::newRow("US keypad, point") << int(Qt::Key_Period) << ".";
        QTest::newRow("German keypad, comma") << int(Qt::Key_Comma) << ",";
        QTest::newRow("keypad decimal giving a comma") << int(Qt::Key_Period) << ",";
    }

    void keypadDecimalKey() {
        QFETCH(int, key);
        QFETCH(QString, text);
        type(QStringLiteral("9"));
        QTest::sendKeyEvent(QTest::Click, display(), Qt::Key(key), text, Qt::KeypadModifier);
        QCOMPARE(display()->text(), QStringLiteral("9."));
        type(QStringLiteral("5"));
        keypad(Qt::Key_Plus);
        type(QStringLiteral("1"));
        QTest::keyClick(display(), Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(expression(), QStringLiteral("9.5 + 1 ="));
        QCOMPARE(display()->text(), QStringLiteral("10.5"));
    }

    // The main keyboard's "+", "-", "*", "/", "=", "." and Return act as the
    // keys they name, as the keypad's do; a "-" where a number begins (an
    // empty display, or the caret at its start) is the number's sign.
    void typedSums_data() {
        QTest::addColumn<QString>("keys");  // "\n" is Return
        QTest::addColumn<QString>("expression");
        QTest::addColumn<QString>("display");
        QTest::newRow("plus") << "5+3\n" << "5 + 3 =" << "8";
        QTest::newRow("times") << "8*2\n" << "8 x 2 =" << "16";
        QTest::newRow("divide, equals key") << "8/2=" << "8 / 2 =" << "4";
        QTest::newRow("minus") << "8-2\n" << "8 - 2 =" << "6";
        QTest::newRow("decimals") << "0.1+0.2\n" << "0.1 + 0.2 =" << "0.3";
        QTest::newRow("signs") << "-3*-2=" << "-3 x -2 =" << "6";
        QTest::newRow("chain") << "7-2-1=" << "5 - 1 =" << "4";
        QTest::newRow("decimal chain") << "67875.743-67012.5269+576\n" << "863.2161 + 576 =" << "1439.2161";
        // A result is selected: a digit typed next starts a new number (8, then
        // 8*2, is not 88 x 2), and an operator, "-" too, works on the result.
        QTest::newRow("new sum after a result") << "5+3\n8*2\n" << "8 x 2 =" << "16";
        QTest::newRow("decimal after a result") << "1+1\n.5*2=" << ".5 x 2 =" << "1";
        QTest::newRow("result minus") << "5+3\n-2\n" << "8 - 2 =" << "6";
        QTest::newRow("result times negative") << "5+3=*-2=" << "8 x -2 =" << "-16";
        // Equals with nothing pending does nothing: the number being typed is
        // no result, so the digits typed next go on with it (12, Return, 3 is
        // 123, not 3), and a result shown stays selected for a new number.
        QTest::newRow("return with nothing pending") << "12\n3" << "" << "123";
        QTest::newRow("equals key with nothing pending") << "4.5=6" << "" << "4.56";
        QTest::newRow("second return after a result") << "5+3\n\n7" << "5 + 3 =" << "7";
        QTest::newRow("return on a number typed after a result") << "9+2\n1\n1" << "9 + 2 =" << "11";
    }

    void typedSums() {
        QFETCH(QString, keys);
        QFETCH(QString, expression);
        QFETCH(QString, display);
        click("PushButton7");
        for (QChar ch : keys) {
            if (ch == QLatin1Char('\n')) QTest::keyClick(this->display(), Qt::Key_Return);
            else QTest::keyClick(this->display(), ch.toLatin1());
        }
        QCOMPARE(this->expression(), expression);
        QCOMPARE(this->display()->text(), display);
    }

    // "+" and "*" come with Shift on most layouts; they are still the operators.
    void shiftedOperators() {
        type(QStringLiteral("6"));
        QTest::keyClick(display(), Qt::Key_Plus, Qt::ShiftModifier);
        type(QStringLiteral("4"));
        QTest::keyClick(display(), Qt::Key_Asterisk, Qt::ShiftModifier);
        QCOMPARE(expression(), QStringLiteral("10 x"));
        type(QStringLiteral("3"));
        QTest::keyClick(display(), Qt::Key_Equal);
        QCOMPARE(display()->text(), QStringLiteral("30"));
    }

    void clearDropsThePendingOperation() {
        type(QStringLiteral("12"));
        click("PushButton3");
        click("PushButton7");
        QCOMPARE(expression(), QString());
        type(QStringLiteral("5"));
        click("PushButton4");
        QCOMPARE(expression(), QStringLiteral("5 -"));  // not the hidden 0 + 5
        QTest::keyClick(display(), Qt::Key_Clear);
        type(QStringLiteral("7"));
        click("PushButton1");
        QCOMPARE(display()->text(), QStringLiteral("7"));
        QVERIFY(!window->model().pending());
    }

    void displayKeepsItsPattern() {
        type(QStringLiteral("1234567890"));
        QCOMPARE(display()->text(), QStringLiteral("123456789"));
        click("PushButton7");
        type(QStringLiteral("1.23456a"));
        QCOMPARE(display()->text(), QStringLiteral("1.2345"));
        // A result that does not fit the pattern can still be shortened.
        click("PushButton7");
        type(QStringLiteral("99999"));
        click("PushButton9");
        QCOMPARE(display()->text(), QStringLiteral("9.9998e+09"));
        QTest::keyClick(display(), Qt::Key_End);
        QTest::keyClick(display(), Qt::Key_Backspace);
        QCOMPARE(display()->text(), QStringLiteral("9.9998e+0"));
        // A text set without the keyboard (assistive technology) passes the pattern too.
        click("PushButton7");
        display()->setText(QStringLiteral("12ab"));
        QCOMPARE(display()->text(), QStringLiteral(""));
        display()->setText(QStringLiteral("42"));
        QCOMPARE(display()->text(), QStringLiteral("42"));
    }

    void closeWindowHidesAndKeepsThePendingOperation() {
        type(QStringLiteral("12"));
        click("PushButton3");
        MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window);
        QVERIFY(window->isHidden());
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesCalculator")));
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("zozevuvuv")), window);
        QVERIFY(window->isVisible());
        QCOMPARE(expression(), QStringLiteral("12 +"));
        type(QStringLiteral("3"));
        click("PushButton1");
        QCOMPARE(display()->text(), QStringLiteral("15"));
    }

    void numberBinKeepsAResult() {
        type(QStringLiteral("12"));
        click("PushButton3");
        type(QStringLiteral("3"));
        click("PushButton1");
        const QString result = display()->text();
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesNumberBin")));
        auto* bin = qobject_cast<NumberBinWindow*>(WindowRegistry::instance().existing(QStringLiteral("traywindow")));
        QVERIFY(bin);
        QVERIFY(QTest::qWaitForWindowExposed(bin));
        auto* field = qobject_cast<QLineEdit*>(bin->control(QStringLiteral("newval")));
        auto* list = qobject_cast<QTableView*>(bin->control(QStringLiteral("traylistbox")));
        QCOMPARE(list->model()->rowCount(), 1);
        field->setFocus();
        QTest::keyClicks(field, result);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(field->text(), QString());
        QTest::keyClicks(field, QStringLiteral("-2.5"));
        QTest::mouseClick(qobject_cast<QPushButton*>(bin->control(QStringLiteral("PushButton1"))), Qt::LeftButton);
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(cellText(list, 0, 1), QStringLiteral("-2.5"));
        QCOMPARE(cellText(list, 1, 1), QStringLiteral("15"));
        // A click on the row's number cell copies its value.
        const QRect cell = list->visualRect(list->model()->index(1, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("15"));
        QCOMPARE(qobject_cast<QLineEdit*>(bin->control(QStringLiteral("valuefield")))->text(), QStringLiteral("15"));
        QCOMPARE(qobject_cast<QLabel*>(bin->control(QStringLiteral("StaticText41")))->text(), QStringLiteral("Row # 2 ="));
        const QStringList silent = orrimax::testing::silentReadouts(bin);
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral("; "))));
        // Clear List empties the window's list; the run keeps the values.
        QTest::mouseClick(qobject_cast<QPushButton*>(bin->control(QStringLiteral("BevelButton1"))), Qt::LeftButton);
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(cellText(list, 0, 1), QString());
        QPointer<NumberBinWindow> old(bin);
        bin->close();
        QTRY_VERIFY(old.isNull());
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesNumberBin")));
        bin = qobject_cast<NumberBinWindow*>(WindowRegistry::instance().existing(QStringLiteral("traywindow")));
        list = qobject_cast<QTableView*>(bin->control(QStringLiteral("traylistbox")));
        QCOMPARE(list->model()->rowCount(), 3);
        QCOMPARE(cellText(list, 1, 1), QStringLiteral("15"));
        // The kept text goes back into the calculator as a number.
        display()->clear();
        type(QApplication::clipboard()->text());
        click("PushButton9");
        QCOMPARE(display()->text(), QStringLiteral("225"));
    }

    // Insert Value pressed with the mouse leaves the keyboard in the field:
    // the next number typed goes there, and Return keeps it, not an empty 0.
    void numberBinKeepsTypingAfterAClickedInsert() {
        const auto [bin, field, insert, list] = openBin();
        QVERIFY(bin);
        QVERIFY(QTest::qWaitForWindowActive(bin));
        field->setFocus();
        QTest::keyClicks(field, QStringLiteral("5"));
        QTest::mouseClick(insert, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), field);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(cellText(list, 0, 1), QStringLiteral("7"));
        QCOMPARE(cellText(list, 1, 1), QStringLiteral("5"));
        // The button stays in the Tab order.
        QVERIFY(insert->focusPolicy() & Qt::TabFocus);
    }

    // The copy command in the list copies the row's value, as a click does,
    // wherever in the row the list's current cell stands; the row's number
    // on the clipboard would be pasted as if it were the kept value.
    void numberBinCopyCommandCopiesTheValue() {
        const auto [bin, field, insert, list] = openBin();
        QVERIFY(bin);
        for (const char* v : {"5", "7"}) {
            field->setText(QString::fromLatin1(v));
            insert->click();
        }
        const QModelIndex numberOfFive = list->model()->index(1, 0);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(numberOfFive).center());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("5"));
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("5"));
        QTest::keyClick(list, Qt::Key_Up);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7"));
        QTest::keyClick(list, Qt::Key_Left);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("7"));
    }

    // A click whose pointer slips on to another row, or out of the list,
    // before the button comes up copies the row it was pressed on, and the
    // list shows that row selected: the highlight, the row label, the field
    // under the list, the clipboard and the copy command all name one row.
    void numberBinDragKeepsThePressedRow() {
        const auto [bin, field, insert, list] = openBin();
        QVERIFY(bin);
        for (int i = 1; i <= 30; ++i) {
            field->setText(QString::number(i));
            insert->click();
        }
        auto* rowLabel = qobject_cast<QLabel*>(bin->control(QStringLiteral("StaticText41")));
        auto* copied = qobject_cast<QLineEdit*>(bin->control(QStringLiteral("valuefield")));
        QWidget* viewport = list->viewport();
        const auto at = [&](int row) { return list->visualRect(list->model()->index(row, 1)).center(); };
        struct Drag {
            const char* name;
            int pressed;
            QList<QPoint> path;  // where the pointer goes with the button held
        };
        const Drag drags[] = {
            {"toTheNextRow", 1, {at(2)}},
            {"downTwoRows", 0, {at(1), at(2)}},
            {"upOneRow", 2, {at(1)}},
            {"outBelowTheList", 1, {at(3), QPoint(at(3).x(), viewport->height() + 40)}},
            {"outAboveTheList", 2, {at(1), QPoint(at(1).x(), -30)}},
            {"outToTheSide", 0, {QPoint(viewport->width() + 60, at(3).y())}},
        };
        for (const Drag& d : drags) {
            list->scrollToTop();
            const QString value = cellText(list, d.pressed, 1);
            QTest::mousePress(viewport, Qt::LeftButton, {}, at(d.pressed));
            for (const QPoint& p : d.path) {
                QMouseEvent move(QEvent::MouseMove, p, viewport->mapToGlobal(p), Qt::NoButton, Qt::LeftButton,
                                 Qt::NoModifier);
                QApplication::sendEvent(viewport, &move);
            }
            QTest::mouseRelease(viewport, Qt::LeftButton, {}, d.path.last());
            const QModelIndexList selected = list->selectionModel()->selectedRows();
            QCOMPARE(selected.size(), 1);
            QVERIFY2(selected.first().row() == d.pressed, d.name);
            QCOMPARE(rowLabel->text(), QStringLiteral("Row # %1 =").arg(d.pressed + 1));
            QCOMPARE(copied->text(), value);
            QCOMPARE(QApplication::clipboard()->text(), value);
            QApplication::clipboard()->clear();
            QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
            QVERIFY2(QApplication::clipboard()->text() == value, d.name);
        }
    }

    // An insert tells the list of the one new row at the top, however many
    // numbers are kept: nothing else of the list is made again.
    void numberBinInsertsOneRow() {
        const auto [bin, field, insert, list] = openBin();
        QVERIFY(bin);
        for (int i = 0; i < 300; ++i) {
            field->setText(QString::number(i));
            insert->click();
        }
        const int rows = list->model()->rowCount();
        QSignalSpy inserted(list->model(), &QAbstractItemModel::rowsInserted);
        QSignalSpy reset(list->model(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(list->model(), &QAbstractItemModel::dataChanged);
        QSignalSpy removed(list->model(), &QAbstractItemModel::rowsRemoved);
        field->setText(QStringLiteral("2.5"));
        insert->click();
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 0);
        QCOMPARE(inserted.first().at(2).toInt(), 0);
        QCOMPARE(reset.size() + changed.size() + removed.size(), 0);
        QCOMPARE(list->model()->rowCount(), rows + 1);
        QCOMPARE(cellText(list, 0, 0), QStringLiteral("1"));
        QCOMPARE(cellText(list, 0, 1), QStringLiteral("2.5"));
        QCOMPARE(cellText(list, 1, 1), QStringLiteral("299"));
        QCOMPARE(cellText(list, rows, 0), QString::number(rows + 1));
        QCOMPARE(cellText(list, rows, 1), QString());
    }
};

QTEST_MAIN(CalculatorWindowTest)
#include "calculator_window_test.moc"
