#pragma once
// The vector addition window under test: the application started, the window
// opened afresh for each test, and the steps and readings the window tests
// share (a named control, a list row, the pointer and drags on the board, the
// vectors as drawn, typing into the Manual Input list, a list cell as shown).
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QWindow>

#include <cmath>

#include "core/colour/rgb.h"
#include "core/draw/picture.h"
#include "core/numbers/number_text.h"
#include "platform/graph_canvas.h"
#include "tools/vectors/addition_window.h"
#include "tests/gui/cell_fit.h"
#include "tests/gui/fake_services.h"
#include "tests/gui/test_application.h"

namespace orrimax::testing {

class AdditionWindowFixture {
protected:
    FakeServices services;
    vectors::AdditionWindow* window = nullptr;

    template <class W = QWidget>
    W* control(const char* name) {
        return orrimax::testing::requiredControl<W>(window, name);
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
    // Each test starts on a freshly opened window with no messages told.
    void openWindow() {
        services.messages.clear();
        open();
    }
    void closeWindow() { deleteWindow("oldvectorWindow"); }
};

}  // namespace orrimax::testing
