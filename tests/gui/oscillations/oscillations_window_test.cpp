// The oscillations window opened offscreen: its opening state, the ω, f and
// T fields typed into, the spring and the pendulum, Analyze and the data
// panel, spans, zoom and curves redrawing the graph, the read-out under the
// pointer, the pages, and Close Window.
#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QTest>
#include <cmath>

#include "formula/formula_toolbar.h"
#include "app/startup.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/test_application.h"
#include "tools/oscillations/oscillations_window.h"

using namespace orrimax;
using namespace orrimax::oscillations;
using orrimax::testing::FakeServices;
using orrimax::testing::deleteWindow;
using orrimax::testing::openExposed;
using orrimax::testing::startTestApplication;

class OscillationsWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    OscillationsWindow* window = nullptr;

    QWidget* control(const char* name) {
        QWidget* w = window->control(QString::fromLatin1(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    QString text(const char* name) {
        QWidget* w = control(name);
        if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
        return qobject_cast<QLineEdit*>(w)->text();
    }
    // Types into a field and leaves it, as a user tabbing on does.
    void type(const char* field, const QString& typed) {
        auto* e = qobject_cast<QLineEdit*>(control(field));
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, typed);
        QTest::keyClick(e, Qt::Key_Tab);
    }
    QComboBox* combo(const char* name) { return qobject_cast<QComboBox*>(control(name)); }
    QImage graph() { return control("GraphCanvas")->grab().toImage(); }
    void open() {
        QVERIFY(openExposed(window, "GraphWindow"));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }
    void init() { open(); }
    void cleanup() {
        deleteWindow("GraphWindow");
    }

    void opensOnTheSpringAndTheGraph() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Oscillations"));
        QCOMPARE(window->content()->size(), QSize(948, 469));
        QCOMPARE(combo("PopupMenu1")->currentText(), QStringLiteral("Mass on a Spring"));
        QCOMPARE(text("StaticText5"), QStringLiteral("k:"));
        QCOMPARE(text("StaticText8"), QStringLiteral("kg"));
        QCOMPARE(text("optfield1"), QString());
        QCOMPARE(text("optfield2"), QStringLiteral("5"));
        QVERIFY(control("optfield1")->isEnabled());
        QCOMPARE(combo("PopupMenu2")->currentText(), QStringLiteral("2π"));
        QCOMPARE(combo("ComboBox1")->currentText(), QStringLiteral("100"));
        QCOMPARE(text("t9"), QStringLiteral("2π"));
        QCOMPARE(text("damp"), QStringLiteral("A: 10.0 m"));
        QVERIFY(control("GraphCanvas")->isVisible());
        QVERIFY(!control("StaticText48")->isVisible());
        QVERIFY(!control("amp22")->isVisible());
        QVERIFY(!control("dwavelenght")->isVisible());
        for (const char* box : {"showposition", "showvelocity", "showacceleration"})
            QVERIFY(qobject_cast<QCheckBox*>(control(box))->isChecked());
    }

    void springKTenMassFive() {
        type("optfield1", QStringLiteral("10"));
        QCOMPARE(text("omega"), QStringLiteral("1.4142"));
        QCOMPARE(text("frequencyy"), QStringLiteral(".2251"));
        QCOMPARE(text("period"), QStringLiteral("4.4429"));
    }

    // While typing, the field keeps what is typed; the cascade's own form
    // of it shows once the typing ends.
    void omegaTwoDigitByDigit() {
        auto* omega = qobject_cast<QLineEdit*>(control("omega"));
        omega->setFocus();
        omega->selectAll();
        QTest::keyClicks(omega, QStringLiteral("2"));
        QCOMPARE(omega->text(), QStringLiteral("2"));
        QCOMPARE(text("frequencyy"), QStringLiteral(".3183"));
        QCOMPARE(text("period"), QStringLiteral("3.1416"));
        QTest::keyClicks(omega, QStringLiteral("5"));
        QCOMPARE(omega->text(), QStringLiteral("25"));  // not "2.05"
        QTest::keyClick(omega, Qt::Key_Tab);
        // The period's four decimals decide the last digits of ω and f.
        const double w = omega->text().toDouble(), f = text("frequencyy").toDouble(), T = text("period").toDouble();
        QVERIFY2(std::abs(w - 25) < 0.01, qPrintable(omega->text()));
        QVERIFY(std::abs(f * 6.283185307179586 - w) < 0.001);
        QVERIFY(std::abs(1 / T - f) < 0.001);
    }

    void pendulumChoice() {
        combo("PopupMenu1")->setCurrentIndex(1);
        QCOMPARE(text("StaticText5"), QStringLiteral("g:"));
        QCOMPARE(text("StaticText7"), QStringLiteral("m/s²"));
        QCOMPARE(text("optfield1"), QStringLiteral("9.8"));
        QCOMPARE(text("omega"), QStringLiteral("1.4"));
        QCOMPARE(text("period"), QStringLiteral("4.488"));
    }

    void analyzeWritesTheDataPanel() {
        type("optfield1", QStringLiteral("10"));
        type("period", QStringLiteral("4"));
        QCOMPARE(text("dlenght"), QStringLiteral("L: ∞ s"));  // not until Analyze
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        QCOMPARE(text("dlenght"), QStringLiteral("L: 4.0 s"));
        QCOMPARE(text("denergy"), QStringLiteral("Eo:510.0 J"));  // ½kx0² + ½mv0², v0 = −(b/2m)·A
        QCOMPARE(text("dkconstant"), QStringLiteral("k: 10.0 N/m"));
    }

    // The worked state: the energy of the x and v the read-out shows at t = 0,
    // in joules; the pendulum's per kilogram; damping in kg/s for the spring
    // and in m/s for the pendulum, whose length stands in the decay rate b/2L.
    void energyOfTheStateShown() {
        type("optfield1", QStringLiteral("10"));
        type("phase", QStringLiteral("0.3"));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        QTest::mouseMove(window->windowHandle(), control("GraphCanvas")->mapTo(window, QPoint(1, 100)));
        QTest::mouseMove(window->windowHandle(), control("GraphCanvas")->mapTo(window, QPoint(0, 100)));
        QCOMPARE(text("xshow"), QStringLiteral("x = 9.553 m"));
        QCOMPARE(text("vshow"), QStringLiteral("v = -6.048 m/s"));
        QCOMPARE(text("denergy"), QStringLiteral("Eo:547.778 J"));
        QCOMPARE(text("ddecay"), QStringLiteral("b: 2.0 kg/s"));
        QCOMPARE(text("StaticText19"), QStringLiteral("kg/s"));
        combo("PopupMenu1")->setCurrentIndex(1);
        type("phase", QStringLiteral("0"));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        QCOMPARE(text("denergy"), QStringLiteral("Eo:100.0 J/kg"));  // ½(g/L)·10² + ½·2²
        QCOMPARE(text("ddecay"), QStringLiteral("b: 2.0 m/s"));
        QCOMPARE(text("StaticText19"), QStringLiteral("m/s"));
        combo("PopupMenu1")->setCurrentIndex(0);
        QCOMPARE(text("StaticText19"), QStringLiteral("kg/s"));
    }

    void spanZoomAndCurvesRedraw() {
        type("omega", QStringLiteral("2"));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        const QImage first = graph();
        combo("PopupMenu2")->setCurrentIndex(3);
        QCOMPARE(text("t2"), QStringLiteral("π"));
        QCOMPARE(text("t9"), QStringLiteral("8π"));
        const QImage wide = graph();
        QVERIFY(wide != first);
        combo("PopupMenu2")->setCurrentIndex(1);
        QCOMPARE(text("t7"), QStringLiteral("6π/2"));
        combo("ComboBox1")->setCurrentText(QStringLiteral("0"));
        const QImage flat = graph();
        // At zoom 0 every curve lies on the centre line: nothing coloured away from it.
        for (int y = 20; y < 280; y += 7) {
            if (std::abs(y - 150) < 4) continue;
            const QColor c = flat.pixelColor(333, y);
            QVERIFY2(c.red() == c.green() || c == QColor(180, 222, 255), qPrintable(c.name()));
        }
        combo("ComboBox1")->setCurrentText(QStringLiteral("100"));
        const QImage all = graph();
        qobject_cast<QCheckBox*>(control("showvelocity"))->setChecked(false);
        QVERIFY(graph() != all);
    }

    void readoutUnderThePointer() {
        type("omega", QStringLiteral("2"));
        QTest::mouseMove(window->windowHandle(), control("GraphCanvas")->mapTo(window, QPoint(1, 100)));
        QTest::mouseMove(window->windowHandle(), control("GraphCanvas")->mapTo(window, QPoint(0, 100)));
        QCOMPARE(text("timeshow"), QStringLiteral("t = .0 s"));
        QCOMPARE(text("xshow"), QStringLiteral("x = 10.0 m"));
        QCOMPARE(text("vshow"), QStringLiteral("v = -2.0 m/s"));
        QCOMPARE(text("ashow"), QStringLiteral("a = -39.2 m/s²"));  // −(b·v + k·x)/m, k = m·ω² = 20 N/m
    }

    // Every label that shows a result gives a screen reader its current text.
    void resultLabelsReadTheirTextAloud() {
        type("optfield1", QStringLiteral("10"));
        type("decayconstant", QStringLiteral("1"));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        QTest::mouseMove(window->windowHandle(), control("GraphCanvas")->mapTo(window, QPoint(120, 100)));
        for (const char* name : {"timeshow", "xshow", "vshow", "ashow", "damp", "domega", "dfreq", "doffset", "dkconstant",
                                 "dmass", "ddecay", "dlenght", "denergy", "t2", "t9"}) {
            auto* label = qobject_cast<QLabel*>(control(name));
            QVERIFY2(label, name);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), label->text());
        }
        QVERIFY(text("xshow").startsWith(QStringLiteral("x = ")));
    }

    // Every name and description a screen reader hears is plain text, also
    // of the information pages' wrapped paragraphs.
    void accessibleNamesHaveNoControlCharacters() {
        const QStringList found = orrimax::testing::namesWithControlCharacters(window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    void moreInfoSwitchesPages() {
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton2")), Qt::LeftButton);
        QVERIFY(control("StaticText48")->isVisible());
        QVERIFY(!control("GraphCanvas")->isVisible());
        QCOMPARE(text("PushButton2"), QStringLiteral("Show Graph"));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton2")), Qt::LeftButton);
        QVERIFY(control("GraphCanvas")->isVisible());
        QCOMPARE(text("PushButton2"), QStringLiteral("More Info"));
    }

    void returnAnalyzes() {
        type("amplitude", QStringLiteral("4"));
        QCOMPARE(text("damp"), QStringLiteral("A: 10.0 m"));
        QTest::keyClick(control("amplitude"), Qt::Key_Return);
        QCOMPARE(text("damp"), QStringLiteral("A: 4.0 m"));
    }

    // Return analyzes and leaves the keyboard in the field, whose text the
    // cascade may have rewritten ("2" shows as "2.0"): the number typed next
    // replaces it, and never joins the rewritten text (2.05 from "2", Return, "5").
    void typingAfterReturnReplacesTheValue_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("shown");  // the field after Return
        QTest::addColumn<int>("held");       // the model's field
        QTest::newRow("omega") << "omega" << "2" << "2.0" << int(Field::Omega);
        QTest::newRow("period") << "period" << "4" << "4.0" << int(Field::Period);
        QTest::newRow("frequency") << "frequencyy" << ".5" << ".5" << int(Field::Frequency);
        QTest::newRow("amplitude") << "amplitude" << "4" << "4" << int(Field::Amplitude);
        QTest::newRow("mass") << "optfield2" << "2" << "2" << int(Field::Parameter2);
    }
    void typingAfterReturnReplacesTheValue() {
        QFETCH(QString, field);
        QFETCH(QString, first);
        QFETCH(QString, shown);
        QFETCH(int, held);
        auto* e = qobject_cast<QLineEdit*>(control(qPrintable(field)));
        e->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(e, first);
        QTest::keyClick(e, Qt::Key_Return);
        QVERIFY(e->hasFocus());
        QCOMPARE(e->text(), shown);
        QTest::keyClicks(e, QStringLiteral("5"));
        QCOMPARE(e->text(), QStringLiteral("5"));
        QTest::keyClick(e, Qt::Key_Return);
        QCOMPARE(window->model().fields().value(Field(held)), 5.0);
    }

    void closeWindowClosesAndTheNextOpeningStartsAfresh() {
        type("amplitude", QStringLiteral("4"));
        QPointer<OscillationsWindow> old(window);
        MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window);
        QTRY_VERIFY(old.isNull());
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesOscillations")));
        window = qobject_cast<OscillationsWindow*>(WindowRegistry::instance().existing(QStringLiteral("GraphWindow")));
        QVERIFY(window);
        QCOMPARE(text("amplitude"), QStringLiteral("10"));
    }

    void toolbarButtonOpensTheOneWindow() {
        QWidget* main = WindowRegistry::instance().existing(QStringLiteral("formulaWindow"));
        QVERIFY(main);
        auto* toolbar = main->findChild<formula::FormulaToolbar*>();
        QAction* button = nullptr;
        for (QAction* a : toolbar->actions())
            if (a->text() == QStringLiteral("Oscillations")) button = a;
        QVERIFY(button && button->isEnabled());
        type("amplitude", QStringLiteral("7"));
        button->trigger();
        QCOMPARE(WindowRegistry::instance().existing(QStringLiteral("GraphWindow")), window);
        QCOMPARE(text("amplitude"), QStringLiteral("7"));
    }
};

QTEST_MAIN(OscillationsWindowTest)
#include "oscillations_window_test.moc"
