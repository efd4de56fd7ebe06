// The formula window driven as a user drives it: typing, clicking rows, the
// menu commands, resizing, the toolbar, and a window closed and built again.
#include <cmath>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QTableWidget>
#include <QTest>

#include "platform/app.h"
#include "core/formula/row_colours.h"
#include "formula/field_edit.h"
#include "formula/formula_window.h"
#include "platform/picture_canvas.h"
#include "platform/colour.h"
#include "platform/field_entry.h"
#include "platform/shape_widget.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/formula/formula_fixture.h"

using namespace orrimax;
using namespace orrimax::formula;
using namespace orrimax::prefs;

// Drives one live formula window through typing, row clicks, menu commands, resizing, the toolbar
// and a close and reopen, reading the results back from its widgets, its session and the menus. Qt
// Test runs the slots in declaration order on the same window, so equation, typed values, size and
// calculation mode carry over from one test to the next. The check of the opening state therefore
// has to come first, and tests that switch to classic calculation go back to live before they end.
// The last test replaces the window, and the shared pointer with it.
class FormulaWindowTest : public QObject, public orrimax::testing::FormulaWindowFixture {
    Q_OBJECT

private slots:
    // A failed check here makes Qt Test skip the test functions, so none of them runs with a null
    // window.
    void initTestCase() {
        startApplication();
        QVERIFY(w);
    }

    void cleanupTestCase() { stopApplication(); }

    // Needs a window nothing has typed into yet: the zeros, the unknown marker on row 4 and the
    // unbound slider strip are what a first launch shows.
    void opensWithTheFirstEquation() {
        QCOMPARE(w->windowTitle(), QStringLiteral("Orrimax"));
        QCOMPARE(w->topicList()->count(), 13);
        QCOMPARE(w->topicList()->currentRow(), 0);
        QCOMPARE(w->equationList()->count(), 9);
        QCOMPARE(w->equationList()->currentItem()->text(), QStringLiteral("Horizontal Position"));
        QCOMPARE(w->title()->text(), QStringLiteral("Horizontal Position"));
        for (int r = 0; r < 5; ++r) QCOMPARE(w->field(r)->text(), QStringLiteral("0"));
        QCOMPARE(w->varText(2)->text(), QStringLiteral("a ="));
        QCOMPARE(w->unitText(2)->text(), QStringLiteral("m/s²"));
        QCOMPARE(w->abbreviations()->item(2, 0)->text(), QStringLiteral("t"));
        QCOMPARE(w->canvas()->pictureName(), QStringLiteral("Kinematics_HorizontalPosition"));
        QCOMPARE(w->marker(4)->fill(), toQColor(kMarkerUnknown));
        QVERIFY(!w->slider()->isEnabled());
        QCOMPARE(w->sliderName()->text(), QStringLiteral("--"));
        QCOMPARE(application->launchDone, 1);
    }

    // Solves forwards, then back from its own result: x = 0 + 2·3 + ½·1·3² = 10.50; with t made
    // the unknown, that 10.50 gives t = 3.00 again. The last click makes x the unknown once more,
    // which later tests on this equation count on.
    void typingSolvesAndARowClickSolvesBack() {
        type(0, "0");
        type(1, "2");
        type(2, "1");
        type(3, "3");
        QCOMPARE(w->field(4)->text(), QStringLiteral("10.50"));
        clickRow(3);
        QCOMPARE(w->field(3)->text(), QStringLiteral("3.00"));
        QCOMPARE(w->marker(3)->fill(), toQColor(kMarkerUnknown));
        QCOMPARE(w->rowFrame(3)->fill(), toQColor(kRowUnknown));
        QCOMPARE(w->rowFrame(4)->fill(), toQColor(kRowPlain));
        clickRow(4);
        QCOMPARE(w->field(4)->text(), QStringLiteral("10.50"));
    }

    // However a value reaches a field, it is solved with as a typed one is.
    void everyWayIntoAFieldSolves_data() {
        QTest::addColumn<QString>("way");
        QTest::newRow("paste from the context menu") << "paste";
        QTest::newRow("input method") << "input method";
        QTest::newRow("assistive technology") << "accessible";
        QTest::newRow("drop") << "drop";
    }

    // Each data row replaces xi = 0 by 100, which lifts x from 10.50 to 110.50. All the values are
    // typed afresh because the row before left 100 in the first field.
    void everyWayIntoAFieldSolves() {
        QFETCH(QString, way);
        choose(0, 0);  // x = xi + vi t + a t² / 2
        type(0, "0");
        type(1, "2");
        type(2, "1");
        type(3, "3");
        QCOMPARE(w->field(4)->text(), QStringLiteral("10.50"));
        FieldEdit* f = w->field(0);
        f->setFocus();
        // With the old "0" selected, the incoming text replaces it; otherwise the two would be
        // joined.
        f->selectAll();
        if (way == "paste") {
            QApplication::clipboard()->setText(QStringLiteral("100"));
            f->paste();
        } else if (way == "input method") {
            QInputMethodEvent commit;
            commit.setCommitString(QStringLiteral("100"));
            QApplication::sendEvent(f, &commit);
        } else if (way == "accessible") {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(f);
            QVERIFY(a);
            a->setText(QAccessible::Value, QStringLiteral("100"));
        } else {
            auto* data = new QMimeData;
            data->setText(QStringLiteral("100"));
            // A line edit drops text at the pointer's position and not over the selection, so the
            // old "0" has to go first.
            f->clear();
            const QPoint at = f->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
            QApplication::sendEvent(f, &enter);
            QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, {});
            QApplication::sendEvent(f, &drop);
            // The drag events only borrow the mime data, so it is deleted here, after both have
            // been delivered.
            delete data;
        }
        QCOMPARE(f->text(), QStringLiteral("100"));
        // Checks that the text reached the session as well as the widget, since the session's
        // values are what is solved with.
        QCOMPARE(w->session().fieldText(0), std::string("100"));
        QCOMPARE(w->field(4)->text(), QStringLiteral("110.50"));
    }

    // An equation row chosen by assistive technology selects without moving
    // the current row; the equation still changes.
    void anEquationChosenWithoutAClickIsShown() {
        choose(0, 0);
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(w->equationList());
        QVERIFY(list && list->tableInterface());
        QVERIFY(list->tableInterface()->selectRow(2));
        QCOMPARE(w->equationList()->currentRow(), 2);
        // The title is compared with the first two words of the list entry, as section 0 to 1
        // split at spaces.
        QCOMPARE(w->title()->text(), w->equationList()->item(2)->text().section(QLatin1Char(' '), 0, 1));
        QCOMPARE(w->session().equationRow(), 2);
    }

    void labelClicksDoNothing() {
        const QString before = w->field(1)->text();
        QTest::mouseClick(w->varText(1), Qt::LeftButton);
        QTest::mouseClick(w->unitText(1), Qt::LeftButton);
        // Unknowns are counted from 1 and rows from 0, so 5 is the row at index 4.
        QCOMPARE(w->session().unknownOf(0), 5);
        QCOMPARE(w->field(1)->text(), before);
    }

    // In classic calculation typing alone solves nothing: vf stays 0 with a plain marker until the
    // command solves it as 1 + 2·3 = 7.00. The 0 also relies on no earlier test having solved this
    // equation.
    void classicCalculationByMenu() {
        choose(0, 4);  // vi, a, t, vf
        QVERIFY(command("ModeClassicCalculation"));
        auto& menus = MenuRouter::instance();
        QVERIFY(menus.action("ModeClassicCalculation")->isChecked());
        QVERIFY(!menus.action("ModeLiveCalculation")->isChecked());
        QCOMPARE(menus.caption("selectmenu"), QStringLiteral("Solve"));
        // The command's index counts from 0 and its caption from 1, so index 2 reads Field 3.
        QCOMPARE(menus.caption("SelectEquationField", 2), QStringLiteral("Solve for Field 3"));
        QCOMPARE(application->settings.calcMode, 1);
        type(0, "1");
        type(1, "2");
        type(2, "3");
        QCOMPARE(w->field(3)->text(), QStringLiteral("0"));
        QCOMPARE(w->marker(3)->fill(), toQColor(kMarkerPlain));
        QVERIFY(!command("SelectEquationField", 3));  // not handled: passes on
        QCOMPARE(w->field(3)->text(), QStringLiteral("7.00"));
        QCOMPARE(w->marker(3)->fill(), toQColor(kMarkerUnknown));
        QVERIFY(!menus.action("SelectEquationField", 4)->isVisible());
        command("SelectEquationField", 4);  // a hidden field's shortcut does nothing
        // The unknown is still field 4, set by index 3 above; index 4 would be the fifth field,
        // which this equation doesn't have.
        QCOMPARE(w->session().unknownOf(w->session().key()), 4);
        QVERIFY(command("ModeLiveCalculation"));
        QCOMPARE(menus.caption("SelectEquationField", 0), QStringLiteral("Select Field 1"));
        QCOMPARE(application->settings.calcMode, 0);
    }

    void clearCurrentFormula() {
        choose(0, 4);
        type(0, "5");
        QVERIFY(command("DeleteFields"));
        // Covers all five rows, including the one this four-variable equation hides.
        for (int r = 0; r < 5; ++r) QCOMPARE(w->field(r)->text(), QStringLiteral("0"));
        QCOMPARE(w->session().storedValue(4, 0), 0.0f);  // Instantaneous Velocity, key 4
    }

    // The window as a user sees it after solving the range of a launch at
    // 20 m/s and 30º: solved, drawn whole at its own size, and its picture
    // and rows painted (FORMULA_SCREENSHOT=<file.png> keeps the image).
    void screenshot() {
        choose(1, 4);
        type(0, "20");
        type(1, "30");
        QCOMPARE(w->field(2)->text().toFloat(), 9.8f);  // "9.80" as opened, "9.8" once re-shown
        // The range is vi²·sin(2θ)/g, and twice 30º is π/3, giving about 35.35 m. The tolerance
        // allows for the field's two decimals.
        QVERIFY2(std::fabs(w->field(3)->text().toDouble() - 400.0 * std::sin(M_PI / 3) / 9.8) < 0.01,
                 qPrintable(w->field(3)->text()));
        const QImage shot = w->grab().toImage();
        // A grab is measured in device pixels, so the window's size is scaled by the pixel ratio
        // before comparing.
        QCOMPARE(shot.size(), w->size() * w->devicePixelRatioF());
        // Counts distinct colours on every second pixel in both directions. An unpainted or flat
        // area yields very few, so a low threshold tells it from a drawn one without a reference
        // image.
        const auto colours = [](const QImage& image) {
            QSet<QRgb> seen;
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2) seen.insert(image.pixel(x, y));
            return seen.size();
        };
        QVERIFY(colours(shot) > 64);
        QVERIFY(colours(w->canvas()->grab().toImage()) > 8);  // the range picture
        QVERIFY(colours(w->rowFrame(3)->grab().toImage()) > 8);  // the solved row's text
        if (qEnvironmentVariableIsSet("FORMULA_SCREENSHOT"))
            QVERIFY(shot.save(qEnvironmentVariable("FORMULA_SCREENSHOT")));
    }

    void resizingStretchesThePanels() {
        QWidget* c = w->descriptionPanel()->parentWidget();
        // What the window adds around its content. Adding it back below gives the content exactly
        // 1240 by 694, whatever the platform's menu and tool bars take up.
        const QSize chrome = w->size() - c->size();
        w->resize(QSize(1240, 694) + chrome);
        QTRY_COMPARE(c->size(), QSize(1240, 694));
        QCOMPARE(w->pictureFrame()->width(), 574);
        QCOMPARE(w->canvas()->x(), 761);
        QCOMPARE(w->descriptionPanel()->size(), QSize(839, 389));
        QCOMPARE(w->abbreviations()->geometry(), QRect(399, 556, 796, 108));
        QCOMPARE(w->topicList()->height(), 694);
        QCOMPARE(w->forwardButton()->x(), 1185);
    }

    // The caption Oscillations leads to the window registered as GraphWindow. Two clicks build it
    // once, as the second finds the window already there.
    void toolbarOpensByCaption() {
        int built = 0;
        WindowRegistry::instance().add(QStringLiteral("GraphWindow"), [&built] {
            ++built;
            auto* tool = new QWidget();
            tool->setAttribute(Qt::WA_DeleteOnClose);
            return tool;
        });
        w->toolbarClicked(QStringLiteral("Oscillations"));
        w->toolbarClicked(QStringLiteral("Oscillations"));
        QCOMPARE(built, 1);
        QVERIFY(WindowRegistry::instance().existing(QStringLiteral("GraphWindow"))->isVisible());
        w->toolbarClicked(QStringLiteral("Untitled"));
        w->toolbarClicked(QStringLiteral("Motion"));  // not built in this test: nothing happens
    }

    void headerBarsFollowActivation() {
        QWidget other;
        other.show();
        QApplication::setActiveWindow(&other);
        // Activation arrives through events, so the first colour is waited for; the other two bars
        // are then compared at once, which expects them to change together with the title bar.
        QTRY_COMPARE(w->titleBar()->fill(), QColor(55, 55, 55));
        QCOMPARE(w->equationBar()->fill(), QColor(97, 97, 97));
        QCOMPARE(w->topicBar()->fill(), QColor(135, 135, 135));
        QApplication::setActiveWindow(w);
        QTRY_COMPARE(w->titleBar()->fill(), QColor(0, 64, 141));
        QCOMPARE(w->equationBar()->fill(), QColor(30, 103, 234));
        QCOMPARE(w->topicBar()->fill(), QColor(56, 149, 233));
    }

    // Rounding and calculation mode outlive the window, while typed values do not: vi was 2 in the
    // old window and is 0 in the new one.
    void settingsSurviveAReopenedWindow() {
        w->setRoundingType(2);
        command("ModeClassicCalculation");
        QVERIFY(command("FileCloseWindow"));
        // The registry has to let go of the closed window first, or opening it again could return
        // the old one. The old pointer must not be used between here and the next assignment.
        QTRY_VERIFY(WindowRegistry::instance().existing(QStringLiteral("formulaWindow")) == nullptr);
        w = openWindow();
        QVERIFY(w);
        QCOMPARE(w->roundingType(), 2);
        QCOMPARE(w->calcMode(), 1);
        QVERIFY(MenuRouter::instance().action("ModeClassicCalculation")->isChecked());
        QCOMPARE(MenuRouter::instance().caption("selectmenu"), QStringLiteral("Solve"));
        // A new window: an empty store, key 0 solving field 5.
        QCOMPARE(w->session().unknownOf(0), 5);
        QCOMPARE(w->session().storedValue(0, 1), 0.0f);
        type(1, "2");
        type(2, "1");
        type(3, "3");
        // Classic calculation is still on, so x has to be asked for: index 4 solves field 5 as 0 +
        // 2·3 + ½·1·3² = 10.5.
        command("SelectEquationField", 4);
        QCOMPARE(w->field(4)->text(), QStringLiteral("10.5"));  // tenths
        // Puts back live calculation and smart rounding, since both settings would otherwise stay
        // changed after this test.
        command("ModeLiveCalculation");
        w->setRoundingType(5);
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(FormulaWindowTest)
#include "formula_window_test.moc"
