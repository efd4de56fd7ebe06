// The vector addition window's Manual Input cells as they are edited: Tab
// through the typed cells, Escape taking back a typed value, a cell opened
// without typing and a cell text set without keys.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tools/vectors/addition_window.h"
#include "core/draw/picture.h"
#include "platform/graph_canvas.h"
#include "tests/gui/vectors/addition_fixture.h"

using namespace orrimax;
using namespace orrimax::vectors;
using orrimax::testing::startTestApplication;

class AdditionCellEditingTest : public QObject, public orrimax::testing::AdditionWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startTestApplication(services); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    // Typed from the keyboard alone, Tab between the values: each mode's two
    // cells in turn, row by row, past the row's own results (which take no
    // typing, so what was typed there was lost).
    void tabStepsThroughTheTypedCells_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("overall");
        QTest::newRow("components") << 0 << 1 << QStringList{"3", "4", "6", "8"}
                                    << QStringList{"", "9.00", "12.00", "15.00", "53.13\u00BA"};
        QTest::newRow("magnitude and direction") << 1 << 3 << QStringList{"5", "30", "2", "90"}
                                                 << QStringList{"", "4.33", "4.50", "6.24", "46.10\u00BA"};
    }
    void tabStepsThroughTheTypedCells() {
        QFETCH(int, mode);
        QFETCH(int, firstColumn);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, overall);
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        setEntryMode(mode);
        addRows(2);
        auto* list = control<QTableWidget>("vectorlistbox2");
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0, firstColumn)).center());
        for (const QString& value : typed) {
            QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            // Key by key to whatever has the focus, as the keyboard delivers them.
            for (const QChar ch : value) QTest::keyClicks(QApplication::focusWidget(), QString(ch));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        for (int k = 0; k < typed.size(); ++k)
            QTRY_COMPARE(list->item(k / 2, firstColumn + k % 2)->text(), typed[k]);
        QCOMPARE(row("overalvectorlistbox1", 0), overall);
    }

    // Escape takes back the value being typed: the row, the overall row and
    // the drawing are again those of the values shown (they were of the text
    // taken back).
    void escapeTakesBackTheTypedValue() {
        typeThreeFourAndSixEight();
        auto* list = control<QTableWidget>("vectorlistbox2");
        list->setCurrentCell(0, 1);
        list->editItem(list->item(0, 1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "-9");
        QCOMPARE(row("overalvectorlistbox1", 0), (QStringList{"", "-3.00", "12.00", "12.37", "104.04\u00BA"}));
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QCOMPARE(row("vectorlistbox2", 0), (QStringList{"", "3", "4", "5.00", "53.13\u00BA"}));
        QCOMPARE(row("overalvectorlistbox1", 0), (QStringList{"", "9.00", "12.00", "15.00", "53.13\u00BA"}));
        expectTypedChain(2, 9, 12);
    }

    // Escape takes back the value being typed also after "Add a Vector
    // Position" or "Delete a Vector Position" was pressed during the edit
    // (the buttons leave the editor open): the window's rewrite of the rows
    // does not make the value being typed the one to go back to.
    void escapeTakesBackTheTypedValueAfterAButton_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("rowsBefore");
        QTest::addColumn<int>("column");
        QTest::addColumn<QStringList>("typed");     // the two cells the mode types, row 0
        QTest::addColumn<QStringList>("restored");  // row 0 after Escape
        QTest::addColumn<QStringList>("overall");
        const QStringList threeFour{"", "3", "4", "5.00", "53.13\u00BA"};
        const QStringList fiveAtThirty{"", "4.33", "2.50", "5", "30"};
        QTest::newRow("∆X, then Add") << "BevelButton1" << 0 << 2 << 1 << QStringList{"3", "4"} << threeFour
                                      << QStringList{"", "3.00", "4.00", "5.00", "53.13\u00BA"};
        QTest::newRow("∆Y, then Delete") << "BevelButton2" << 0 << 3 << 2 << QStringList{"3", "4"} << threeFour
                                         << QStringList{"", "3.00", "4.00", "5.00", "53.13\u00BA"};
        QTest::newRow("magnitude, then Add") << "BevelButton1" << 1 << 1 << 3 << QStringList{"5", "30"} << fiveAtThirty
                                             << QStringList{"", "4.33", "2.50", "5.00", "30.00\u00BA"};
        QTest::newRow("angle, then Delete") << "BevelButton2" << 1 << 2 << 4 << QStringList{"5", "30"} << fiveAtThirty
                                            << QStringList{"", "4.33", "2.50", "5.00", "30.00\u00BA"};
    }
    void escapeTakesBackTheTypedValueAfterAButton() {
        QFETCH(QString, button);
        QFETCH(int, mode);
        QFETCH(int, rowsBefore);
        QFETCH(int, column);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, restored);
        QFETCH(QStringList, overall);
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        setEntryMode(mode);
        addRows(rowsBefore);
        const int first = mode == 0 ? 1 : 3;
        typeCell(0, first, qPrintable(typed[0]));
        typeCell(0, first + 1, qPrintable(typed[1]));
        auto* list = control<QTableWidget>("vectorlistbox2");
        list->setCurrentCell(0, column);
        list->editItem(list->item(0, column));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->selectAll();
        QTest::keyClicks(editor, "-9");
        QTest::mouseClick(control<QPushButton>(qPrintable(button)), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), editor);  // the edit goes on
        QTest::keyClick(editor, Qt::Key_Escape);
        QTRY_VERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QCOMPARE(row("vectorlistbox2", 0), restored);
        QCOMPARE(row("overalvectorlistbox1", 0), overall);
        const BoardRow& held = window->board().typed().vectors()[0].row;
        QCOMPARE(QString::fromStdString(held[static_cast<std::size_t>(column)]), restored[column]);
    }

    // Opening a cell to type into and leaving it without typing (Escape, or
    // Tab on to the next cell) changes no row: the other mode's worked-out
    // cells of a row are not taken as typed, so what the row was typed as,
    // its drawing and its overall vector stay.
    void openingACellWithoutTypingChangesNoRow_data() {
        QTest::addColumn<int>("typedMode");  // 0 components, 1 magnitude and direction
        QTest::addColumn<QStringList>("typed");  // two values a row
        QTest::addColumn<int>("openRow");
        QTest::addColumn<int>("openColumn");
        QTest::addColumn<int>("leaveKey");
        QTest::addColumn<QStringList>("overall");
        const QStringList fiveAtThirty{"5", "30"};
        const QStringList twiceOnePointZeroZeroSix{"1.006", "0", "1.006", "0"};
        QTest::newRow("5 at 30, its \u2206Y, Escape") << 1 << fiveAtThirty << 0 << 2 << int(Qt::Key_Escape)
                                                     << QStringList{"", "4.33", "2.50", "5.00", "30.00\u00BA"};
        QTest::newRow("5 at 30, its \u2206X, Tab") << 1 << fiveAtThirty << 0 << 1 << int(Qt::Key_Tab)
                                                  << QStringList{"", "4.33", "2.50", "5.00", "30.00\u00BA"};
        QTest::newRow("(1.006, 0) twice, an angle, Escape")
            << 0 << twiceOnePointZeroZeroSix << 1 << 4 << int(Qt::Key_Escape)
            << QStringList{"", "2.01", ".00", "2.01", ".00\u00BA"};
        QTest::newRow("(1.006, 0) twice, a magnitude, Tab")
            << 0 << twiceOnePointZeroZeroSix << 0 << 3 << int(Qt::Key_Tab)
            << QStringList{"", "2.01", ".00", "2.01", ".00\u00BA"};
    }
    void openingACellWithoutTypingChangesNoRow() {
        QFETCH(int, typedMode);
        QFETCH(QStringList, typed);
        QFETCH(int, openRow);
        QFETCH(int, openColumn);
        QFETCH(int, leaveKey);
        QFETCH(QStringList, overall);
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        setEntryMode(typedMode);
        const int rows = static_cast<int>(typed.size()) / 2;
        addRows(rows);
        const int first = typedMode == 0 ? 1 : 3;
        for (int r = 0; r < rows; ++r) {
            typeCell(r, first, qPrintable(typed[2 * r]));
            typeCell(r, first + 1, qPrintable(typed[2 * r + 1]));
        }
        auto* list = control<QTableWidget>("vectorlistbox2");
        if (auto* open = qobject_cast<QLineEdit*>(QApplication::focusWidget())) QTest::keyClick(open, Qt::Key_Escape);
        QTRY_VERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QList<QStringList> before;
        for (int r = 0; r < rows; ++r) before << row("vectorlistbox2", r);
        QCOMPARE(row("overalvectorlistbox1", 0), overall);
        const double headX = window->board().typed().vectors().back().head.x;

        setEntryMode(1 - typedMode);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(openRow, openColumn)).center());
        QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(leaveKey));
        if (leaveKey == Qt::Key_Tab) {  // on into the next cell, and out of it
            QTRY_VERIFY(qobject_cast<QLineEdit*>(QApplication::focusWidget()));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        }
        QTRY_VERIFY(!qobject_cast<QLineEdit*>(QApplication::focusWidget()));
        for (int r = 0; r < rows; ++r) QCOMPARE(row("vectorlistbox2", r), before[r]);
        QCOMPARE(row("overalvectorlistbox1", 0), overall);
        QCOMPARE(window->board().typed().vectors().back().head.x, headX);
    }

    // A cell's text changed without keys (pasted, or set by assistive
    // technology) counts as typed, as a key would.
    void aCellTextSetWithoutKeysIsTaken() {
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        setEntryMode(0);
        addRows(1);
        auto* list = control<QTableWidget>("vectorlistbox2");
        list->setCurrentCell(0, 1);
        list->editItem(list->item(0, 1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        editor->setText(QStringLiteral("3"));
        QTest::keyClick(editor, Qt::Key_Return);
        QTRY_COMPARE(list->item(0, 1)->text(), QStringLiteral("3"));
        QCOMPARE(row("overalvectorlistbox1", 0).mid(1, 2), (QStringList{"3.00", ".00"}));
        expectTypedChain(1, 3, 0);
    }
};

QTEST_MAIN(AdditionCellEditingTest)
#include "addition_cell_editing_test.moc"
