// The periodic table window opened offscreen: cells over the art, hover
// strip, presses into the molar mass, typed conversions, Clear, and the
// window's life under Close Window and the close box.
#include <QAbstractButton>
#include <QAccessible>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTest>

#include "formula/formula_toolbar.h"
#include "app/startup.h"
#include "core/periodic/element_cells.h"
#include "core/periodic/table_art.h"
#include "platform/colour.h"
#include "platform/layout.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/test_application.h"
#include "tools/periodic/periodic_table_backdrop.h"
#include "tools/periodic/periodic_window.h"

using namespace orrimax;
using namespace orrimax::periodic;
using orrimax::testing::FakeServices;
using orrimax::testing::deleteWindow;
using orrimax::testing::openExposed;
using orrimax::testing::startTestApplication;

class PeriodicWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    PeriodicWindow* window = nullptr;

    QWidget* control(const char* name) { return orrimax::testing::requiredControl(window, name); }
    QString text(const char* name) { return orrimax::testing::shownText(control(name)); }
    QStringList rows() {
        QStringList out;
        auto* list = qobject_cast<QListWidget*>(control("ListBox1"));
        for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
        return out;
    }
    void press(int number) {
        QTest::mouseClick(control(std::string(elementCell(number)->cellName).c_str()), Qt::LeftButton, {},
                          QPoint(3, 3));
    }
    // The pointer moving over a cell with no button down.
    // Sent to the window as the windowing system would, so the cell under
    // the pointer is found by the window itself.
    // The first move into the window only enters it; the pointer goes on moving.
    void hover(const char* cell, QPoint at = QPoint(4, 4)) {
        moveTo(control(cell)->mapTo(window, at - QPoint(1, 1)));
        moveTo(control(cell)->mapTo(window, at));
    }
    void moveTo(QPoint inWindow) { QTest::mouseMove(window->windowHandle(), inWindow); }
    void type(const char* field, const QString& typed) {
        auto* e = qobject_cast<QLineEdit*>(control(field));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, typed);
    }
    void open() {
        QVERIFY(openExposed(window, "daveduvov"));
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }
    void init() { open(); }
    void cleanup() {
        deleteWindow("daveduvov");
    }

    void opensWithItsInitialTexts() {
        QCOMPARE(window->windowTitle(), QStringLiteral("DaveduvoV"));
        QCOMPARE(window->content()->size(), QSize(622, 538));
        QCOMPARE(text("acctotal"), QString());
        QCOMPARE(text("molefield"), QStringLiteral("1"));
        QCOMPARE(text("moleresult"), QString());
        QCOMPARE(text("gramfield2"), QStringLiteral("100"));
        QCOMPARE(text("molefield2"), QStringLiteral("1"));
        QCOMPARE(text("series"), QStringLiteral("Series:"));
        for (const char* l : {"an", "en", "amm", "ic"}) QCOMPARE(text(l), QStringLiteral("--"));
        QVERIFY(rows().isEmpty());
        QCOMPARE(text("Label1"),
                 QStringLiteral("Instructions \u2014 Hover your mouse over an elment and click it to add its atomic weight"));
        QCOMPARE(qobject_cast<QAbstractButton*>(control("PushButton2"))->text(), QStringLiteral("Clear"));
        for (const char* field : {"molefield", "moleresult", "gramfield2", "molefield2"})
            QVERIFY2(!control(field)->accessibleName().isEmpty(), field);
    }

    // One cell per element, placed by the placement table, none named Canvas1.
    void cellsLieWhereThePlacementTablePutsThem() {
        QVERIFY(!window->control(QStringLiteral("Canvas1")));
        for (const ElementCell& cell : elementCells()) {
            QWidget* w = control(std::string(cell.cellName).c_str());
            QCOMPARE(w->geometry(), QRect(cell.box.x, cell.box.y, cell.box.w, cell.box.h));
            QCOMPARE(w->focusPolicy(), Qt::NoFocus);
        }
    }

    // The art under each cell's centre is that cell's family colour: art and
    // cells come from the same rows.
    void artBoxesLieUnderTheirCells() {
        QImage art(622, 538, QImage::Format_RGB32);
        art.fill(Qt::white);
        {
            QPainter p(&art);
            paintPeriodicTableBackdrop(p);
        }
        for (const ElementCell& cell : elementCells()) {
            const QColor fill = toQColor(familyStyle(cell.family).fill);
            for (QPoint at : {QPoint(cell.box.x + 2, cell.box.y + cell.box.h - 3),
                              QPoint(cell.box.x + cell.box.w - 3, cell.box.y + 3)})
                QCOMPARE(art.pixelColor(at), fill);
        }
    }

    void controlsPastTheRightEdgeStayUnseen() {
        for (const char* name : {"GroupBox1", "GroupBox2", "series", "ComboBox1", "StaticText1", "elementsname"}) {
            const QRect r(control(name)->mapTo(window->content(), QPoint()), control(name)->size());
            QVERIFY2(r.left() >= 622, name);
            QCOMPARE(control(name)->focusPolicy(), Qt::NoFocus);
        }
    }

    void clickingHydrogenConvertsOneMoleAndHundredGrams() {
        press(1);
        QCOMPARE(text("moleresult"), QStringLiteral("1.008"));
        QCOMPARE(text("molefield2"), QStringLiteral("99.212"));
        QCOMPARE(text("acctotal"), QStringLiteral("1.00794 g/mol"));
        QCOMPARE(rows(), QStringList{"Hydrogen  - 1.00794"});
        QCOMPARE(text("elementsname"), QStringLiteral("Hydrogen"));
    }

    // The molar-mass list keeps a margin from the window's left and bottom edges.
    void elementListSitsInsideTheWindow() {
        const QRect list = control("ListBox1")->geometry();
        QVERIFY2(list.left() >= 6, qPrintable(QString::number(list.left())));
        QVERIFY2(window->content()->height() - (list.bottom() + 1) >= 6, qPrintable(QString::number(list.bottom())));
        QCOMPARE(list.right() + 1, 195);  // the panel's column ends where it did
        QVERIFY(list.height() >= 80);
    }

    void pressShowsTheElementsOwnData_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("zirconium's volume") << 40 << "atomicvolume" << QStringLiteral("14.0 cm\u00b3/mol");
        QTest::newRow("promethium melts") << 61 << "meltingpoint" << QStringLiteral("1042\u00ba C");
        QTest::newRow("promethium boils") << 61 << "boilingpoint" << QStringLiteral("3000\u00ba C");
    }
    void pressShowsTheElementsOwnData() {
        QFETCH(int, number);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        press(number);
        QCOMPARE(text(label.toLatin1().constData()), expected);
    }

    // Every label that shows a result is read out by its current text, and
    // each result field by its value.
    void resultsExposeTheirTextToAssistiveTechnology() {
        press(1);
        hover(std::string(elementCell(8)->cellName).c_str());
        for (const char* name : {"acctotal", "an", "en", "amm", "ic", "elementsname", "atomicmass", "atomicnumber",
                                 "atomicradius", "atomicvolume", "meltingpoint", "boilingpoint", "heatoffusion",
                                 "oxystates"}) {
            auto* l = qobject_cast<QLabel*>(control(name));
            QVERIFY2(l, name);
            QCOMPARE(QAccessible::queryAccessibleInterface(l)->text(QAccessible::Name), l->text());
            QVERIFY2(!l->text().isEmpty(), name);
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(control("acctotal"))->text(QAccessible::Name),
                 QStringLiteral("1.00794 g/mol"));
        for (const char* name : {"moleresult", "molefield2"}) {
            auto* f = qobject_cast<QLineEdit*>(control(name));
            QCOMPARE(QAccessible::queryAccessibleInterface(f)->text(QAccessible::Value), f->text());
        }
    }

    void clickingWaterSumsItsAtoms() {
        press(1);
        press(1);
        press(8);
        QCOMPARE(text("moleresult"), QStringLiteral("18.015"));
        QCOMPARE(text("molefield2"), QStringLiteral("5.551"));
        QCOMPARE(text("acctotal"), QStringLiteral("18.01528 g/mol"));
        QCOMPARE(rows(), (QStringList{"Hydrogen  - 1.00794", "Hydrogen  - 1.00794", "Oxygen  - 15.9994"}));
    }

    void listRowsDropTheSymbol_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("row");
        QTest::newRow("potassium") << 19 << "Potassium  - 39.0983";
        QTest::newRow("ytterbium's cell is Canvas97") << 70 << "Ytterbium  - 173.04";
        QTest::newRow("neptunium") << 93 << "Neptunium  - 237.0482";
        QTest::newRow("lutetium's narrow cell") << 71 << "Lutetium  - 174.967";
        QTest::newRow("lawrencium's narrow cell") << 103 << "Lawrencium  - 262.11";
    }
    void listRowsDropTheSymbol() {
        QFETCH(int, number);
        QFETCH(QString, row);
        press(number);
        QCOMPARE(rows(), QStringList{row});
    }

    void clearEmptiesTheSumAndTheStrip() {
        hover("Canvas83");
        press(19);
        type("molefield", QStringLiteral("3"));
        QTest::mouseClick(control("PushButton2"), Qt::LeftButton);
        QCOMPARE(text("acctotal"), QStringLiteral("n/a"));
        for (const char* l : {"an", "en", "amm", "ic"}) QCOMPARE(text(l), QStringLiteral("--"));
        QVERIFY(rows().isEmpty());
        QCOMPARE(text("molefield"), QStringLiteral("1"));
        QCOMPARE(text("moleresult"), QString());
        QCOMPARE(text("gramfield2"), QStringLiteral("100"));
        QCOMPARE(text("molefield2"), QString());
        QCOMPARE(text("elementsname"), QStringLiteral("Potassium (K)"));  // the labels keep the last element
        press(8);
        QCOMPARE(text("acctotal"), QStringLiteral("15.9994 g/mol"));
    }

    void hoveringShowsTheCellsStrip() {
        hover("Canvas83");
        QCOMPARE(text("an"), QStringLiteral("2"));
        QCOMPARE(text("en"), QStringLiteral("Helium"));
        QCOMPARE(text("amm"), QStringLiteral("4.0026"));
        QCOMPARE(text("ic"), QStringLiteral("--"));
        moveTo(control("Canvas22")->mapTo(window, QPoint(20, 20)));  // straight from helium
        QCOMPARE(text("en"), QStringLiteral("Niobium"));
        // Off the cells the strip keeps the last element.
        moveTo(window->content()->mapTo(window, QPoint(300, 318)));  // between the f-block rows
        moveTo(window->content()->mapTo(window, QPoint(10, 520)));   // over the list
        QCOMPARE(text("en"), QStringLiteral("Niobium"));
        QCOMPARE(text("an"), QStringLiteral("41"));
    }

    // A long value the conversions work out is set smaller, and where even 9
    // pixels cannot hold it, shown from its sign and first digit: with the
    // caret at its end, 1e15 mol of hydrogen showed only the grams' last digits.
    void workedOutFieldsShowTheirLeadingDigits() {
        press(1);
        struct Case {
            const char *typed, *text, *worked, *leading;
        };
        for (const Case c : {Case{"molefield", "1e15", "moleresult", "1007940000000000"},
                             Case{"gramfield2", "-1e15", "molefield2", "-992122546977"},
                             Case{"molefield", "2", "moleresult", "2.02"}}) {
            type(c.typed, QString::fromLatin1(c.text));
            auto* out = qobject_cast<QLineEdit*>(control(c.worked));
            QVERIFY(!out->hasFocus());
            QVERIFY2(out->text().startsWith(QLatin1String(c.leading)), qPrintable(out->text()));
            const QString shown = orrimax::testing::fieldShownFromItsEnd(out);
            QVERIFY2(shown.isNull(), qPrintable(shown));
        }
        QCOMPARE(qobject_cast<QLineEdit*>(control("moleresult"))->font().pixelSize(), 12);  // a short value at its own size
    }

    // A value typed into a conversion's input reads from its sign and first
    // digit once the field is left: with the caret at its end, 1234.5678 g
    // read "234.5678" and 123456789 mol "5789" beside the results.
    void typedInputsShowTheirLeadingDigitsOnceLeft_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("long moles") << "molefield" << "123456789";
        QTest::newRow("grams with decimals") << "gramfield2" << "1234.5678";
        QTest::newRow("negative grams") << "gramfield2" << "-98765.4321";
        QTest::newRow("moles in exponent form") << "molefield" << "-6.02e23";
        QTest::newRow("short moles") << "molefield" << "2";
    }
    void typedInputsShowTheirLeadingDigitsOnceLeft() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        press(6);
        type(field.toLatin1().constData(), typed);
        auto* e = qobject_cast<QLineEdit*>(control(field.toLatin1().constData()));
        QTest::keyClick(e, Qt::Key_Tab);
        QVERIFY(!e->hasFocus());
        QCOMPARE(e->text(), typed);
        const QString shown = orrimax::testing::fieldShownFromItsEnd(e);
        QVERIFY2(shown.isNull(), qPrintable(shown));
        if (typed == QLatin1String("2")) QCOMPARE(e->font().pixelSize(), 12);  // a short value at its own size
    }

    // Every element listed shows its whole row, mass and all, also beside the
    // list's scroll bar, and the rows keep one height: "Praseodymium  -
    // 140.90765" was cut to "Praseodymium  - 140.90..." once a sixth row
    // brought the scroll bar.
    void everyListedRowShowsWhole() {
        for (int n = kFirstElement; n <= kLastElement; ++n) press(n);
        auto* list = qobject_cast<QListWidget*>(control("ListBox1"));
        QVERIFY(list->verticalScrollBar()->isVisible());
        const int room = list->viewport()->width() - 2 * layout::itemTextMargin(list);
        const int height = list->visualItemRect(list->item(0)).height();
        for (int i = 0; i < list->count(); ++i) {
            const QListWidgetItem* item = list->item(i);
            const QFont font = item->data(Qt::FontRole).isValid() ? item->font() : list->font();
            QVERIFY2(QFontMetricsF(font).horizontalAdvance(item->text()) <= room, qPrintable(item->text()));
            QVERIFY2(font.pixelSize() >= 9, qPrintable(item->text()));
            QCOMPARE(list->visualItemRect(item).height(), height);
        }
        QCOMPARE(list->font().pixelSize(), 12);
        QVERIFY(!list->item(0)->data(Qt::FontRole).isValid());  // "Hydrogen  - 1.00794" at the list's own size
    }

    void typedInputsConvertAsTheyChange() {
        type("molefield", QStringLiteral("2"));
        QCOMPARE(text("moleresult"), QStringLiteral("0.00"));
        type("gramfield2", QStringLiteral("50"));
        QCOMPARE(text("molefield2"), QStringLiteral("n/a"));  // no element yet: no infinity
        press(1);
        QCOMPARE(text("moleresult"), QStringLiteral("2.016"));
        QCOMPARE(text("molefield2"), QStringLiteral("49.606"));
        type("molefield", QStringLiteral("1"));
        QCOMPARE(text("moleresult"), QStringLiteral("1.01"));
        // A paste changes the text without keystrokes.
        qobject_cast<QLineEdit*>(control("gramfield2"))->setText(QStringLiteral("100"));
        QCOMPARE(text("molefield2"), QStringLiteral("99.212"));
    }

    void pressLeavesTheFocusInTheField() {
        auto* field = qobject_cast<QLineEdit*>(control("gramfield2"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        field->setFocus();
        press(6);
        QCOMPARE(QApplication::focusWidget(), field);
    }

    // A press rewrites the worked-out field the keyboard is in: its new text
    // is selected, so what is typed next replaces it. With the caret left at
    // its end, "7" typed after a press on hydrogen read "1.0087" beside the
    // 1.008 g of one mole, and after a second press "2.0167".
    void pressSelectsTheWorkedOutFieldItRewrites_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("input");  // the field before it in the keyboard's order
        QTest::addColumn<QString>("afterOne");
        QTest::addColumn<QString>("afterTwo");
        QTest::newRow("grams of the moles") << "moleresult" << "molefield" << "1.008" << "2.016";
        QTest::newRow("moles in the grams") << "molefield2" << "gramfield2" << "99.212" << "49.606";
    }
    void pressSelectsTheWorkedOutFieldItRewrites() {
        QFETCH(QString, field);
        QFETCH(QString, input);
        QFETCH(QString, afterOne);
        QFETCH(QString, afterTwo);
        auto* out = qobject_cast<QLineEdit*>(window->control(field));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        window->control(input)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(window->control(input), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(out));
        for (const QString& expected : {afterOne, afterTwo}) {
            press(1);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(out));
            QCOMPARE(out->text(), expected);
            QCOMPARE(out->selectedText(), expected);
            QTest::keyClicks(out, QStringLiteral("7"));
            QCOMPARE(out->text(), QStringLiteral("7"));
        }
    }

    // Clear pressed without taking the keyboard (through its accessible press
    // action, as a screen reader presses it) puts "1" and "100" back into the
    // input the keyboard is in with that text selected, so the number typed
    // next replaces it: with the caret left at its end, "3" typed after Clear
    // read "13" moles, or "1003" grams.
    void clearSelectsTheInputItPutsBack_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("putBack");
        QTest::newRow("moles") << "molefield" << "25" << "1";
        QTest::newRow("grams") << "gramfield2" << "250" << "100";
    }
    void clearSelectsTheInputItPutsBack() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, putBack);
        auto* in = qobject_cast<QLineEdit*>(window->control(field));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        press(1);
        in->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(in, typed);
        QCOMPARE(in->text(), typed);
        QAccessibleInterface* clear = QAccessible::queryAccessibleInterface(window->control(QStringLiteral("PushButton2")));
        QVERIFY(clear && clear->actionInterface());
        clear->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QTRY_COMPARE(text("acctotal"), QStringLiteral("n/a"));  // the button shows itself pressed first
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(in));
        QCOMPARE(in->text(), putBack);
        QCOMPARE(in->selectedText(), putBack);
        QTest::keyClicks(in, QStringLiteral("3"));
        QCOMPARE(in->text(), QStringLiteral("3"));
    }

    void closeWindowHidesAndKeepsTheSum() {
        press(1);
        hover("Canvas2");
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window));
        QVERIFY(window->isHidden());
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("daveduvov")), window);
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesPeriodicTable")));
        QVERIFY(window->isVisible());
        QCOMPARE(text("acctotal"), QStringLiteral("1.00794 g/mol"));
        QCOMPARE(text("en"), QStringLiteral("Hydrogen"));
        QCOMPARE(rows(), QStringList{"Hydrogen  - 1.00794"});
    }

    void closeBoxBuildsAFreshWindow() {
        press(1);
        QPointer<PeriodicWindow> old(window);
        window->close();
        QTRY_VERIFY(old.isNull());
        open();
        QCOMPARE(text("acctotal"), QString());
        QVERIFY(rows().isEmpty());
        QCOMPARE(window->model().molarMass(), 0.0);
    }

    void toolbarButtonOpensTheOneWindow() {
        QWidget* main = WindowRegistry::instance().existing(QStringLiteral("formulaWindow"));
        QVERIFY(main);
        auto* toolbar = main->findChild<formula::FormulaToolbar*>();
        QAction* button = nullptr;
        for (QAction* a : toolbar->actions())
            if (a->text() == QStringLiteral("DaveduvoV")) button = a;
        QVERIFY(button && button->isEnabled());
        window->hide();
        button->trigger();
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("daveduvov")), window);
        QVERIFY(window->isVisible());
    }
};

QTEST_MAIN(PeriodicWindowTest)
#include "periodic_window_test.moc"
