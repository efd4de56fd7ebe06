// What the thermodynamics window shows: headings broken between words, the
// graphs' labelled axes and curves kept clear of the labels, the result
// labels read aloud and shown whole, and the run table's cells.
#include <QTest>

#include "tests/gui/thermo/thermo_fixture.h"

using namespace orrimax;
using namespace orrimax::thermo;

class ThermoDisplayTest : public QObject, public orrimax::testing::ThermoWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startApplication(); }
    void init() { openWindow(); }
    void cleanup() { WindowRegistry::instance().closeAll(); }

    // Each heading breaks only between its words, so "(J/K)" stays whole, and
    // the heading row is tall enough for every heading's lines.
    void headingsBreakBetweenWordsOnly() {
        auto* table = find<RunTableView>("ListBox1");
        auto* heading = qobject_cast<RunHeadingView*>(table->horizontalHeader());
        QVERIFY(heading);
        QStringList texts;
        for (const char* h : kTableHeadings) texts << QString::fromUtf8(h);
        const int lineHeight = heading->fontMetrics().height();
        for (int c = 0; c < texts.size(); ++c) {
            const QString shown = heading->shownText(c, texts[c]);
            QCOMPARE(QString(shown).replace(QLatin1Char('\n'), QLatin1Char(' ')), texts[c]);
            for (const QString& line : shown.split(QLatin1Char('\n')))
                QVERIFY2(heading->fontMetrics().horizontalAdvance(line) <= heading->sectionSize(c), qPrintable(line));
            QVERIFY(heading->height() >= (int(shown.count(QLatin1Char('\n'))) + 1) * lineHeight);
        }
        QVERIFY(heading->shownText(3, texts[3]).endsWith(QStringLiteral("(J/K)")));
        // The model's heading texts stay as they are.
        click("PushButton1");
        QTRY_VERIFY(!window->model().rows().empty());
        click("PushButton2");
        QCOMPARE(table->model()->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Bath Entropy (J/K)"));
    }

    // Both pictures carry the time axis's labels along their foot, and the
    // temperature picture its rows' labels: grey text drawn into the frame.
    void picturesCarryLabelledAxes() {
        click("PushButton1");
        click("PushButton2");
        for (Picture which : {Picture::Temperature, Picture::Entropy}) {
            const QImage* picture = window->pictures().picture(which);
            QVERIFY(picture);
            const qreal ratio = picture->devicePixelRatio();
            int foot = 0;  // grey text pixels in the time axis's strip, inside the outline
            constexpr double kFootStrip = 12;  // px: the labels' line at the foot
            for (int y = int((kPictureSize - kFootStrip) * ratio); y < picture->height(); ++y) {
                for (int x = int(2 * ratio); x < picture->width() - int(2 * ratio); ++x) {
                    const QColor c = picture->pixelColor(x, y);
                    foot += c.red() == c.green() && c.green() == c.blue() && c.red() <= 200;
                }
            }
            QVERIFY2(foot > 50, which == Picture::Temperature ? "temperature" : "entropy");
        }
    }

    // Seeded random runs in both modes, either body the hotter, over spans
    // shorter and longer than the run: the curves stay inside the frame and
    // clear of the label strips, and every pixel of a label drawn at Start
    // is still there when the run ends.
    void curvesStayClearOfTheLabels() {
        const QColor curves[] = {QColor(25, 25, 125), QColor(59, 120, 59), QColor(235, 0, 0)};
        auto isCurve = [&](QColor c) { return std::find(std::begin(curves), std::end(curves), c) != std::end(curves); };
        // Label text: the labels' grey and its blends with the white paper.
        auto isLabel = [](QColor c) { return c.red() == c.green() && c.green() == c.blue() && c.red() >= 180 && c.red() < 255; };
        std::mt19937 rng(4702);
        auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
        for (int run = 0; run < 10; ++run) {
            click(run % 2 ? "BevelButton1" : "BevelButton2");  // Finite Systems, Infinite Heat Bath
            const int tA = pick(200, 450), tB = pick(200, 450);
            type("systemtemp", QString::number(tA));
            type("bathtemp", QString::number(tB == tA ? tA + 7 : tB));
            type("EditField2", QString::number(pick(20, 1500)));
            click("PushButton1");
            QVERIFY(window->runTimerActive());
            std::vector<QImage> atStart;
            for (Picture which : {Picture::Temperature, Picture::Entropy}) atStart.push_back(*window->pictures().picture(which));
            QTRY_VERIFY_WITH_TIMEOUT(!window->runTimerActive(), 30000);
            for (std::size_t i = 0; i < atStart.size(); ++i) {
                const QImage& before = atStart[i];
                const QImage& after = *window->pictures().picture(Picture(i));
                const qreal ratio = after.devicePixelRatio();
                const int w = after.width(), h = after.height(), edge = int(std::ceil(ratio));
                // The label strips: the band of rows with label pixels that
                // rises from the foot (the time labels), and left of the
                // rightmost label pixel above it (the temperature labels).
                auto rowHasLabel = [&](int y) {
                    for (int x = edge; x < w - edge; ++x)
                        if (isLabel(before.pixelColor(x, y))) return true;
                    return false;
                };
                int labelTop = h - 1;
                while (labelTop > 0 && !rowHasLabel(labelTop)) --labelTop;
                QVERIFY(labelTop >= h * 9 / 10);
                while (labelTop > 0 && rowHasLabel(labelTop - 1)) --labelTop;
                int labelRight = -1;
                for (int y = edge; y < labelTop; ++y)
                    for (int x = edge; x < w - edge; ++x)
                        if (isLabel(before.pixelColor(x, y))) labelRight = std::max(labelRight, x);
                int drawn = 0;
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x) {
                        const QColor c = after.pixelColor(x, y);
                        if (isLabel(before.pixelColor(x, y)))
                            QVERIFY2(c == before.pixelColor(x, y), qPrintable(QStringLiteral("run %1 picture %2: label pixel %3, %4 drawn over").arg(run).arg(i).arg(x).arg(y)));
                        if (!isCurve(c)) continue;
                        ++drawn;
                        QVERIFY2(x >= edge && y >= edge && x < w - edge && y < labelTop && x > labelRight,
                                 qPrintable(QStringLiteral("run %1 picture %2: curve at %3, %4").arg(run).arg(i).arg(x).arg(y)));
                    }
                QVERIFY(drawn > 0);
            }
        }
    }

    // Every label that shows a result gives a screen reader its current text,
    // the note of a held run too.
    void resultLabelsReadTheirTextAloud() {
        type("systemvolume", QStringLiteral("500"));
        click("PushButton1");
        QTRY_VERIFY(window->model().rows().size() >= 10);
        type("EditField2", QString());
        for (const char* name : {"StaticText26", "StaticText27", "StaticText28", "StaticText33", "runNote", "bath1", "bath2"}) {
            auto* label = find<QLabel>(name);
            QVERIFY2(label, name);
            QVERIFY2(!label->text().isEmpty(), name);
            QAccessibleInterface* a = QAccessible::queryAccessibleInterface(label);
            QVERIFY(a);
            QCOMPARE(a->text(QAccessible::Name), label->text());
        }
        click("PushButton2");
    }

    // The run's read-outs show a long value whole, set smaller: cut at the
    // label's edge, "Ta = 1.851852e+07 K" read as 1.851852 K. A temperature
    // with a two-digit power of ten ("Tb = 5.748169e+24 K") is wider than
    // the label even at the smallest size, and shows one digit shorter.
    void runReadoutsShowLongValuesWhole_data() {
        QTest::addColumn<int>("modeRow");
        QTest::addColumn<QString>("systemTemp");
        QTest::addColumn<QString>("bathTemp");
        QTest::addColumn<QString>("ending");
        QTest::addColumn<int>("decimals");  // of the temperatures' mantissas
        QTest::newRow("finite, eight digits") << 1 << QStringLiteral("12345678") << QStringLiteral("23456789")
                                              << QStringLiteral("e+07 K") << 6;
        QTest::newRow("bath at 5.748169e+24 K") << 0 << QStringLiteral("6e24") << QStringLiteral("5.748169e24")
                                                << QStringLiteral("e+24 K") << 5;
        QTest::newRow("bath at 7.123959e+13 K") << 0 << QStringLiteral("2e13") << QStringLiteral("7.123959e13")
                                                << QStringLiteral("e+13 K") << 5;
        QTest::newRow("bath at the largest temperature") << 0 << QStringLiteral("1e38") << QStringLiteral("3.4028234e38")
                                                         << QStringLiteral("e+38 K") << 5;
    }
    void runReadoutsShowLongValuesWhole() {
        QFETCH(int, modeRow);
        QFETCH(QString, systemTemp);
        QFETCH(QString, bathTemp);
        QFETCH(QString, ending);
        QFETCH(int, decimals);
        if (modeRow == 1) click("BevelButton1");  // Finite Systems
        type("systemtemp", systemTemp);
        type("bathtemp", bathTemp);
        click("PushButton1");
        QTRY_VERIFY(window->model().rows().size() > 3);
        click("PushButton2");  // Stop
        QVERIFY(!window->runTimerActive());
        const auto& last = window->model().rows().back();
        struct Readout {
            const char* label;
            double value;
            int decimals;
        };
        for (const Readout r : {Readout{"StaticText26", last.tempA, decimals},
                                Readout{"StaticText27", last.tempB, decimals}, Readout{"StaticText28", last.time, 6}}) {
            auto* l = find<QLabel>(r.label);
            const QString mismatch = testing::readoutMismatch(l, r.value, r.decimals);
            QVERIFY2(mismatch.isNull(), qPrintable(mismatch));
        }
        QVERIFY(text("StaticText27").endsWith(ending));
        // The two temperatures, one above the other, keep one size.
        QCOMPARE(find<QLabel>("StaticText27")->font(), find<QLabel>("StaticText26")->font());
    }

    // A system of 1e20 g at 350.123 K on a 300 K bath through 1e25 m²
    // reaches the bath in one step and loses -6.464364e+19 J/K of entropy:
    // wider than its column, which the user cannot widen, the table cut it
    // to "-6.464364e+…", a power of ten without its digits. A value too
    // wide shows one digit shorter; one that fits keeps its text.
    void tooWideACellShowsOneDigitShorter() {
        type("systemtemp", QStringLiteral("350.123"));
        type("bathtemp", QStringLiteral("300"));
        type("systemvolume", QStringLiteral("1e20"));
        type("EditField3", QStringLiteral("1e25"));
        click("PushButton1");
        QTRY_VERIFY(!window->model().rows().empty());
        click("PushButton2");
        auto* table = find<RunTableView>("ListBox1");
        const QModelIndex first = table->model()->index(0, 3);
        QCOMPARE(first.data().toString(), QStringLiteral("-6.464364e+19"));
        QVERIFY(qobject_cast<CompactTextDelegate*>(table->itemDelegate()));
        QStringList shown;
        for (int c = 0; c < table->model()->columnCount(); ++c) {
            shown << testing::shownCellText(table, 0, c);
            QVERIFY2(testing::cellTextFits(table, 0, c), qPrintable(shown.back()));
        }
        QCOMPARE(shown, (QStringList{"0.1", "300", "300", "-6.46436e+19", "6.990486e+19"}));
    }

    // A bath near 0 K takes an entropy beyond the single-precision range: its
    // cells show the value, not an infinity, and fit their column.
    void anEntropyBeyondTheSingleRangeShowsItsValue() {
        type("bathtemp", QStringLiteral("1e-40"));
        click("PushButton1");
        QTRY_VERIFY_WITH_TIMEOUT(!window->model().running(), 20000);
        auto* table = find<RunTableView>("ListBox1");
        const int last = table->model()->rowCount() - 1;
        const double entropy = window->model().state().entropyB;
        QVERIFY(entropy > 1e43);
        const QString shown = testing::shownCellText(table, last, 4);
        QVERIFY2(testing::cellTextFits(table, last, 4), qPrintable(shown));
        QVERIFY2(std::fabs(parseNumber(shown.toStdString()) - entropy) <= 5e-6 * entropy, qPrintable(shown));
    }
};

QTEST_MAIN(ThermoDisplayTest)
#include "thermo_display_test.moc"
