// The projectile simulator's graph and tables: the pointer reading out the
// flight, the graph's drawing and the motion tables' rows and cells.
#include <QCheckBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTest>
#include <cmath>

#include "core/draw/picture.h"
#include "platform/window_registry.h"
#include "platform/graph_canvas.h"
#include "tools/projectile/motion_list.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/projectile/projectile_fixture.h"

using namespace orrimax;
using namespace orrimax::projectile;

class ProjectileGraphTableTest : public QObject, public orrimax::testing::ProjectileWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startApplication(); }

    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindows(); }

    void pointerReadsOutTheFlight() {
        auto* canvas = find<GraphCanvas>("Canvas1");
        QTest::mouseMove(canvas, QPoint(250, 100));
        QTRY_COMPARE(text("StaticText13"), QStringLiteral("x = 10.10 m"));
        QCOMPARE(text("vy_text"), QStringLiteral("vy = -6.43 m/s"));
        QCOMPARE(text("theta_text"), QStringLiteral("θ = -36.59º"));
        QCOMPARE(find<QLineEdit>("static1")->text(), QStringLiteral("250"));
        QImage shot = canvas->grab().toImage();
        QCOMPARE(QColor(shot.pixel(250, 10)), QColor(255, 128, 0));  // the marker's vertical line
        QVERIFY(services.messages.isEmpty());
    }

    // Held down on the graph and dragged off it, the pointer reads nothing
    // new: past the graph's edges lie columns the flight never reaches. At
    // column 600 the read-out went on to "t = 2.80 s", "y = -9.40 m" for the
    // default flight, which lands at 2.333 s on the ground, and at column -40
    // to "t = -0.19 s", before the launch. The read-out and the marker keep
    // the last column on the graph, as when the pointer leaves it with no
    // button held.
    void pointerDraggedOffTheGraphReadsNothingNew() {
        auto* canvas = find<GraphCanvas>("Canvas1");
        const char* labels[] = {"StaticText12", "StaticText13", "StaticText14", "vx_text",
                                "vy_text",      "vmag_text",    "theta_text"};
        const QPoint offGraph[] = {{500, 100}, {520, 100}, {600, 100}, {-1, 100},
                                   {-40, 100}, {480, -30}, {480, 530}, {900, 900}};
        for (const QPoint& at : offGraph) {
            QTest::mouseMove(canvas, QPoint(480, 100));
            QTest::mousePress(canvas, Qt::LeftButton, {}, QPoint(480, 100));
            // Column 480 of 500: t = 0.96 T of the default flight.
            QCOMPARE(text("StaticText14"), QStringLiteral("t = 2.24 s"));
            QCOMPARE(text("StaticText12"), QStringLiteral("y = 1.62 m"));
            QStringList onGraph;
            for (const char* l : labels) onGraph << text(l);
            QTest::mouseMove(canvas, at);
            for (int i = 0; i < int(std::size(labels)); ++i)
                QVERIFY2(text(labels[i]) == onGraph[i],
                         qPrintable(QStringLiteral("(%1, %2): %3 read '%4', on the graph '%5'")
                                        .arg(at.x()).arg(at.y()).arg(QLatin1String(labels[i]), text(labels[i]), onGraph[i])));
            const QImage shot = canvas->grab().toImage();
            const QPoint marker = (QPointF(480, 10) * shot.devicePixelRatio()).toPoint();
            QCOMPARE(QColor(shot.pixel(marker)), QColor(255, 128, 0));  // the marker's vertical line stays
            QTest::mouseRelease(canvas, Qt::LeftButton, {}, at);
        }
        QVERIFY(services.messages.isEmpty());
    }

    // The flight graph is drawn antialiased, at 1x and 2x: besides the colours
    // the picture draws in, the curves' and dots' edges leave in-between
    // shades (drawn on whole pixels, each pixel is one of those colours).
    void flightGraphIsAntialiased() {
        auto* canvas = find<GraphCanvas>("Canvas1");
        QVERIFY(canvas && canvas->picture());
        QSet<QRgb> drawn{qRgb(255, 255, 255)};
        for (const draw::Item& item : canvas->picture()->items())
            drawn.insert(qRgb(item.color.r, item.color.g, item.color.b));
        for (qreal ratio : {1.0, 2.0}) {
            QImage image(canvas->size() * ratio, QImage::Format_RGB32);
            image.setDevicePixelRatio(ratio);
            image.fill(Qt::white);
            canvas->render(&image);
            int between = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) between += !drawn.contains(image.pixel(x, y) | 0xff000000u);
            QVERIFY2(between > 200 * ratio, qPrintable(QString::number(between)));
        }
    }

    void motionTables() {
        chooseSegment(1);
        auto* ideal = find<MotionListView>("ListBox1");
        QTRY_VERIFY(ideal->isVisible());
        QCOMPARE(ideal->rows()->rowCount(), 49);
        QCOMPARE(ideal->rowTexts(1), (QStringList{"0.05", "27.509", "9.764", "4.51", "0.433", "15.238"}));
        type("listboxtime", QStringLiteral("1"));
        QCOMPARE(find<MotionListView>("ListBox2")->rowTexts(0),
                 (QStringList{"1.0", "-28.998", "9.902", "-4.8", "8.66", "15.1"}));
        chooseSegment(2);
        QTest::mouseClick(find<QPushButton>("PushButton3"), Qt::LeftButton);
        QCOMPARE(services.messages,
                 QStringList{QStringLiteral("Projectile drag has been enabled for this feature to work correctly.")});
        QVERIFY(find<QCheckBox>("Dragcheckbox")->isChecked());
        QCOMPARE(find<MotionListView>("ListBox3")->rows()->rowCount(), 49);
    }

    // All three sliders at their right ends: a 52 s flight that the ideal
    // table's 1000 rows at 0.05 s cannot reach; its last row says so.
    void cutTableSaysSo() {
        for (const char* name : {"Slider1", "Slider2", "Slider3"}) {
            auto* slider = find<QSlider>(name);
            slider->setValue(slider->maximum());
        }
        chooseSegment(1);
        auto* ideal = find<MotionListView>("ListBox1");
        QTRY_VERIFY(ideal->isVisible());
        const int rows = ideal->rows()->rowCount();
        QCOMPARE(rows, 1002);  // an empty row, 1000 data rows and the note
        QCOMPARE(ideal->rowTexts(rows - 2).first(), QStringLiteral("50.0"));
        const QString note = ideal->rowTexts(rows - 1).first();
        QCOMPARE(note, QStringLiteral("Cut after 1000 rows: the table stops at 50.0 s of the 52.002 s flight"));
        // The note reads across the row, whole.
        QCOMPARE(ideal->columnSpan(rows - 1, 0), 6);
        QVERIFY(ideal->fontMetrics().horizontalAdvance(note) < ideal->viewport()->width());
        QVERIFY(!ideal->rows()->isNote(rows - 2));
    }

    // A launch at 1e8 m/s gives a speed of "99999999.755" m/s at 0.05 s, 88
    // pixels in a 72-pixel cell, and one at 1e30 m/s flies for
    // "102040816326530583756883886080.0" s: the lists cut such cells to
    // digits and an ellipsis, without their magnitude, and the cut table's
    // note lost its end. A cell too long for its room shows the same value in
    // exponent form under the column's decimals, the note its times in that
    // form; an ordinary launch, and a column widened to fit, keep the fixed
    // texts.
    void tableCellsTooLongShowInExponentForm_data() {
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("speedCell");  // ideal table, row 1 (t = 0.05 s)
        QTest::addColumn<QString>("speedShown");
        QTest::addColumn<QString>("note");       // the ideal table's note, cut at the 1000-row cap
        QTest::addColumn<QString>("noteShown");
        QTest::newRow("ordinary") << "25" << "24.759" << "24.759" << QString() << QString();
        const QString note8 = QStringLiteral("Cut after 1000 rows: the table stops at 50.0 s of the 10204081.633 s flight");
        QTest::newRow("1e8") << "1e8" << "99999999.755" << "1.0e+8" << note8 << note8;  // the note fits
        // Cells and note show the digits their doubles carry, then zeros.
        QTest::newRow("1e30") << "1e30" << "1000000000000000000000000000000.0" << "1.0e+30"
                              << "Cut after 1000 rows: the table stops at 50.0 s of the "
                                 "102040816326530580000000000000.0 s flight"
                              << "Cut after 1000 rows: the table stops at 5.0e+1 s of the 1.02e+29 s flight";
    }
    void tableCellsTooLongShowInExponentForm() {
        QFETCH(QString, speed);
        QFETCH(QString, speedCell);
        QFETCH(QString, speedShown);
        QFETCH(QString, note);
        QFETCH(QString, noteShown);
        type("initialvelocity", speed);
        chooseSegment(1);
        auto* ideal = find<MotionListView>("ListBox1");
        QTRY_VERIFY(ideal->isVisible());
        type("listboxtime", QStringLiteral("1"));
        chooseSegment(2);
        QTest::mouseClick(find<QPushButton>("PushButton3"), Qt::LeftButton);
        type("dragtimeenter", QStringLiteral("1"));
        chooseSegment(1);
        QTRY_VERIFY(ideal->isVisible());
        QCOMPARE(ideal->rowTexts(1)[2], speedCell);
        QCOMPARE(shown(ideal, 1, 2), speedShown);
        const int last = ideal->rows()->rowCount() - 1;
        QCOMPARE(ideal->rows()->isNote(last), !note.isEmpty());
        if (!note.isEmpty()) {
            QCOMPARE(ideal->rowTexts(last).first(), note);
            QCOMPARE(shown(ideal, last, 0), noteShown);
        }
        const bool ordinary = speed == QStringLiteral("25");
        for (const char* name : {"ListBox1", "ListBox2", "ListBox3", "ListBox4"}) {
            auto* l = find<MotionListView>(name);
            QVERIFY(l->rows()->rowCount() > 0);
            for (int r = 0; r < l->rows()->rowCount(); ++r)
                for (int c = 0; c < l->rows()->columnCount(); ++c) {
                    if (l->rows()->isNote(r) && c > 0) continue;  // under the note's span
                    const QString fixed = l->rowTexts(r)[c], text = shown(l, r, c);
                    const QString where = QStringLiteral("%1 %2,%3: '%4' for '%5'")
                                              .arg(QLatin1String(name)).arg(r).arg(c).arg(text, fixed);
                    QVERIFY2(fits(l, r, c), qPrintable(where));
                    if (ordinary) QVERIFY2(text == fixed, qPrintable(where));
                    // A value shown in exponent form is the same value.
                    if (text != fixed && !l->rows()->isNote(r)) {
                        bool ok = false;
                        const double a = fixed.toDouble(), b = text.toDouble(&ok);
                        QVERIFY2(ok && text.contains(QLatin1Char('e')), qPrintable(where));
                        QVERIFY2(std::fabs(a - b) <= 5e-4 * std::fabs(b) + 5e-4, qPrintable(where));
                    }
                }
        }
        // A column widened to fit shows the fixed text again.
        ideal->horizontalHeader()->resizeSection(2, 400);
        QCOMPARE(shown(ideal, 1, 2), speedCell);
    }
};

QTEST_MAIN(ProjectileGraphTableTest)
#include "projectile_graph_table_test.moc"
