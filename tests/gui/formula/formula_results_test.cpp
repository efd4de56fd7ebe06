// The formula window's results as a student types them: values that meet an
// equation's turning point, its end angles and its exact zeros, a result with
// no number, and the times of a vertical position, each read from the window.
#include <QLabel>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTest>

#include "tests/gui/formula/formula_fixture.h"

using namespace orrimax;
using namespace orrimax::formula;

class FormulaResultsTest : public QObject, public orrimax::testing::FormulaWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() {
        startApplication();
        QVERIFY(w);
    }

    void cleanupTestCase() { stopApplication(); }

    void rangeWithPrefilledGravity() {
        choose(1, 4);
        QCOMPARE(w->title()->text(), QStringLiteral("Horizontal Range"));
        QCOMPARE(w->field(2)->text(), QStringLiteral("9.80"));
        QVERIFY(!w->field(4)->isVisible());
        type(0, "20");
        type(1, "30");
        QCOMPARE(w->field(3)->text(), QStringLiteral("35.35"));
        QCOMPARE(w->unitText(1)->text(), QStringLiteral("º"));
        QCOMPARE(w->abbreviations()->item(3, 1)->text(),
                 QStringLiteral("the change in horizontal position measured in meters"));
    }

    void notANumberIsShown() {
        choose(1, 5);  // Overall Velocity
        clickRow(0);
        type(1, "4");
        type(2, "3");
        QCOMPARE(w->field(0)->text(), QStringLiteral("NaN"));
    }

    // A time solved from y = yi + vi·t + ½a·t² where vi² dwarfs 2a·(yi − y):
    // the small root keeps its digits (the exact roots of the typed values are
    // 5.00050018e-3 s and 9.13500585e-3 s), in Kinematics and in Projectiles
    // (where a = −g), with smart rounding and with none.
    void verticalPositionTimesKeepTheirDigits_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("timeRow");
        QTest::addColumn<QStringList>("fields");  // an empty entry is left as it is
        QTest::addColumn<QString>("smart");
        QTest::addColumn<QString>("unrounded");
        QTest::newRow("kinematics fast launch") << 0 << 3 << QStringList{"0", "999.9", "-0.01", "", "5"}
                                                << "5.00e-3" << "0.0050005";
        QTest::newRow("kinematics small height") << 0 << 3 << QStringList{"-0.325", "37.8", "-0.0772", "", "0.0203"}
                                                 << "9.14e-3" << "0.009135006";
        QTest::newRow("projectiles fast launch") << 1 << 2 << QStringList{"0", "999.9", "", "0.01", "5"}
                                                 << "5.00e-3" << "0.0050005";
        QTest::newRow("projectiles small height") << 1 << 2 << QStringList{"-0.325", "37.8", "", "0.0772", "0.0203"}
                                                  << "9.14e-3" << "0.009135006";
    }
    void verticalPositionTimesKeepTheirDigits() {
        QFETCH(int, topic);
        QFETCH(int, timeRow);
        QFETCH(QStringList, fields);
        QFETCH(QString, smart);
        QFETCH(QString, unrounded);
        choose(topic, topic == 0 ? 1 : 3);
        QCOMPARE(w->title()->text(), QStringLiteral("Vertical Position"));
        clickRow(timeRow);
        for (int r = 0; r < 5; ++r)
            if (!fields[r].isEmpty()) type(r, fields[r]);
        QCOMPARE(w->field(timeRow)->text(), smart);
        w->setRoundingType(3);
        type(4, QString());  // y typed again: solved under the new rounding
        type(4, fields[4]);
        const QString shown = w->field(timeRow)->text();
        w->setRoundingType(5);
        QCOMPARE(shown, unrounded);
    }

    // A height typed at the very top of the flight is reached once, when the
    // body stands still there: vi 1.4 m/s under −1 m/s² tops out at 0.98 m
    // after 1.4 s, and 14.7 m/s under g = 9.8 m/s² at 11.025 m after 1.5 s.
    // The single-precision fields had left no root there (shown as 0) or two
    // split apart (vi 0.3, a −0.9, y 0.05 showed 0.3332328 s for 1/3 s).
    void aTypedTopIsReachedAtItsTime_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("timeRow");
        QTest::addColumn<QStringList>("fields");  // an empty entry is left as it is
        QTest::addColumn<QString>("time");        // without rounding
        QTest::newRow("kinematics top") << 0 << 3 << QStringList{"0", "1.4", "-1", "", "0.98"} << "1.4";
        QTest::newRow("kinematics third of a second") << 0 << 3 << QStringList{"0", "0.3", "-0.9", "", "0.05"}
                                                      << "0.3333333";
        QTest::newRow("kinematics lowest point") << 0 << 3 << QStringList{"2", "-1.4", "1", "", "1.02"} << "1.4";
        QTest::newRow("projectiles top") << 1 << 2 << QStringList{"0", "14.7", "", "9.8", "11.025"} << "1.5";
        QTest::newRow("projectiles top from a height") << 1 << 2 << QStringList{"29.49", "18.9036", "", "10.62", "46.314204"}
                                                       << "1.78";
    }
    void aTypedTopIsReachedAtItsTime() {
        QFETCH(int, topic);
        QFETCH(int, timeRow);
        QFETCH(QStringList, fields);
        QFETCH(QString, time);
        choose(topic, topic == 0 ? 1 : 3);
        QCOMPARE(w->title()->text(), QStringLiteral("Vertical Position"));
        clickRow(timeRow);
        w->setRoundingType(3);
        for (int r = 0; r < 5; ++r)
            if (!fields[r].isEmpty()) type(r, fields[r]);
        const QString shown = w->field(timeRow)->text();
        w->setRoundingType(5);
        QCOMPARE(shown, time);
    }

    // The speed there is 0, under every rounding: it read NaN (vi 1.4 m/s,
    // a −1 m/s², ∆x 0.98 m) or a small speed (0.3, −0.9 and 0.05 gave
    // 9.052977e-05 m/s).
    void theSpeedAtATypedTopIsZero_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("equation");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("kinematics top") << 0 << 5 << QStringList{"1.4", "-1", "0.98"};
        QTest::newRow("kinematics third of a second") << 0 << 5 << QStringList{"0.3", "-0.9", "0.05"};
        QTest::newRow("projectiles top") << 1 << 8 << QStringList{"14.7", "9.8", "11.025"};
        QTest::newRow("projectiles top of a short throw") << 1 << 8 << QStringList{"0.3", "0.9", "0.05"};
    }
    void theSpeedAtATypedTopIsZero() {
        QFETCH(int, topic);
        QFETCH(int, equation);
        QFETCH(QStringList, fields);
        choose(topic, equation);
        clickRow(3);
        for (int rounding : {3, 5}) {
            w->setRoundingType(rounding);
            for (int r = 0; r < 3; ++r) type(r, fields[r]);
            QCOMPARE(w->field(3)->text(), QStringLiteral("0"));
        }
    }

    // Horizontal Range typed at its farthest, g·∆x = vi²: launched at 45º
    // (−45º for a range typed backwards). The ratio under the arcsine came a
    // rounding past 1 and the angle read NaN.
    void theFarthestRangeIsReachedAtFortyFiveDegrees_data() {
        QTest::addColumn<QStringList>("fields");  // vi, g, ∆x
        QTest::addColumn<QString>("angle");
        QTest::newRow("14 m/s over 20 m") << QStringList{"14", "9.8", "20"} << "45";
        QTest::newRow("0.7 m/s over 5 cm") << QStringList{"0.7", "9.8", "0.05"} << "45";
        QTest::newRow("backwards") << QStringList{"21", "9.8", "-45"} << "-45";
    }
    void theFarthestRangeIsReachedAtFortyFiveDegrees() {
        QFETCH(QStringList, fields);
        QFETCH(QString, angle);
        choose(1, 4);
        QCOMPARE(w->title()->text(), QStringLiteral("Horizontal Range"));
        clickRow(1);
        w->setRoundingType(3);
        type(0, fields[0]);
        type(2, fields[1]);
        type(3, fields[2]);
        const QString shown = w->field(1)->text();
        w->setRoundingType(5);
        clickRow(3);  // ∆x the unknown again, as the equation opens
        QCOMPARE(shown, angle);
    }

    // An angle typed to the end of its arc sine or arc cosine: N = m·g on
    // level ground, F = q·v·B across the field, φ = E·A straight through,
    // n·λ = d at the last line, n₁·sin θ₁ = n₂ at the grazing ray. The ratio
    // came a rounding past ±1 and the angle read NaN.
    void anAngleTypedAtItsEndIsShown_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("unknown");  // 0-based row
        QTest::addColumn<QStringList>("fields");  // every row, the unknown's ignored
        QTest::addColumn<QString>("angle");
        QTest::newRow("level ground") << 2 << 4 << 2 << QStringList{"3", "9.8", "", "29.4"} << "0";
        QTest::newRow("upside down") << 2 << 4 << 2 << QStringList{"3", "9.8", "", "-29.4"} << "180";
        QTest::newRow("across the field") << 8 << 1 << 3 << QStringList{"0.1", "0.7", "1", "", "0.07"} << "90";
        QTest::newRow("flux straight through") << 8 << 2 << 2 << QStringList{"0.7", "0.1", "", "0.07"} << "0";
        QTest::newRow("last fringe") << 7 << 3 << 2 << QStringList{"3", "5e-7", "", "1.5e-6"} << "90";
        // n₁·sin θ₁ = n₂ with sin 150º exactly ½: the refracted ray grazes.
        QTest::newRow("grazing refraction") << 7 << 2 << 3 << QStringList{"2", "150", "1", ""} << "90";
    }
    void anAngleTypedAtItsEndIsShown() {
        QFETCH(int, topic);
        QFETCH(int, equation);
        QFETCH(int, unknown);
        QFETCH(QStringList, fields);
        QFETCH(QString, angle);
        choose(topic, equation);
        clickRow(unknown);
        w->setRoundingType(3);
        for (int row = 0; row < fields.size(); ++row) {
            if (row != unknown) type(row, fields[row]);
        }
        const QString shown = w->field(unknown)->text();
        w->setRoundingType(5);
        clickRow(equationAt(topic, equation)->defaultUnknown - 1);  // the unknown the equation opens with
        QCOMPARE(shown, angle);
    }

    // A result of zero reads as zero under every rounding, also where the
    // product carries a negative sign bit: Hooke's F = −k·x at x = 0 (the
    // spring at rest) or with k = 0. Without rounding it read "-0".
    void zeroResultsShowNoSign_data() {
        QTest::addColumn<int>("rounding");
        QTest::addColumn<QString>("k");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("force");
        QTest::newRow("none, spring at rest") << 3 << "100" << "0" << "0";
        QTest::newRow("none, no stiffness") << 3 << "0" << "0.05" << "0";
        QTest::newRow("none, stretched") << 3 << "100" << "0.05" << "-5";
        QTest::newRow("smart, spring at rest") << 5 << "100" << "0" << "0";
        QTest::newRow("thousandths, spring at rest") << 0 << "100" << "0" << ".0";
    }
    void zeroResultsShowNoSign() {
        QFETCH(int, rounding);
        QFETCH(QString, k);
        QFETCH(QString, x);
        QFETCH(QString, force);
        choose(2, 5);
        QCOMPARE(w->title()->text(), QStringLiteral("Hooke's Law"));
        w->setRoundingType(rounding);
        const auto restored = qScopeGuard([this] { w->setRoundingType(5); });
        type(0, k);
        type(1, x);
        QCOMPARE(w->field(2)->text(), force);
    }

    // Results that are exactly 0 for the numbers typed show 0 under smart
    // rounding, where the single-precision fields left "-7.45e-9": vf from
    // vi −0.3, a 3 and t 0.1, R₁ from Rt 0.6 less 0.1, 0.2 and 0.3 in
    // series, and the quotients below.
    void typedSumsThatCancelShowZero_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<int>("equation");
        QTest::addColumn<int>("unknownRow");
        QTest::addColumn<QStringList>("fields");  // an empty entry is left as it is
        QTest::addColumn<QString>("result");
        QTest::newRow("instantaneous velocity") << 0 << 4 << 3 << QStringList{"-0.3", "3", "0.1", "", ""} << "0";
        QTest::newRow("resistors in series") << 9 << 4 << 0 << QStringList{"", "0.1", "0.2", "0.3", "0.6"} << "0";
        // A sum of that kind divided by another quantity: vi of a position
        // covered by the acceleration alone showed "7.45e-9", the common
        // velocity of 3 kg at 0.1 m/s and 1 kg at -0.3 m/s "-1.86e-9".
        QTest::newRow("position, launch speed") << 0 << 0 << 1 << QStringList{"0.1", "", "0.4", "1", "0.3"} << "0";
        QTest::newRow("inelastic collision") << 5 << 4 << 4 << QStringList{"3", "0.1", "1", "-0.3", ""} << "0";
    }
    void typedSumsThatCancelShowZero() {
        QFETCH(int, topic);
        QFETCH(int, equation);
        QFETCH(int, unknownRow);
        QFETCH(QStringList, fields);
        QFETCH(QString, result);
        choose(topic, equation);
        w->setRoundingType(5);
        clickRow(unknownRow);
        for (int r = 0; r < 5; ++r)
            if (!fields[r].isEmpty()) type(r, fields[r]);
        QCOMPARE(w->field(unknownRow)->text(), result);
    }

};

QTEST_MAIN(FormulaResultsTest)
#include "formula_results_test.moc"
