// The oscillations window opened offscreen: its opening state, the ω, f and
// T fields typed into, the spring and the pendulum, Analyze and the data
// panel, spans, zoom and curves redrawing the graph, the read-out under the
// pointer, the pages, and Close Window.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <cmath>

#include "formula/formula_toolbar.h"
#include "app/startup.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/label_fit.h"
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

    QWidget* control(const char* name) { return orrimax::testing::requiredControl(window, name); }
    QString text(const char* name) { return orrimax::testing::shownText(control(name)); }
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

    // The zoom list opens on the row its box shows, so Return there keeps
    // that zoom (it opened on "25" under "100", and Return chose 25).
    void zoomListOpensOnTheShownRow() {
        auto* zoom = combo("ComboBox1");
        zoom->setFocus();
        zoom->showPopup();
        QTRY_VERIFY(zoom->view()->isVisible());
        QCOMPARE(zoom->view()->currentIndex().data().toString(), QStringLiteral("100"));
        QTest::keyClick(zoom->view(), Qt::Key_Return);
        QTRY_VERIFY(!zoom->view()->isVisible());
        QCOMPARE(zoom->currentText(), QStringLiteral("100"));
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

    // Held down on the graph and dragged off it, the pointer reads nothing
    // new: left of the graph lie times before the motion starts, right of it
    // times past the span shown. Dragged to column -40 the read-out went on
    // to a negative time. The read-out keeps the last column on the graph.
    void readOutDraggedOffTheGraphReadsNothingNew() {
        type("optfield1", QStringLiteral("10"));
        type("decayconstant", QStringLiteral("1"));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        QWidget* canvas = control("GraphCanvas");
        const QPoint offGraph[] = {{-1, 100}, {-40, 100}, {canvas->width(), 100}, {canvas->width() + 60, 100},
                                   {130, -10}, {130, canvas->height() + 10}};
        for (const QPoint& at : offGraph) {
            QTest::mouseMove(window->windowHandle(), canvas->mapTo(window, QPoint(131, 100)));
            QTest::mouseMove(window->windowHandle(), canvas->mapTo(window, QPoint(130, 100)));
            QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(130, 100));
            QStringList onGraph;
            for (const char* name : {"timeshow", "xshow", "vshow", "ashow"}) onGraph << text(name);
            QTest::mouseMove(canvas, at);
            QStringList after;
            for (const char* name : {"timeshow", "xshow", "vshow", "ashow"}) after << text(name);
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
            QVERIFY2(after == onGraph, qPrintable(QStringLiteral("(%1, %2): %3 for %4")
                                                      .arg(at.x()).arg(at.y())
                                                      .arg(after.join(QStringLiteral(", ")),
                                                           onGraph.join(QStringLiteral(", ")))));
        }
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

    // A value too long for its label at the smallest size shows in exponent
    // form, whole, not cut at the label's edge: amplitudes of ±1e20 m showed
    // "A: 100000000000000000000.0" with its tail and unit cut off, which
    // reads as no value in particular. Each shown number is read back against
    // the value typed or worked out here (ω = 2πf, E0 = ½kx0² + ½mv0²).
    void panelValuesShowWhole() {
        struct Case {
            const char *field, *typed, *label;
            double value;
        };
        const Case cases[] = {
            {"amplitude", "1e20", "damp", 1e20},
            {"amplitude", "-1e20", "damp", -1e20},
            {"optfield1", "1e30", "dkconstant", 1e30},
            {"optfield2", "123456789012345", "dmass", 123456789012345.0},
            {"phase", "-123456789012345", "doffset", -123456789012345.0},
            {"decayconstant", "1e25", "ddecay", 1e25},
            {"omega", "1e15", "domega", 1e15},
            {"omega", "1e15", "dfreq", 1e15 / (2 * 3.141592653589793)},
            {"amplitude", "12.5", "damp", 12.5},  // fits: the fixed form stays
        };
        for (const Case& c : cases) {
            deleteWindow("GraphWindow");
            open();
            type(c.field, QString::fromLatin1(c.typed));
            QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
            const QString what = QStringLiteral("%1 = %2: ").arg(QLatin1String(c.field), QLatin1String(c.typed));
            for (const char* name : {"damp", "domega", "dfreq", "doffset", "dkconstant", "dmass", "ddecay", "dlenght",
                                     "denergy"}) {
                const QString cut = orrimax::testing::cutText(qobject_cast<QLabel*>(control(name)));
                QVERIFY2(cut.isNull(), qPrintable(what + cut));
            }
            const QString shown = text(c.label);
            const std::optional<double> n = orrimax::testing::shownNumber(shown);
            QVERIFY2(n && orrimax::testing::readsAs(*n, c.value, 3), qPrintable(what + shown));
        }
        QCOMPARE(text("damp"), QStringLiteral("A: 12.5 m"));
        // The energy of a spring of k = 10 N/m, m = 5 kg and b = 2 kg/s at
        // x0 = A = 1e20 m: v0 = -(b/2m)·A = -2e19 m/s.
        type("optfield1", QStringLiteral("10"));
        type("amplitude", QStringLiteral("1e20"));
        QCOMPARE(text("optfield2"), QStringLiteral("5"));
        QCOMPARE(text("decayconstant"), QStringLiteral("2"));
        QTest::mouseClick(qobject_cast<QAbstractButton*>(control("PushButton1")), Qt::LeftButton);
        const std::optional<double> e = orrimax::testing::shownNumber(text("denergy"));
        QVERIFY2(e && orrimax::testing::readsAs(*e, 0.5 * 10 * 1e40 + 0.5 * 5 * 4e38, 3), qPrintable(text("denergy")));
        QVERIFY2(orrimax::testing::cutText(qobject_cast<QLabel*>(control("denergy"))).isNull(), qPrintable(text("denergy")));
    }

    // The read-out under the pointer likewise: at t = 0 an amplitude of
    // ±1e20 m shows x = A, v = -(b/2m)·A and a = -(b·v + k·x)/m with k = m·ω²
    // (b = 2 kg/s, m = 5 kg, ω = 2 rad/s), each whole in its label.
    void readoutValuesShowWhole() {
        for (double amplitude : {1e20, -1e20, 3e9, -4.5e6}) {
            deleteWindow("GraphWindow");
            open();
            type("omega", QStringLiteral("2"));
            type("amplitude", QString::number(amplitude, 'g', 17));
            QTest::mouseMove(window->windowHandle(), control("GraphCanvas")->mapTo(window, QPoint(1, 100)));
            QTest::mouseMove(window->windowHandle(), control("GraphCanvas")->mapTo(window, QPoint(0, 100)));
            const double v = -(2.0 / (2 * 5)) * amplitude, k = 5 * 2 * 2;
            const double a = -(2 * v + k * amplitude) / 5;
            struct Shown {
                const char* label;
                double value;
            };
            for (const Shown& s : {Shown{"timeshow", 0}, Shown{"xshow", amplitude}, Shown{"vshow", v}, Shown{"ashow", a}}) {
                const QString what = QStringLiteral("A = %1: ").arg(amplitude);
                const QString mismatch =
                    orrimax::testing::readoutMismatch(qobject_cast<QLabel*>(control(s.label)), s.value, 3);
                QVERIFY2(mismatch.isNull(), qPrintable(what + mismatch));
            }
        }
    }

    // A long value the fields work out is set smaller, and where even 9
    // pixels cannot hold it, shown from its sign and first digit: with the
    // caret at its end, a frequency of 1.59e14 Hz showed only its last digits.
    // (Each field typed into hands the keyboard to one other than the one read.)
    void workedOutFieldsShowTheirLeadingDigits() {
        struct Case {
            const char *typed, *text, *worked;
        };
        for (const Case c : {Case{"omega", "-1e15", "frequencyy"}, Case{"period", "1e-14", "omega"},
                             Case{"omega", "2", "frequencyy"}}) {
            deleteWindow("GraphWindow");
            open();
            type(c.typed, QString::fromLatin1(c.text));
            auto* out = qobject_cast<QLineEdit*>(control(c.worked));
            QVERIFY(!out->hasFocus());
            const int frame = out->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, out);
            const int room = out->width() - 2 * frame - 4;
            const int wide = QFontMetrics(out->font()).horizontalAdvance(out->text());
            const QString what = QStringLiteral("%1 = %2: %3 '%4' at %5 px")
                                     .arg(QLatin1String(c.typed), QLatin1String(c.text), QLatin1String(c.worked),
                                          out->text())
                                     .arg(out->font().pixelSize());
            if (wide > room) {
                QVERIFY2(out->font().pixelSize() == 9, qPrintable(what));
                QVERIFY2(out->cursorPosition() == 0, qPrintable(what));
            }
        }
        QCOMPARE(qobject_cast<QLineEdit*>(control("frequencyy"))->font().pixelSize(), 12);  // a short value at its own size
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
