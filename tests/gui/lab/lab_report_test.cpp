// The ZizIziz lab report opened offscreen from the toolbar: its opening rows,
// rows typed and moved through with Return and the arrows, Escape, and a
// smaller count that counts only its own rows.
#include <QTest>

#include "tests/gui/lab/lab_fixture.h"

using namespace orrimax;
using namespace orrimax::lab;
using orrimax::testing::startTestApplication;

// Types measurements into the list as a user would and compares the derived cells and results with
// values worked out by hand. Column 1 holds the typed value, column 2 its difference from the
// average and column 3 its percent error against the accepted value in actualField; the results
// row gives the average, the spread and the average's percent error. Key presses may move the
// editor only after queued events run, so the tests wait for the new row before typing again. Each
// test opens its own window from the toolbar and cleanup destroys it.
class LabReportTest : public QObject, public orrimax::testing::LabWindowsFixture {
    Q_OBJECT

private slots:
    // openFromToolbar returns null while there is no formulaWindow to hold the toolbar, so the
    // application is started once, ahead of the tests.
    void initTestCase() { startTestApplication(services); }
    // Runs after a failed test too, and waits until the windows are really gone, so no typed
    // values reach the next test.
    void cleanup() { closeLabWindows(); }

    void zizIzizOpensWithEightZeroRows() {
        QWidget* w = openFromToolbar(QStringLiteral("ZizIziz"), QStringLiteral("LabReport"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("ZizIziz"));
        LabList* l = list(w);
        QCOMPARE(l->rowCount(), 8);
        QCOMPARE(l->horizontalHeaderItem(1)->text(), QStringLiteral("Value"));
        QCOMPARE(l->horizontalHeaderItem(2)->text(), QStringLiteral("Difference from Avg"));
        for (int r = 0; r < 8; ++r) {
            // Column 0 numbers the rows from 1, while the row indexes used by the tests start at
            // 0.
            QCOMPARE(l->cellText(r, 0), QString::number(r + 1));
            for (int c = 1; c < 4; ++c) QCOMPARE(l->cellText(r, c), QStringLiteral("0"));
        }
        QCOMPARE(w->findChild<QComboBox*>(QStringLiteral("DataPopUp"))->currentText(), QStringLiteral("8"));
        QVERIFY(w->findChild<QLineEdit*>(QStringLiteral("actualField"))->text().isEmpty());
        // The cells open with "0" but the results stay empty, as nothing is worked out before
        // something is typed.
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
        // With the old "0" wholly selected, the next typed digit replaces it; otherwise "2" would
        // be added to it.
        QVERIFY(wholeTextSelected(l));
        type(l, QStringLiteral("2"));
        // Qt::Key_Enter is the keypad's key, and it must move down just as Qt::Key_Return does.
        key(l, Qt::Key_Enter);
        QTRY_COMPARE(l->editedRow(), 2);
        type(l, QStringLiteral("3"));
        // The keys are sent straight to the field without moving the focus, so the editor in row 2
        // stays open for the Return below, and its "3" already counts.
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("actualField")), QStringLiteral("2"));
        // The average of 1, 2 and 3 is 2, so the differences are -1, 0 and 1; against the accepted
        // 2, the value 1 is off by (1 - 2) / 2 = -50 percent.
        const char* differences[] = {"-1", "0", "1"};
        const char* percents[] = {"-50", "0", "50"};
        for (int r = 0; r < 3; ++r) {
            QCOMPARE(l->cellText(r, 2), QString::fromLatin1(differences[r]));
            QCOMPARE(l->cellText(r, 3), QString::fromLatin1(percents[r]));
        }
        QCOMPARE(results(w, 0), QStringLiteral("2"));
        // Agrees with the sample standard deviation, sqrt((1 + 0 + 1) / 2) = 1; dividing by all
        // three values would give about 0.82.
        QCOMPARE(results(w, 1), QStringLiteral("1"));
        QCOMPARE(results(w, 2), QStringLiteral("0"));
        // Return in the last row ends the editing where it is.
        key(l, Qt::Key_Return);
        // The row is not expected to change, so there is nothing for QTRY to wait on; this lets
        // queued events run before checking that the editing did not wrap to row 0 or step back to
        // row 1.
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
            // Read before Return, because the editor moves on afterwards and the wait needs the
            // row it left.
            const int row = l->editedRow();
            type(l, QString::fromLatin1(v));
            key(l, Qt::Key_Return);
            QTRY_COMPARE(l->editedRow(), row + 1);
        }
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("actualField")), QStringLiteral("0.2"));
        // All eight rows count, the five untouched ones as 0: the average is 0.6 / 8 = 0.075, and
        // 0.1 - 0.075 = 0.025.
        QCOMPARE(l->cellText(0, 2), QStringLiteral("0.025"));
        QCOMPARE(l->cellText(2, 2), QStringLiteral("0.225"));
        // The percent error uses the accepted value and not the average: (0.3 - 0.2) / 0.2 = 50
        // percent.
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
        // The divisor keeps its sign: -9.7 lies 0.1 above -9.8, and 0.1 / -9.8 gives -1.020408
        // percent. The result shows seven significant digits.
        QTest::newRow("g taken as negative") << QStringList{"-9.7", "-9.8", "-9.9"} << "-9.8"
                                             << QStringList{"-1.020408", "0", "1.020408"} << "0";
        // In floating point, 0 / -2 is negative zero, which must still be shown as "0" in the
        // cells and in the overall result.
        QTest::newRow("every value on it") << QStringList{"-2", "-2", "-2"} << "-2" << QStringList{"0", "0", "0"}
                                           << "0";
        QTest::newRow("positive, for comparison") << QStringList{"9.7", "9.8", "9.9"} << "9.8"
                                                  << QStringList{"-1.020408", "0", "1.020408"} << "0";
        // -6 is off by (-6 + 3) / -3 = 100 percent. The average is -12 / 3 = -4, off by (-4 + 3) /
        // -3 = 33.33333 percent, so a real error against a negative value stays positive here.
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
            // Waits for the move started by the previous Return; typing sooner could put the value
            // in the row above.
            QTRY_COMPARE(l->editedRow(), r);
            type(l, values[r]);
            key(l, Qt::Key_Return);
        }
        // Typed last, so the percent column has to be worked out again for values that are already
        // in place.
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("actualField")), accepted);
        for (int r = 0; r < 3; ++r) QCOMPARE(l->cellText(r, 3), percents[r]);
        QCOMPARE(results(w, 2), overall);
    }

    void zizIzizSmallerCountCountsOnlyItsRows() {
        QWidget* w = openFromToolbar(QStringLiteral("ZizIziz"), QStringLiteral("LabReport"));
        QVERIFY(w);
        auto* count = w->findChild<QComboBox*>(QStringLiteral("DataPopUp"));
        // The entry at index i stands for i + 1 rows, so index 2 gives three rows and index 1,
        // further down, gives two.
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
        // The count changes while row 2, which is about to disappear, is still being edited.
        count->setCurrentIndex(1);
        QCOMPARE(l->rowCount(), 2);
        QCOMPARE(l->cellText(0, 0), QStringLiteral("1"));
        // The rows are made anew, so the 2 typed here earlier is gone, even though a row with this
        // index still exists.
        QCOMPARE(l->cellText(1, 1), QStringLiteral("0"));
        click(l, 0, 1);
        type(l, QStringLiteral("4"));
        QCOMPARE(results(w, 0), QStringLiteral("2"));  // (4 + 0) / 2
        // 4 - 2 = 2, and 0 - 2 = -2 for the untouched row. Had the old 2 or 3 still been counted,
        // the average would not be 2.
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
        // Keyboard focus exists only in the active window, and the test later depends on
        // hasFocus() and focusWidget().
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
        // The list has the focus at first, and the first character opens an editor that takes it
        // over. That is why focusWidget() is asked again for each character instead of being kept.
        for (int r = 0; r < 3; ++r) {
            // Key by key to whatever has the focus, as the keyboard delivers them.
            for (const QChar ch : QString::fromLatin1(values[r])) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            // The next value may be typed only once the new editor has its whole text selected, or
            // it would be added to the "0" already there.
            if (r < 2) QTRY_VERIFY(l->editor() && wholeTextSelected(l));  // past the last value the editing ends
        }
        QTRY_VERIFY(!l->editor());
        QTest::keyClicks(w->findChild<QLineEdit*>(QStringLiteral("actualField")), QStringLiteral("9.8"));
        // The average is 29.4 / 3 = 9.8. Finding each value in its own row also shows that the
        // first character typed was not lost.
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
        // Results follow the text as it is typed, before any Return: (10 + 6) / 2 = 8.
        QCOMPARE(results(ziz, 0), QStringLiteral("8"));  // while it is typed
        key(l, Qt::Key_Escape);
        QTRY_VERIFY(!l->editor());
        QCOMPARE(l->cellText(0, 1), QStringLiteral("2"));
        QCOMPARE(results(ziz, 0), QStringLiteral("4"));
        // Back to 2 and 6 with the average 4: 2 - 4 = -2, and against the accepted 4 that is -50
        // percent.
        QCOMPARE(l->cellText(0, 2), QStringLiteral("-2"));
        QCOMPARE(l->cellText(0, 3), QStringLiteral("-50"));

        QWidget* com = openFromToolbar(QStringLiteral("Center of Mass"), QStringLiteral("CenterMassWindow"));
        QVERIFY(com);
        l = list(com);
        auto* result = com->findChild<QLabel*>(QStringLiteral("FinalCalc"));
        // Each pair is a mass and its position.
        const char* rows[][2] = {{"2", "3"}, {"2", "1"}};
        for (int r = 0; r < 2; ++r) {
            click(l, r, 1);
            type(l, QString::fromLatin1(rows[r][0]));
            // Tab keeps the mass and opens the position cell, so the Escape that follows takes
            // back only the position.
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
        // (2 * 3 + 2 * 1) / (2 + 2) = 2.00, which also shows that both masses survived the Escape.
        QCOMPARE(result->text(), QStringLiteral("= 2.00 m"));
        click(l, 0, 1);
        type(l, QStringLiteral("6"));
        // With 6 typed over the first mass, (6 * 3 + 2 * 1) / (6 + 2) = 2.50; Escape then brings
        // back the 2 and with it the earlier result.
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
        // The row number, the difference and the percent error are not for typing: a click there
        // opens no editor, and only column 1 does.
        for (int column : {0, 2, 3}) {
            click(l, 4, column);
            QVERIFY(!l->editor());
        }
        click(l, 0, 1);
        QTest::keyClicks(l->editor(), QStringLiteral("7"));
        // After typing and Home nothing is selected, so the whole text becoming selected is the
        // sign that Up was handled, though row 0 has no row above it to move to.
        QTest::keyClick(l->editor(), Qt::Key_Home);
        key(l, Qt::Key_Up);
        QTRY_VERIFY(wholeTextSelected(l));
        QCOMPARE(l->editedRow(), 0);
        QCOMPARE(editedText(l), QStringLiteral("7"));
        // Row 7 is the last of the eight, so Down has to keep the editing there instead of
        // wrapping to row 0.
        click(l, 7, 1);
        key(l, Qt::Key_Down);
        QTRY_VERIFY(wholeTextSelected(l));
        QCOMPARE(l->editedRow(), 7);
        // A heading click never reorders the rows.
        QTest::mouseClick(l->horizontalHeader()->viewport(), Qt::LeftButton, {},
                          QPoint(l->horizontalHeader()->sectionViewportPosition(0) + 5, 5));
        QCOMPARE(l->cellText(0, 0), QStringLiteral("1"));
    }
};

QTEST_MAIN(LabReportTest)
#include "lab_report_test.moc"
