// The vector addition window opened offscreen: pointer read-outs, vectors
// drawn by mouse head to tail, the overall vector, the 128 limit, typed
// positions, Delete on an empty board, the reset and the display options.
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

#include "app/startup.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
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

    void typedPositionsBecomeVectors() {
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

    // Types `text` into cell (r, column) of the Manual Input list, as the user would.
    void typeCell(int r, int column, const char* text) {
        auto* list = control<QTableWidget>("vectorlistbox2");
        list->setCurrentCell(r, column);
        list->editItem(list->item(r, column));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor);
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);  // the edit ends; the next cell opens its own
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
        QCOMPARE(b.start(3).x, 0.0f);  // typed points are measured from the origin
        QCOMPARE(row("vectorlistbox", 0), (QStringList{"1", "2.00", "2.00", "2.83", "45.00\u00BA"}));
        QCOMPARE(row("vectorlistbox", 1), (QStringList{"2", "2.00", "2.00", "2.83", "45.00\u00BA"}));
        QCOMPARE(row("overalvectorlistbox", 0), (QStringList{"", "4.00", "4.00", "5.66", "45.00\u00BA"}));
        // A third press adds a mouse vector; the typed one keeps its point.
        control<QTabWidget>("TabPanel1")->setCurrentIndex(0);
        clickAt(QPoint(435, 246));
        QCOMPARE(row("vectorlistbox", 2), (QStringList{"3", ".00", "-4.00", "4.00", "270.00\u00BA"}));
        QCOMPARE(b.count(), 4);
        QCOMPARE(b.mouseRows().size(), std::size_t{3});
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
