// The two lab tools' tables: typing and Tab from cell to cell, cells opened
// without computing, and typed values too wide for their cell or field shown
// whole.
#include <QTest>

#include "tests/gui/lab/lab_fixture.h"

using namespace orrimax;
using namespace orrimax::lab;
using orrimax::testing::startTestApplication;

class LabCellsTest : public QObject, public orrimax::testing::LabWindowsFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startTestApplication(services); }
    void cleanup() { closeLabWindows(); }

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

QTEST_MAIN(LabCellsTest)
#include "lab_cells_test.moc"
