// Changes made by assistive technology, which works a control through its
// accessible interface and never through keys or the mouse: a field's text
// set as its value or replaced through the editable-text interface, a
// slider's value set, a button's press or toggle action, a list's row
// selected through the table interface. Each change is made once that way
// and once by typing or clicking, each on a window built afresh, and the two
// windows must then show the same: every read-out, field, tick, page, list
// row and picture, and the same messages told once. And every label of the
// window changed without keys reads out what it now shows.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QBuffer>
#include <QComboBox>
#include <QCryptographicHash>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>

#include "platform/window_registry.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"

using namespace orrimax;
using orrimax::testing::FakeServices;

namespace {

// What a window shows, one line a part: the text of each shown label and
// field, the tick of each check box, radio button and segment, the page of
// each stack, the current row and cells of each list and table, and each
// picture drawn, as a digest of its pixels. (A list's current row is left
// out: a row selected without the keyboard is selected but not current,
// which only a key that moves on from it would tell.)
QStringList shown(QWidget* window) {
    QStringList out;
    for (QWidget* c : window->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(window)) continue;
        const QString name = c->objectName();
        if (auto* label = qobject_cast<QLabel*>(c)) out << name + QStringLiteral(" shows ") + label->text();
        else if (auto* field = qobject_cast<QLineEdit*>(c)) out << name + QStringLiteral(" holds ") + field->text();
        else if (auto* b = qobject_cast<QAbstractButton*>(c); b && b->isCheckable())
            out << name + (b->isChecked() ? QStringLiteral(" ticked") : QStringLiteral(" clear"));
        else if (auto* slider = qobject_cast<QAbstractSlider*>(c))
            out << name + QStringLiteral(" at %1").arg(slider->value());
        else if (auto* popup = qobject_cast<QComboBox*>(c))
            out << name + QStringLiteral(" on ") + popup->currentText();
        else if (auto* stack = qobject_cast<QStackedWidget*>(c))
            out << name + QStringLiteral(" page %1").arg(stack->currentIndex());
        if (auto* view = qobject_cast<QAbstractItemView*>(c); view && view->model()) {
            QStringList cells;
            for (int r = 0; r < view->model()->rowCount(view->rootIndex()); ++r)
                for (int k = 0; k < view->model()->columnCount(view->rootIndex()); ++k)
                    cells << view->model()->index(r, k, view->rootIndex()).data().toString();
            QStringList rows;
            if (view->selectionModel())
                for (const QModelIndex& index : view->selectionModel()->selectedIndexes())
                    if (!rows.contains(QString::number(index.row()))) rows << QString::number(index.row());
            out << name + QStringLiteral(" rows ") + rows.join(QLatin1Char(',')) + QStringLiteral(" selected: ") +
                       cells.join(QLatin1Char('|'));
        }
        if (c->inherits("orrimax::PictureCanvas") || c->inherits("orrimax::GraphCanvas")) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            c->grab().toImage().save(&buffer, "PNG");
            out << name + QStringLiteral(" draws ") + QCryptographicHash::hash(png, QCryptographicHash::Md5).toHex();
        }
    }
    return out;
}

// The lines of `a` that `b` lacks, and those of `b` that `a` lacks, marked.
QStringList differences(const QStringList& typed, const QStringList& assisted) {
    QStringList out;
    for (const QString& line : typed)
        if (!assisted.contains(line)) out << QStringLiteral("by hand:  ") + line;
    for (const QString& line : assisted)
        if (!typed.contains(line)) out << QStringLiteral("assisted: ") + line;
    return out;
}

}  // namespace

class AssistiveChangeTest : public QObject {
    Q_OBJECT
    FakeServices services;

    // The registered window `name`, built afresh, on screen, with `before`
    // typed into its fields ("field=text" each) as a user types them.
    QWidget* prepared(const QString& name, const QStringList& before) {
        QWidget* w = orrimax::testing::showFresh(name);
        if (!w) return nullptr;
        for (const QString& step : before) {
            auto* field = w->findChild<QLineEdit*>(step.section(QLatin1Char('='), 0, 0));
            if (!field) return nullptr;
            orrimax::testing::retype(field, step.section(QLatin1Char('='), 1));
        }
        return w;
    }

private slots:
    void initTestCase() { orrimax::testing::startTestApplication(services); }

    void sameAsByHand_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QStringList>("before");  // typed first, alike on both windows
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("change");      // "text V", "replace V", "value N", "press", "toggle", "row N"
        // The vector calculator's quadrant and reference segments, vector 1
        // of 10 at 30 degrees: quadrant 3 makes its components -8.66 and -5.
        QTest::newRow("vector quadrant 3") << "vectorWindow" << QStringList{"magField=10", "angleField=30"}
                                           << "3" << "toggle";
        QTest::newRow("vector from the vertical") << "vectorWindow" << QStringList{"magField=10", "angleField=30"}
                                                  << "Vertical" << "toggle";
        // A vector's row chosen in the list is the vector the fields edit.
        QTest::newRow("vector list row 3") << "vectorWindow" << QStringList{"magField=10", "angleField=30"}
                                           << "vectorData" << "row 2";
        // The projectile window's page segments.
        QTest::newRow("projectile ideal table") << "trajectory" << QStringList{} << "segment1" << "toggle";
        QTest::newRow("projectile drag table") << "trajectory" << QStringList{} << "segment2" << "toggle";
        QTest::newRow("projectile help") << "trajectory" << QStringList{} << "segment3" << "toggle";
        // The help window's topics.
        QTest::newRow("help topic") << "newhelpwindow" << QStringList{} << "Listbox1" << "row 2";
        // Changes that already agree: fields, sliders, ticks, buttons, lists.
        QTest::newRow("formula equation") << "formulaWindow" << QStringList{} << "equationList" << "row 2";
        QTest::newRow("projectile speed") << "trajectory" << QStringList{} << "initialvelocity" << "text 25";
        QTest::newRow("projectile ideal flight") << "trajectory" << QStringList{} << "dragless" << "toggle";
        QTest::newRow("projectile angle replaced") << "trajectory" << QStringList{} << "theta" << "replace 45";
        QTest::newRow("projectile angle slider") << "trajectory" << QStringList{} << "Slider2" << "value 60";
        QTest::newRow("projectile landing out of reach")
            << "trajectory" << QStringList{} << "landing" << "text 90";
        QTest::newRow("quadratic b") << "Quadratic" << QStringList{"a_field=1", "c_field=5"} << "b_field" << "text 2";
        QTest::newRow("orbits slider") << "orbits" << QStringList{} << "Slider1" << "value 40";
        QTest::newRow("oscillations velocity") << "GraphWindow" << QStringList{} << "showvelocity" << "toggle";
        QTest::newRow("units kind") << "mrunit" << QStringList{} << "formulalist" << "row 2";
        QTest::newRow("relativity calculate") << "relativitywindow" << QStringList{} << "PushButton1" << "press";
        // A value refused is told once, by either hand.
        QTest::newRow("relativity faster than light")
            << "relativitywindow" << QStringList{"p1velocity=2"} << "PushButton1" << "press";
        QTest::newRow("orbits minor axis the larger")
            << "orbits" << QStringList{"aaxis=1", "baxis=5"} << "PushButton1" << "press";
        QTest::newRow("calculator key") << "zozevuvuv" << QStringList{} << "PushButton20" << "press";
    }

    void sameAsByHand() {
        QFETCH(QString, window);
        QFETCH(QStringList, before);
        QFETCH(QString, control);
        QFETCH(QString, change);
        const QString how = change.section(QLatin1Char(' '), 0, 0);
        const QString what = change.section(QLatin1Char(' '), 1);

        // By hand.
        QWidget* w = prepared(window, before);
        QVERIFY(w);
        auto* c = w->findChild<QWidget*>(control);
        QVERIFY2(c && c->isVisible(), qPrintable(control));
        qsizetype told = services.messages.size();
        if (how == QLatin1String("text") || how == QLatin1String("replace")) {
            // Typed and entered: a value set without the keyboard is entered as it comes.
            orrimax::testing::retype(qobject_cast<QLineEdit*>(c), what);
            QTest::keyClick(c, Qt::Key_Return);
        } else if (how == QLatin1String("value")) {
            auto* slider = qobject_cast<QAbstractSlider*>(c);
            slider->setFocus();
            for (int step = 0; step < 1000 && slider->value() != what.toInt(); ++step)
                QTest::keyClick(slider, slider->value() < what.toInt() ? Qt::Key_Right : Qt::Key_Left);
            QCOMPARE(slider->value(), what.toInt());
        } else if (how == QLatin1String("row")) {
            auto* view = qobject_cast<QAbstractItemView*>(c);
            const QRect row = view->visualRect(view->model()->index(what.toInt(), 0, view->rootIndex()));
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
        } else {
            QTest::mouseClick(c, Qt::LeftButton);
        }
        QTest::qWait(300);  // a press action clicks a moment later
        const QStringList byHand = shown(w);
        const QStringList toldByHand = services.messages.mid(told);

        // Through the accessible interface alone.
        w = prepared(window, before);
        QVERIFY(w);
        c = w->findChild<QWidget*>(control);
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
        QVERIFY(a);
        told = services.messages.size();
        if (how == QLatin1String("text")) {
            a->setText(QAccessible::Value, what);
        } else if (how == QLatin1String("replace")) {
            QVERIFY(a->editableTextInterface());
            a->editableTextInterface()->replaceText(0, int(qobject_cast<QLineEdit*>(c)->text().size()), what);
        } else if (how == QLatin1String("value")) {
            QVERIFY(a->valueInterface());
            a->valueInterface()->setCurrentValue(what.toInt());
        } else if (how == QLatin1String("row")) {
            QVERIFY(a->tableInterface());
            QVERIFY(a->tableInterface()->selectRow(what.toInt()));
        } else {
            const QString action = how == QLatin1String("press") ? QAccessibleActionInterface::pressAction()
                                                                  : QAccessibleActionInterface::toggleAction();
            QVERIFY(a->actionInterface());
            const QStringList actions = a->actionInterface()->actionNames();
            QVERIFY2(actions.contains(action), qPrintable(actions.join(QLatin1Char(','))));
            a->actionInterface()->doAction(action);
        }
        QTest::qWait(300);
        const QStringList assisted = shown(w);
        const QStringList toldAssisted = services.messages.mid(told);

        const QStringList differ = differences(byHand, assisted);
        QVERIFY2(differ.isEmpty(), qPrintable(differ.join(QLatin1Char('\n'))));
        QCOMPARE(toldAssisted, toldByHand);
        // Each label heard as it now shows, nothing the user works unnamed.
        const QStringList faults = orrimax::testing::accessibilityFaults(w);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }
};

QTEST_MAIN(AssistiveChangeTest)
#include "assistive_change_test.moc"
