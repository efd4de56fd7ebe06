// The vector addition window's typed vectors: rows by components and by
// magnitude and direction, their chain and overall vector, kept apart from
// the mouse's, and random typed sets against their sum counted here.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <cmath>
#include <numbers>
#include <random>

#include "tests/core/vectors/hundredths.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tools/vectors/addition_window.h"
#include "core/draw/picture.h"
#include "platform/graph_canvas.h"
#include "core/colour/rgb.h"
#include "tests/gui/vectors/addition_fixture.h"

using namespace orrimax;
using namespace orrimax::vectors;
using orrimax::testing::startTestApplication;
using orrimax::testing::cents;
using orrimax::testing::centsText;

class AdditionTypedTest : public QObject, public orrimax::testing::AdditionWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startTestApplication(services); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void typedRowsBecomeVectors() {
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        for (int i = 0; i < 3; ++i) QTest::mouseClick(control<QPushButton>("BevelButton1"), Qt::LeftButton);
        auto* list = control<QTableWidget>("vectorlistbox2");
        QCOMPARE(list->rowCount(), 3);
        list->setCurrentCell(0, 1);
        list->editItem(list->item(0, 1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, "3");
        QCOMPARE(window->board().head(1).x, 75.0f);  // each keystroke stores the point
        QCOMPARE(window->board().count(), 3);
        QTest::mouseClick(control<QPushButton>("BevelButton2"), Qt::LeftButton);
        QCOMPARE(list->rowCount(), 2);
        QCOMPARE(window->board().count(), 2);
    }

    // The mouse and the keyboard each edit their own vectors.
    void mouseAndTypedVectorsStayApart() {
        clickAt(QPoint(385, 196));
        clickAt(QPoint(435, 146));
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        QTest::mouseClick(control<QPushButton>("BevelButton1"), Qt::LeftButton);
        typeCell(0, 1, "4");
        typeCell(0, 2, "4");
        const VectorBoard& b = window->board();
        QCOMPARE(b.count(), 3);
        QCOMPARE(b.head(1).x, 50.0f);  // mouse vector 1 where it was pressed
        QCOMPARE(b.head(1).y, -50.0f);
        QCOMPARE(b.head(2).x, 100.0f);
        QCOMPARE(b.head(2).y, -100.0f);
        QCOMPARE(b.head(3).x, 100.0f);  // the typed point (4, 4)
        QCOMPARE(b.head(3).y, -100.0f);
        QCOMPARE(b.start(3).x, 0.0f);  // the typed chain starts at the origin
        QCOMPARE(row("vectorlistbox", 0), (QStringList{"1", "2.00", "2.00", "2.83", "45.00\u00BA"}));
        QCOMPARE(row("vectorlistbox", 1), (QStringList{"2", "2.00", "2.00", "2.83", "45.00\u00BA"}));
        QCOMPARE(row("overalvectorlistbox", 0), (QStringList{"", "4.00", "4.00", "5.66", "45.00\u00BA"}));
        // A third press adds a mouse vector; the typed one keeps its point.
        control<QTabWidget>("TabPanel1")->setCurrentIndex(0);
        clickAt(QPoint(435, 246));
        QCOMPARE(row("vectorlistbox", 2), (QStringList{"3", ".00", "-4.00", "4.00", "270.00\u00BA"}));
        QCOMPARE(b.count(), 4);
        QCOMPARE(b.mouseVectors().size(), std::size_t{3});
        QCOMPARE(b.head(4).x, 100.0f);
        QCOMPARE(b.head(4).y, -100.0f);
    }

    // The Manual Input page's overall row sums the typed vectors, and the
    // board draws that sum while the page is in front.
    void typedVectorsHaveTheirOverallVector() {
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        QTest::mouseClick(control<QPushButton>("BevelButton1"), Qt::LeftButton);
        QTest::mouseClick(control<QPushButton>("BevelButton1"), Qt::LeftButton);
        typeCell(0, 1, "3");
        typeCell(0, 2, "4");
        QCOMPARE(row("overalvectorlistbox1", 0), (QStringList{"", "3.00", "4.00", "5.00", "53.13\u00BA"}));
        typeCell(1, 1, "-1");
        typeCell(1, 2, "-1");
        QCOMPARE(row("overalvectorlistbox1", 0), (QStringList{"", "2.00", "3.00", "3.61", "56.31\u00BA"}));
        QCOMPARE(row("overalvectorlistbox", 0), (QStringList{"", "", "", "", ""}));
        QCOMPARE(orrimax::testing::silentReadouts(window), QStringList());
        // The red overall vector runs from the centre to (2, 3) units.
        const QPointF centre(335, 246.5), end = centre + QPointF(50, -75);
        bool drawn = false;
        for (const draw::Item& d : canvas()->picture()->items())
            drawn |= d.op == draw::Op::Line && d.color == Rgb{255, 0, 0} && d.from.x == centre.x() &&
                     d.from.y == centre.y() && d.to.x == end.x() && d.to.y == end.y();
        QVERIFY(drawn);
    }

    // The columns are ∆X and ∆Y: each typed vector starts at the head before
    // it, and each row shows its own magnitude and angle.
    void typedRowsChainHeadToTail() {
        typeThreeFourAndSixEight();
        QCOMPARE(row("vectorlistbox2", 0), (QStringList{"", "3", "4", "5.00", "53.13\u00BA"}));
        QCOMPARE(row("vectorlistbox2", 1), (QStringList{"", "6", "8", "10.00", "53.13\u00BA"}));
        QCOMPARE(row("overalvectorlistbox1", 0), (QStringList{"", "9.00", "12.00", "15.00", "53.13\u00BA"}));
        expectTypedChain(2, 9, 12);

        deleteAllRows();
        addRows(3);
        typeCell(0, 1, "1");
        typeCell(1, 1, "1");
        typeCell(2, 2, "2");
        QCOMPARE(row("vectorlistbox2", 2), (QStringList{"", "", "2", "2.00", "90.00\u00BA"}));
        QCOMPARE(row("overalvectorlistbox1", 0), (QStringList{"", "2.00", "2.00", "2.83", "45.00\u00BA"}));
        expectTypedChain(3, 2, 2);
    }

    // The rows are what was typed: a new unit length redraws the chain at its
    // scale, still ending where the overall row's red vector does.
    void typedChainFollowsTheUnitLength() {
        typeThreeFourAndSixEight();
        auto* unit = control<QLineEdit>("unitlength");
        unit->setFocus();
        unit->selectAll();
        QTest::keyClicks(unit, "2");
        QCOMPARE(row("overalvectorlistbox1", 0), (QStringList{"", "9.00", "12.00", "15.00", "53.13\u00BA"}));
        expectTypedChain(2, 9 / 2.0, 12 / 2.0);  // in gridlines of 2 units
    }

    void magnitudeAndDirectionEntersComponents() {
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        addRows(1);
        QVERIFY(cellTakesTyping(0, 1) && cellTakesTyping(0, 2));
        QVERIFY(!cellTakesTyping(0, 3) && !cellTakesTyping(0, 4));
        setEntryMode(1);
        QVERIFY(!cellTakesTyping(0, 1) && !cellTakesTyping(0, 2));
        QVERIFY(cellTakesTyping(0, 3) && cellTakesTyping(0, 4));
        typeCell(0, 3, "5");
        typeCell(0, 4, "30");
        QCOMPARE(row("vectorlistbox2", 0), (QStringList{"", "4.33", "2.50", "5", "30"}));
        QCOMPARE(row("overalvectorlistbox1", 0), (QStringList{"", "4.33", "2.50", "5.00", "30.00\u00BA"}));
        expectTypedChain(1, 4.33, 2.5);
        setEntryMode(0);
        QCOMPARE(row("vectorlistbox2", 0), (QStringList{"", "4.33", "2.50", "5", "30"}));
        QVERIFY(cellTakesTyping(0, 1) && !cellTakesTyping(0, 3));
    }

    // Random sets typed through the list's editors, each row by components or
    // by magnitude and direction, against sums counted here in hundredths.
    void randomTypedSetsAgreeWithTheirSum() {
        std::mt19937 rng(4503);
        std::uniform_int_distribution<long long> component(-150, 150), magnitude(0, 200);
        std::uniform_int_distribution<int> angle(-360, 720), coin(0, 1), size(1, 5);
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        for (int set = 0; set < 6; ++set) {
            deleteAllRows();
            const int n = size(rng);
            long long sx = 0, sy = 0;
            for (int r = 0; r < n; ++r) {
                addRows(1);
                if (coin(rng)) {
                    setEntryMode(0);
                    const std::string x = centsText(component(rng)), y = centsText(component(rng));
                    typeCell(r, 1, x.c_str());
                    typeCell(r, 2, y.c_str());
                    QCOMPARE(row("vectorlistbox2", r).mid(1, 2), (QStringList{QString::fromStdString(x), QString::fromStdString(y)}));
                    QVERIFY(std::abs(row("vectorlistbox2", r)[3].toDouble() - std::hypot(cents(x) / 100.0, cents(y) / 100.0)) < 0.0051);
                } else {
                    setEntryMode(1);
                    const std::string m = centsText(magnitude(rng)), a = std::to_string(angle(rng));
                    typeCell(r, 3, m.c_str());
                    typeCell(r, 4, a.c_str());
                    const double rad = std::stod(a) * std::numbers::pi / 180, mm = cents(m) / 100.0;
                    QVERIFY(std::abs(row("vectorlistbox2", r)[1].toDouble() - mm * std::cos(rad)) < 0.0051);
                    QVERIFY(std::abs(row("vectorlistbox2", r)[2].toDouble() - mm * std::sin(rad)) < 0.0051);
                }
                sx += cents(row("vectorlistbox2", r)[1].toStdString());
                sy += cents(row("vectorlistbox2", r)[2].toStdString());
            }
            QCOMPARE(row("overalvectorlistbox1", 0).mid(1, 2),
                     (QStringList{QString::fromStdString(centsText(sx)), QString::fromStdString(centsText(sy))}));
            expectTypedChain(n, sx / 100.0, sy / 100.0);
        }
    }
};

QTEST_MAIN(AdditionTypedTest)
#include "addition_typed_test.moc"
