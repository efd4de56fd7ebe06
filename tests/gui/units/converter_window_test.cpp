// The unit converter opened offscreen from the Features menu and the main
// toolbar: kinds and units chosen by mouse, a value typed, the bold row, the
// caption, the value field hidden for tables, and a result copied.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStandardPaths>
#include <QTest>

#include "formula/formula_toolbar.h"
#include "app/startup.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "platform/picture_cache.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tools/units/converter_window.h"
#include "tools/units/striped_list.h"

using namespace orrimax;
using namespace orrimax::units;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

// Drives the unit converter with synthesized mouse and key events and reads the outcome back from
// its child widgets, which are looked up by object name. The usual path is a click in
// "formulalist", which fills "partlist", a click there, which sets the caption and moves the focus
// to the value field, then a typed value whose results appear in "convertBox". init() opens the
// window through the menu command and stores it in `window`, which the helpers read; cleanup()
// closes it and waits for its destruction, so selections do not carry over between tests. A test
// that closes or reopens the window itself must refresh `window` before it calls a helper again.
class ConverterWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    // Not owned here: the registry's window, fetched again by init(). After a close it dangles
    // until it is assigned anew.
    QWidget* window = nullptr;

    // Looked up on every call rather than cached, so the helpers follow `window` when a test
    // reopens the converter.
    StripedList* list(const char* name) const { return window->findChild<StripedList*>(QString::fromLatin1(name)); }
    QLineEdit* valueField() const { return window->findChild<QLineEdit*>(QStringLiteral("unitfield")); }
    QString caption() const { return window->findChild<QLabel*>(QStringLiteral("convertLabel"))->text(); }

    // A click on the row of `list` whose first cell reads `text`.
    void clickRow(const char* listName, const QString& text) {
        StripedList* l = list(listName);
        QVERIFY(l);
        for (int r = 0; r < l->rowCount(); ++r)
            if (l->cellText(r, 0) == text) {
                // The first match wins, should two rows carry the same text.
                clickCell(l, r, 0);
                return;
            }
        // QFAIL records the failure and leaves this helper; the calling test still runs on to its
        // next statement.
        QFAIL(qPrintable(QStringLiteral("no row '%1' in %2").arg(text, QString::fromLatin1(listName))));
    }
    static void clickCell(StripedList* l, int row, int column) {
        // visualRect() gives viewport coordinates, so the click has to go to the viewport and not
        // to the list, whose header would shift the point.
        const QRect cell = l->visualRect(l->model()->index(row, column));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cell.center());
    }
    void type(const QString& text) { orrimax::testing::retype(valueField(), text); }
    QString result(int row, int column) const { return list("convertBox")->cellText(row, column); }
    // Both cells must be bold, the caption's and the value's. Each is dereferenced, so blank rows
    // need items too.
    bool bold(int row) const {
        StripedList* l = list("convertBox");
        return l->item(row, 0)->font().bold() && l->item(row, 1)->font().bold();
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }

    void init() {
        // The window is expected to exist as soon as dispatch() returns: the lookup below does not
        // wait for the event loop.
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesUnitConverter")));
        window = WindowRegistry::instance().existing(QStringLiteral("mrunit"));
        QVERIFY(window);
        QVERIFY(window->isVisible());
    }

    void cleanup() {
        // Asks the registry instead of using `window`, because a test may already have closed the
        // window and left that pointer dangling.
        if (QWidget* w = WindowRegistry::instance().existing(QStringLiteral("mrunit"))) {
            QPointer<QWidget> old(w);
            w->close();
            // The QPointer turns null once the widget is destroyed. QTRY_VERIFY keeps the event
            // loop running meanwhile, which a deferred deletion needs.
            QTRY_VERIFY(old.isNull());
        }
    }

    void opensEmptyAtItsSize() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Unit Converter & Data Table"));
        auto* tool = qobject_cast<ConverterWindow*>(window);
        QVERIFY(tool);
        QCOMPARE(tool->content()->size(), QSize(668, 397));
        // Equal minimum and maximum sizes mean that the content cannot be resized.
        QCOMPARE(tool->content()->minimumSize(), tool->content()->maximumSize());
        QCOMPARE(caption(), QStringLiteral("--"));
        // isVisibleTo() tells whether the field itself is hidden inside the window, whatever the
        // state of the window on screen.
        QVERIFY(valueField()->isVisibleTo(window));
        QVERIFY(valueField()->text().isEmpty());
        // Nine unit kinds in rows 0 to 8, a blank separator in row 9 and "Constants & Data" in row
        // 10.
        QCOMPARE(list("formulalist")->rowCount(), 11);
        QCOMPARE(list("formulalist")->horizontalHeaderItem(0)->text(), QStringLiteral("Choose Conversion"));
        QCOMPARE(list("partlist")->horizontalHeaderItem(0)->text(), QStringLiteral("Convert From"));
        QCOMPARE(list("partlist")->rowCount(), 0);
        // The result rows exist before anything is chosen; a conversion fills them in place.
        QCOMPARE(list("convertBox")->rowCount(), 16);
        for (int r = 0; r < 16; ++r) QVERIFY(result(r, 0).isEmpty() && result(r, 1).isEmpty() && !bold(r));
        QCOMPARE(window->findChild<QLabel*>(QStringLiteral("StaticText1"))->text(),
                 QStringLiteral("Click Converted Unit to Copy to Clipboard"));
        QCOMPARE(valueField()->accessibleName(), QStringLiteral("Convert from"));
    }

    void twelveInchesAndACopiedRow() {
        clickRow("formulalist", QStringLiteral("Length"));
        QCOMPARE(list("partlist")->rowCount(), 12);
        clickRow("partlist", QStringLiteral("Inches"));
        QCOMPARE(caption(), QStringLiteral("Inches to"));
        // Choosing a unit hands the focus to the value field. The window's own focusWidget() is
        // asked, which does not require the window to be active.
        QCOMPARE(window->focusWidget(), valueField());
        type(QStringLiteral("12"));
        QCOMPARE(result(0, 0), QStringLiteral("Inches"));
        QCOMPARE(result(0, 1), QStringLiteral("12"));
        // Results keep the order of the unit list: 12 inches are 1 foot in row 1 and 12 x 25.4 =
        // 304.8 millimeters in row 5, with the blank row 4 between imperial and metric units.
        QCOMPARE(result(1, 1), QStringLiteral("1"));
        QCOMPARE(result(5, 0), QStringLiteral("Millimeters"));
        QCOMPARE(result(5, 1), QStringLiteral("304.8"));
        QCOMPARE(result(10, 0), QStringLiteral("Astron. Unit"));
        QVERIFY(result(4, 0).isEmpty() && result(4, 1).isEmpty());
        QVERIFY(bold(0));
        QVERIFY(!bold(1));

        // A known text goes in first, so a click that copied nothing would leave "before" and be
        // noticed.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        clickCell(list("convertBox"), 5, 1);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("304.8"));
        clickCell(list("convertBox"), 7, 0);  // the caption's cell copies the value
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("0.3048"));

        // A mile lists its imperial units.
        clickRow("partlist", QStringLiteral("Miles"));
        type(QStringLiteral("1"));
        // 5280 feet x 12 = 63360 inches, and 5280 / 3 = 1760 yards.
        QCOMPARE(result(0, 1), QStringLiteral("63360"));
        QCOMPARE(result(1, 1), QStringLiteral("5280"));
        QCOMPARE(result(2, 1), QStringLiteral("1760"));
        // The bold row marks the unit converted from, so it moves from row 0 (Inches) to row 3
        // (Miles).
        QVERIFY(bold(3));
        QVERIFY(!bold(0));
    }

    void aPastedValueConvertsToo() {
        clickRow("formulalist", QStringLiteral("Temperature"));
        clickRow("partlist", QStringLiteral("Celsius"));
        // setText() emits textChanged but not textEdited, so this passes only if the conversion
        // does not depend on textEdited.
        valueField()->setText(QStringLiteral("-40"));  // as a paste or an input method would
        // -40 is where Celsius and Fahrenheit agree; in kelvins it is 273.15 - 40 = 233.15.
        QCOMPARE(result(1, 1), QStringLiteral("-40"));
        QCOMPARE(result(2, 1), QStringLiteral("233.15"));
        // 1e999 is beyond the range of a double. The source row shows the largest finite double,
        // and the Fahrenheit row, 1.8 times as much, overflows to INF.
        valueField()->setText(QStringLiteral("1e999"));
        QCOMPARE(result(0, 1), QStringLiteral("1.79769313486232e+308"));
        QCOMPARE(result(1, 1), QStringLiteral("INF"));
    }

    // Every value shows whole in its column, and every caption in its own:
    // the longest texts a unit kind gives, for every unit of every kind.
    void everyValueShowsWhole() {
        StripedList* results = list("convertBox");
        // A failed QVERIFY2 returns from the lambda alone, so the loops below go on with the next
        // value. `where` names the kind, unit and input in the message.
        const auto check = [&](const QString& where) {
            for (int r = 0; r < results->rowCount(); ++r)
                for (int c = 0; c < 2; ++c) {
                    const QTableWidgetItem* cell = results->item(r, c);
                    if (!cell || cell->text().isEmpty()) continue;
                    // Measured in the cell's own font, since a long text may be drawn smaller than
                    // the list's usual size.
                    const int need = QFontMetrics(cell->font()).horizontalAdvance(cell->text());
                    QVERIFY2(need <= results->textRoom(c),
                             qPrintable(where + QStringLiteral(": ") + cell->text()));
                }
        };
        clickRow("formulalist", QStringLiteral("Length"));
        clickRow("partlist", QStringLiteral("Inches"));
        type(QStringLiteral("-1"));
        // -1 / 63360 miles: a sign, 15 significant digits and an exponent.
        QCOMPARE(result(3, 1), QStringLiteral("-1.57828282828283e-05"));
        check(QStringLiteral("Inches -1"));
        // The converter's font size where nothing needs shrinking.
        QCOMPARE(results->item(3, 1)->font().pixelSize(), 12);

        StripedList* kinds = list("formulalist");
        for (int k = 0; k < kinds->rowCount(); ++k) {
            const QString kind = kinds->cellText(k, 0);
            // The tables hide the value field, so there is nothing to type for them.
            if (kind.isEmpty() || kind == QStringLiteral("Constants & Data")) continue;
            clickCell(kinds, k, 0);
            StripedList* units = list("partlist");
            // The count is read after the click on the kind, which refills this list.
            for (int u = 0; u < units->rowCount(); ++u) {
                if (units->cellText(u, 0).isEmpty()) continue;
                clickCell(units, u, 0);
                // Chosen for length and range: "-1.23456789012345e-300" alone takes 22 characters,
                // with sign, 15 digits and a three-digit negative exponent, and 1e999 covers the
                // overflow texts.
                for (const char* v : {"-1", "-1e300", "-1.23456789012345e-300", "-123456789012345", "1e999"}) {
                    type(QString::fromLatin1(v));
                    check(kind + QStringLiteral(" ") + units->cellText(u, 0) + QStringLiteral(" ") + QString::fromLatin1(v));
                }
            }
        }
    }

    void resultCaptionReadsItsText() {
        clickRow("formulalist", QStringLiteral("Mass"));
        clickRow("partlist", QStringLiteral("Grams"));
        type(QStringLiteral("5"));
        QCOMPARE(caption(), QStringLiteral("Grams to"));
        // Asked after a finished conversion, when the caption holds a unit's name instead of "--".
        const QStringList silent = orrimax::testing::silentReadouts(window);
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral("; "))));
    }

    void tablesHideTheValueField() {
        clickRow("formulalist", QStringLiteral("Constants & Data"));
        // Choosing the kind hides the field at once, before a table is picked.
        QVERIFY(!valueField()->isVisibleTo(window));
        QCOMPARE(list("partlist")->rowCount(), 22);
        clickRow("partlist", QStringLiteral("Fundamental"));
        QVERIFY(!valueField()->isVisibleTo(window));
        QCOMPARE(caption(), QStringLiteral("Fundamental to"));
        QCOMPARE(result(5, 1), QStringLiteral("9e9"));
        QVERIFY(bold(3));
        clickRow("partlist", QStringLiteral("Notation"));
        // "Notation" sits among the tables but works on a typed value, so choosing it brings the
        // field back.
        QVERIFY(valueField()->isVisibleTo(window));
        type(QStringLiteral("-12346"));
        QCOMPARE(result(0, 0), QStringLiteral("Notation:"));
        // The mantissa 1.2346 is rounded to three decimals, 1.235, and the exponent is written
        // without a leading zero.
        QCOMPARE(result(0, 1), QStringLiteral("-1.235e+4"));
        // Back to a unit kind: the field shows again, the list is blank.
        clickRow("formulalist", QStringLiteral("Mass"));
        QVERIFY(valueField()->isVisibleTo(window));
        QVERIFY(result(0, 0).isEmpty());
        QCOMPARE(list("partlist")->rowCount(), 6);
    }

    void theMenuAndTheToolbarReuseTheOpenWindow() {
        // Serves as a marker: the eight speed units are still listed below only if the second
        // dispatch kept the open window.
        clickRow("formulalist", QStringLiteral("Speed"));
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesUnitConverter")));
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("mrunit")), window);
        QCOMPARE(list("partlist")->rowCount(), 8);

        QWidget* main = WindowRegistry::instance().existing(QStringLiteral("formulaWindow"));
        QVERIFY(main);
        QAction* button = nullptr;
        for (QAction* a : main->findChild<formula::FormulaToolbar*>()->actions())
            if (a->text() == QStringLiteral("Unit Converter")) button = a;
        QVERIFY(button);
        QVERIFY(button->isEnabled());
        window->close();
        // The old window must have left the registry before the button is triggered, or the lookup
        // afterwards could return it instead of a new one.
        QTRY_VERIFY(!WindowRegistry::instance().existing(QStringLiteral("mrunit")));
        button->trigger();
        window = WindowRegistry::instance().existing(QStringLiteral("mrunit"));
        QVERIFY(window && window->isVisible());
        QCOMPARE(list("partlist")->rowCount(), 0);  // a closed window is built anew
        QCOMPARE(caption(), QStringLiteral("--"));
    }

    void listsAreStripedAlsoBelowTheirLastRow() {
        const QColor tint(238, 243, 254), white(255, 255, 255), rule(230, 230, 230);
        for (const char* name : {"formulalist", "partlist", "convertBox"}) {
            StripedList* l = list(name);
            // Nothing has been chosen yet, so no selection colour covers the stripes, and
            // "partlist" is tested with no rows at all.
            const QImage img = l->viewport()->grab().toImage();
            const int h = l->verticalHeader()->defaultSectionSize();
            const int x = l->columnWidth(0) - 6;  // right of the (short) texts
            // Rows 0 and 1 (filled or not), then the positions below the last row.
            QCOMPARE(img.pixelColor(x, h / 2), tint);
            QCOMPARE(img.pixelColor(x, h + h / 2), white);
            const int edge = l->columnViewportPosition(0) + l->columnWidth(0) - 1;
            // Ensures that at least one position below the last row is in view; otherwise the loop
            // would check nothing.
            QVERIFY2(l->rowCount() * h + 2 < img.height(), name);
            for (int p = l->rowCount(); p < l->rowCount() + 2 && p * h + 2 < img.height(); ++p) {
                // Stripes go by position, even ones tinted, and continue past the rows: after the
                // 11 kinds, position 11 is white and 12 tinted; after the 16 results, 16 is tinted
                // and 17 white.
                QCOMPARE(img.pixelColor(x, p * h + 2), p % 2 == 0 ? tint : white);
                // The light rule along the column's right edge, below the rows too.
                QCOMPARE(img.pixelColor(edge, p * h + 2), rule);
            }
        }
    }

    void theHelpPagesIconDraws() {
        auto icon = picture(QStringLiteral("toolbar_unitconverter"));
        QVERIFY(icon);
        QImage img(64, 64, QImage::Format_ARGB32_Premultiplied);
        // Starting from full transparency, any alpha at the centre pixel must come from the icon.
        img.fill(Qt::transparent);
        QPainter p(&img);
        icon->draw(p, QRectF(0, 0, 64, 64));
        p.end();
        QVERIFY(qAlpha(img.pixel(32, 32)) > 0);
    }

    void closeWindowClosesIt() {
        // Taken before the command, because `window` itself cannot tell that its widget is gone.
        QPointer<QWidget> old(window);
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window));
        QTRY_VERIFY(old.isNull());
    }

    // A conversion finished by keyboard: Tab from the value to the kinds, an
    // arrow to a kind, Right (or Tab) on to the units, an arrow to a unit,
    // which sends the focus back to the value. Tab moves the focus, never
    // the selection, and the blank separator rows are passed over.
    void aConversionByKeyboardAlone() {
        // QApplication::focusWidget() is null while none of the application's windows is active,
        // so the focus checks below depend on this wait.
        QVERIFY(QTest::qWaitForWindowActive(window));
        StripedList* kinds = list("formulalist");
        StripedList* units = list("partlist");
        valueField()->setFocus();
        QTest::keyClick(valueField(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(kinds));
        // With no kind selected yet, Down lands on the first row.
        QTest::keyClick(kinds, Qt::Key_Down);
        QCOMPARE(kinds->selectedRow(), 0);  // "Length", the first row
        QTest::keyClick(kinds, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(units));
        QCOMPARE(kinds->selectedRow(), 0);
        QTest::keyClick(units, Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(kinds));
        QTest::keyClick(kinds, Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(units));
        QTest::keyClick(units, Qt::Key_Down);
        QCOMPARE(units->selectedRow(), 0);
        QCOMPARE(caption(), QStringLiteral("Inches to"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(valueField()));
        // The keys are added to what the field holds, which is still empty on a fresh window.
        QTest::keyClicks(valueField(), QStringLiteral("12"));
        QCOMPARE(result(1, 1), QStringLiteral("1"));
        // Down through the units: "Miles" (row 3) is followed by "Millimeters" (row 5).
        units->setFocus(Qt::TabFocusReason);
        units->setCurrentCell(3, 0);
        QTest::keyClick(units, Qt::Key_Down);
        QCOMPARE(units->selectedRow(), 5);
    }

    // The blank kind between "Pressure" and "Constants & Data" only
    // separates them: arrows pass over it and a click chooses nothing.
    void theBlankKindCannotBeChosen() {
        StripedList* kinds = list("formulalist");
        QCOMPARE(kinds->cellText(9, 0), QString());
        kinds->setFocus(Qt::TabFocusReason);
        // Making "Pressure" current selects it and fills the units, which the last check relies
        // on.
        kinds->setCurrentCell(8, 0);
        QTest::keyClick(kinds, Qt::Key_Down);
        QCOMPARE(kinds->selectedRow(), 10);
        QTest::keyClick(kinds, Qt::Key_Up);
        QCOMPARE(kinds->selectedRow(), 8);
        clickCell(kinds, 9, 0);
        QCOMPARE(kinds->selectedRow(), 8);
        QCOMPARE(list("partlist")->rowCount(), 5);  // still the pressure units
    }
};

// The macro's main() creates the QApplication before initTestCase() runs. The .moc include that
// follows is needed because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(ConverterWindowTest)
#include "converter_window_test.moc"
