// The formula window driven as a user drives it: typing, clicking rows,
// the lists' keys, the slider strip, the menu commands, resizing, and a
// window closed and built again.
#include <cmath>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QSet>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScopeGuard>
#include <QSlider>
#include <QStandardPaths>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>

#include "platform/app.h"
#include "core/formula/row_colours.h"
#include "app/window_table.h"
#include "formula/field_edit.h"
#include "core/formula/catalogue.h"
#include "formula/formula_window.h"
#include "prefs/prefs_store.h"
#include "platform/picture_canvas.h"
#include "platform/colour.h"
#include "platform/field_entry.h"
#include "platform/shape_widget.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/fake_services.h"
#include "tests/gui/formula/formula_fixture.h"
#include "tests/gui/test_application.h"
#include "tests/gui/wheel.h"

using namespace orrimax;
using namespace orrimax::formula;
using namespace orrimax::prefs;
using orrimax::testing::turnWheel;
using orrimax::testing::FakeServices;

class FormulaWindowTest : public QObject, public orrimax::testing::FormulaWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        startApplication();
        QVERIFY(w);
    }

    void cleanupTestCase() { stopApplication(); }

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
            f->clear();
            const QPoint at = f->rect().center();
            QDragEnterEvent enter(at, Qt::CopyAction, data, Qt::LeftButton, {});
            QApplication::sendEvent(f, &enter);
            QDropEvent drop(at, Qt::CopyAction, data, Qt::LeftButton, {});
            QApplication::sendEvent(f, &drop);
            delete data;
        }
        QCOMPARE(f->text(), QStringLiteral("100"));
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
        QCOMPARE(w->title()->text(), w->equationList()->item(2)->text().section(QLatin1Char(' '), 0, 1));
        QCOMPARE(w->session().equationRow(), 2);
    }

    // Every topic and equation name shows whole in its list, at the window's
    // smallest size, with the whole name as its tooltip too.
    void listNamesAreNeverCut() {
        const int margins = 2 * (w->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
        for (int t = 0; t < w->topicList()->count(); ++t) {
            w->topicList()->setCurrentRow(t);
            for (QListWidget* list : {w->topicList(), w->equationList()})
                for (int r = 0; r < list->count(); ++r) {
                    const QString name = list->item(r)->text();
                    QVERIFY2(list->fontMetrics().horizontalAdvance(name) + margins <= list->viewport()->width(),
                             qPrintable(name));
                    QCOMPARE(list->item(r)->toolTip(), name);
                }
        }
        w->topicList()->setCurrentRow(0);
    }

    void labelClicksDoNothing() {
        const QString before = w->field(1)->text();
        QTest::mouseClick(w->varText(1), Qt::LeftButton);
        QTest::mouseClick(w->unitText(1), Qt::LeftButton);
        QCOMPARE(w->session().unknownOf(0), 5);
        QCOMPARE(w->field(1)->text(), before);
    }

    // A value wider than its field is set smaller until it fits, at the
    // field's 16 pixels again where it fits there, and is shown from its sign
    // and first digit where even 8 pixels cannot hold it: left at the caret's
    // place at the end, "-1.234567e+38" read "4567e+38". So under every
    // rounding, for results and for a typed value once the field is left.
    void longValuesShowTheirSignAndLeadingDigits_data() {
        QTest::addColumn<int>("rounding");
        QTest::addColumn<QString>("typed");  // vi, with a and t 0: vf = vi
        QTest::addColumn<int>("row");        // 3 the result vf, 0 the typed vi
        QTest::addColumn<QString>("expected");
        QTest::newRow("none, seven digits and an exponent") << 3 << "-1.234567e38" << 3 << "-1.234567e+38";
        QTest::newRow("none, below a thousandth") << 3 << "-0.00098765" << 3 << "-0.00098765";
        QTest::newRow("none, small exponent") << 3 << "-9.87654e-20" << 3 << "-9.87654e-20";
        QTest::newRow("smart, largest magnitude") << 5 << "-3.4e38" << 3 << "-3.40e+38";
        QTest::newRow("smart, short after long") << 5 << "12.5" << 3 << "12.50";
        QTest::newRow("thousandths, eight digits") << 0 << "-12345678" << 3 << "-12345678.0";
        QTest::newRow("thousandths, nine digits") << 0 << "123456789" << 3 << "123456790.0";  // the float is 123456792
        QTest::newRow("thousandths, beyond every size") << 0 << "1e30" << 3 << "1000000000000000000000000000000.0";
        QTest::newRow("hundredths, beyond every size") << 1 << "-1e30" << 3 << "-1000000000000000000000000000000.0";
        QTest::newRow("tenths, beyond every size") << 2 << "-3.4e38" << 3 << "-340000000000000000000000000000000000000.0";
        QTest::newRow("typed value, once left") << 5 << "-6.67408e-11" << 0 << "-6.67408e-11";
        QTest::newRow("typed value beyond every size, once left") << 5 << "-0.000000000000000000001234567" << 0
                                                                  << "-0.000000000000000000001234567";
    }
    void longValuesShowTheirSignAndLeadingDigits() {
        QFETCH(int, rounding);
        QFETCH(QString, typed);
        QFETCH(int, row);
        QFETCH(QString, expected);
        activeOnInstantaneousVelocity();
        w->setRoundingType(rounding);
        type(1, "0");
        type(2, "0");
        type(0, "-1e30");  // a long text before, set small
        type(0, typed);
        QTest::keyClick(w->field(0), Qt::Key_Return);  // on to the next field
        w->setRoundingType(5);
        const auto cleared = qScopeGuard([this] { command("DeleteFields"); });
        QLineEdit* f = w->field(row);
        QVERIFY(!f->hasFocus());
        QCOMPARE(f->text(), expected);
        // The text's room: the field inside its frame and the two pixels it keeps on each side.
        const int frame = f->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, f);
        const int room = f->width() - 2 * frame - 4;
        const auto width = [&](int pixels) {
            QFont font = f->font();
            font.setPixelSize(pixels);
            return QFontMetrics(font).horizontalAdvance(expected);
        };
        const int size = f->font().pixelSize();
        QVERIFY2(size >= 8 && size <= 16, qPrintable(QString::number(size)));
        if (width(size) <= room) {
            QVERIFY2(size == 16 || width(size + 1) > room - 1, qPrintable(QStringLiteral("%1 px, yet it fits larger").arg(size)));
        } else {
            QCOMPARE(size, 8);
            QCOMPARE(f->cursorPosition(), 0);
        }
    }

    // A field entered by a key (Return, Enter or the down arrow in the field
    // above, the up arrow in the one below, the right arrow in the equation
    // list, Tab and Shift+Tab) is selected with the caret at its start, so a
    // value too long for even its smallest size shows its sign and first
    // digits: entered by Return or Tab, vf -3.4e38 under Tenths read
    // "...413799364296704.0", with neither its sign nor its leading digits.
    void aFieldEnteredByAKeyStepShowsItsStart_data() {
        QTest::addColumn<QString>("from");  // the field's row or "list"
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::newRow("Return in t, to vf") << "2" << int(Qt::Key_Return) << 3;
        QTest::newRow("Enter in t, to vf") << "2" << int(Qt::Key_Enter) << 3;
        QTest::newRow("down arrow in t, to vf") << "2" << int(Qt::Key_Down) << 3;
        QTest::newRow("up arrow in a, to vi") << "1" << int(Qt::Key_Up) << 0;
        QTest::newRow("right arrow in the equation list, to vi") << "list" << int(Qt::Key_Right) << 0;
        QTest::newRow("Tab in t, to vf") << "2" << int(Qt::Key_Tab) << 3;
        QTest::newRow("Shift+Tab in a, to vi") << "1" << int(Qt::Key_Backtab) << 0;
    }
    void aFieldEnteredByAKeyStepShowsItsStart() {
        QFETCH(QString, from);
        QFETCH(int, key);
        QFETCH(int, row);
        activeOnInstantaneousVelocity();
        w->setRoundingType(2);
        const auto restored = qScopeGuard([this] {
            w->setRoundingType(5);
            command("DeleteFields");
        });
        type(1, "0");
        type(2, "0");
        type(0, "-339999995214436424907732413799364296704");  // vf = vi, under Tenths with ".0"
        QWidget* start = from == "list" ? static_cast<QWidget*>(w->equationList()) : w->field(from.toInt());
        start->setFocus();
        QTest::keyClick(start, Qt::Key(key));
        QLineEdit* f = w->field(row);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f));
        QCOMPARE(f->font().pixelSize(), 8);  // the text is beyond every size
        QCOMPARE(f->selectedText(), f->text());
        QCOMPARE(f->cursorPosition(), 0);
    }

    void rowLabelsAreNeverCut() {
        // Every variable label and unit of every equation fits its label with
        // this system's font ("P% = ", "N·m²/kg²" are the widest), and the
        // widest unit ("L·atm/mol·K") ends as far inside its row's border as
        // the unit column starts from its field.
        for (int t = 0; t < kTopicCount; ++t)
            for (const Equation& eq : topicAt(t)->equations) {
                choose(t, eq.index);
                for (int r = 0; r < eq.rowCount; ++r) {
                    for (const QString& name : {QStringLiteral("varText%1"), QStringLiteral("unitText%1")}) {
                        QLabel* label = w->findChild<QLabel*>(name.arg(r));
                        QVERIFY(label);
                        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <=
                                     label->contentsRect().width(),
                                 qPrintable(label->text()));
                    }
                    QLabel* unit = w->unitText(r);
                    const int fieldGap = unit->geometry().left() - (w->field(r)->geometry().right() + 1);
                    const int inkRight = unit->geometry().left() + unit->fontMetrics().horizontalAdvance(unit->text());
                    QVERIFY2(w->rowFrame(r)->geometry().right() - inkRight >= fieldGap, qPrintable(unit->text()));
                }
            }
        choose(0, 0);
    }

    // The slider strip shows the swept field's label and unit whole, for
    // every field of every equation ("N·m²/kg²" and "L·atm/mol·K" are wider
    // than the strip's unit label at its own size).
    void sliderStripLabelsAreNeverCut() {
        for (int t = 0; t < kTopicCount; ++t)
            for (const Equation& eq : topicAt(t)->equations) {
                choose(t, eq.index);
                for (int r = 0; r < eq.rowCount; ++r) {
                    QTest::mouseClick(w->field(r), Qt::LeftButton);
                    if (!w->slider()->isEnabled()) continue;  // the unknown: "--"
                    QCOMPARE(w->sliderUnit()->text(), w->unitText(r)->text());
                    for (QLabel* label : {w->sliderName(), w->sliderUnit()})
                        QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width(),
                                 qPrintable(label->text()));
                }
            }
        choose(0, 0);
    }

    // Every meaning in the abbreviation list fits its cell at the window's
    // own size ("the amount of potential energy between two charges seperated
    // a distance r" lost its end): the meanings of an equation stand at one
    // size, the list's own where they all fit at it, smaller where not.
    void meaningsAreNeverCut() {
        QTableWidget* a = w->abbreviations();
        const QStyledItemDelegate* delegate = qobject_cast<QStyledItemDelegate*>(a->itemDelegate());
        QVERIFY(delegate);
        const QStyledItemDelegate plain;  // the list's own font, uncut or not
        for (int t = 0; t < kTopicCount; ++t)
            for (const Equation& eq : topicAt(t)->equations) {
                choose(t, eq.index);
                const QString title = QString::fromUtf8(eq.title.data(), qsizetype(eq.title.size()));
                bool allFit = true;
                QList<QSize> hints, plainHints;
                for (int r = 0; r < kFieldCount; ++r) {
                    const QModelIndex index = a->model()->index(r, 1);
                    if (index.data().toString().isEmpty()) continue;
                    QStyleOptionViewItem option;
                    option.initFrom(a->viewport());
                    option.widget = a;
                    option.font = a->font();
                    option.rect = a->visualRect(index);
                    hints << delegate->sizeHint(option, index);
                    plainHints << plain.sizeHint(option, index);
                    allFit = allFit && plainHints.last().width() <= a->columnWidth(1);
                    QVERIFY2(hints.last().width() <= a->columnWidth(1),
                             qPrintable(title + QStringLiteral(": ") + index.data().toString()));
                }
                if (allFit) QCOMPARE(hints, plainHints);
                for (const QSize& hint : hints) QCOMPARE(hint.height(), hints.first().height());
            }
        choose(0, 0);
    }

    // Labels of a column stand at one size, end at one edge and keep one gap
    // to their marker, whatever the equation ("viy =" beside "g =", "P% =").
    void rowLabelsShareOneSizeAndEdgePerColumn() {
        QSet<int> labelSizes, unitSizes, labelRights, unitLefts;
        int tightestGap = 1000;
        for (int t = 0; t < kTopicCount; ++t)
            for (const Equation& eq : topicAt(t)->equations) {
                choose(t, eq.index);
                for (int r = 0; r < eq.rowCount; ++r) {
                    QLabel* label = w->varText(r);
                    QLabel* unit = w->unitText(r);
                    labelSizes << label->font().pixelSize();
                    unitSizes << unit->font().pixelSize();
                    labelRights << label->geometry().right();
                    unitLefts << unit->geometry().left();
                    const int inkLeft = label->geometry().right() + 1 - label->fontMetrics().horizontalAdvance(label->text());
                    tightestGap = std::min(tightestGap, inkLeft - (w->marker(r)->geometry().right() + 1));
                    QVERIFY2(!label->text().contains(QStringLiteral("  ")) && label->text().endsWith(QStringLiteral(" =")),
                             qPrintable(label->text()));
                }
            }
        choose(0, 0);
        QCOMPARE(labelSizes.size(), 1);
        QCOMPARE(unitSizes.size(), 1);
        QCOMPARE(labelRights.size(), 1);
        QCOMPARE(unitLefts.size(), 1);
        QVERIFY2(tightestGap >= 3, qPrintable(QString::number(tightestGap)));
        QVERIFY(*labelSizes.begin() >= 13);  // shrunk for the widest only as far as it must
    }

    void listKeys() {
        choose(0, 0);
        w->topicList()->setFocus();
        QTest::keyClick(w->topicList(), Qt::Key_Down);
        QCOMPARE(w->topicList()->currentRow(), 1);
        QCOMPARE(w->equationList()->currentItem()->text(), QStringLiteral("Initial Horizontal Velocity"));
        QTest::keyClick(w->topicList(), Qt::Key_A);  // letters select nothing
        QCOMPARE(w->topicList()->currentRow(), 1);
        QTest::keyClick(w->topicList(), Qt::Key_Up);
        QTest::keyClick(w->topicList(), Qt::Key_Up);
        QCOMPARE(w->topicList()->currentRow(), 0);
        QTest::keyClick(w->equationList(), Qt::Key_Down);
        QTest::keyClick(w->equationList(), Qt::Key_Down);
        QCOMPARE(w->equationList()->currentRow(), 2);
        QCOMPARE(w->title()->text(), QStringLiteral("Linear Acceleration"));
    }

    void aClickBelowTheRowsKeepsTheSelection() {
        choose(4, 2);
        QTest::mouseClick(w->topicList()->viewport(), Qt::LeftButton, {}, QPoint(40, 500));
        QTest::mouseClick(w->equationList()->viewport(), Qt::LeftButton, {}, QPoint(40, 500));
        QCOMPARE(w->topicList()->currentRow(), 4);
        QCOMPARE(w->topicList()->selectedItems().size(), 1);
        QCOMPARE(w->equationList()->currentRow(), 2);
        QCOMPARE(w->equationList()->selectedItems().size(), 1);
    }

    void fieldKeysMoveTheFocus() {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        choose(0, 3);  // three rows
        w->field(1)->setFocus();
        QTest::keyClick(w->field(1), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(2)));
        QTest::keyClick(w->field(2), Qt::Key_Return);  // last shown row keeps the focus
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(2)));
        QTest::keyClick(w->field(2), Qt::Key_Left);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->equationList()));
        QTest::keyClick(w->equationList(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(0)));
        QCOMPARE(w->equationList()->currentRow(), 3);
    }

    // The right arrow enters the first field with its text selected, as
    // Return and the arrows do between fields, so typing replaces the value:
    // 12 then "3" is 3, not 123.
    void rightArrowFromTheEquationListSelectsTheFirstField() {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        choose(0, 3);  // Centripetal: v, r, a
        type(0, "12");
        type(1, "2");
        QCOMPARE(w->field(2)->text(), QStringLiteral("72.00"));
        w->equationList()->setFocus();
        QTest::keyClick(w->equationList(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(0)));
        QCOMPARE(w->field(0)->selectedText(), QStringLiteral("12"));
        QTest::keyClicks(w->field(0), QStringLiteral("3"));
        QCOMPARE(w->field(0)->text(), QStringLiteral("3"));
        QCOMPARE(w->field(2)->text(), QStringLiteral("4.50"));
    }

    // Tab goes along the slider strip as it is laid out: the two bounds, the
    // step-down button, the slider, the step-up button, then round to the
    // topic list.
    void tabFollowsTheSliderStrip() {
        w->activateWindow();
        QApplication::setActiveWindow(w);
        choose(0, 0);
        QTest::mouseClick(w->field(1), Qt::LeftButton);  // binds the strip to vi
        QVERIFY(w->slider()->isEnabled());
        w->initialBound()->setFocus(Qt::TabFocusReason);
        const QList<QWidget*> expected{w->finalBound(), w->backButton(), w->slider(), w->forwardButton(),
                                       w->topicList()};
        for (QWidget* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void sliderSweepsTheClickedField() {
        choose(0, 0);
        command("DeleteFields");
        type(1, "2");
        type(2, "1");
        QTest::mouseClick(w->field(3), Qt::LeftButton);
        QVERIFY(w->slider()->isEnabled());
        QCOMPARE(w->sliderName()->text(), QStringLiteral("t = "));
        QCOMPARE(w->marker(3)->fill(), toQColor(kMarkerSlider));
        w->slider()->setValue(3);
        QCOMPARE(w->field(3)->text(), QStringLiteral("3.00"));
        QCOMPARE(w->field(4)->text(), QStringLiteral("10.50"));
        QVERIFY(command("SelectIncrementSlider", 1));
        QCOMPARE(w->slider()->value(), 4);
        QCOMPARE(w->field(3)->text(), QStringLiteral("4.00"));
        w->finalBound()->setFocus();
        w->finalBound()->selectAll();
        QTest::keyClicks(w->finalBound(), "50");
        QCOMPARE(w->stepLabel()->text(), QStringLiteral("∆ = 0.5"));
        QCOMPARE(w->field(3)->text(), QStringLiteral("4.00"));  // only the next move sweeps
        QTest::mouseClick(w->field(4), Qt::LeftButton);   // the unknown: the strip is off
        QVERIFY(!w->slider()->isEnabled());
        QCOMPARE(w->sliderName()->text(), QStringLiteral("--"));
    }

    // A bound wider than its field shows its sign and leading digits once
    // left, as the value fields do: "-123456789.5" read "3456789.5".
    void longBoundsShowTheirSignAndLeadingDigits_data() {
        QTest::addColumn<bool>("initial");
        QTest::addColumn<QString>("typed");
        QTest::newRow("initial, negative") << true << "-123456789.5";
        QTest::newRow("final, long decimals") << false << "987654321.123456789";
        QTest::newRow("final, beyond every size") << false << "-0.000000000000000000000000001234567";
        QTest::newRow("initial, short after long") << true << "25";
    }
    void longBoundsShowTheirSignAndLeadingDigits() {
        QFETCH(bool, initial);
        QFETCH(QString, typed);
        w->activateWindow();
        QApplication::setActiveWindow(w);
        choose(0, 0);
        QTest::mouseClick(w->field(1), Qt::LeftButton);  // binds the strip to vi
        QLineEdit* bound = initial ? w->initialBound() : w->finalBound();
        const auto restored = qScopeGuard([this] {
            w->initialBound()->setText(QStringLiteral("0"));
            w->finalBound()->setText(QStringLiteral("100"));
        });
        const QFont full = bound->font();  // "0" and "100" fit at the field's own size
        bound->setFocus();
        bound->selectAll();
        QTest::keyClicks(bound, "-1e-30000000000000000000");  // a long text before
        bound->selectAll();
        QTest::keyClicks(bound, typed);
        QTest::keyClick(bound, Qt::Key_Tab);  // on to the next control
        QVERIFY(!bound->hasFocus());
        QCOMPARE(bound->text(), typed);
        const int frame = bound->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, bound);
        const int room = bound->width() - 2 * frame - 4;
        if (QFontMetrics(full).horizontalAdvance(typed) <= room) {
            QCOMPARE(bound->font(), full);
        } else {
            QVERIFY(QFontInfo(bound->font()).pixelSize() < QFontInfo(full).pixelSize());  // set smaller
            if (bound->fontMetrics().horizontalAdvance(typed) > room) QCOMPARE(bound->cursorPosition(), 0);
        }
    }

    void classicCalculationByMenu() {
        choose(0, 4);  // vi, a, t, vf
        QVERIFY(command("ModeClassicCalculation"));
        auto& menus = MenuRouter::instance();
        QVERIFY(menus.action("ModeClassicCalculation")->isChecked());
        QVERIFY(!menus.action("ModeLiveCalculation")->isChecked());
        QCOMPARE(menus.caption("selectmenu"), QStringLiteral("Solve"));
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
        QCOMPARE(w->session().unknownOf(w->session().key()), 4);
        QVERIFY(command("ModeLiveCalculation"));
        QCOMPARE(menus.caption("SelectEquationField", 0), QStringLiteral("Select Field 1"));
        QCOMPARE(application->settings.calcMode, 0);
    }

    // A field command chosen by its shortcut while a value field has the
    // focus: the shortcut's key coming up is no keystroke in the field, so it
    // neither rebinds the slider strip nor recolours the markers; a key typed
    // into a field still does both.
    void shortcutsInAFieldAreNoKeystrokes_data() {
        QTest::addColumn<bool>("classic");
        QTest::addColumn<int>("clickedRow");
        QTest::addColumn<int>("keyRow");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("unknown");
        QTest::addColumn<QList<int>>("markers");  // 0 plain, 1 slider, 2 unknown; rows 0 to 3
        QTest::addColumn<bool>("stripEnabled");
        QTest::addColumn<QString>("vf");
        // vi 1, a 2, t 3 typed; vf solved as 7.
        QTest::newRow("Solve for Field 4, classic") << true << 0 << 0 << int(Qt::Key_4) << int(Qt::ControlModifier)
                                                    << 4 << QList<int>{0, 0, 0, 2} << true << QStringLiteral("7.00");
        QTest::newRow("Select Field 2 on the swept field, live")
            << false << 1 << 1 << int(Qt::Key_2) << int(Qt::ControlModifier) << 2 << QList<int>{0, 2, 0, 0} << true
            << QStringLiteral("7.00");
        QTest::newRow("a typed digit binds its field, live")
            << false << 0 << 2 << int(Qt::Key_3) << 0 << 4 << QList<int>{0, 0, 1, 2} << true << QStringLiteral("7.00");
    }
    void shortcutsInAFieldAreNoKeystrokes() {
        QFETCH(bool, classic);
        QFETCH(int, clickedRow);
        QFETCH(int, keyRow);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, unknown);
        QFETCH(QList<int>, markers);
        QFETCH(bool, stripEnabled);
        QFETCH(QString, vf);
        activeOnInstantaneousVelocity(true);
        command("SelectEquationField", 3);
        command("DeleteFields");
        type(0, "1");
        type(1, "2");
        if (classic) command("ModeClassicCalculation");
        type(2, key == Qt::Key_3 ? "" : "3");  // the typed case types the 3 itself
        QTest::mouseClick(w->field(clickedRow), Qt::LeftButton);
        w->field(keyRow)->setFocus();
        w->field(keyRow)->end(false);
        QTest::keyClick(w->field(keyRow), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTest::keyClick(w->field(keyRow), Qt::Key_Control);  // the modifier comes up last
        QCOMPARE(w->session().unknownOf(4), unknown);
        const Rgb kinds[] = {kMarkerPlain, kMarkerSlider, kMarkerUnknown};
        for (int r = 0; r < 4; ++r) QCOMPARE(w->marker(r)->fill(), toQColor(kinds[markers[r]]));
        QCOMPARE(w->slider()->isEnabled(), stripEnabled);
        QCOMPARE(w->field(3)->text(), vf);
        command("ModeLiveCalculation");
    }

    // A step of the window's own that writes over the field the keyboard is
    // in leaves that field's new text selected, so the next number typed
    // replaces it: with t typed as 7 and the keyboard still in its field,
    // Clear current formula and then "-5" read "0-5" (0), one turn of the
    // wheel over the slider (t 53.00) and then "5" read "53.005", and in
    // manual calculation t solved for and then "5" read "50.005".
    void aStepThatWritesTheTypedFieldSelectsItsText_data() {
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("classic");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("vf");  // vf = vi + a·t once the next number is typed, live
        QTest::newRow("wheel over the slider") << "wheel" << false << "5" << "11.00";
        QTest::newRow("Increment Slider") << "SelectIncrementSlider" << false << "5" << "11.00";
        QTest::newRow("Decrement Slider") << "SelectDecrementSlider" << false << "-5" << "-9.00";
        QTest::newRow("Clear current formula") << "DeleteFields" << false << "-5" << "0";
        QTest::newRow("Solve for Field 3, classic") << "SelectEquationField" << true << "5" << "";
        QTest::newRow("a click on t's row, classic") << "row" << true << "5" << "";
    }
    void aStepThatWritesTheTypedFieldSelectsItsText() {
        QFETCH(QString, step);
        QFETCH(bool, classic);
        QFETCH(QString, next);
        QFETCH(QString, vf);
        activeOnInstantaneousVelocity(true);
        command("SelectEquationField", 3);
        w->initialBound()->setText(QStringLiteral("0"));
        w->finalBound()->setText(QStringLiteral("100"));
        QTest::mouseClick(w->field(2), Qt::LeftButton);  // binds the strip to t
        w->slider()->setValue(50);
        type(0, "1");
        type(1, "2");
        if (classic) command("ModeClassicCalculation");
        type(2, "7");
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(2)));
        if (step == "wheel") {
            turnWheel(w->slider(), 1);
            QVERIFY(w->slider()->value() != 50);
        } else if (step == "row") {
            clickRow(2);  // the row's background takes no focus
        } else {
            command(qPrintable(step), 2);
        }
        FieldEdit* t = w->field(2);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(t));
        QVERIFY(t->text() != QStringLiteral("7"));
        QCOMPARE(t->selectedText(), t->text());
        QTest::keyClicks(t, next);
        QCOMPARE(t->text(), next);
        if (!classic) QCOMPARE(w->field(3)->text(), vf);
        command("ModeLiveCalculation");
        command("SelectEquationField", 3);  // vf the unknown again
    }

    void clearCurrentFormula() {
        choose(0, 4);
        type(0, "5");
        QVERIFY(command("DeleteFields"));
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
        QVERIFY2(std::fabs(w->field(3)->text().toDouble() - 400.0 * std::sin(M_PI / 3) / 9.8) < 0.01,
                 qPrintable(w->field(3)->text()));
        const QImage shot = w->grab().toImage();
        QCOMPARE(shot.size(), w->size() * w->devicePixelRatioF());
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
        QTRY_COMPARE(w->titleBar()->fill(), QColor(55, 55, 55));
        QCOMPARE(w->equationBar()->fill(), QColor(97, 97, 97));
        QCOMPARE(w->topicBar()->fill(), QColor(135, 135, 135));
        QApplication::setActiveWindow(w);
        QTRY_COMPARE(w->titleBar()->fill(), QColor(0, 64, 141));
        QCOMPARE(w->equationBar()->fill(), QColor(30, 103, 234));
        QCOMPARE(w->topicBar()->fill(), QColor(56, 149, 233));
    }

    void settingsSurviveAReopenedWindow() {
        w->setRoundingType(2);
        command("ModeClassicCalculation");
        QVERIFY(command("FileCloseWindow"));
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
        command("SelectEquationField", 4);
        QCOMPARE(w->field(4)->text(), QStringLiteral("10.5"));  // tenths
        command("ModeLiveCalculation");
        w->setRoundingType(5);
    }
};

QTEST_MAIN(FormulaWindowTest)
#include "formula_window_test.moc"
