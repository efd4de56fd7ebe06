// The two lab tools opened offscreen from the toolbar: ZizIziz rows typed
// and moved through with Return and the arrows, a smaller count that counts
// only its own rows, the centre of mass typed with fractions, and the
// sixteen Features items and Close Window they answer themselves.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTest>

#include "formula/formula_toolbar.h"
#include "app/startup.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/cell_fit.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tools/lab/center_mass_window.h"
#include "tools/lab/lab_list.h"
#include "tools/lab/lab_menus.h"
#include "tools/lab/lab_report_window.h"

using namespace orrimax;
using namespace orrimax::lab;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

class LabWindowsTest : public QObject {
    Q_OBJECT
    FakeServices services;

    static QAction* toolbarButton(const QString& caption) {
        QWidget* main = WindowRegistry::instance().existing(QStringLiteral("formulaWindow"));
        if (!main) return nullptr;
        for (QAction* a : main->findChild<formula::FormulaToolbar*>()->actions())
            if (a->text() == caption) return a;
        return nullptr;
    }
    static QWidget* openFromToolbar(const QString& caption, const QString& name) {
        QAction* button = toolbarButton(caption);
        if (!button || !button->isEnabled()) return nullptr;
        button->trigger();
        return WindowRegistry::instance().existing(name);
    }
    // A new ZizIziz sheet cut to three rows (null where it did not open).
    static QWidget* openThreeRowSheet() {
        QWidget* w = openFromToolbar(QStringLiteral("ZizIziz"), QStringLiteral("LabReport"));
        if (w) w->findChild<QComboBox*>(QStringLiteral("DataPopUp"))->setCurrentIndex(2);
        return w;
    }
    static LabList* list(QWidget* w) { return w->findChild<LabList*>(QStringLiteral("LabBox")); }
    static void click(LabList* l, int row, int column) {
        const QRect cell = l->visualRect(l->model()->index(row, column));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cell.center());
    }
    // Types into the cell being edited, replacing its selected text.
    static void type(LabList* l, const QString& text) {
        QVERIFY(l->editor());
        QTest::keyClicks(l->editor(), text);
    }
    static void key(LabList* l, Qt::Key k) {
        QVERIFY(l->editor());
        QTest::keyClick(l->editor(), k);
    }
    static QString results(QWidget* w, int column) {
        return w->findChild<QTableWidget*>(QStringLiteral("ResultsBox"))->item(0, column)->text();
    }
    static QString editedText(LabList* l) { return l->editor() ? l->editor()->text() : QString(); }
    static bool wholeTextSelected(LabList* l) {
        return l->editor() && l->editor()->selectedText() == l->editor()->text() && !l->editor()->text().isEmpty();
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }

    void cleanup() {
        for (const char* name : {"LabReport", "CenterMassWindow", "Quadratic", "mrunit"})
            if (QWidget* w = WindowRegistry::instance().existing(QString::fromLatin1(name))) {
                QPointer<QWidget> old(w);
                w->close();
                QTRY_VERIFY(old.isNull());
            }
    }

    void zizIzizOpensWithEightZeroRows() {
        QWidget* w = openFromToolbar(QStringLiteral("ZizIziz"), QStringLiteral("LabReport"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("ZizIziz"));
        LabList* l = list(w);
        QCOMPARE(l->rowCount(), 8);
        QCOMPARE(l->horizontalHeaderItem(1)->text(), QStringLiteral("Value"));
        QCOMPARE(l->horizontalHeaderItem(2)->text(), QStringLiteral("Difference from Avg"));
        for (int r = 0; r < 8; ++r) {
            QCOMPARE(l->cellText(r, 0), QString::number(r + 1));
            for (int c = 1; c < 4; ++c) QCOMPARE(l->cellText(r, c), QStringLiteral("0"));
        }
        QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("DataPopUp"))->currentText(), QStringLiteral("8"));
        QVERIFY(w->findChild<QLineEdit*>(QStringLiteral("actualField"))->text().isEmpty());
        for (int c = 0; c < 3; ++c) QVERIFY(results(w, c).isEmpty());
    }

    void zizIzizWorkedSeriesTypedWithReturn() {
        QWidget* w = openThreeRowSheet();
        QVERIFY(w);
        LabList* l = list(w);
        QCOMPARE(l->rowCount(), 3);
        click(l, 0, 1);
        QCOMPARE(l->editedRow(), 0);
        type(l, QStringLiteral("1"));
        key(l, Qt::Key_Return);
        QTRY_COMPARE(l->editedRow(), 1);
        QVERIFY(wholeTextSelected(l));
        type(l, QStringLiteral("2"));
        key(l, Qt::Key_Enter);
        QTRY_COMPARE(l->editedRow(), 2);
        type(l, QStringLiteral("3"));
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("actualField")), QStringLiteral("2"));
        const char* differences[] = {"-1", "0", "1"};
        const char* percents[] = {"-50", "0", "50"};
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(l->cellText(r, 2), QString::fromLatin1(differences[r]));
            QCOMPARE(l->cellText(r, 3), QString::fromLatin1(percents[r]));
        }
        QCOMPARE(results(w, 0), QStringLiteral("2"));
        QCOMPARE(results(w, 1), QStringLiteral("1"));
        QCOMPARE(results(w, 2), QStringLiteral("0"));
        // Return in the last row ends the editing where it is.
        key(l, Qt::Key_Return);
        QTest::qWait(0);
        QVERIFY(l->editedRow() != 0 && l->editedRow() != 1);
        QCOMPARE(l->cellText(2, 1), QStringLiteral("3"));
    }

    // Decimal values typed into the eight rows of a new sheet give decimal
    // results, without the binary tail of their single-precision values.
    void zizIzizDecimalsShowNoBinaryTail() {
        QWidget* w = openFromToolbar(QStringLiteral("ZizIziz"), QStringLiteral("LabReport"));
        QVERIFY(w);
        LabList* l = list(w);
        click(l, 0, 1);
        for (const char* v : {"0.1", "0.2", "0.3"}) {
            const int row = l->editedRow();
            type(l, QString::fromLatin1(v));
            key(l, Qt::Key_Return);
            QTRY_COMPARE(l->editedRow(), row + 1);
        }
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("actualField")), QStringLiteral("0.2"));
        QCOMPARE(l->cellText(0, 2), QStringLiteral("0.025"));
        QCOMPARE(l->cellText(2, 2), QStringLiteral("0.225"));
        QCOMPARE(l->cellText(2, 3), QStringLiteral("50"));
        QCOMPARE(results(w, 0), QStringLiteral("0.075"));
        const QStringList silent = orrimax::testing::silentReadouts(w);
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral("; "))));
    }

    // A value equal to a negative accepted value is off by 0 percent, as is
    // an average equal to it: 0 divided by the negative value read "-0".
    void zizIzizNoErrorAgainstANegativeValueReadsZero_data() {
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<QStringList>("percents");
        QTest::addColumn<QString>("overall");
        QTest::newRow("g taken as negative") << QStringList{"-9.7", "-9.8", "-9.9"} << "-9.8"
                                             << QStringList{"-1.020408", "0", "1.020408"} << "0";
        QTest::newRow("every value on it") << QStringList{"-2", "-2", "-2"} << "-2" << QStringList{"0", "0", "0"}
                                           << "0";
        QTest::newRow("positive, for comparison") << QStringList{"9.7", "9.8", "9.9"} << "9.8"
                                                  << QStringList{"-1.020408", "0", "1.020408"} << "0";
        QTest::newRow("average off it") << QStringList{"-3", "-3", "-6"} << "-3" << QStringList{"0", "0", "100"}
                                        << "33.33333";
    }
    void zizIzizNoErrorAgainstANegativeValueReadsZero() {
        QFETCH(QStringList, values);
        QFETCH(QString, accepted);
        QFETCH(QStringList, percents);
        QFETCH(QString, overall);
        QWidget* w = openThreeRowSheet();
        QVERIFY(w);
        LabList* l = list(w);
        QCOMPARE(l->rowCount(), 3);
        click(l, 0, 1);
        for (int r = 0; r < 3; ++r) {
            QTRY_COMPARE(l->editedRow(), r);
            type(l, values[r]);
            key(l, Qt::Key_Return);
        }
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("actualField")), accepted);
        for (int r = 0; r < 3; ++r) QCOMPARE(l->cellText(r, 3), percents[r]);
        QCOMPARE(results(w, 2), overall);
    }

    void zizIzizSmallerCountCountsOnlyItsRows() {
        QWidget* w = openFromToolbar(QStringLiteral("ZizIziz"), QStringLiteral("LabReport"));
        QVERIFY(w);
        auto* count = w->findChild<QComboBox*>(QStringLiteral("DataPopUp"));
        count->setCurrentIndex(2);
        LabList* l = list(w);
        click(l, 0, 1);
        type(l, QStringLiteral("1"));
        key(l, Qt::Key_Down);
        QTRY_COMPARE(l->editedRow(), 1);
        type(l, QStringLiteral("2"));
        key(l, Qt::Key_Down);
        QTRY_COMPARE(l->editedRow(), 2);
        type(l, QStringLiteral("3"));
        count->setCurrentIndex(1);
        QCOMPARE(l->rowCount(), 2);
        QCOMPARE(l->cellText(0, 0), QStringLiteral("1"));
        QCOMPARE(l->cellText(1, 1), QStringLiteral("0"));
        click(l, 0, 1);
        type(l, QStringLiteral("4"));
        QCOMPARE(results(w, 0), QStringLiteral("2"));  // (4 + 0) / 2
        QCOMPARE(l->cellText(0, 2), QStringLiteral("2"));
        QCOMPARE(l->cellText(1, 2), QStringLiteral("-2"));
    }

    // A value typed, then the count chosen with the keys and Shift+Tab
    // back to the list: the rows are new, and the first value typed goes into
    // the first of them (it was lost, the list then having no cell under its
    // cursor).
    void zizIzizCountChosenByKeyboardThenTyped() {
        QWidget* w = openFromToolbar(QStringLiteral("ZizIziz"), QStringLiteral("LabReport"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        LabList* l = list(w);
        click(l, 0, 1);
        type(l, QStringLiteral("5"));
        key(l, Qt::Key_Escape);
        auto* count = w->findChild<QComboBox*>(QStringLiteral("DataPopUp"));
        count->setFocus(Qt::MouseFocusReason);  // clicked
        for (int i = 0; i < 5; ++i) QTest::keyClick(count, Qt::Key_Up);  // from 8 down to 3
        QCOMPARE(l->rowCount(), 3);
        QTest::keyClick(count, Qt::Key_Backtab);
        QTRY_VERIFY(l->hasFocus());
        const char* values[] = {"9.7", "9.9", "9.8"};
        for (int r = 0; r < 3; ++r) {
            // Key by key to whatever has the focus, as the keyboard delivers them.
            for (const QChar ch : QString::fromLatin1(values[r])) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (r < 2) QTRY_VERIFY(l->editor() && wholeTextSelected(l));  // past the last value the editing ends
        }
        QTRY_VERIFY(!l->editor());
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("actualField")), QStringLiteral("9.8"));
        const char* differences[] = {"-0.1", "0.1", "0"};
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(l->cellText(r, 1), QString::fromLatin1(values[r]));
            QCOMPARE(l->cellText(r, 2), QString::fromLatin1(differences[r]));
        }
        QCOMPARE(results(w, 0), QStringLiteral("9.8"));
        QCOMPARE(results(w, 1), QStringLiteral("0.1"));
        QCOMPARE(results(w, 2), QStringLiteral("0"));
    }

    // Escape takes back the value being typed: the cell shows its value as
    // before, and the results are those of the values shown (they were of
    // the text taken back).
    void escapeTakesBackTheTypedValue() {
        QWidget* ziz = openFromToolbar(QStringLiteral("ZizIziz"), QStringLiteral("LabReport"));
        QVERIFY(ziz);
        LabList* l = list(ziz);
        ziz->findChild<QComboBox*>(QStringLiteral("DataPopUp"))->setCurrentIndex(1);  // two values
        QTest::keyClicks(ziz->findChild<QLineEdit*>(QStringLiteral("actualField")), QStringLiteral("4"));
        click(l, 0, 1);
        type(l, QStringLiteral("2"));
        key(l, Qt::Key_Return);
        QTRY_COMPARE(l->editedRow(), 1);
        type(l, QStringLiteral("6"));
        key(l, Qt::Key_Return);  // the last row: the editing ends
        QTRY_VERIFY(!l->editor());
        QCOMPARE(results(ziz, 0), QStringLiteral("4"));
        click(l, 0, 1);
        type(l, QStringLiteral("10"));
        QCOMPARE(results(ziz, 0), QStringLiteral("8"));  // while it is typed
        key(l, Qt::Key_Escape);
        QTRY_VERIFY(!l->editor());
        QCOMPARE(l->cellText(0, 1), QStringLiteral("2"));
        QCOMPARE(results(ziz, 0), QStringLiteral("4"));
        QCOMPARE(l->cellText(0, 2), QStringLiteral("-2"));
        QCOMPARE(l->cellText(0, 3), QStringLiteral("-50"));

        QWidget* com = openFromToolbar(QStringLiteral("Center of Mass"), QStringLiteral("CenterMassWindow"));
        QVERIFY(com);
        l = list(com);
        auto* result = com->findChild<QLabel*>(QStringLiteral("FinalCalc"));
        const char* rows[][2] = {{"2", "3"}, {"2", "1"}};
        for (int r = 0; r < 2; ++r) {
            click(l, r, 1);
            type(l, QString::fromLatin1(rows[r][0]));
            key(l, Qt::Key_Tab);
            QTRY_COMPARE(l->editedColumn(), 2);
            type(l, QString::fromLatin1(rows[r][1]));
            key(l, Qt::Key_Escape);  // the position typed is taken back: 0
            QTRY_VERIFY(!l->editor());
            QCOMPARE(l->cellText(r, 2), QStringLiteral("0"));
            click(l, r, 2);
            type(l, QString::fromLatin1(rows[r][1]));
            key(l, Qt::Key_Return);
            QTRY_VERIFY(l->editedRow() != r);
        }
        QCOMPARE(result->text(), QStringLiteral("= 2.00 m"));
        click(l, 0, 1);
        type(l, QStringLiteral("6"));
        QCOMPARE(result->text(), QStringLiteral("= 2.50 m"));
        key(l, Qt::Key_Escape);
        QTRY_VERIFY(!l->editor());
        QCOMPARE(l->cellText(0, 1), QStringLiteral("2"));
        QCOMPARE(result->text(), QStringLiteral("= 2.00 m"));
    }

    void zizIzizArrowsStopAtTheEndsAndOnlyValuesEdit() {
        QWidget* w = openFromToolbar(QStringLiteral("ZizIziz"), QStringLiteral("LabReport"));
        QVERIFY(w);
        LabList* l = list(w);
        for (int column : {0, 2, 3}) {
            click(l, 4, column);
            QVERIFY(!l->editor());
        }
        click(l, 0, 1);
        QTest::keyClicks(l->editor(), QStringLiteral("7"));
        QTest::keyClick(l->editor(), Qt::Key_Home);
        key(l, Qt::Key_Up);
        QTRY_VERIFY(wholeTextSelected(l));
        QCOMPARE(l->editedRow(), 0);
        QCOMPARE(editedText(l), QStringLiteral("7"));
        click(l, 7, 1);
        key(l, Qt::Key_Down);
        QTRY_VERIFY(wholeTextSelected(l));
        QCOMPARE(l->editedRow(), 7);
        // A heading click never reorders the rows.
        QTest::mouseClick(l->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(l->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
        QCOMPARE(l->cellText(0, 0), QStringLiteral("1"));
    }

    void centreOfMassTypedWithFractions() {
        QWidget* w = openFromToolbar(QStringLiteral("Center of Mass"), QStringLiteral("CenterMassWindow"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Center of Mass for a System of Particles"));
        LabList* l = list(w);
        QCOMPARE(l->rowCount(), 24);
        QCOMPARE(l->cellText(23, 0), QStringLiteral("24"));
        auto* result = w->findChild<QLabel*>(QStringLiteral("FinalCalc"));
        QCOMPARE(result->text(), QStringLiteral("= "));

        click(l, 0, 1);
        type(l, QStringLiteral("2"));
        key(l, Qt::Key_Right);  // to the position column
        QTRY_COMPARE(l->editedColumn(), 2);
        type(l, QStringLiteral("0"));
        key(l, Qt::Key_Return);
        QTRY_COMPARE(l->editedRow(), 1);
        QCOMPARE(l->editedColumn(), 2);
        type(l, QStringLiteral("5"));
        key(l, Qt::Key_Left);
        QTRY_COMPARE(l->editedColumn(), 1);
        type(l, QStringLiteral("3"));
        QCOMPARE(result->text(), QStringLiteral("= 3.00 m"));
        // The result is heard as shown, and what it is as its description.
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(result);
        QVERIFY(heard);
        QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("= 3.00 m"));
        QCOMPARE(heard->text(QAccessible::Description), QStringLiteral("Center of mass"));
        const QStringList silent = orrimax::testing::silentReadouts(w);
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral("; "))));

        // A position keeps its fraction, and a negative centre its sign.
        click(l, 1, 1);
        type(l, QStringLiteral("0"));
        click(l, 0, 1);
        type(l, QStringLiteral("1"));
        key(l, Qt::Key_Right);
        QTRY_COMPARE(l->editedColumn(), 2);
        type(l, QStringLiteral("-2.9"));
        QCOMPARE(result->text(), QStringLiteral("= -2.90 m"));
        QCOMPARE(editedText(l), QStringLiteral("-2.9"));
    }

    // The centre of mass is read whole at its label's width, however far out
    // the masses lie: "= -1005418.75 m" ran past the label's edge and lost
    // its unit, and longer centres lost digits.
    void centreOfMassReadsWhole_data() {
        QTest::addColumn<QStringList>("masses");
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<double>("centre");  // Σm·x / Σm
        QTest::newRow("short") << QStringList{"2", "3"} << QStringList{"0", "5"} << 3.0;
        QTest::newRow("earth and moon, metres") << QStringList{"5.972e24", "7.342e22"} << QStringList{"0", "3.844e8"}
                                                << 3.844e8 * 7.342e22 / (5.972e24 + 7.342e22);
        QTest::newRow("a million metres below") << QStringList{"1", "0.5", "2e3"}
                                                << QStringList{"-12345678.9", "-3.25", "-1e6"}
                                                << (-12345678.9 - 1.625 - 2e9) / 2001.5;
        QTest::newRow("twelve million metres") << QStringList{"1"} << QStringList{"-12345678.9"} << -12345678.9;
        QTest::newRow("light years") << QStringList{"1", "3"} << QStringList{"9.4607e15", "-2e16"}
                                     << (9.4607e15 - 6e16) / 4;
        QTest::newRow("past every digit") << QStringList{"1"} << QStringList{"-1e30"} << -1e30;
        QTest::newRow("past the single-precision range") << QStringList{"1", "1"} << QStringList{"-2e39", "-4e39"}
                                                         << -3e39;
    }
    void centreOfMassReadsWhole() {
        QFETCH(QStringList, masses);
        QFETCH(QStringList, positions);
        QFETCH(double, centre);
        QWidget* w = openFromToolbar(QStringLiteral("Center of Mass"), QStringLiteral("CenterMassWindow"));
        QVERIFY(w);
        LabList* l = list(w);
        for (int r = 0; r < masses.size(); ++r) {
            click(l, r, 1);
            type(l, masses[r]);
            click(l, r, 2);
            type(l, positions[r]);
        }
        auto* result = w->findChild<QLabel*>(QStringLiteral("FinalCalc"));
        const QString mismatch = orrimax::testing::readoutMismatch(result, centre, 2);
        QVERIFY2(mismatch.isNull(), qPrintable(mismatch));
        QVERIFY2(result->text().endsWith(QStringLiteral(" m")), qPrintable(result->text()));
    }

    void labToolsAnswerFeaturesAndCloseWindow() {
        for (const char* lab : {"LabReport", "CenterMassWindow"}) {
            QWidget* w = WindowRegistry::instance().show(QString::fromLatin1(lab));
            QVERIFY(w);
            auto* tool = qobject_cast<ToolWindow*>(w);
            for (const char* item : kFeatureItems)
                QVERIFY2(tool->menuHandlers().binds(QString::fromLatin1(item)), item);
            for (const char* other : {"FeaturesNumberBin", "FeaturesGravity", "OtherThermodynamics",
                                      "FeaturesResistorColorBands", "OtherVisualVectorAddition",
                                      "FeaturesShowmainformulawindow"})
                QVERIFY2(!tool->menuHandlers().binds(QString::fromLatin1(other)), other);

            QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesQuadratic"), -1, w));
            QWidget* quadratic = WindowRegistry::instance().existing(QStringLiteral("Quadratic"));
            QVERIFY(quadratic && quadratic->isVisible());
            QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesUnitConverter"), -1, w));
            QVERIFY(WindowRegistry::instance().existing(QStringLiteral("mrunit")));
            QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesZizIziz"), -1, w));
            QWidget* ziz = WindowRegistry::instance().existing(QStringLiteral("LabReport"));
            QVERIFY(ziz && ziz->isVisible());
            QVERIFY(w->isVisible());  // the lab tool stays open

            QPointer<QWidget> old(w);
            QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, w));
            QTRY_VERIFY(old.isNull());
            cleanup();
        }
    }

    // By keyboard alone: a key typed on a selected row edits the row's
    // value (the first value cell when the row was taken by its "#"), and Tab
    // carries the editing to the next value cell, after a position to the
    // next row's mass, so every typed number lands in its cell.
    void labTablesTakeTypingAndTab_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("typed");   // one per Tab-separated cell, from row 0's first value
        QTest::addColumn<QStringList>("cells");   // "row,column" of each typed value
        QTest::newRow("ZizIziz") << "ZizIziz" << "LabReport" << QStringList{"1", "2", "3"}
                                 << QStringList{"0,1", "1,1", "2,1"};
        QTest::newRow("centre of mass") << "Center of Mass" << "CenterMassWindow"
                                        << QStringList{"2", "4", "2", "6"}
                                        << QStringList{"0,1", "0,2", "1,1", "1,2"};
    }

    void labTablesTakeTypingAndTab() {
        QFETCH(QString, caption);
        QFETCH(QString, window);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, cells);
        QWidget* w = openFromToolbar(caption, window);
        QVERIFY(w);
        LabList* l = list(w);
        click(l, 0, 0);  // the row, by its number: no editing yet
        QVERIFY(!l->editor());
        for (qsizetype i = 0; i < typed.size(); ++i) {
            QWidget* target = l->editor() ? static_cast<QWidget*>(l->editor()) : l;
            QTest::keyClicks(target, typed[i]);
            QVERIFY(l->editor());
            const QStringList rc = cells[i].split(QLatin1Char(','));
            QCOMPARE(l->editedRow(), rc[0].toInt());
            QCOMPARE(l->editedColumn(), rc[1].toInt());
            QCOMPARE(editedText(l), typed[i]);
            QTest::keyClick(l->editor(), Qt::Key_Tab);
            QTRY_VERIFY(l->editor() && (l->editedRow() != rc[0].toInt() || l->editedColumn() != rc[1].toInt()));
            QVERIFY(wholeTextSelected(l));
        }
        for (qsizetype i = 0; i < typed.size(); ++i) {
            const QStringList rc = cells[i].split(QLatin1Char(','));
            QCOMPARE(l->cellText(rc[0].toInt(), rc[1].toInt()), typed[i]);
        }
        if (window == QLatin1String("CenterMassWindow"))
            QCOMPARE(w->findChild<QLabel*>(QStringLiteral("FinalCalc"))->text(), QStringLiteral("= 5.00 m"));
        // Backtab goes back a cell; a value cell the keyboard's cursor is on takes typing too.
        QTest::keyClick(l->editor(), Qt::Key_Backtab);
        QTRY_COMPARE(l->editedRow(), cells.last().split(QLatin1Char(','))[0].toInt());
        QTest::keyClick(l->editor(), Qt::Key_Escape);
        QTRY_VERIFY(!l->editor());
        l->setCurrentCell(5, 1);
        QTest::keyClicks(l, QStringLiteral("9"));
        QVERIFY(l->editor());
        QCOMPARE(l->editedRow(), 5);
        QCOMPARE(editedText(l), QStringLiteral("9"));
    }

    // Opening a cell's editor, and moving it with the arrows and Return,
    // writes the cell's text into the editor, which is no edit: nothing is
    // worked out until something is typed. A click into a new ZizIziz sheet
    // showed NaN in every percent cell and "0", "0" and "NaN" as its results,
    // and the centre of mass "= NaN m", with nothing typed; after a change of
    // the count, a click worked out the results the new rows had not been
    // given yet.
    void openingCellsComputesNothing_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        QTest::addColumn<bool>("countChanged");  // a value typed, then the count chosen anew
        QTest::newRow("ZizIziz") << "ZizIziz" << "LabReport" << false;
        QTest::newRow("ZizIziz after a count") << "ZizIziz" << "LabReport" << true;
        QTest::newRow("centre of mass") << "Center of Mass" << "CenterMassWindow" << false;
    }
    void openingCellsComputesNothing() {
        QFETCH(QString, caption);
        QFETCH(QString, window);
        QFETCH(bool, countChanged);
        QWidget* w = openFromToolbar(caption, window);
        QVERIFY(w);
        LabList* l = list(w);
        if (countChanged) {
            QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("actualField")), QStringLiteral("2"));
            click(l, 0, 1);
            type(l, QStringLiteral("4"));
            key(l, Qt::Key_Return);
            QTRY_COMPARE(l->editedRow(), 1);
            w->findChild<QComboBox*>(QStringLiteral("DataPopUp"))->setCurrentIndex(2);
            QTest::qWait(0);  // the events between two actions of the user
        }
        // Everything the window has worked out, as it reads now.
        const auto shown = [&] {
            QStringList texts;
            for (int r = 0; r < l->rowCount(); ++r)
                for (int c = 2; c < l->columnCount(); ++c) texts << l->cellText(r, c);
            if (auto* results = w->findChild<QTableWidget*>(QStringLiteral("ResultsBox")))
                for (int c = 0; c < 3; ++c) texts << results->item(0, c)->text();
            if (auto* centre = w->findChild<QLabel*>(QStringLiteral("FinalCalc"))) texts << centre->text();
            return texts;
        };
        const QStringList before = shown();
        click(l, 1, 1);
        QVERIFY(l->editor());
        QCOMPARE(shown(), before);
        key(l, Qt::Key_Down);
        QTRY_COMPARE(l->editedRow(), 2);
        QCOMPARE(shown(), before);
        key(l, Qt::Key_Up);
        QTRY_COMPARE(l->editedRow(), 1);
        key(l, Qt::Key_Return);
        QTRY_COMPARE(l->editedRow(), 2);
        QCOMPARE(shown(), before);
        if (l->columnCount() == 3) {  // the centre of mass: to the position and back
            key(l, Qt::Key_Right);
            QTRY_COMPARE(l->editedColumn(), 2);
            key(l, Qt::Key_Left);
            QTRY_COMPARE(l->editedColumn(), 1);
        }
        key(l, Qt::Key_Escape);
        QTRY_VERIFY(!l->editor());
        QCOMPARE(shown(), before);
    }

    // A typed value too wide for its column shows whole, in exponent form,
    // where the list cut it with an ellipsis and its digits read as another
    // number: -1.2345678901234567e-300 showed "-1.234567890123..." (about
    // -1.23), and -123456789012345678901234 "-1234567890123...". The cell
    // keeps the text as typed, and opens for editing with it.
    void typedValuesTooWideShowWhole_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");  // as the cell shows it
        QTest::newRow("ZizIziz, exponent") << "ZizIziz" << "LabReport" << 1 << "-1.2345678901234567e-300"
                                           << "-1.234568e-300";
        QTest::newRow("ZizIziz, whole number") << "ZizIziz" << "LabReport" << 1 << "-123456789012345678901234"
                                               << "-1.234568e+23";
        QTest::newRow("ZizIziz, small decimal") << "ZizIziz" << "LabReport" << 1 << "0.0000000006674300001"
                                                << "6.6743e-10";
        QTest::newRow("ZizIziz, fits") << "ZizIziz" << "LabReport" << 1 << "9.80665" << "9.80665";
        QTest::newRow("centre of mass, mass") << "Center of Mass" << "CenterMassWindow" << 1
                                              << "1.988470000000000000001e30" << "1.98847e+30";
        QTest::newRow("centre of mass, position") << "Center of Mass" << "CenterMassWindow" << 2
                                                  << "-0.000000000000000000001234567890123" << "-1.234568e-21";
        QTest::newRow("centre of mass, fits") << "Center of Mass" << "CenterMassWindow" << 2 << "-384400000"
                                              << "-384400000";
    }
    void typedValuesTooWideShowWhole() {
        QFETCH(QString, caption);
        QFETCH(QString, window);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QWidget* w = openFromToolbar(caption, window);
        QVERIFY(w);
        LabList* l = list(w);
        click(l, 0, column);
        type(l, typed);
        key(l, Qt::Key_Return);
        QTRY_COMPARE(l->editedRow(), 1);
        QCOMPARE(l->cellText(0, column), typed);
        QCOMPARE(orrimax::testing::shownCellText(l, 0, column), shown);
        QVERIFY(orrimax::testing::cellTextFits(l, 0, column));
        key(l, Qt::Key_Up);
        QTRY_COMPARE(l->editedRow(), 0);
        QCOMPARE(editedText(l), typed);
    }

    // An accepted value typed into its field reads from its sign and first
    // digit once the field is left: with the caret at its end,
    // -0.00012345678 read "0012345678" beside the percent errors worked out
    // against it, and 6.02214076e23 "2214076e23".
    void acceptedValueShowsItsLeadingDigitsOnceLeft_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("negative with decimals") << "-0.00012345678";
        QTest::newRow("exponent form") << "6.02214076e23";
        QTest::newRow("long whole number") << "-12345678901234567890";
        QTest::newRow("short") << "9.8";
    }
    void acceptedValueShowsItsLeadingDigitsOnceLeft() {
        QFETCH(QString, typed);
        QWidget* w = openFromToolbar(QStringLiteral("ZizIziz"), QStringLiteral("LabReport"));
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowActive(w));
        auto* field = w->findChild<QLineEdit*>(QStringLiteral("actualField"));
        const int size = QFontInfo(field->font()).pixelSize();
        field->setFocus(Qt::MouseFocusReason);  // clicked
        QTest::keyClicks(field, typed);
        QTest::keyClick(field, Qt::Key_Tab);
        QTRY_VERIFY(!field->hasFocus());
        QCOMPARE(field->text(), typed);
        const QString shown = orrimax::testing::fieldShownFromItsEnd(field);
        QVERIFY2(shown.isNull(), qPrintable(shown));
        if (typed == QLatin1String("9.8")) QCOMPARE(QFontInfo(field->font()).pixelSize(), size);  // at its own size
    }
};

QTEST_MAIN(LabWindowsTest)
#include "lab_windows_test.moc"
