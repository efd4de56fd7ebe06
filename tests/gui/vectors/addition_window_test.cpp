// The vector addition window opened offscreen: the empty grid, long read-outs
// and far vectors shown whole, the 128 limit, Delete on an empty board, the
// reset, the display options, closing and the accessible names.
#include <QAccessible>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <functional>
#include <numbers>

#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/core/vectors/hundredths.h"
#include "tests/gui/cell_fit.h"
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
using orrimax::testing::canvasX;
using orrimax::testing::canvasY;
using orrimax::testing::cellTextFits;
using orrimax::testing::shownCellText;

class AdditionWindowTest : public QObject, public orrimax::testing::AdditionWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startTestApplication(services); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void opensWithAnEmptyGrid() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Vector Addition"));
        QCOMPARE(window->content()->size(), QSize(1099, 551));
        QCOMPARE(canvas()->size(), QSize(670, 493));
        QVERIFY(canvas()->picture());
        QCOMPARE(label("xtext"), QStringLiteral("\u2206X = "));
        QCOMPARE(label("ytext"), QStringLiteral("\u2206Y ="));
        QCOMPARE(control<QLineEdit>("unitlength")->text(), QStringLiteral("1"));
        QCOMPARE(control<QTableWidget>("vectorlistbox")->rowCount(), 0);
        QCOMPARE(control<QTableWidget>("overalvectorlistbox")->rowCount(), 1);
        QCOMPARE(control<QTableWidget>("vectorlistbox")->horizontalHeaderItem(1)->text(), QStringLiteral("\u2206X"));
        QVERIFY(control("vectorlistbox")->isVisible());
        QVERIFY(!control("vectorlistbox2")->isVisible());
        control<QTabWidget>("TabPanel1")->setCurrentIndex(2);
        QVERIFY(control<QCheckBox>("showbigred")->isVisible());
        QVERIFY(control<QCheckBox>("showbigred")->isChecked());
        QVERIFY(!control("vectorlistbox")->isVisible());
    }

    // A read-out too long for its label under the grid shows its number
    // whole, in exponent form: with 123456789 units a gridline, "∆X =
    // -1555555584.00" lost its decimals at the label's edge, and with 1e12
    // units its last digits, reading as another number. Each shown number is
    // read back against the pointer's offset in units.
    void longReadoutsShowWhole() {
        for (const char* unit : {"123456789", "1e12", "2.5"}) {
            control<QLineEdit>("unitlength")->setText(QString::fromLatin1(unit));
            moveTo(QPoint(20, 480));  // offset (-315, 233) from the centre
            const double u = std::stod(unit), x = -315 * u / 25, y = -233 * u / 25;
            const double angle = std::atan2(y, x) * 180 / std::numbers::pi + 360;
            const QString mismatch = orrimax::testing::readoutsMismatch(
                {{control<QLabel>("xtext"), x},
                 {control<QLabel>("ytext"), y},
                 {control<QLabel>("magnitudetext"), std::hypot(x, y)},
                 {control<QLabel>("vectorangle"), angle}},
                2);
            QVERIFY2(mismatch.isNull(), qPrintable(mismatch));
        }
        QCOMPARE(label("xtext"), QStringLiteral("\u2206X = -31.50"));  // fits: the fixed form stays
    }

    // Far vectors' cells show their number whole: the list does not scroll
    // sideways, so a "-#.00" text wider than its column was cut to digits and
    // an ellipsis; at 1000 units a gridline a ∆X of -13400.00 read "-1340…"
    // and the overall 13360.00 "1336…", a tenth of the vector. Such a cell now
    // shows the number in whole units or, where that is too wide as well, in
    // exponent form as its column allows (-13400; 3e+13, 1.66e+13 for the
    // magnitude); a text that fits shows as it is, and a value typed too wide
    // for its cell keeps its text for editing.
    void farVectorsShowWholeInTheirCells() {
        const char* const lists[] = {"vectorlistbox", "overalvectorlistbox", "vectorlistbox2", "overalvectorlistbox1"};
        for (const char* unit : {"1", "100", "1000", "1e6", "1e12", "1e37"}) {
            const QString where = QStringLiteral("unit length %1").arg(QString::fromLatin1(unit));
            control<QLineEdit>("unitlength")->setText(QString::fromLatin1(unit));
            QTest::mouseClick(control<QPushButton>("resetbutton"), Qt::LeftButton);
            dragOnCanvas(QPoint(669, 0), {}, QPoint(0, 492));  // from the centre to the lower left corner
            dragOnCanvas(QPoint(0, 492), {}, QPoint(669, 0));  // from there to the upper right one
            control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
            deleteAllRows();
            addRows(2);
            typeCell(0, 1, "-13400.5");  // typed: kept as typed, shown shorter where too wide
            typeCell(0, 2, "9800");
            setEntryMode(1);
            typeCell(1, 3, unit);
            typeCell(1, 4, "210");
            setEntryMode(0);
            // Typed over a worked-out component too wide for its cell: the cell shows the new value.
            typeCell(1, 2, "-99999999.5");
            control<QTabWidget>("TabPanel1")->setCurrentIndex(0);
            if (QLatin1String(unit) == QLatin1String("1"))  // every number fits and shows its own text
                QCOMPARE(shownCellText(control<QTableWidget>("vectorlistbox"), 1, 1), QStringLiteral("26.76"));
            if (QLatin1String(unit) == QLatin1String("1000")) {  // vector 1 is (-335, 245) pixels
                QCOMPARE(control<QTableWidget>("vectorlistbox")->item(0, 1)->text(), QStringLiteral("-13400.00"));
                QCOMPARE(shownCellText(control<QTableWidget>("vectorlistbox"), 0, 1), QStringLiteral("-13400"));
            }
            for (const char* list : lists) {
                auto* t = control<QTableWidget>(list);
                for (int r = 0; r < t->rowCount(); ++r)
                    for (int c = 1; c < 5; ++c) {
                        if (cellTextFits(t, r, c) && shownCellText(t, r, c) == t->item(r, c)->text()) continue;
                        const QString wrong = cellMismatch(list, r, c);
                        QVERIFY2(wrong.isNull(), qPrintable(where + QStringLiteral(": ") + wrong));
                    }
            }
        }
    }

    void the129thVectorIsRefusedWithAMessage() {
        moveTo(QPoint(340, 240));
        for (int i = 0; i < 128; ++i) QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(340, 240));
        QVERIFY(services.messages.isEmpty());
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(340, 240));
        QCOMPARE(services.messages, QStringList{QStringLiteral("You cannot have more than 128 vectors!")});
        QCOMPARE(window->board().count(), 128);
        QCOMPARE(control<QTableWidget>("vectorlistbox")->rowCount(), 128);
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        QTest::mouseClick(control<QPushButton>("BevelButton1"), Qt::LeftButton);
        QCOMPARE(control<QTableWidget>("vectorlistbox2")->rowCount(), 0);
        QCOMPARE(window->board().count(), 128);
    }

    void deleteOnAnEmptyBoardDoesNothing() {
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        QTest::mouseClick(control<QPushButton>("BevelButton2"), Qt::LeftButton);
        QCOMPARE(window->board().count(), 0);
        QCOMPARE(control<QTableWidget>("vectorlistbox2")->rowCount(), 0);
    }

    // No accessible name, description or value of the window's controls
    // carries a control character, whatever its lists and read-outs show.
    void accessibleNamesCarryNoControlCharacters() {
        dragOnCanvas(QPoint(canvasX(0), canvasY(0)), {}, QPoint(canvasX(75), canvasY(-100)));
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        addRows(1);
        typeCell(0, 1, "3");
        QStringList found;
        std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* a, int depth) {
            if (!a || depth > 16) return;
            for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description, QAccessible::Value}) {
                const QString text = a->text(t);
                for (QChar c : text)
                    if (c.category() == QChar::Other_Control) {
                        found << (a->object() ? a->object()->objectName() : QStringLiteral("?")) + ": " + text.toHtmlEscaped();
                        break;
                    }
            }
            for (int i = 0; i < a->childCount(); ++i) walk(a->child(i), depth + 1);
        };
        walk(QAccessible::queryAccessibleInterface(window->content()), 0);  // the menu bar is the application's
        QCOMPARE(found, QStringList());
    }

    void resetEmptiesTheMouseSide() {
        clickAt(QPoint(385, 196));
        QTest::mouseClick(control<QPushButton>("resetbutton"), Qt::LeftButton);
        QCOMPARE(window->board().count(), 0);
        QCOMPARE(control<QTableWidget>("vectorlistbox")->rowCount(), 0);
        QCOMPARE(row("overalvectorlistbox", 0), (QStringList{"", "", "", "", ""}));
    }

    void optionsRedrawTheBoard() {
        clickAt(QPoint(385, 196));
        const std::size_t all = canvas()->picture()->items().size();
        QTest::mouseClick(control<QCheckBox>("showbigred"), Qt::LeftButton);
        QVERIFY(canvas()->picture()->items().size() < all);
        QCOMPARE(window->board().count(), 1);
        QTest::mouseClick(control<QCheckBox>("showbigred"), Qt::LeftButton);
        QCOMPARE(canvas()->picture()->items().size(), all);
    }

    void closeWindowEndsTheBoard() {
        clickAt(QPoint(385, 196));
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window));
        QTRY_VERIFY(!WindowRegistry::instance().existing(QStringLiteral("oldvectorWindow")));
        open();
        QCOMPARE(window->board().count(), 0);
    }
};

QTEST_MAIN(AdditionWindowTest)
#include "addition_window_test.moc"
