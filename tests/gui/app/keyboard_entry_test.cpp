// Typing replaces what a field held when the user arrives at it by the
// keyboard: the formula window's Return steps and the vector calculator's
// Next step select the whole text of the field they enter; a mouse click
// keeps the caret where it lands.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "formula/field_edit.h"
#include "formula/formula_window.h"
#include "platform/window_registry.h"
#include "tests/gui/test_application.h"
#include "tools/vectors/vector_window.h"

using namespace orrimax;
using orrimax::testing::FakeServices;
using orrimax::testing::openExposed;
using orrimax::testing::startTestApplication;

class KeyboardEntryTest : public QObject {
    Q_OBJECT
    FakeServices services;

private slots:
    void initTestCase() {
        startTestApplication(services);
    }

    // Projectiles › Horizontal Range: ∆x = vi² sin 2θ / g = 400 · sin 60º / 9.8.
    void returnStepsLetTypingReplaceTheValue() {
        formula::FormulaWindow* w = nullptr;
        QVERIFY(openExposed(w, "formulaWindow"));
        QVERIFY(QTest::qWaitForWindowActive(w));
        w->topicList()->setCurrentRow(1);
        w->equationList()->setCurrentRow(4);
        QCOMPARE(w->title()->text(), QStringLiteral("Horizontal Range"));
        QVERIFY(!w->field(2)->text().isEmpty());  // gravity is filled in
        w->equationList()->setFocus();
        QTest::keyClick(w->equationList(), Qt::Key_Right);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(0)));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("30"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w->field(2)));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9.8"));
        QCOMPARE(w->field(0)->text(), QStringLiteral("20"));
        QCOMPARE(w->field(1)->text(), QStringLiteral("30"));
        QCOMPARE(w->field(2)->text(), QStringLiteral("9.8"));
        QCOMPARE(w->field(3)->text(), QStringLiteral("35.35"));
    }

    // A click into a field puts the caret where it lands: nothing is selected.
    void aClickKeepsTheCaret() {
        formula::FormulaWindow* w = nullptr;
        QVERIFY(openExposed(w, "formulaWindow"));
        w->equationList()->setFocus();
        QTest::mouseClick(w->field(2), Qt::LeftButton, {}, QPoint(w->field(2)->width() - 3, 5));
        QVERIFY(w->field(2)->hasFocus());
        QVERIFY(!w->field(2)->hasSelectedText());
    }

    // Next moves to the next vector with the focus in its magnitude field,
    // which the next keys replace; Return does the same from the field itself.
    void nextStepLetsTypingReplaceTheValue() {
        vectors::VectorWindow* v = nullptr;
        QVERIFY(openExposed(v, "vectorWindow"));
        QVERIFY(QTest::qWaitForWindowActive(v));
        auto* magnitude = qobject_cast<QLineEdit*>(v->control(QStringLiteral("magField")));
        auto* next = qobject_cast<QPushButton*>(v->control(QStringLiteral("nextButton")));
        QVERIFY(magnitude && next);
        magnitude->setFocus();
        magnitude->selectAll();
        QTest::keyClicks(magnitude, QStringLiteral("5"));
        QTest::keyClick(magnitude, Qt::Key_Return);
        QVERIFY(magnitude->hasFocus());
        QCOMPARE(magnitude->selectedText(), magnitude->text());
        QTest::keyClicks(magnitude, QStringLiteral("7"));
        QCOMPARE(magnitude->text(), QStringLiteral("7"));
        next->click();
        QVERIFY(magnitude->hasFocus());
        QCOMPARE(magnitude->selectedText(), magnitude->text());
        QTest::keyClicks(magnitude, QStringLiteral("12"));
        QCOMPARE(magnitude->text(), QStringLiteral("12"));
        QCOMPARE(v->calculator().current(), 2);
    }
};

QTEST_MAIN(KeyboardEntryTest)
#include "keyboard_entry_test.moc"
