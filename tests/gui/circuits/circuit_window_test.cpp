// The circuit simulator opened offscreen: first opening, cell clicks, value
// entry, the circuit-type switch, the Select menu and Close Window.
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QEnterEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStyle>
#include <QTest>

#include "app/window_table.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "platform/layout.h"
#include "platform/window_registry.h"
#include "tools/circuits/circuit_window.h"
#include "platform/picture_canvas.h"

using namespace orrimax;
using namespace orrimax::circuits;

namespace {

PictureCanvas* cell(QWidget* w, const char* array, int index) {
    for (auto* c : w->findChildren<PictureCanvas*>(QString::fromLatin1(array)))
        if (c->property("index").toInt() == index) return c;
    return nullptr;
}

QString text(QWidget* w, const char* name) {
    auto* l = w->findChild<QLabel*>(QString::fromLatin1(name));
    return l ? l->text() : QStringLiteral("<missing %1>").arg(QString::fromLatin1(name));
}

}  // namespace

class CircuitWindowTest : public QObject {
    Q_OBJECT
    CircuitWindow* window = nullptr;

    // Shows the simulator and waits for its first opening to select the 6 ohm resistor.
    void open() {
        window = qobject_cast<CircuitWindow*>(WindowRegistry::instance().show(QStringLiteral("zadavezOro")));
        QVERIFY(window);
        QTRY_COMPARE(window->editor().selectedCell(), tall(1));
        QCOMPARE(window->findChild<QLineEdit*>(QStringLiteral("EnterField"))->text(), QStringLiteral("6"));
    }

private slots:
    void initTestCase() { registerWindows(); }

    void init() { open(); }
    void cleanup() { WindowRegistry::instance().closeAll(); }

    void opensWithTheDefaultCircuitSolved() {
        QCOMPARE(window->windowTitle(), QStringLiteral("ZadavezOro"));
        QCOMPARE(window->content()->size(), QSize(964, 494));
        QCOMPARE(text(window, "current1"), QStringLiteral("i₁ = 9.00 A"));
        QCOMPARE(text(window, "current2"), QStringLiteral("i₂ = 7.00 A"));
        QCOMPARE(text(window, "current3"), QStringLiteral("i₃ = 4.00 A"));
        QCOMPARE(text(window, "eq1"), QStringLiteral("Mesh Loop One:  (6 Ω)i₁ + (-6 Ω)i₂ + (0 Ω)i₃ = 12 V"));
        QCOMPARE(text(window, "WarningLabel"), QStringLiteral("Click a component below to change its type"));
        QCOMPARE(text(window, "currentText"), QStringLiteral("i₁ - i₂ =  2.00 A"));
        QCOMPARE(text(window, "voltageText"), QStringLiteral("V = 12.00 V"));
        QCOMPARE(text(window, "powerText"), QStringLiteral("P = 24.00 W"));
        auto* popup = window->findChild<QComboBox*>(QStringLiteral("itemSelectPopUp"));
        QCOMPARE(popup->currentText(), QStringLiteral("Resistor"));
        QCOMPARE(popup->accessibleName(), QStringLiteral("Select component type"));
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("EnterField"));
        QCOMPARE(field->accessibleName(), QStringLiteral("R ="));
        QCOMPARE(cell(window, "canvasTall", 1)->pictureName(), QStringLiteral("resistor_tall_clicked"));
        QCOMPARE(cell(window, "canvasTall", 0)->pictureName(), QStringLiteral("battery_tall_forwards"));
    }

    // The first opening hands the keyboard to the 6 ohm resistor's value with
    // the whole "6" selected, so the first number typed replaces it: 3 gives
    // 3 ohms and 12 V / 3 ohm = 4 A through it, not 63 ohms.
    void firstNumberTypedReplacesTheOpeningValue() {
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("EnterField"));
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), QStringLiteral("6"));
        QTest::keyClicks(field, "3");
        QCOMPARE(field->text(), QStringLiteral("3"));
        QCOMPARE(window->editor().grid().resistance(tall(1)), 3.0f);
        QCOMPARE(text(window, "currentText"), QStringLiteral("i₁ - i₂ =  4.00 A"));
        QCOMPARE(text(window, "powerText"), QStringLiteral("P = 48.00 W"));
    }

    void clickingACellThenTypingResolves() {
        PictureCanvas* r4 = cell(window, "canvasTall", 3);
        QVERIFY(r4);
        QTest::mouseClick(r4, Qt::LeftButton);
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("EnterField"));
        QCOMPARE(field->text(), QStringLiteral("4"));
        QCOMPARE(text(window, "currentText"), QStringLiteral("i₂ - i₃ =  3.00 A"));
        QCOMPARE(text(window, "powerText"), QStringLiteral("P = 36.00 W"));
        QCOMPARE(r4->pictureName(), QStringLiteral("resistor_tall_clicked"));
        QCOMPARE(cell(window, "canvasTall", 1)->pictureName(), QStringLiteral("resistor_tall"));

        // 12 V across 12 ohm in the second branch: 1 A, 12 W.
        field->selectAll();
        QTest::keyClicks(field, "12");
        QCOMPARE(window->editor().grid().resistance(tall(3)), 12.0f);
        QCOMPARE(text(window, "currentText"), QStringLiteral("i₂ - i₃ =  1.00 A"));
        QCOMPARE(text(window, "voltageText"), QStringLiteral("V = 12.00 V"));
        QCOMPARE(text(window, "powerText"), QStringLiteral("P = 12.00 W"));
        QCOMPARE(text(window, "current3"), QStringLiteral("i₃ = 4.00 A"));
    }

    void clickedCellUnderThePointerShowsItsClickedLook() {
        PictureCanvas* r4 = cell(window, "canvasTall", 3);
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(r4, &enter);
        QCOMPARE(r4->pictureName(), QStringLiteral("resistor_tall_selected"));
        QTest::mouseClick(r4, Qt::LeftButton);
        QCOMPARE(r4->pictureName(), QStringLiteral("resistor_tall_clicked"));
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(r4, &leave);
        QCOMPARE(r4->pictureName(), QStringLiteral("resistor_tall_clicked"));
    }

    // A value a click puts into the field is shown whole, set smaller where
    // it is wider than the field, and wholly selected: with the caret at its
    // end, 1.2345679e-7 ohm read "345679e-7" and a -123456.79 V source
    // "123456.79".
    void clickedValueReadsWhole_data() {
        QTest::addColumn<int>("cell");  // tall cell: 0 the source, 3 the 4 ohm resistor
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("1.23456789e-7 ohm") << 3 << QStringLiteral("0.000000123456789") << QStringLiteral("1.2345679e-7");
        QTest::newRow("-123456.789 V source") << 0 << QStringLiteral("-123456.789") << QStringLiteral("-123456.79");
        QTest::newRow("987654321 ohm") << 3 << QStringLiteral("987654321") << QStringLiteral("987654336");
        QTest::newRow("4 ohm") << 3 << QStringLiteral("4") << QStringLiteral("4");
    }
    void clickedValueReadsWhole() {
        QFETCH(int, cell);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QVERIFY(QTest::qWaitForWindowActive(window));
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("EnterField"));
        QTest::mouseClick(::cell(window, "canvasTall", cell), Qt::LeftButton);
        field->selectAll();
        QTest::keyClicks(field, typed);
        QTest::mouseClick(::cell(window, "canvasTall", 1), Qt::LeftButton);
        QTest::mouseClick(::cell(window, "canvasTall", cell), Qt::LeftButton);
        QCOMPARE(field->text(), shown);
        QCOMPARE(QApplication::focusWidget(), field);
        QCOMPARE(field->selectedText(), shown);
        QCOMPARE(field->cursorPosition(), 0);
        const int frame = field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field);
        QVERIFY2(field->fontMetrics().horizontalAdvance(shown) <= field->width() - 2 * frame - 4, qPrintable(shown));
        QTest::keyClicks(field, "5");
        QCOMPARE(field->text(), QStringLiteral("5"));
        QCOMPARE(field->font(), QFont(layout::font(13)));  // a short value at the field's own size
    }

    void clickingAWireHidesTheEntry() {
        QTest::mouseClick(cell(window, "canvasWide", 0), Qt::LeftButton);
        QVERIFY(window->findChild<QLineEdit*>(QStringLiteral("EnterField"))->isHidden());
        QVERIFY(window->findChild<QLabel*>(QStringLiteral("voltageText"))->isHidden());
        QCOMPARE(text(window, "currentText"), QStringLiteral("i₁ =  9.00 A"));
        QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("itemSelectPopUp"))->currentText(), QStringLiteral("Wire"));
    }

    void selectMenuTurnsTheSelectedCellRound() {
        QTest::mouseClick(cell(window, "canvasTall", 0), Qt::LeftButton);
        auto* bar = window->menuBar();
        QStringList titles;
        for (QAction* a : bar->actions()) titles << a->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "Select"}));
        auto* item = bar->findChild<QAction*>(QStringLiteral("SelectVoltageSourceBackwards"));
        QVERIFY(item);
        QCOMPARE(item->text(), QStringLiteral("Voltage Source (-/+)"));
        item->trigger();
        QCOMPARE(window->editor().grid().voltage(tall(0)), -12.0f);
        QCOMPARE(cell(window, "canvasTall", 0)->pictureName(), QStringLiteral("battery_tall_backwards_clicked"));
        QCOMPARE(text(window, "current1"), QStringLiteral("i₁ = 9.00 A"));
        QCOMPARE(window->editor().solution().meshCurrents[0], -9.0f);
    }

    // Return stores the field's value wherever the keyboard focus is in the
    // window: after Ctrl+3 turns the 6 ohm resistor into a source, Return
    // stores 6 V with the focus on the circuit-type pop-up or the check box.
    void returnStoresTheValueWhileTheWindowIsInFront() {
        QVERIFY(QTest::qWaitForWindowActive(window));
        const char* focusOn[] = {"circuitTypePopup", "currentBox", "PushButton1"};
        for (const char* name : focusOn) {
            QTest::mouseClick(cell(window, "canvasTall", 1), Qt::LeftButton);
            window->menuBar()->findChild<QAction*>(QStringLiteral("SelectResistor"))->trigger();
            auto* field = window->findChild<QLineEdit*>(QStringLiteral("EnterField"));
            field->selectAll();
            QTest::keyClicks(field, "6");
            QCOMPARE(window->editor().grid().resistance(tall(1)), 6.0f);
            QTest::keyClick(window, Qt::Key_3, Qt::ControlModifier);
            QCOMPARE(window->editor().selectedComponent(), Component::SourceForwards);
            QCOMPARE(window->editor().grid().voltage(tall(1)), 0.0f);  // not re-read at the change
            QCOMPARE(field->text(), QStringLiteral("6"));
            auto* target = window->findChild<QWidget*>(QString::fromLatin1(name));
            target->setFocus();
            QVERIFY2(target->hasFocus(), name);
            QTest::keyClick(target, Qt::Key_Return);
            QVERIFY2(window->editor().grid().voltage(tall(1)) == 6.0f, name);
            QCOMPARE(window->editor().grid().resistance(tall(1)), 0.0f);
        }
        // In the field itself Return stores as before; Enter on the keypad too.
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("EnterField"));
        window->menuBar()->findChild<QAction*>(QStringLiteral("SelectResistor"))->trigger();
        QCOMPARE(window->editor().grid().resistance(tall(1)), 0.0f);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(window->editor().grid().resistance(tall(1)), 6.0f);
    }

    // After a worked input a screen reader reads each result as shown.
    void resultLabelsReadOutTheirText() {
        QTest::mouseClick(cell(window, "canvasTall", 3), Qt::LeftButton);
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("EnterField"));
        field->selectAll();
        QTest::keyClicks(field, "12");
        for (const char* name : {"currentText", "voltageText", "powerText", "current1", "current2", "current3", "eq1",
                                 "eq2", "eq3", "WarningLabel"}) {
            auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(l && !l->text().isEmpty(), name);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(l);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), l->text());
        }
        QCOMPARE(text(window, "powerText"), QStringLiteral("P = 12.00 W"));
        QCOMPARE(orrimax::testing::silentReadouts(window), QStringList());
    }

    // The 12 V source reads out what it does: 12 V, 9 A through it, 108 W delivered.
    void selectedSourceShowsItsOwnReadOut() {
        QTest::mouseClick(cell(window, "canvasTall", 0), Qt::LeftButton);
        for (const char* name : {"currentText", "voltageText", "powerText"})
            QVERIFY2(window->findChild<QLabel*>(QString::fromLatin1(name))->isVisible(), name);
        QCOMPARE(text(window, "currentText"), QStringLiteral("i₁ =  9.00 A"));
        QCOMPARE(text(window, "voltageText"), QStringLiteral("V = 12.00 V"));
        QCOMPARE(text(window, "powerText"), QStringLiteral("P = 108.00 W"));
    }

    // A result line too long for its label at its size is set smaller, never
    // cut: whole, it fits the label's width (cut, "= 16.5 V" read "= 16.").
    void longResultLinesShowWhole_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("steps");  // "canvasTall 0 2 16.5": cell, component row, value
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("two branches, empty shared branch")
            << 1 << QStringList{QStringLiteral("canvasTall 1 0 0")} << QStringLiteral("WarningLabel")
            << QStringLiteral("There must be a resistor with a defined value in the first vertical branch");
        QTest::newRow("three branches, kilo-ohm resistors")
            << 2
            << QStringList{QStringLiteral("canvasWide 0 1 56122.2"), QStringLiteral("canvasTall 1 1 47000"),
                           QStringLiteral("canvasWide 2 1 56622.2"), QStringLiteral("canvasTall 3 1 2200"),
                           QStringLiteral("canvasTall 0 2 16.5")}
            << QStringLiteral("eq1")
            << QStringLiteral("Mesh Loop One:  (103122.2 Ω)i₁ + (-47000 Ω)i₂ + (0 Ω)i₃ = 16.5 V");
        QTest::newRow("three branches, the same equation two")
            << 2
            << QStringList{QStringLiteral("canvasWide 0 1 56122.2"), QStringLiteral("canvasTall 1 1 47000"),
                           QStringLiteral("canvasWide 2 1 56622.2"), QStringLiteral("canvasTall 3 1 2200")}
            << QStringLiteral("eq2")
            << QStringLiteral("Mesh Loop Two:  (-47000 Ω)i₁ + (105822.2 Ω)i₂ + (-2200 Ω)i₃ = 0 V");
        // 1 MV across 1/256 ohm: 2.56e14 W.
        QTest::newRow("megavolt across milliohms")
            << 2 << QStringList{QStringLiteral("canvasTall 0 2 1000000"), QStringLiteral("canvasTall 1 1 0.00390625")}
            << QStringLiteral("powerText") << QStringLiteral("P = 256000000000000.00 W");
        // 1 GV across 3 ohm: 1e18 / 3 W, its double's digits then zeros.
        QTest::newRow("gigavolt across three ohms")
            << 2 << QStringList{QStringLiteral("canvasTall 0 2 1000000000"), QStringLiteral("canvasTall 1 1 3")}
            << QStringLiteral("powerText") << QStringLiteral("P = 333333333333333300.00 W");
    }

    void longResultLinesShowWhole() {
        QFETCH(int, type);
        QFETCH(QStringList, steps);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        window->findChild<QComboBox*>(QStringLiteral("circuitTypePopup"))->setCurrentIndex(type);
        auto* component = window->findChild<QComboBox*>(QStringLiteral("itemSelectPopUp"));
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("EnterField"));
        for (const QString& step : steps) {
            const QStringList part = step.split(QLatin1Char(' '));
            QTest::mouseClick(cell(window, part[0].toLatin1().constData(), part[1].toInt()), Qt::LeftButton);
            component->setCurrentIndex(part[2].toInt());
            if (part[2] != QLatin1String("0")) field->setText(part[3]);
        }
        QCOMPARE(text(window, label.toLatin1().constData()), expected);
        for (const char* name : {"currentText", "voltageText", "powerText", "current1", "current2", "current3", "eq1",
                                 "eq2", "eq3", "WarningLabel"}) {
            auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
            QVERIFY2(l->fontMetrics().horizontalAdvance(l->text()) <= l->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 is cut: %2").arg(QString::fromLatin1(name), l->text())));
        }
        // A column's lines stay at one size when one of them is set smaller.
        for (const auto& column : {std::array{"eq1", "eq2", "eq3"}, std::array{"current1", "current2", "current3"},
                                   std::array{"currentText", "voltageText", "powerText"}}) {
            const int size = window->findChild<QLabel*>(QString::fromLatin1(column[0]))->font().pixelSize();
            for (const char* name : column)
                QVERIFY2(window->findChild<QLabel*>(QString::fromLatin1(name))->font().pixelSize() == size,
                         qPrintable(QStringLiteral("%1 differs in size from %2").arg(QString::fromLatin1(name),
                                                                                       QString::fromLatin1(column[0]))));
        }
    }

    void seriesTypeHidesTheOuterMeshes() {
        auto* type = window->findChild<QComboBox*>(QStringLiteral("circuitTypePopup"));
        QCOMPARE(type->currentIndex(), 2);
        type->setCurrentIndex(0);
        emit type->activated(0);
        QVERIFY(cell(window, "canvasTall", 3)->isHidden());
        QVERIFY(cell(window, "canvasWide", 4)->isHidden());
        QVERIFY(!cell(window, "canvasWide", 1)->isHidden());
        QVERIFY(window->findChild<QWidget*>(QStringLiteral("branch1Oval1"))->isHidden());
        QCOMPARE(text(window, "eq1"), QStringLiteral("Closed Circuit Loop:  (6 Ω)i₁ = 12 V"));
        QCOMPARE(text(window, "current1"), QStringLiteral("i₁ = 2.00 A"));
        QCOMPARE(text(window, "current2"), QString());

        auto* box = window->findChild<QCheckBox*>(QStringLiteral("currentBox"));
        box->setChecked(true);
        QCOMPARE(window->findChild<PictureCanvas*>(QStringLiteral("current_i1"))->pictureName(),
                 QStringLiteral("circuit_current_i1"));
        QVERIFY(window->findChild<PictureCanvas*>(QStringLiteral("current_i2"))->isHidden());
    }

    void closeWindowHidesAndKeepsTheCircuit() {
        QTest::mouseClick(cell(window, "canvasTall", 5), Qt::LeftButton);
        auto* close = window->menuBar()->findChild<QAction*>(QStringLiteral("FileCloseWindow"));
        QVERIFY(close);
        close->trigger();
        QVERIFY(window->isHidden());
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("zadavezOro")), window);
        WindowRegistry::instance().show(QStringLiteral("zadavezOro"));
        QCOMPARE(window->editor().selectedCell(), tall(5));
        QCOMPARE(text(window, "currentText"), QStringLiteral("i₃ =  4.00 A"));
    }

    void closeBoxBuildsAFreshWindow() {
        QTest::mouseClick(cell(window, "canvasTall", 5), Qt::LeftButton);
        QPointer<CircuitWindow> old(window);
        window->close();
        QTRY_VERIFY(old.isNull());
        open();
        QCOMPARE(window->editor().grid().resistance(tall(1)), 6.0f);
    }

    void colourCodeButtonOpensOneCalculator() {
        auto* button = window->findChild<QPushButton*>(QStringLiteral("PushButton1"));
        QTest::mouseClick(button, Qt::LeftButton);
        QWidget* calc = WindowRegistry::instance().existing(QStringLiteral("resistorcalc"));
        QVERIFY(calc && calc->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("resistorcalc")), calc);
    }
    // The selected cell's read-outs and the mesh currents are read whole at
    // their labels' width, however large the figures a typed value gives: a
    // resistance of 1e-30 ohm gave "P = 143999999543364918060342304571392.00 W",
    // cut at the label's edge to its first 28 digits.
    void largeFiguresReadWhole_data() {
        QTest::addColumn<int>("cell");  // tall cell: 0 the source, 1 the 6 ohm resistor
        QTest::addColumn<QString>("typed");
        QTest::newRow("6 ohm, as opened") << 1 << QStringLiteral("6");
        QTest::newRow("1e-30 ohm") << 1 << QStringLiteral("1e-30");
        QTest::newRow("123456789.123 ohm") << 1 << QStringLiteral("123456789.123");
        QTest::newRow("1e30 V source") << 0 << QStringLiteral("1e30");
        QTest::newRow("-1e15 V source") << 0 << QStringLiteral("-1e15");
        QTest::newRow("1e-30 V source") << 0 << QStringLiteral("1e-30");
    }
    void largeFiguresReadWhole() {
        QFETCH(int, cell);
        QFETCH(QString, typed);
        QTest::mouseClick(::cell(window, "canvasTall", cell), Qt::LeftButton);
        auto* field = window->findChild<QLineEdit*>(QStringLiteral("EnterField"));
        field->selectAll();
        QTest::keyClicks(field, typed);
        const CircuitSolution& s = window->editor().solution();
        QVERIFY(s.solvable && s.readOut);
        struct Shown {
            const char* label;
            double value;
        };
        std::vector<Shown> shown{{"currentText", s.readOut->current},
                                 {"voltageText", s.readOut->voltage},
                                 {"powerText", s.readOut->power}};
        for (int k = 0; k < s.meshCount; ++k) {
            static const char* const names[] = {"current1", "current2", "current3"};
            shown.push_back({names[k], std::fabs(static_cast<float>(s.meshCurrents[static_cast<std::size_t>(k)]))});
        }
        for (const Shown& r : shown) {
            auto* l = window->findChild<QLabel*>(QString::fromLatin1(r.label));
            const QString cut = orrimax::testing::cutText(l);
            QVERIFY2(cut.isNull(), qPrintable(cut));
            // The figure after the last "=": the current's line opens "i₁ - i₂ =".
            const QString figure = l->text().mid(l->text().lastIndexOf(QLatin1Char('=')));
            const std::optional<double> number = orrimax::testing::shownNumber(figure);
            QVERIFY2(number && orrimax::testing::readsAs(*number, r.value, 2),
                     qPrintable(QStringLiteral("%1 for %2").arg(l->text()).arg(r.value, 0, 'g', 17)));
        }
    }
};

QTEST_MAIN(CircuitWindowTest)
#include "circuit_window_test.moc"
