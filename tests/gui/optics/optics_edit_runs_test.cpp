// The optics window under seeded runs of random edits, each checked
// against a fresh computation of the same inputs.
#include <QTest>

#include "tests/gui/optics/optics_fixture.h"

using namespace orrimax;
using namespace orrimax::optics;
using orrimax::testing::startTestApplication;

class OpticsEditRunsTest : public QObject, public orrimax::testing::OpticsWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startTestApplication(services); }
    void init() { open(); }
    void cleanup() { closeWindow(); }

    // Seeded random runs of edits as a user makes them: indices typed
    // (empty, not numbers, negative, zero), media chosen, the index sliders
    // moved, angles typed (past either end, with decimals, empty) and slid,
    // an index shortened by Backspace, the page switched. After every edit
    // each read-out is checked against a fresh computation from what the
    // fields and the angle slider hold: Snell's law in extended precision,
    // tan thetaP = n2/n1, sin thetaC = n2/n1, the speeds c/n, the inputs
    // echoed as typed, the caption under the slider, the pop-up of a typed
    // side on "Custom", and the refracted ray drawn at thetaR.
    void seededRunsOfEditsAgreeWithAFreshComputation() {
        const char* indices[] = {"1", "1.5", "1.33", "2.417", "0", "", "-1.2", "abc", "0.01", "3", "1.0003", "0.7", "-0"};
        const char* angles[] = {"0", "30", "45.5", "", "89", "90", "-5", "120", "x", "12.75", "60", "-0.5"};
        constexpr long double kPi = 3.141592653589793238462643383279502884L;
        // Two decimals of the double's exact value, a tie to even, as the C
        // library writes them.
        const auto twoDecimals = [](double x) {
            char digits[400];
            std::snprintf(digits, sizeof digits, "%.2f", x);
            QString t = QString::fromLatin1(digits);
            if (t == QLatin1String("-0.00")) t = QStringLiteral("0.00");
            if (t.startsWith(QLatin1String("0."))) t.remove(0, 1);
            if (t.startsWith(QLatin1String("-0."))) t.remove(1, 1);
            return t;
        };
        for (unsigned seed = 1; seed <= 4; ++seed) {
            std::mt19937 rng(seed);
            const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
            for (int step = 0; step < 300; ++step) {
                const int action = pick(8);
                const int side = pick(2);
                const char* fieldName = side ? "refrac2" : "refrac1";
                const char* popupName = side ? "PopupMenu2" : "PopupMenu1";
                const int angleBefore = slider("Slider1")->value();
                int chosenRow = -1;
                QString did;
                switch (action) {
                case 0:
                    type(fieldName, QString::fromLatin1(indices[pick(std::size(indices))]));
                    did = QStringLiteral("typed %1 \"%2\"").arg(QLatin1String(fieldName), text(fieldName));
                    break;
                case 1:
                    chosenRow = pick(27);
                    popup(popupName)->setCurrentIndex(chosenRow);
                    did = QStringLiteral("chose row %1 of %2").arg(chosenRow).arg(QLatin1String(popupName));
                    break;
                case 2: {
                    const char* name = side ? "Slider5" : "Slider4";
                    slider(name)->setValue(100 + pick(201));
                    did = QStringLiteral("slid %1 to %2").arg(QLatin1String(name)).arg(slider(name)->value());
                    break;
                }
                case 3:
                    type("mainangle", QString::fromLatin1(angles[pick(std::size(angles))]));
                    did = QStringLiteral("typed angle \"%1\"").arg(text("mainangle"));
                    break;
                case 4:
                    slider("Slider1")->setValue(pick(91));
                    did = QStringLiteral("slid the angle to %1").arg(slider("Slider1")->value());
                    break;
                case 5:
                    QTest::keyClick(slider("Slider1"), pick(2) ? Qt::Key_Up : Qt::Key_PageDown);
                    did = QStringLiteral("stepped the angle to %1").arg(slider("Slider1")->value());
                    break;
                case 6: {
                    auto* e = qobject_cast<QLineEdit*>(control(fieldName));
                    e->setFocus();
                    e->end(false);
                    QTest::keyClick(e, Qt::Key_Backspace);
                    did = QStringLiteral("shortened %1 to \"%2\"").arg(QLatin1String(fieldName), e->text());
                    break;
                }
                default:
                    QTest::mouseClick(qobject_cast<QPushButton*>(control("PushButton1")), Qt::LeftButton);
                    did = QStringLiteral("switched the page");
                }
                const QString where = QStringLiteral("seed %1 step %2, %3:").arg(seed).arg(step).arg(did);

                const QString a = text("refrac1"), b = text("refrac2"), angle = text("mainangle");
                // An index typed as "-0" is zero, as one typed as "0".
                const auto index = [](const QString& t) {
                    const double n = parseNumber(t.toStdString());
                    return n == 0 ? 0.0 : n;
                };
                const double n1 = index(a), n2 = index(b);
                const int v = slider("Slider1")->value();
                QString wrong;
                const auto expect = [&](const char* name, const QString& want) {
                    if (text(name) != want) wrong += QStringLiteral(" %1 \"%2\", not \"%3\";").arg(QLatin1String(name), text(name), want);
                };
                expect("StaticText16", QStringLiteral("\u03B8i: ") + angle + kDeg);
                expect("StaticText17", QStringLiteral("n\u2081: ") + a);
                expect("StaticText18", QStringLiteral("n\u2082: ") + b);
                expect("StaticText4", angle + kDeg);
                if (action == 3) {
                    const double typed = parseNumber(angle.toStdString());
                    const int want = static_cast<int>(std::clamp(std::trunc(90 - typed), 0.0, 90.0));
                    if (v != want) wrong += QStringLiteral(" the slider at %1, not %2;").arg(v).arg(want);
                } else if ((action == 4 || action == 5) && v != angleBefore) {
                    if (angle != QString::number(90 - v)) wrong += QStringLiteral(" the angle field \"%1\";").arg(angle);
                }
                if (action == 0 || action == 2 || action == 6) {
                    if (popup(popupName)->currentText() != QLatin1String("Custom")) wrong += QStringLiteral(" the pop-up not on Custom;");
                } else if (action == 1) {
                    const char* written[] = {"1.00000", "1.00029", "1.31", "1.33", "1.36", "1.36", "1.38", "1.433", "1.46",
                                             "1.473", "1.49", "1.52", "1.62", "1.523", "1.54", "1.55", "1.63", "1.57",
                                             "1.65", "1.72", "1.74", "1.77", "1.84", "1.98", "2.04", "2.417"};
                    if (chosenRow < 26 && text(fieldName) != QLatin1String(written[chosenRow]))
                        wrong += QStringLiteral(" the index \"%1\";").arg(text(fieldName));
                    if (popup(popupName)->currentIndex() != chosenRow) wrong += QStringLiteral(" the pop-up moved;");
                }

                // The angle of refraction: 15 significant digits, so within a
                // part in 1e12 of Snell's law, away from grazing where asin
                // magnifies the last digit of the inputs.
                const long double sine = static_cast<long double>(n1) / n2 * std::sin((90.0L - v) * kPi / 180);
                const QString shownR = text("StaticText22");
                const QString caption = QStringLiteral("\u03B8r: ");
                if (std::isfinite(sine) && std::fabs(sine) <= 0.9999L) {
                    const long double want = std::asin(sine) * 180 / kPi;
                    bool read = false;
                    const double got = shownR.mid(caption.size()).chopped(1).toDouble(&read);
                    if (!shownR.endsWith(kDeg) || !read || std::fabs(got - want) > 1e-12L * std::max(1.0L, std::fabs(want)))
                        wrong += QStringLiteral(" %1 against %2;").arg(shownR).arg(static_cast<double>(want), 0, 'g', 17);
                } else if (!std::isfinite(sine) || std::fabs(sine) > 1.0001L) {
                    if (shownR != caption) wrong += QStringLiteral(" %1 with no refracted ray;").arg(shownR);
                }
                const double polarising = std::atan(n2 / n1) * kRadToDeg;
                expect("StaticText24", QStringLiteral("\u03B8p: ") +
                                           (std::isfinite(polarising) ? twoDecimals(polarising) + kDeg : QString()));
                const double critical = n1 > n2 ? std::asin(n2 / n1) * kRadToDeg : NAN;
                expect("StaticText23", QStringLiteral("\u03B8c: ") +
                                           (std::isfinite(critical) ? twoDecimals(critical) + kDeg : QString()));
                expect("StaticText26", QStringLiteral("Medium 1:  ") +
                                           (std::isfinite(1 / n1) ? twoDecimals(1 / n1) + QStringLiteral(" c") : QString()));
                expect("StaticText27", QStringLiteral("Medium 2:  ") +
                                           (std::isfinite(1 / n2) ? twoDecimals(1 / n2) + QStringLiteral(" c") : QString()));

                // The refracted ray leaves C into medium two at thetaR below the normal.
                const draw::Item* bent = nullptr;
                for (const draw::Item& d : window->diagram().items())
                    if (d.color == kRefractedRay) bent = &d;
                const double thetaR = window->refraction().refraction;
                if ((thetaR >= 0 && thetaR < 90) != (bent != nullptr)) wrong += QStringLiteral(" the refracted ray drawn or not;");
                if (bent && std::fabs(std::atan2(bent->to.y - 166, bent->to.x - 166) * 180 / kPi - thetaR) > 1e-9)
                    wrong += QStringLiteral(" the refracted ray at the wrong angle;");
                QVERIFY2(wrong.isEmpty(), qPrintable(where + wrong));
            }
        }
    }
};

QTEST_MAIN(OpticsEditRunsTest)
#include "optics_edit_runs_test.moc"
