// The quadratic solver opened offscreen from the Features menu: named
// equations typed with their roots, formula terms and badge, the parabola
// and its roots on the graph, the help icon and the two-page picture help,
// and Close Window.
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QTest>

#include <cmath>

#include "app/startup.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/test_application.h"
#include "tools/quadratic/help_window.h"
#include "platform/picture_canvas.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tools/quadratic/help_icon_button.h"
#include "tools/quadratic/quadratic_window.h"

using namespace orrimax;
using namespace orrimax::quadratic;
using orrimax::testing::FakeServices;
using orrimax::testing::startTestApplication;

class QuadraticWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    QWidget* window = nullptr;

    QLineEdit* field(const char* name) const { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    QString label(const char* name) const { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    PictureCanvas* canvas(const char* name) const { return window->findChild<PictureCanvas*>(QString::fromLatin1(name)); }
    HelpIconButton* helpIcon() const { return window->findChild<HelpIconButton*>(QStringLiteral("Canvas3")); }
    void enter(const char* a, const char* b, const char* c) {
        const char* texts[] = {a, b, c};
        const char* names[] = {"a_field", "b_field", "c_field"};
        for (int i = 0; i < 3; ++i) {
            QLineEdit* f = field(names[i]);
            f->setFocus();  // keys typed go to the field that holds the keyboard
            f->selectAll();
            QTest::keyClick(f, Qt::Key_Backspace);
            QTest::keyClicks(f, QString::fromLatin1(texts[i]));
        }
    }
    static void closeNamed(const char* name) {
        if (QWidget* w = WindowRegistry::instance().existing(QString::fromLatin1(name))) {
            QPointer<QWidget> old(w);
            w->close();
            QTRY_VERIFY(old.isNull());
        }
    }

private slots:
    void initTestCase() {
        startTestApplication(services);
    }

    void init() {
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesQuadratic")));
        window = WindowRegistry::instance().existing(QStringLiteral("Quadratic"));
        QVERIFY(window && window->isVisible());
        // Typed values reach a field in the active window: a field without
        // the keyboard shows a long text from its start.
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    void cleanup() {
        closeNamed("Quadratic");
        closeNamed("helpwindow");
    }

    void opensWithTheFormulaAndNoBadge() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Quadratic"));
        QCOMPARE(qobject_cast<ToolWindow*>(window)->content()->size(), QSize(740, 360));
        for (const char* f : {"a_field", "b_field", "c_field"}) QVERIFY(field(f)->text().isEmpty());
        QCOMPARE(label("bterm"), QStringLiteral("-b"));
        QCOMPARE(label("squareterm"), QStringLiteral("b\u00b2 - 4ac"));
        QCOMPARE(label("dterm"), QStringLiteral("2a"));
        QVERIFY(label("resultfield1").isEmpty());
        QVERIFY(canvas("errorcanvas")->pictureName().isEmpty());
        QCOMPARE(helpIcon()->pictureName(), QStringLiteral("gray_questionmark72"));
        QCOMPARE(window->findChild<QComboBox*>(QStringLiteral("scalemenu"))->currentText(), QStringLiteral("5"));
        QCOMPARE(field("a_field")->toolTip(), QStringLiteral("The \"a\" coefficient of a quadratic equation"));
    }

    void equationsTyped_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("root1");
        QTest::addColumn<QString>("root2");
        QTest::addColumn<QString>("square");
        QTest::addColumn<QString>("badge");
        QTest::newRow("two_real_roots") << "1" << "-3" << "2" << "2" << "1" << "(-3)\u00b2 - 4(1)(2)" << "";
        QTest::newRow("complex_pair") << "1" << "2" << "5" << " (-2.00 + 4.00i)/2.00" << " (-2.00 - 4.00i)/2.00"
                                      << "(2)\u00b2 - 4(1)(5)" << "real_warning72";
        QTest::newRow("double_root") << "1" << "2" << "1" << "-1" << "" << "(2)\u00b2 - 4(1)(1)" << "one_solution72";
        QTest::newRow("linear") << "0" << "2" << "4" << "-2" << "" << "(2)\u00b2 - 4(0)(4)" << "one_solution72";
        QTest::newRow("no_solution") << "0" << "0" << "5" << "No solution" << "" << "(0)\u00b2 - 4(0)(5)"
                                     << "real_warning72";
        QTest::newRow("every_x") << "0" << "0" << "0" << "Every x is a solution" << "" << "(0)\u00b2 - 4(0)(0)" << "";
        // The small root of a wide spread survives: no cancellation of −b and √Δ.
        QTest::newRow("million_spread_small_root") << "1" << "-1e6" << "1" << "1e+06" << "1e-06"
                                                   << "(-1e+06)\u00b2 - 4(1)(1)" << "";
        QTest::newRow("wide_spread_small_root") << "1" << "-12345" << "1" << "12345" << "8.100446e-05"
                                                << "(-12345)\u00b2 - 4(1)(1)" << "";
    }

    // Each row is typed after a complex pair, so no badge can stay from before.
    void equationsTyped() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        enter("1", "2", "5");
        QCOMPARE(canvas("errorcanvas")->pictureName(), QStringLiteral("real_warning72"));
        enter(qPrintable(a), qPrintable(b), qPrintable(c));
        QTEST(label("resultfield1"), "root1");
        QTEST(label("resultfield2"), "root2");
        QTEST(label("squareterm"), "square");
        QTEST(canvas("errorcanvas")->pictureName(), "badge");
    }

    // −b, b² − 4ac and the roots are shown whole: a label too narrow for its
    // text cuts it off, and a right-aligned −b loses its leading digits and
    // its sign ("-196.25" read "196.25"), a complex root its denominator, the
    // radicand the end of its last factor.
    void termsAndRootsShowWhole_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::newRow("three_decimal_places_in_b") << "1" << "-123.456" << "7";
        QTest::newRow("negative_b_of_five_digits") << "4.9" << "196.25" << "12.5";
        QTest::newRow("wide_complex_pair") << "-123456.789" << "98765.4321" << "-87654.321";
        QTest::newRow("complex_pair_of_decimals") << "4.905" << "-19.62" << "250.75";
        QTest::newRow("two_real_roots_many_digits") << "0.0049" << "-1234.5678" << "-98765.4321";
    }

    void termsAndRootsShowWhole() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        enter(qPrintable(a), qPrintable(b), qPrintable(c));
        for (const char* name : {"bterm", "squareterm", "resultfield1", "resultfield2", "dterm"}) {
            auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
            const double advance = QFontMetricsF(l->font()).horizontalAdvance(l->text());
            QVERIFY2(advance <= l->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 '%2': %3 > %4")
                                    .arg(QLatin1String(name), l->text())
                                    .arg(advance)
                                    .arg(l->contentsRect().width())));
        }
    }

    // −b as typed, with no binary tail.
    void minusBReadsAsTyped() {
        enter("1", "0.1", "-2");
        QCOMPARE(label("bterm"), QStringLiteral("-0.1"));
        QCOMPARE(label("squareterm"), QStringLiteral("(0.1)\u00b2 - 4(1)(-2)"));
    }

    // A screen reader reads each root's text; "Root" says what it is.
    void rootsExposeTheirTextToAssistiveTechnology() {
        enter("1", "2", "5");
        for (const char* name : {"resultfield1", "resultfield2", "bterm", "squareterm", "dterm"}) {
            auto* l = window->findChild<QLabel*>(QString::fromLatin1(name));
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(l);
            QVERIFY(spoken);
            QCOMPARE(spoken->text(QAccessible::Name), l->text());
            QVERIFY2(!l->text().isEmpty(), name);
        }
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(window->findChild<QLabel*>(QStringLiteral("resultfield1")));
        QCOMPARE(root->text(QAccessible::Name), QStringLiteral(" (-2.00 + 4.00i)/2.00"));
        QCOMPARE(root->text(QAccessible::Description), QStringLiteral("Root"));
    }

    // The radical's bar ends just past b² − 4ac's text, however long it grows.
    void radicalBarCoversTheTermItsWritten() {
        auto* q = qobject_cast<QuadraticWindow*>(window);
        auto* square = window->findChild<QLabel*>(QStringLiteral("squareterm"));
        const auto textEnd = [&] {
            return square->x() + QFontMetricsF(square->font()).horizontalAdvance(square->text());
        };
        QVERIFY(q->radicalEnd() > textEnd());
        QVERIFY(q->radicalEnd() < textEnd() + 8);
        enter("1.25", "-12.5", "3.75");
        QVERIFY(q->radicalEnd() > textEnd());
        QVERIFY(q->radicalEnd() < textEnd() + 8);
        QVERIFY(q->radicalEnd() <= 378);  // never past the fraction line
    }

    // The backdrop's panels lie inside the window: its right and bottom
    // columns show the window's paper, not a cut-off panel edge, and the badge
    // keeps a margin below it.
    void backdropAndBadgeFitTheWindow() {
        enter("1", "2", "5");
        QWidget* content = qobject_cast<ToolWindow*>(window)->content();
        const QImage img = content->grab().toImage();
        const qreal r = img.devicePixelRatio();  // points to pixels at any display ratio
        const auto at = [&](int x, int y) { return img.pixelColor(int(x * r), int(y * r)); };
        const QColor paper = at(736, 180);
        for (int y = 4; y < 356; y += 8) QCOMPARE(at(737, y), paper);
        for (int x = 412; x < 736; x += 8) QCOMPARE(at(x, 357), paper);
        const QImage badge = canvas("errorcanvas")->grab().toImage();
        int lowest = -1;
        for (int y = 0; y < badge.height(); ++y)
            for (int x = 0; x < badge.width(); ++x)
                if (badge.pixelColor(x, y).alpha() > 0) lowest = y;
        QVERIFY(lowest >= 0);
        const double bottom = 314 + lowest / badge.devicePixelRatio();
        QVERIFY2(bottom <= 352, qPrintable(QString::number(bottom)));
    }

    void graphShowsTheParabolaThroughItsRoots() {
        enter("1", "-3", "2");
        window->findChild<QSlider*>(QStringLiteral("Slider1"))->setValue(20);
        window->findChild<QSlider*>(QStringLiteral("Slider2"))->setValue(20);
        QWidget* graph = window->findChild<QWidget*>(QStringLiteral("Canvas1"));
        const QImage img = graph->grab().toImage();
        auto redNear = [&](int x, int y) {
            for (int dx = -2; dx <= 2; ++dx)
                for (int dy = -2; dy <= 2; ++dy) {
                    const QColor p = img.pixelColor(x + dx, y + dy);
                    if (p.red() > 200 && p.green() < 80 && p.blue() < 80) return true;
                }
            return false;
        };
        QVERIFY(redNear(153, 133));  // x = 1
        QVERIFY(redNear(173, 133));  // x = 2
        QVERIFY(redNear(163, 138));  // the vertex (1.5, -0.25)
        QVERIFY(!redNear(100, 60));
        QCOMPARE(img.pixelColor(60, 60), QColor(Qt::white));
        QCOMPARE(img.pixelColor(133, 60), QColor(100, 100, 100));  // the vertical axis
    }

    void helpIconOpensThePicturHelpOnItsOwn() {
        HelpIconButton* icon = helpIcon();
        QEnterEvent enterEvent(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QCoreApplication::sendEvent(icon, &enterEvent);
        QCOMPARE(icon->pictureName(), QStringLiteral("orange_questionmark72"));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(icon, &leave);
        QCOMPARE(icon->pictureName(), QStringLiteral("gray_questionmark72"));

        QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(12, 12));
        auto* help = qobject_cast<HelpWindow*>(WindowRegistry::instance().existing(QStringLiteral("helpwindow")));
        QVERIFY(help && help->isVisible());
        auto* next = help->findChild<QPushButton*>(QStringLiteral("PushButton1"));
        auto* previous = help->findChild<QPushButton*>(QStringLiteral("PushButton2"));
        QCOMPARE(help->pages().page(), 0);
        QVERIFY(next->isEnabled() && !previous->isEnabled());
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(help->pages().page(), 1);
        QVERIFY(!next->isEnabled() && previous->isEnabled());
        QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(12, 12));  // open already: stays on its page
        QCOMPARE(help->pages().page(), 1);

        // Closing the solver leaves the help open, and painting the help never rebuilds the solver.
        closeNamed("Quadratic");
        QVERIFY(help->isVisible());
        help->grab();
        QTest::mouseClick(previous, Qt::LeftButton);
        QCOMPARE(help->pages().page(), 0);
        help->grab();
        QVERIFY(!WindowRegistry::instance().existing(QStringLiteral("Quadratic")));
    }

    // The "?" is a button a screen reader names and the keyboard reaches:
    // Tab from c, then Space, opens the help; the icon shows the focus.
    void helpIconIsAButtonTheKeyboardReaches() {
        HelpIconButton* icon = helpIcon();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(icon);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::Button);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Show the help pages"));
        QVERIFY(a->actionInterface() && a->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        field("c_field")->setFocus();
        QTest::keyClick(field("c_field"), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), icon);
        QCOMPARE(icon->pictureName(), QStringLiteral("orange_questionmark72"));
        QTest::keyClick(icon, Qt::Key_Space);
        QWidget* help = WindowRegistry::instance().existing(QStringLiteral("helpwindow"));
        QVERIFY(help && help->isVisible());
    }

    // The help's pages turn by the keyboard both ways: the button pressed
    // greys at the page's end and the keyboard goes on to the other one,
    // so Space, Space turns to page 2 and back to page 1.
    void helpPagesTurnByTheKeyboard() {
        QTest::mouseClick(helpIcon(), Qt::LeftButton, {}, QPoint(12, 12));
        auto* help = qobject_cast<HelpWindow*>(WindowRegistry::instance().existing(QStringLiteral("helpwindow")));
        QVERIFY(help && QTest::qWaitForWindowActive(help));
        auto* next = help->findChild<QPushButton*>(QStringLiteral("PushButton1"));
        auto* previous = help->findChild<QPushButton*>(QStringLiteral("PushButton2"));
        QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(next));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(help->pages().page(), 1);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(previous));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(help->pages().page(), 0);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(next));
    }

    // Typed decimal perfect squares show their one double root with its badge.
    void typedDecimalSquaresShowOneRoot_data() {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("c");
        QTest::addColumn<QString>("root");
        QTest::newRow("(x + 0.7)²") << "1" << "1.4" << "0.49" << "-0.7";
        QTest::newRow("5(x + 4.772)²") << "5" << "47.72" << "113.85992" << "-4.772";
        QTest::newRow("(x + 0.1)²") << "1" << "0.2" << "0.01" << "-0.1";
        QTest::newRow("2(x + 9.15)²") << "2" << "36.6" << "167.445" << "-9.15";
    }
    void typedDecimalSquaresShowOneRoot() {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, c);
        QFETCH(QString, root);
        enter(a.toLatin1().constData(), b.toLatin1().constData(), c.toLatin1().constData());
        QCOMPARE(label("resultfield1"), root);
        QCOMPARE(label("resultfield2"), QString());
        QCOMPARE(canvas("errorcanvas")->pictureName(), QStringLiteral("one_solution72"));
    }

    // The parabola is drawn antialiased: beside the pure red of its middle lie
    // in-between shades of red on white, at 1x and 2x.
    void parabolaIsAntialiased() {
        enter("1", "-3", "2");
        window->findChild<QSlider*>(QStringLiteral("Slider1"))->setValue(20);
        window->findChild<QSlider*>(QStringLiteral("Slider2"))->setValue(20);
        QWidget* graph = window->findChild<QWidget*>(QStringLiteral("Canvas1"));
        for (qreal ratio : {1.0, 2.0}) {
            QImage image(graph->size() * ratio, QImage::Format_ARGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            graph->render(&image);
            int partial = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor p = image.pixelColor(x, y);
                    // Red blended with white: red full, green and blue equal and in between.
                    partial += p.red() > 240 && p.green() == p.blue() && p.green() > 40 && p.green() < 215;
                }
            QVERIFY2(partial > 20 * ratio, qPrintable(QString::number(partial)));
        }
    }

    void accessibleNamesHaveNoControlCharacters() {
        enter("1", "2", "5");
        const QStringList found = orrimax::testing::namesWithControlCharacters(window);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("; "))));
    }

    void closeWindowBuildsAnewWithDefaults() {
        enter("1", "2", "5");
        QPointer<QWidget> old(window);
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, window));
        QTRY_VERIFY(old.isNull());
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesQuadratic")));
        window = WindowRegistry::instance().existing(QStringLiteral("Quadratic"));
        QVERIFY(field("a_field")->text().isEmpty());
        QCOMPARE(label("bterm"), QStringLiteral("-b"));
        QVERIFY(canvas("errorcanvas")->pictureName().isEmpty());
    }

    // Long coefficients leave every text whole at its label's width, in
    // exponent form where even the least size cannot hold its digits: at
    // a = b = c = 1e15 the complex roots " (-1000000000000000.00 +
    // 1732050807568877.25i)/2000000000000000.00" were cut after their first
    // figures, and at 123456789.123 the right-aligned −b lost its sign.
    void longCoefficientsReadWhole_data() {
        QTest::addColumn<double>("value");  // a = b = c
        QTest::addColumn<QString>("typed");
        QTest::newRow("2") << 2.0 << QStringLiteral("2");
        QTest::newRow("123456789.123") << 123456789.123 << QStringLiteral("123456789.123");
        QTest::newRow("-123456789.123") << -123456789.123 << QStringLiteral("-123456789.123");
        QTest::newRow("1e15") << 1e15 << QStringLiteral("1e15");
        QTest::newRow("-1e30") << -1e30 << QStringLiteral("-1e30");
        QTest::newRow("1e200") << 1e200 << QStringLiteral("1e200");
    }
    void longCoefficientsReadWhole() {
        QFETCH(double, value);
        QFETCH(QString, typed);
        const QByteArray t = typed.toLatin1();
        enter(t.constData(), t.constData(), t.constData());
        // a = b = c = v: b² − 4ac = −3v², the roots (−v ± √3·|v|·i) / 2v.
        const double v = value, m = std::sqrt(3.0) * std::fabs(v);
        struct Text {
            const char* label;
            QList<double> numbers;  // each number the text shows, in order
        };
        const Text texts[] = {
            {"resultfield1", {-v, m, 2 * v}},
            {"resultfield2", {-v, m, 2 * v}},
            {"bterm", {-v}},
            {"squareterm", {v, 4, v, v}},
            {"dterm", {2, v}},
        };
        static const QRegularExpression number(QStringLiteral("-?(?:\\d+\\.?\\d*|\\.\\d+)(?:e[+-]\\d+)?"));
        for (const Text& x : texts) {
            auto* l = window->findChild<QLabel*>(QString::fromLatin1(x.label));
            const QString cut = orrimax::testing::cutText(l);
            QVERIFY2(cut.isNull(), qPrintable(cut));
            QList<double> shown;
            for (auto it = number.globalMatch(l->text()); it.hasNext();)
                shown << orrimax::parseNumber(it.next().captured().toStdString());
            QVERIFY2(shown.size() == x.numbers.size(), qPrintable(l->text()));
            for (qsizetype k = 0; k < shown.size(); ++k)
                QVERIFY2(orrimax::testing::readsAs(shown[k], x.numbers[k], 2),
                         qPrintable(QStringLiteral("%1: %2").arg(x.label, l->text())));
        }
        if (value == 2.0) QCOMPARE(label("resultfield1"), QStringLiteral(" (-2.00 + 3.46i)/4.00"));
    }
};

QTEST_MAIN(QuadraticWindowTest)
#include "quadratic_window_test.moc"
