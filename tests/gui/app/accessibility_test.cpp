// Every window of the build (each built row of the tool table), opened
// offscreen: each input control carries an accessible name (its visible
// label) and an object name; each button a caption; every label, the
// read-outs of results among them, tells assistive technology the text it
// shows, also after a worked input has filled the results; no name or
// description carries a control character (a line's carriage return); and
// each cell of the circuit grid names its component and value; a picture or
// hot-spot that acts when clicked is a named button a screen reader can press.
// And the whole tree a screen reader walks, of every window and of the
// windows the tools open of their own, as the window opens and after each
// change of each of its inputs: no control character in a name, no unnamed
// part the user works, no label heard other than it shows.
#include <QAbstractButton>
#include <QAccessible>
#include <QLabel>
#include <QAbstractSlider>
#include <QListWidget>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QTabWidget>

#include "core/formula/row_colours.h"
#include "formula/formula_window.h"
#include "platform/app.h"
#include "platform/colour.h"
#include "platform/shape_widget.h"
#include "app/startup.h"
#include "platform/window_registry.h"
#include "prefs/prefs_store.h"
#include "tests/gui/prefs_folder.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tools/projectile/projectile_about.h"
#include "tools/thermo/contact_dialog.h"
#include "tools/thermo/thermo_window.h"
#include "tools/vectors/vector_help.h"

using namespace orrimax;
using orrimax::testing::FakeServices;
using orrimax::testing::removePrefsFolder;
using orrimax::testing::startTestApplication;

namespace {

// Whether `c` is a control of the user's in `w`: shown, enabled, and on the
// window (working fields are kept outside it).
bool inReach(QWidget* w, QWidget* c) {
    return c->isVisibleTo(w) && c->isEnabled() && !c->objectName().startsWith(QLatin1String("qt_")) &&
           w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size()).center());
}

// The windows the tools open of their own, not through the tool table, by
// the way a user opens them; nullptr for any other name.
QWidget* openToolDialog(const QString& name) {
    if (name == QLatin1String("thermo contact area")) {
        auto* thermo = qobject_cast<orrimax::thermo::ThermoWindow*>(WindowRegistry::instance().show(QStringLiteral("Thermowindow")));
        if (!thermo) return nullptr;
        if (auto* options = thermo->findChild<QAbstractButton*>(QStringLiteral("PushButton3"))) options->click();
        return thermo->contactDialog();
    }
    if (name == QLatin1String("projectile about")) return orrimax::projectile::ProjectileAbout::showBox();
    if (name == QLatin1String("vector help")) {
        QWidget* help = orrimax::vectors::VectorHelp::instance();
        help->show();
        return help;
    }
    return nullptr;
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT
    FakeServices services;

private slots:
    void initTestCase() {
        // No preferences kept from an earlier run: the walk's last run left
        // the preferences window's choices changed.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Orrimax"));
        QCoreApplication::setOrganizationName(QStringLiteral("Orrimax"));
        removePrefsFolder(prefs::prefsFolder());
        startTestApplication(services);
    }

    void everyControlIsNamed_data() { orrimax::testing::addBuiltWindowRows(); }

    void everyControlIsNamed() {
        QFETCH(QString, window);
        QWidget* w = WindowRegistry::instance().show(window);
        QVERIFY(w);
        QStringList missing;
        for (QWidget* c : w->findChildren<QWidget*>()) {
            const bool input = qobject_cast<QLineEdit*>(c) || qobject_cast<QComboBox*>(c) ||
                               qobject_cast<QAbstractSlider*>(c);
            auto* button = qobject_cast<QAbstractButton*>(c);
            if (qobject_cast<QLineEdit*>(c) && qobject_cast<QComboBox*>(c->parentWidget())) continue;
            if (c->inherits("QScrollBar") || c->objectName().startsWith("qt_")) continue;  // parts of Qt's own controls
            // Working fields kept outside the window are no controls of the user's.
            if (!w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size()).center()))
                continue;
            if (input && (c->accessibleName().isEmpty() || c->objectName().isEmpty()))
                missing << QStringLiteral("%1 '%2'").arg(c->metaObject()->className(), c->objectName());
            if (button && c->isVisibleTo(w) && button->text().isEmpty() && c->accessibleName().isEmpty() &&
                c->parentWidget() && !c->parentWidget()->inherits("QTabBar"))
                missing << QStringLiteral("button %1 '%2'").arg(c->metaObject()->className(), c->objectName());
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(", ")));
        w->close();
    }

    void everyLabelExposesItsText_data() { everyControlIsNamed_data(); }

    void everyLabelExposesItsText() {
        QFETCH(QString, window);
        QWidget* w = WindowRegistry::instance().show(window);
        QVERIFY(w);
        // Worked inputs, so that the result read-outs hold results.
        struct Input { const char* window; const char* field; const char* text; };
        const Input inputs[] = {
            {"Quadratic", "a_field", "1"}, {"Quadratic", "b_field", "2"}, {"Quadratic", "c_field", "5"},
            {"gravityWindow", "radiusCenterField", "7e6"},
        };
        for (const Input& in : inputs) {
            if (window != QLatin1String(in.window)) continue;
            auto* field = w->findChild<QLineEdit*>(QString::fromLatin1(in.field));
            QVERIFY2(field, in.field);
            field->setText(QString::fromUtf8(in.text));
        }
        QStringList silent;
        for (QLabel* label : w->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(w) || label->text().trimmed().isEmpty()) continue;
            if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
            QVERIFY(a);
            QString shown = label->text();
            shown.remove(QLatin1Char('&'));
            const QString spoken = a->text(QAccessible::Name) + QLatin1Char(' ') + a->text(QAccessible::Value);
            if (!spoken.contains(shown.simplified()) && !spoken.simplified().contains(shown.simplified()))
                silent << QStringLiteral("%1 shows '%2' but says '%3'").arg(label->objectName(), label->text(), spoken.trimmed());
        }
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral("; "))));
        w->close();
    }

    void noNameCarriesAControlCharacter_data() { everyControlIsNamed_data(); }

    void noNameCarriesAControlCharacter() {
        QFETCH(QString, window);
        QWidget* w = WindowRegistry::instance().show(window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        const QStringList bad = orrimax::testing::namesWithControlCharacters(w);
        QVERIFY2(bad.isEmpty(), qPrintable(bad.join(QStringLiteral("; "))));
        w->close();
    }

    // The grid as it opens: a 12 V source, resistors of 6, 4 and 3 ohms, wires.
    void circuitCellsNameTheirComponentAndValue() {
        QWidget* w = WindowRegistry::instance().show(QStringLiteral("zadavezOro"));
        QVERIFY(w);
        QTest::qWait(2 * 10);  // the first opening's selection
        QStringList heard;
        for (QWidget* cell : w->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^canvas(Wide|Tall)$"))))
            if (cell->isVisibleTo(w))
                heard << QAccessible::queryAccessibleInterface(cell)->text(QAccessible::Name);
        QCOMPARE(heard.size(), 19);
        QCOMPARE(heard.count(QStringLiteral("Wire")), 15);
        for (const char* named : {"Voltage Source (+/-), 12 V", "Resistor, 6 \u03a9", "Resistor, 4 \u03a9",
                                  "Resistor, 3 \u03a9"})
            QVERIFY2(heard.contains(QString::fromUtf8(named)), qPrintable(heard.join(QStringLiteral(" | "))));
        w->close();
    }

    // The main window's value rows (a click on a row solves for it), the
    // orbits window's links, the force diagrams' help marks, the circuit's cells and the periodic
    // table's elements act when clicked: each is a button with a name of its
    // own, and its press action does what a click does. So do the pictures
    // and the label that tell something when clicked: the about box's logo
    // and version line, the help window's logo.
    void controlsThatActAreNamedButtons() {
        const auto press = [](QAccessibleInterface* a) {
            QVERIFY(a->actionInterface());
            QVERIFY(a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            a->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };

        // Kinematics › Horizontal Position, solved for x as it opens.
        auto* formula = qobject_cast<orrimax::formula::FormulaWindow*>(WindowRegistry::instance().show(QStringLiteral("formulaWindow")));
        QVERIFY(formula);
        const char* const variables[] = {"xi", "vi", "a", "t", "x"};
        for (int row = 0; row < 5; ++row) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(formula->rowFrame(row));
            QCOMPARE(a->role(), QAccessible::Button);
            QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Solve for ") + QLatin1String(variables[row]));
        }
        press(QAccessible::queryAccessibleInterface(formula->rowFrame(3)));
        QCOMPARE(formula->rowFrame(3)->fill(), orrimax::toQColor(orrimax::formula::kRowUnknown));
        QCOMPARE(formula->rowFrame(4)->fill(), orrimax::toQColor(orrimax::formula::kRowPlain));
        press(QAccessible::queryAccessibleInterface(formula->rowFrame(4)));
        QCOMPARE(formula->rowFrame(4)->fill(), orrimax::toQColor(orrimax::formula::kRowUnknown));

        QWidget* forces = WindowRegistry::instance().show(QStringLiteral("fbdsim"));
        QVERIFY(QTest::qWaitForWindowExposed(forces));
        const struct { const char* mark; const char* heard; const char* explains; } marks[] = {
            {"Canvas3", "Explain the equations of mass one", "net force expressions for mass one"},
            {"Canvas4", "Explain the equations of mass two", "net force expressions for mass two"},
        };
        for (const auto& m : marks) {
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(forces->findChild<QWidget*>(m.mark));
            QVERIFY2(a, m.mark);
            QCOMPARE(a->role(), QAccessible::Button);
            QCOMPARE(a->text(QAccessible::Name), QString::fromLatin1(m.heard));
            const qsizetype before = services.messages.size();
            press(a);
            QCOMPARE(services.messages.size(), before + 1);
            QVERIFY2(services.messages.last().contains(QLatin1String(m.explains)), qPrintable(services.messages.last()));
        }
        forces->close();

        const struct { const char* window; const char* part; const char* heard; const char* tells; } telling[] = {
            {"aboutwindow", "Canvas1", "Orrimax logo", "Newton"},
            {"aboutwindow", "Label2", "Version ", "Built on "},
            {"newhelpwindow", "Canvas1", "Orrimax logo", "Newton"},
        };
        QSet<QWidget*> told;
        for (const auto& t : telling) {
            QWidget* w = WindowRegistry::instance().show(QString::fromLatin1(t.window));
            told << w;
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QWidget* part = w->findChild<QWidget*>(QString::fromLatin1(t.part));
            QVERIFY2(part && part->isVisible(), t.part);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(part);
            QCOMPARE(a->role(), QAccessible::Button);
            QVERIFY2(a->text(QAccessible::Name).startsWith(QLatin1String(t.heard)), qPrintable(a->text(QAccessible::Name)));
            const qsizetype before = services.messages.size();
            press(a);
            QCOMPARE(services.messages.size(), before + 1);
            QVERIFY2(services.messages.last().contains(QLatin1String(t.tells)), qPrintable(services.messages.last()));
        }
        for (QWidget* w : told) w->close();

        // The orbits window's "More >" link turns to its page of more equations.
        QWidget* orbits = WindowRegistry::instance().show(QStringLiteral("orbits"));
        QVERIFY(QTest::qWaitForWindowExposed(orbits));
        qobject_cast<QAbstractButton*>(orbits->findChild<QWidget*>(QStringLiteral("PushButton2")))->click();
        QWidget* more = orbits->findChild<QWidget*>(QStringLiteral("StaticText40"));
        QVERIFY(more && more->isVisible());
        QAccessibleInterface* link = QAccessible::queryAccessibleInterface(more);
        QCOMPARE(link->role(), QAccessible::Button);
        QCOMPARE(link->text(QAccessible::Name), QStringLiteral("More >"));
        press(link);
        QVERIFY(orbits->findChild<QWidget*>(QStringLiteral("StaticText38"))->isVisible());
        QVERIFY(!more->isVisible());
        orbits->close();

        // The quadratic's "?" opens the picture help.
        delete WindowRegistry::instance().existing(QStringLiteral("helpwindow"));
        QWidget* quadratic = WindowRegistry::instance().show(QStringLiteral("Quadratic"));
        QVERIFY(QTest::qWaitForWindowExposed(quadratic));
        QAccessibleInterface* mark = QAccessible::queryAccessibleInterface(quadratic->findChild<QWidget*>(QStringLiteral("Canvas3")));
        QVERIFY(mark);
        QCOMPARE(mark->role(), QAccessible::Button);
        QCOMPARE(mark->text(QAccessible::Name), QStringLiteral("Show the help pages"));
        press(mark);  // a button's press is an animated click, done a moment later
        QWidget* pictureHelp = nullptr;
        QTRY_VERIFY((pictureHelp = WindowRegistry::instance().existing(QStringLiteral("helpwindow"))) &&
                    pictureHelp->isVisible());
        pictureHelp->close();
        quadratic->close();

        QWidget* circuit = WindowRegistry::instance().show(QStringLiteral("zadavezOro"));
        QVERIFY(QTest::qWaitForWindowExposed(circuit));
        QWidget* fourOhms = nullptr;
        for (QWidget* cell : circuit->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^canvas(Wide|Tall)$")))) {
            if (!cell->isVisibleTo(circuit)) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(cell);
            QCOMPARE(a->role(), QAccessible::Button);
            if (a->text(QAccessible::Name) == QString::fromUtf8("Resistor, 4 \u03a9")) fourOhms = cell;
        }
        QVERIFY(fourOhms);
        press(QAccessible::queryAccessibleInterface(fourOhms));
        QCOMPARE(circuit->findChild<QLineEdit*>(QStringLiteral("EnterField"))->text(), QStringLiteral("4"));
        circuit->close();

        QWidget* table = WindowRegistry::instance().show(QStringLiteral("daveduvov"));
        QVERIFY(QTest::qWaitForWindowExposed(table));
        QSet<QString> names;
        QAccessibleInterface* hydrogen = nullptr;
        const QList<QWidget*> cells = table->findChildren<QWidget*>(QRegularExpression(QStringLiteral("^Canvas\\d+$")));
        for (QWidget* cell : cells) {
            if (!cell->inherits("orrimax::periodic::ElementCellWidget")) continue;
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(cell);
            QCOMPARE(a->role(), QAccessible::Button);
            QVERIFY2(!a->text(QAccessible::Name).isEmpty(), qPrintable(cell->objectName()));
            names << a->text(QAccessible::Name);
            if (cell->objectName() == QLatin1String("Canvas2")) hydrogen = a;
        }
        QCOMPARE(names.size(), 110);  // one name for each element
        QVERIFY(hydrogen);
        QCOMPARE(hydrogen->text(QAccessible::Name), QStringLiteral("Hydrogen (H)"));
        auto* list = table->findChild<QListWidget*>(QStringLiteral("ListBox1"));
        QVERIFY(list);
        const int rows = list->count();
        press(hydrogen);
        QCOMPARE(list->count(), rows + 1);
        QVERIFY2(list->item(rows)->text().startsWith(QLatin1String("Hydrogen")), qPrintable(list->item(rows)->text()));
        table->close();
    }

    void walkFindsNoFault_data() {
        orrimax::testing::addBuiltWindowRows();
        for (const char* dialog : {"thermo contact area", "projectile about", "vector help"})
            QTest::newRow(dialog) << QString::fromLatin1(dialog);
    }

    // Last, as it leaves the windows changed. The walk as the window opens,
    // then after each change a user makes of its inputs in turn: each page
    // tab chosen, each row of each list chosen (the first forty), each slider
    // moved a page along, a number typed into each field and entered, each
    // choice of each pop-up (the first twelve), each check box, radio button
    // and segment clicked. Each fault is told once, with the first change
    // after which it was found.
    void walkFindsNoFault() {
        QFETCH(QString, window);
        QWidget* w = openToolDialog(window);
        if (!w) w = WindowRegistry::instance().show(window);
        QVERIFY(w);
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QStringList faults;
        QSet<QString> told;
        const auto walk = [&](const QString& after) {
            QCoreApplication::sendPostedEvents();
            for (const QString& fault : orrimax::testing::accessibilityFaults(w))
                if (!told.contains(fault)) {
                    told << fault;
                    faults << fault + QStringLiteral(" (") + after + QLatin1Char(')');
                }
        };
        walk(QStringLiteral("opened"));
        for (QTabWidget* tabs : w->findChildren<QTabWidget*>())
            for (int i = 0; i < tabs->count() && inReach(w, tabs); ++i) {
                tabs->setCurrentIndex(i);
                walk(QStringLiteral("page %1 of %2").arg(i).arg(tabs->objectName()));
            }
        for (QListWidget* list : w->findChildren<QListWidget*>())
            for (int i = 0; i < list->count() && i < 40 && inReach(w, list); ++i) {
                list->setCurrentRow(i);
                walk(QStringLiteral("row %1 of %2 chosen").arg(i).arg(list->objectName()));
            }
        for (QAbstractSlider* slider : w->findChildren<QAbstractSlider*>()) {
            if (!inReach(w, slider) || slider->inherits("QScrollBar")) continue;
            slider->triggerAction(slider->value() < slider->maximum() ? QAbstractSlider::SliderPageStepAdd
                                                                      : QAbstractSlider::SliderPageStepSub);
            walk(QStringLiteral("slider ") + slider->objectName() + QStringLiteral(" moved"));
        }
        for (QLineEdit* field : w->findChildren<QLineEdit*>()) {
            if (!inReach(w, field) || field->isReadOnly() || qobject_cast<QComboBox*>(field->parentWidget())) continue;
            const QString typed = field->text() == QLatin1String("2") ? QStringLiteral("3") : QStringLiteral("2");
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Return);
            walk(QStringLiteral("'") + typed + QStringLiteral("' typed in ") + field->objectName());
        }
        for (QComboBox* popup : w->findChildren<QComboBox*>())
            for (int i = 0; i + 1 < popup->count() && i < 12 && inReach(w, popup); ++i) {
                QTest::keyClick(popup, Qt::Key_Down);
                walk(QStringLiteral("pop-up ") + popup->objectName() + QStringLiteral(" at ") + popup->currentText());
            }
        for (QAbstractButton* button : w->findChildren<QAbstractButton*>()) {
            if (!inReach(w, button) || !button->isCheckable()) continue;
            button->click();
            walk(QStringLiteral("clicked ") + button->objectName());
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
        w->close();
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
