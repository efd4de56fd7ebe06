// The vector addition window opened offscreen: pointer read-outs, vectors
// clicked and dragged out head to tail, the overall vector, the 128 limit,
// typed vectors by components and by magnitude and direction, Delete on an
// empty board, the reset, the display options and the accessible names.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <cmath>
#include <functional>
#include <numbers>
#include <random>

#include "app/startup.h"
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
#include "core/colour/rgb.h"

using namespace orrimax;
using namespace orrimax::vectors;
using orrimax::testing::FakeServices;
using orrimax::testing::deleteWindow;
using orrimax::testing::openExposed;
using orrimax::testing::startTestApplication;
using orrimax::testing::canvasX;
using orrimax::testing::canvasY;
using orrimax::testing::cellTextFits;
using orrimax::testing::cents;
using orrimax::testing::shownCellText;
using orrimax::testing::centsText;
using orrimax::testing::offsetX;
using orrimax::testing::offsetY;

class AdditionWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    AdditionWindow* window = nullptr;

    template <class W = QWidget>
    W* control(const char* name) {
        auto* w = qobject_cast<W*>(window->control(QString::fromLatin1(name)));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QString label(const char* name) { return control<QLabel>(name)->text(); }
    QStringList row(const char* list, int r) {
        QStringList out;
        auto* t = control<QTableWidget>(list);
        for (int c = 0; c < t->columnCount(); ++c) out << (t->item(r, c) ? t->item(r, c)->text() : QString());
        return out;
    }
    GraphCanvas* canvas() { return control<GraphCanvas>("vectorcanvas"); }
    // Sent to the window as the windowing system would; the first move into
    // the window only enters it, so the pointer moves on once more.
    void moveTo(QPoint at) {
        QTest::mouseMove(window->windowHandle(), canvas()->mapTo(window, at - QPoint(1, 1)));
        QTest::mouseMove(window->windowHandle(), canvas()->mapTo(window, at));
    }
    void clickAt(QPoint at) {
        moveTo(at);
        QTest::mouseClick(canvas(), Qt::LeftButton, {}, at);
    }
    void open() {
        QVERIFY(openExposed(window, "oldvectorWindow"));
    }
    // A drag as the windowing system delivers it: the pointer arrives, the
    // button goes down, the pointer moves with it held, the button comes up.
    void dragOnCanvas(QPoint from, const QList<QPoint>& through, QPoint to) {
        QWindow* w = window->windowHandle();
        moveTo(from);
        QTest::mousePress(w, Qt::LeftButton, {}, canvas()->mapTo(window, from));
        for (QPoint p : through) QTest::mouseMove(w, canvas()->mapTo(window, p));
        QTest::mouseMove(w, canvas()->mapTo(window, to));
        QTest::mouseRelease(w, Qt::LeftButton, {}, canvas()->mapTo(window, to));
    }
    // The stored vectors as drawn, in order, and the red overall vector's end.
    QList<QLineF> drawnVectors() {
        QList<QLineF> out;
        for (const draw::Item& d : canvas()->picture()->items())
            if (d.op == draw::Op::Line && d.penWidth == 3 && !(d.color == Rgb{0, 0, 0}))
                out << QLineF(d.from.x, d.from.y, d.to.x, d.to.y);
        return out;
    }
    QPointF redEnd() {
        for (const draw::Item& d : canvas()->picture()->items())
            if (d.op == draw::Op::Line && d.color == Rgb{255, 0, 0}) return {d.to.x, d.to.y};
        return {qQNaN(), qQNaN()};
    }
    QString pointerCoordinates() {
        for (const draw::Text& t : canvas()->picture()->texts())
            if (t.text.rfind("From Origin: X =", 0) == 0) return QString::fromStdString(t.text);
        return {};
    }
    static bool near(QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-3 && std::abs(a.y() - b.y()) < 1e-3; }

    // Types `text` into cell (r, column) of the Manual Input list, as the user would.
    void typeCell(int r, int column, const char* text) {
        auto* list = control<QTableWidget>("vectorlistbox2");
        list->setCurrentCell(r, column);
        list->editItem(list->item(r, column));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);  // the edit ends; the next cell opens its own
        QTRY_COMPARE(list->item(r, column)->text(), QString::fromUtf8(text));  // committed once the loop runs
    }

    bool cellTakesTyping(int r, int column) {
        const QTableWidgetItem* item = control<QTableWidget>("vectorlistbox2")->item(r, column);
        return item && item->flags().testFlag(Qt::ItemIsEditable);
    }
    // On the Manual Input page, the rows (3, 4) and (6, 8) typed by components.
    void typeThreeFourAndSixEight() {
        control<QTabWidget>("TabPanel1")->setCurrentIndex(1);
        addRows(2);
        typeCell(0, 1, "3");
        typeCell(0, 2, "4");
        typeCell(1, 1, "6");
        typeCell(1, 2, "8");
    }
    void setEntryMode(int index) { control<QComboBox>("PopupMenu1")->setCurrentIndex(index); }
    void addRows(int n) {
        for (int i = 0; i < n; ++i) QTest::mouseClick(control<QPushButton>("BevelButton1"), Qt::LeftButton);
    }
    void deleteAllRows() {
        while (control<QTableWidget>("vectorlistbox2")->rowCount() > 0)
            QTest::mouseClick(control<QPushButton>("BevelButton2"), Qt::LeftButton);
    }
    // The typed chain as drawn: consecutive, from the centre to the overall
    // row's vector, where the red arrow ends too.
    void expectTypedChain(int n, double sumX, double sumY) {
        const QPointF centre(335, 246.5), end = centre + QPointF(25 * sumX, -25 * sumY);
        const QList<QLineF> chain = drawnVectors();
        QCOMPARE(chain.size(), n);
        QVERIFY(near(chain.first().p1(), centre));
        for (int k = 1; k < n; ++k) QVERIFY(near(chain[k].p1(), chain[k - 1].p2()));
        QVERIFY2(near(chain.last().p2(), end), qPrintable(QStringLiteral("chain ends at %1, %2").arg(chain.last().p2().x()).arg(chain.last().p2().y())));
        QVERIFY(near(redEnd(), end));
    }

    // Where the number a list cell shows (its own text or the shorter form
    // drawn in its place) is cut at the cell's edge or does not read as the
    // cell's value to the digits it keeps, what it shows; a null string where
    // it is whole and reads as that value.
    QString cellMismatch(const char* list, int r, int column) {
        auto* t = control<QTableWidget>(list);
        const QString own = t->item(r, column)->text(), shown = shownCellText(t, r, column);
        const QString where = QStringLiteral("%1[%2,%3] '%4' shown as '%5'").arg(QString::fromLatin1(list)).arg(r).arg(column).arg(own, shown);
        if (!cellTextFits(t, r, column)) return where + QStringLiteral(": cut");
        const double value = parseNumber(own.toStdString()), read = parseNumber(shown.toStdString());
        // Half a unit of the last digit shown: of the mantissa in exponent form.
        const qsizetype e = shown.indexOf(QLatin1Char('e'));
        const QString digits = e < 0 ? shown : shown.left(e);
        const qsizetype point = digits.indexOf(QLatin1Char('.'));
        const int decimals = point < 0 ? 0 : static_cast<int>(digits.size() - point - 1);
        const int power = e < 0 ? 0 : shown.mid(e + 1).toInt();
        const double half = 0.5 * std::pow(10.0, power - decimals) * (1 + 1e-9);
        return std::abs(read - value) <= half ? QString() : where + QStringLiteral(": reads as another number");
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }
    void init() {
        services.messages.clear();
        open();
    }
    void cleanup() {
        deleteWindow("oldvectorWindow");
    }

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

    void pointerReadoutFollowsTheMouse() {
        moveTo(QPoint(385, 196));
        for (const char* name : {"xtext", "ytext", "magnitudetext", "vectorangle"}) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(control<QLabel>(name));
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), label(name));
        }
        QCOMPARE(label("xtext"), QStringLiteral("\u2206X = 2.00"));
        QCOMPARE(label("ytext"), QStringLiteral("\u2206Y = 2.00"));
        QCOMPARE(label("magnitudetext"), QStringLiteral("Magnitude = 2.83"));
        QCOMPARE(label("vectorangle"), QStringLiteral("Angle = 45.00\u00BA"));
    }

    void drawingByMouseAddsVectorsHeadToTail() {
        clickAt(QPoint(335 + 75, 246 - 100));  // (3, 4)
        QCOMPARE(row("vectorlistbox", 0), (QStringList{"1", "3.00", "4.00", "5.00", "53.13\u00BA"}));
        clickAt(QPoint(335 + 50, 246 - 75));  // one unit left and down of the last head
        QCOMPARE(row("vectorlistbox", 1), (QStringList{"2", "-1.00", "-1.00", "1.41", "225.00\u00BA"}));
        QCOMPARE(row("overalvectorlistbox", 0), (QStringList{"", "2.00", "3.00", "3.61", "56.31\u00BA"}));
        QCOMPARE(window->board().count(), 2);
        QCOMPARE(window->board().start(2).x, window->board().head(1).x);
    }

    void fromTheOriginEachVectorStartsAtTheCentre() {
        control<QComboBox>("vectormethodtype")->setCurrentIndex(1);
        clickAt(QPoint(335 - 75, 246 - 100));
        QCOMPARE(row("vectorlistbox", 0), (QStringList{"1", "-3.00", "4.00", "5.00", "126.87\u00BA"}));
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
        QCOMPARE(row("vectorlistbox", 1), (QStringList{"2", "3.48", "-3.16", "4.70", "317.76\u00BA"}));
        QCOMPARE(row("vectorlistbox", 2), (QStringList{"3", "-.80", "-4.08", "4.16", "258.91\u00BA"}));
        QCOMPARE(row("overalvectorlistbox", 0), (QStringList{"", "5.68", "-3.24", "6.54", "330.30\u00BA"}));
        QCOMPARE(pointerCoordinates(), QStringLiteral("From Origin: X =5.68, -3.24"));
        QVERIFY(near(redEnd(), QPointF(335 + 142, 246.5 + 81)));
        QCOMPARE(drawnVectors().size(), 3);
        QVERIFY(near(drawnVectors().last().p2(), redEnd()));
    }

    void aHeldVectorFollowsThePointer() {
        QWindow* w = window->windowHandle();
        const QPoint origin(canvasX(0), canvasY(0));
        moveTo(origin);
        QTest::mousePress(w, Qt::LeftButton, {}, canvas()->mapTo(window, origin));
        QTest::mouseMove(w, canvas()->mapTo(window, QPoint(canvasX(50), canvasY(-50))));
        QCOMPARE(row("vectorlistbox", 0), (QStringList{"1", "2.00", "2.00", "2.83", "45.00\u00BA"}));
        QCOMPARE(row("overalvectorlistbox", 0), (QStringList{"", "2.00", "2.00", "2.83", "45.00\u00BA"}));
        QCOMPARE(label("xtext"), QStringLiteral("\u2206X = 2.00"));
        // Held past the grid's left edge, the head stops at the edge.
        const QPoint outside(-30, canvasY(-50));
        QTest::mouseMove(w, canvas()->mapTo(window, outside));
        QTest::mouseRelease(w, Qt::LeftButton, {}, canvas()->mapTo(window, outside));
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
        QCOMPARE(control<QTableWidget>("vectorlistbox")->rowCount(), 3);
        QCOMPARE(row("vectorlistbox", 1), (QStringList{"2", "2.00", ".00", "2.00", ".00\u00BA"}));
        QCOMPARE(row("vectorlistbox", 2), (QStringList{"3", ".00", ".00", ".00", ""}));
    }

    // Random drags and clicks, some held past the grid's edges: rows, chain,
    // overall row, red arrow and pointer coordinates against hundredths
    // counted here (4 a pixel at one unit a gridline).
    void randomDragsAgreeWithTheirSum() {
        std::mt19937 rng(4602);
        std::uniform_int_distribution<int> onX(0, 669), onY(0, 492), offX(-40, 685), offY(-10, 533);
        std::uniform_int_distribution<int> moves(0, 3), size(1, 6);
        const QPointF centre(335, 246.5);
        for (int set = 0; set < 12; ++set) {
            QTest::mouseClick(control<QPushButton>("resetbutton"), Qt::LeftButton);
            const int n = size(rng);
            int lastX = 0, lastY = 0;
            for (int k = 1; k <= n; ++k) {
                const QPoint from(onX(rng), onY(rng));
                QList<QPoint> through;
                for (int i = moves(rng); i > 0; --i) through << QPoint(offX(rng), offY(rng));
                const QPoint to = k % 3 == 0 ? from : QPoint(offX(rng), offY(rng));
                dragOnCanvas(from, through, to);
                const int hx = offsetX(to.x()), hy = offsetY(to.y());
                const QStringList r = row("vectorlistbox", k - 1);
                QCOMPARE(r.mid(0, 3), (QStringList{QString::number(k), QString::fromStdString(centsText((hx - lastX) * 4LL)),
                                                   QString::fromStdString(centsText((lastY - hy) * 4LL))}));
                lastX = hx;
                lastY = hy;
            }
            QCOMPARE(control<QTableWidget>("vectorlistbox")->rowCount(), n);
            const QString sx = QString::fromStdString(centsText(lastX * 4LL));
            const QString sy = QString::fromStdString(centsText(-lastY * 4LL));
            QCOMPARE(row("overalvectorlistbox", 0).mid(1, 2), (QStringList{sx, sy}));
            QCOMPARE(pointerCoordinates(), QStringLiteral("From Origin: X =") + sx + ", " + sy);
            const QList<QLineF> chain = drawnVectors();
            QCOMPARE(chain.size(), n);
            QVERIFY(near(chain.first().p1(), centre));
            for (int k = 1; k < n; ++k) QVERIFY(near(chain[k].p1(), chain[k - 1].p2()));
            QVERIFY(near(chain.last().p2(), centre + QPointF(lastX, lastY)));
            QVERIFY(near(redEnd(), chain.last().p2()));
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
