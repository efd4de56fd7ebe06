// The vector addition window's board under the mouse: the pointer read-out,
// vectors clicked and dragged out head to tail, and random drags against
// their sum counted here.
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <random>

#include "platform/window_registry.h"
#include "tests/core/vectors/hundredths.h"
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
using orrimax::testing::centsText;
using orrimax::testing::offsetX;
using orrimax::testing::offsetY;

// Drives a real addition window with simulated presses, moves and releases, then compares the list
// rows, labels, drawn lines and stored board. Qt Test runs each private slot as a test, with
// init() and cleanup() around it, so no vector carries over from one test to the next. Canvas
// positions become offsets from the centre; at one unit a gridline, 25 pixels make one unit, and y
// is negated because pixels count downwards. The fixture base supplies the window, the services
// and the helpers for clicking, dragging and reading rows.
class AdditionMouseTest : public QObject, public orrimax::testing::AdditionWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startTestApplication(services); }
    void init() { openWindow(); }
    void cleanup() { closeWindow(); }

    void pointerReadoutFollowsTheMouse() {
        moveTo(QPoint(385, 196));
        for (const char* name : {"xtext", "ytext", "magnitudetext", "vectorangle"}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control<QLabel>(name));
            // QVERIFY leaves the test on failure, so a null interface is never dereferenced on the
            // next line.
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), label(name));
        }
        // x 385 is 50 pixels right of 335, and 50 / 25 = 2.00; the magnitude below is the root of
        // 8, 2.83.
        QCOMPARE(label("xtext"), QStringLiteral("\u2206X = 2.00"));
        QCOMPARE(label("ytext"), QStringLiteral("\u2206Y = 2.00"));
        QCOMPARE(label("magnitudetext"), QStringLiteral("Magnitude = 2.83"));
        QCOMPARE(label("vectorangle"), QStringLiteral("Angle = 45.00\u00BA"));
    }

    void drawingByMouseAddsVectorsHeadToTail() {
        clickAt(QPoint(335 + 75, 246 - 100));  // (3, 4)
        QCOMPARE(row("vectorlistbox", 0), (QStringList{"1", "3.00", "4.00", "5.00", "53.13\u00BA"}));
        // The head lies at (2, 3) units; less the previous head (3, 4) that leaves (-1, -1), whose
        // angle counted counterclockwise from the x axis is 225.
        clickAt(QPoint(335 + 50, 246 - 75));  // one unit left and down of the last head
        QCOMPARE(row("vectorlistbox", 1), (QStringList{"2", "-1.00", "-1.00", "1.41", "225.00\u00BA"}));
        QCOMPARE(row("overalvectorlistbox", 0), (QStringList{"", "2.00", "3.00", "3.61", "56.31\u00BA"}));
        QCOMPARE(window->board().count(), 2);
        // The board numbers its vectors from 1, while the list rows count from 0.
        QCOMPARE(window->board().start(2).x, window->board().head(1).x);
    }

    void fromTheOriginEachVectorStartsAtTheCentre() {
        control<QComboBox>("vectormethodtype")->setCurrentIndex(1);
        clickAt(QPoint(335 - 75, 246 - 100));
        QCOMPARE(row("vectorlistbox", 0), (QStringList{"1", "-3.00", "4.00", "5.00", "126.87\u00BA"}));
        // The same point again tells the two methods apart: head to tail, this second vector would
        // be (0, 0).
        clickAt(QPoint(335 - 75, 246 - 100));
        QCOMPARE(row("vectorlistbox", 1), (QStringList{"2", "-3.00", "4.00", "5.00", "126.87\u00BA"}));
    }

    // Three vectors dragged head to tail, each from the last head to its own:
    // each has its row as drawn, and the overall row, the red arrow and the
    // pointer's coordinates agree.
    void draggedVectorsAreListedAsDrawn() {
        QPoint tail(canvasX(0), canvasY(0));
        for (QPoint head : {QPoint(75, -100), QPoint(162, -21), QPoint(142, 81)}) {
            const QPoint at(canvasX(head.x()), canvasY(head.y()));
            dragOnCanvas(tail, {(tail + at) / 2}, at);
            tail = at;
        }
        QCOMPARE(control<QTableWidget>("vectorlistbox")->rowCount(), 3);
        QCOMPARE(row("vectorlistbox", 0), (QStringList{"1", "3.00", "4.00", "5.00", "53.13\u00BA"}));
        // From (75, -100) to (162, -21) is 87 pixels right and 79 down: 87 / 25 = 3.48 and -79 /
        // 25 = -3.16.
        QCOMPARE(row("vectorlistbox", 1), (QStringList{"2", "3.48", "-3.16", "4.70", "317.76\u00BA"}));
        QCOMPARE(row("vectorlistbox", 2), (QStringList{"3", "-.80", "-4.08", "4.16", "258.91\u00BA"}));
        QCOMPARE(row("overalvectorlistbox", 0), (QStringList{"", "5.68", "-3.24", "6.54", "330.30\u00BA"}));
        // The last head alone gives the sum: 142 / 25 = 5.68 and -81 / 25 = -3.24.
        QCOMPARE(pointerCoordinates(), QStringLiteral("From Origin: X =5.68, -3.24"));
        QVERIFY(near(redEnd(), QPointF(335 + 142, 246.5 + 81)));
        QCOMPARE(drawnVectors().size(), 3);
        QVERIFY(near(drawnVectors().last().p2(), redEnd()));
    }

    void aHeldVectorFollowsThePointer() {
        QWindow* w = window->windowHandle();
        const QPoint origin(canvasX(0), canvasY(0));
        moveTo(origin);
        // The press is sent without a release, so the rows below are read while the button is
        // still down.
        QTest::mousePress(w, Qt::LeftButton, {}, canvas()->mapTo(window, origin));
        QTest::mouseMove(w, canvas()->mapTo(window, QPoint(canvasX(50), canvasY(-50))));
        QCOMPARE(row("vectorlistbox", 0), (QStringList{"1", "2.00", "2.00", "2.83", "45.00\u00BA"}));
        QCOMPARE(row("overalvectorlistbox", 0), (QStringList{"", "2.00", "2.00", "2.83", "45.00\u00BA"}));
        QCOMPARE(label("xtext"), QStringLiteral("\u2206X = 2.00"));
        // Held past the grid's left edge, the head stops at the edge.
        const QPoint outside(-30, canvasY(-50));
        QTest::mouseMove(w, canvas()->mapTo(window, outside));
        QTest::mouseRelease(w, Qt::LeftButton, {}, canvas()->mapTo(window, outside));
        // The left edge is 335 pixels from the centre, and -335 / 25 = -13.40; the 30 pixels
        // beyond it add nothing.
        QCOMPARE(row("vectorlistbox", 0), (QStringList{"1", "-13.40", "2.00", "13.55", "171.51\u00BA"}));
        moveTo(QPoint(canvasX(10), canvasY(10)));
        QCOMPARE(row("vectorlistbox", 0)[1], QStringLiteral("-13.40"));  // released: it stays
        QCOMPARE(window->board().count(), 1);
    }

    // A press adds its vector where it happens, also with no move before it
    // (a touch screen gives none); a double-click is two presses.
    void aPressPlacesItsVectorWhereItHappens() {
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, QPoint(canvasX(50), canvasY(-50)));
        QCOMPARE(row("vectorlistbox", 0), (QStringList{"1", "2.00", "2.00", "2.83", "45.00\u00BA"}));
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {},
                           canvas()->mapTo(window, QPoint(canvasX(100), canvasY(-50))));
        // One click and the double-click's two presses make three rows. The last press falls on
        // the head just placed, so its vector has no length and its angle cell stays empty.
        QCOMPARE(control<QTableWidget>("vectorlistbox")->rowCount(), 3);
        QCOMPARE(row("vectorlistbox", 1), (QStringList{"2", "2.00", ".00", "2.00", ".00\u00BA"}));
        QCOMPARE(row("vectorlistbox", 2), (QStringList{"3", ".00", ".00", ".00", ""}));
    }

    // Random drags and clicks, some held past the grid's edges: rows, chain,
    // overall row, red arrow and pointer coordinates against hundredths
    // counted here (4 a pixel at one unit a gridline).
    void randomDragsAgreeWithTheirSum() {
        // The fixed seed repeats the same drags on each run with the same standard library, so a
        // failure can be reproduced.
        std::mt19937 rng(4602);
        std::uniform_int_distribution<int> onX(0, 669), onY(0, 492), offX(-40, 685), offY(-10, 533);
        std::uniform_int_distribution<int> moves(0, 3), size(1, 6);
        const QPointF centre(335, 246.5);
        for (int set = 0; set < 12; ++set) {
            // Emptying the board puts the next tail back at the centre, which is why lastX and
            // lastY restart at 0.
            QTest::mouseClick(control<QPushButton>("resetbutton"), Qt::LeftButton);
            const int n = size(rng);
            int lastX = 0, lastY = 0;
            for (int k = 1; k <= n; ++k) {
                const QPoint from(onX(rng), onY(rng));
                QList<QPoint> through;
                for (int i = moves(rng); i > 0; --i) through << QPoint(offX(rng), offY(rng));
                // Every third drag is released where it was pressed: a plain click when through is
                // empty, otherwise a drag that comes back.
                const QPoint to = k % 3 == 0 ? from : QPoint(offX(rng), offY(rng));
                dragOnCanvas(from, through, to);
                const int hx = offsetX(to.x()), hy = offsetY(to.y());
                const QStringList r = row("vectorlistbox", k - 1);
                // The press point does not enter the expected row: a vector runs from the last
                // head, wherever the drag began. From y -100 to -21, (-100 + 21) * 4 = -316
                // hundredths, or -3.16. Whole numbers keep rounding out of the expected text.
                QCOMPARE(r.mid(0, 3), (QStringList{QString::number(k), QString::fromStdString(centsText((hx - lastX) * 4LL)),
                                                   QString::fromStdString(centsText((lastY - hy) * 4LL))}));
                lastX = hx;
                lastY = hy;
            }
            QCOMPARE(control<QTableWidget>("vectorlistbox")->rowCount(), n);
            // The steps between heads cancel out in the sum, so the last head's offset is the
            // whole overall vector.
            const QString sx = QString::fromStdString(centsText(lastX * 4LL));
            const QString sy = QString::fromStdString(centsText(-lastY * 4LL));
            QCOMPARE(row("overalvectorlistbox", 0).mid(1, 2), (QStringList{sx, sy}));
            QCOMPARE(pointerCoordinates(), QStringLiteral("From Origin: X =") + sx + ", " + sy);
            const QList<QLineF> chain = drawnVectors();
            QCOMPARE(chain.size(), n);
            QVERIFY(near(chain.first().p1(), centre));
            // Starts at the second vector, as the first has no head before it; a set of one skips
            // the loop.
            for (int k = 1; k < n; ++k) QVERIFY(near(chain[k].p1(), chain[k - 1].p2()));
            QVERIFY(near(chain.last().p2(), centre + QPointF(lastX, lastY)));
            QVERIFY(near(redEnd(), chain.last().p2()));
        }
    }
};

// Supplies main(), which creates the application object and runs the slots. The moc include after
// it is needed because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(AdditionMouseTest)
#include "addition_mouse_test.moc"
