// The two lab tools opened offscreen from the toolbar: the centre of mass
// typed with fractions and read whole, and the sixteen Features items and
// Close Window they answer themselves.
#include <QTest>

#include "tests/gui/lab/lab_fixture.h"

using namespace orrimax;
using namespace orrimax::lab;
using orrimax::testing::startTestApplication;

// Drives the two lab tools through their real windows: cells are clicked and typed into, and the
// result label is read back as text. The fixture supplies the helpers that open, click and type,
// while the data-driven test hands its label to readoutMismatch for the width and value checks.
// QObject has to stay the first base, because moc requires it.
class LabWindowsTest : public QObject, public orrimax::testing::LabWindowsFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startTestApplication(services); }
    // Qt Test runs this after every test function and every data row, also when a QVERIFY has
    // returned early, so a failed case does not skip the closing.
    void cleanup() { closeLabWindows(); }

    void centreOfMassTypedWithFractions() {
        QWidget* w = openFromToolbar(QStringLiteral("Center of Mass"), QStringLiteral("CenterMassWindow"));
        QVERIFY(w && w->isVisible());
        QCOMPARE(w->windowTitle(), QStringLiteral("Center of Mass for a System of Particles"));
        LabList* l = list(w);
        QCOMPARE(l->rowCount(), 24);
        QCOMPARE(l->cellText(23, 0), QStringLiteral("24"));
        auto* result = w->findChild<QLabel*>(QStringLiteral("FinalCalc"));
        // With no mass typed there is no centre to show, so only the equals sign stands.
        QCOMPARE(result->text(), QStringLiteral("= "));

        click(l, 0, 1);
        type(l, QStringLiteral("2"));
        key(l, Qt::Key_Right);  // to the position column
        // The wait lets the editor reach the new cell before more keys are sent; otherwise the
        // next digits could land in the old one.
        QTRY_COMPARE(l->editedColumn(), 2);
        type(l, QStringLiteral("0"));
        key(l, Qt::Key_Return);
        // Return goes down a row and keeps the column, so positions can be typed one under
        // another.
        QTRY_COMPARE(l->editedRow(), 1);
        QCOMPARE(l->editedColumn(), 2);
        type(l, QStringLiteral("5"));
        key(l, Qt::Key_Left);
        QTRY_COMPARE(l->editedColumn(), 1);
        type(l, QStringLiteral("3"));
        // (2·0 + 3·5) / (2 + 3) = 3.
        QCOMPARE(result->text(), QStringLiteral("= 3.00 m"));
        // The result is heard as shown, and what it is as its description.
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(result);
        QVERIFY(heard);
        QCOMPARE(heard->text(QAccessible::Name), QStringLiteral("= 3.00 m"));
        QCOMPARE(heard->text(QAccessible::Description), QStringLiteral("Center of mass"));
        const QStringList silent = orrimax::testing::silentReadouts(w);
        QVERIFY2(silent.isEmpty(), qPrintable(silent.join(QStringLiteral("; "))));

        // A position keeps its fraction, and a negative centre its sign.
        click(l, 1, 1);
        // A zero mass takes the second row out of the sum: (1·-2.9 + 0·5) / 1 = -2.9.
        type(l, QStringLiteral("0"));
        click(l, 0, 1);
        type(l, QStringLiteral("1"));
        key(l, Qt::Key_Right);
        QTRY_COMPARE(l->editedColumn(), 2);
        type(l, QStringLiteral("-2.9"));
        QCOMPARE(result->text(), QStringLiteral("= -2.90 m"));
        // The cell keeps the text as typed; only the result is padded to two decimals.
        QCOMPARE(editedText(l), QStringLiteral("-2.9"));
    }

    // The centre of mass is read whole at its label's width, however far out
    // the masses lie: "= -1005418.75 m" ran past the label's edge and lost
    // its unit, and longer centres lost digits.
    void centreOfMassReadsWhole_data() {
        QTest::addColumn<QStringList>("masses");
        QTest::addColumn<QStringList>("positions");
        QTest::addColumn<double>("centre");  // Σm·x / Σm
        QTest::newRow("short") << QStringList{"2", "3"} << QStringList{"0", "5"} << 3.0;
        // The first body lies at 0, so only the second adds to the sum; the centre is about 4.67e6
        // m.
        QTest::newRow("earth and moon, metres") << QStringList{"5.972e24", "7.342e22"} << QStringList{"0", "3.844e8"}
                                                << 3.844e8 * 7.342e22 / (5.972e24 + 7.342e22);
        // The terms are -12345678.9, 0.5·-3.25 = -1.625 and 2000·-1e6 = -2e9, over a total mass of
        // 2001.5.
        QTest::newRow("a million metres below") << QStringList{"1", "0.5", "2e3"}
                                                << QStringList{"-12345678.9", "-3.25", "-1e6"}
                                                << (-12345678.9 - 1.625 - 2e9) / 2001.5;
        QTest::newRow("twelve million metres") << QStringList{"1"} << QStringList{"-12345678.9"} << -12345678.9;
        QTest::newRow("light years") << QStringList{"1", "3"} << QStringList{"9.4607e15", "-2e16"}
                                     << (9.4607e15 - 6e16) / 4;
        QTest::newRow("past every digit") << QStringList{"1"} << QStringList{"-1e30"} << -1e30;
        // A float ends near 3.4e38, so these positions would become infinite if narrowed to one.
        QTest::newRow("past the single-precision range") << QStringList{"1", "1"} << QStringList{"-2e39", "-4e39"}
                                                         << -3e39;
    }
    void centreOfMassReadsWhole() {
        QFETCH(QStringList, masses);
        QFETCH(QStringList, positions);
        QFETCH(double, centre);
        QWidget* w = openFromToolbar(QStringLiteral("Center of Mass"), QStringLiteral("CenterMassWindow"));
        QVERIFY(w);
        LabList* l = list(w);
        for (int r = 0; r < masses.size(); ++r) {
            click(l, r, 1);
            type(l, masses[r]);
            click(l, r, 2);
            type(l, positions[r]);
        }
        auto* result = w->findChild<QLabel*>(QStringLiteral("FinalCalc"));
        // The width is checked first, then the number within 0.005 times the larger of 1 and the
        // centre's magnitude, so exponent form with two decimals passes too.
        const QString mismatch = orrimax::testing::readoutMismatch(result, centre, 2);
        QVERIFY2(mismatch.isNull(), qPrintable(mismatch));
        // The number check ignores whatever follows the digits, so the unit needs its own.
        QVERIFY2(result->text().endsWith(QStringLiteral(" m")), qPrintable(result->text()));
    }

    void labToolsAnswerFeaturesAndCloseWindow() {
        for (const char* lab : {"LabReport", "CenterMassWindow"}) {
            QWidget* w = WindowRegistry::instance().show(QString::fromLatin1(lab));
            QVERIFY(w);
            auto* tool = qobject_cast<ToolWindow*>(w);
            for (const char* item : kFeatureItems)
                QVERIFY2(tool->menuHandlers().binds(QString::fromLatin1(item)), item);
            // Items outside the list must stay unbound on the tool.
            for (const char* other : {"FeaturesNumberBin", "FeaturesGravity", "OtherThermodynamics",
                                      "FeaturesResistorColorBands", "OtherVisualVectorAddition",
                                      "FeaturesShowmainformulawindow"})
                QVERIFY2(!tool->menuHandlers().binds(QString::fromLatin1(other)), other);

            QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesQuadratic"), -1, w));
            QWidget* quadratic = WindowRegistry::instance().existing(QStringLiteral("Quadratic"));
            QVERIFY(quadratic && quadratic->isVisible());
            QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesUnitConverter"), -1, w));
            QVERIFY(WindowRegistry::instance().existing(QStringLiteral("mrunit")));
            QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesZizIziz"), -1, w));
            // LabReport is already open on the first pass as the tool under test, so only the
            // CenterMassWindow pass can show that the item opens it.
            QWidget* ziz = WindowRegistry::instance().existing(QStringLiteral("LabReport"));
            QVERIFY(ziz && ziz->isVisible());
            QVERIFY(w->isVisible());  // the lab tool stays open

            // The QPointer becomes null when the window is destroyed, which may need a turn of the
            // event loop; w must not be used after that.
            QPointer<QWidget> old(w);
            QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FileCloseWindow"), -1, w));
            QTRY_VERIFY(old.isNull());
            // Qt Test would call this only after the whole function, so each pass closes its
            // windows itself.
            cleanup();
        }
    }
};

QTEST_MAIN(LabWindowsTest)
#include "lab_windows_test.moc"
