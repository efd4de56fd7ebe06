// The formula window's texts shown whole: list names, long values and bounds
// with their sign and leading digits, row labels, the slider strip's labels
// and the meanings.

#include <QApplication>
#include <QSet>
#include <QLabel>
#include <QListWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTest>

#include "formula/field_edit.h"
#include "core/formula/catalogue.h"
#include "formula/formula_window.h"
#include "platform/picture_canvas.h"
#include "platform/field_entry.h"
#include "platform/menu_router.h"
#include "tests/gui/formula/formula_fixture.h"

using namespace orrimax;
using namespace orrimax::formula;
using namespace orrimax::prefs;

class FormulaFitTest : public QObject, public orrimax::testing::FormulaWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        startApplication();
        QVERIFY(w);
    }

    void cleanupTestCase() { stopApplication(); }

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

    // The title's black copy runs under the whole title, whatever the
    // equation ("Simple Harmonic Motion of a Pendulum" lost its shadow after
    // "Pendul").
    void titleShadowRunsUnderTheWholeTitle() {
        const QLabel* shadow = w->findChild<QLabel*>(QStringLiteral("formulaNameDropShadow"));
        QVERIFY(shadow);
        for (int t = 0; t < kTopicCount; ++t)
            for (const Equation& eq : topicAt(t)->equations) {
                choose(t, eq.index);
                const QLabel* title = w->title();
                QCOMPARE(shadow->text(), title->text());
                const int ink = title->fontMetrics().horizontalAdvance(title->text());
                QVERIFY2(title->x() + ink <= title->geometry().right(), qPrintable(title->text()));
                QVERIFY2(title->x() + ink < shadow->geometry().right(), qPrintable(title->text()));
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
};

QTEST_MAIN(FormulaFitTest)
#include "formula_fit_test.moc"
