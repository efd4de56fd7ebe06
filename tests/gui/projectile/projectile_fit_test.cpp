// The projectile simulator's texts shown whole: help titles, labels, long
// figures and the pointer read-out.
#include <QCheckBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <optional>
#include <string>
#include <QToolButton>

#include "core/draw/picture.h"
#include "platform/window_registry.h"
#include "platform/graph_canvas.h"
#include "tools/projectile/motion_list.h"
#include "platform/panel_widgets.h"
#include "platform/picture_canvas.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/readout_access.h"
#include "tests/gui/projectile/projectile_fixture.h"

using namespace orrimax;
using namespace orrimax::projectile;

namespace {

const QString kCr = QStringLiteral("\r");

}  // namespace

class ProjectileFitTest : public QObject, public orrimax::testing::ProjectileWindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { startApplication(); }

    void init() { QVERIFY(openWindow()); }
    void cleanup() { closeWindows(); }

    // The slide menu shows each title whole, once, when closed and open.
    void helpTitlesShowWhole() {
        auto* menu = find<QComboBox>("PopupMenuHelp");
        QStyleOptionComboBox option;
        option.initFrom(menu);
        option.editable = false;
        const QRect field = menu->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, menu);
        for (int i = 0; i < menu->count(); ++i) {
            const QString title = menu->itemText(i);
            QVERIFY2(menu->fontMetrics().horizontalAdvance(title) <= field.width(), qPrintable(title));
            QVERIFY2(title.count(QStringLiteral("Example")) <= 1, qPrintable(title));
            QCOMPARE(menu->itemData(i, Qt::ToolTipRole).toString(), title);
        }
    }

    // Captions and figures show whole in this window's font: the label grows
    // to the right where its layout width is too narrow for its text.
    void textsAreNotCut() {
        QTest::mouseClick(find<QToolButton>("DisclosureTriangle1"), Qt::LeftButton);
        find<QCheckBox>("Dragcheckbox")->click();
        struct Shown {
            const char* label;
            const char* text;
        };
        const Shown shown[] = {
            {"Label7", "data every"},          // ideal table page
            {"Label5", "data every"},          // drag table page
            {"dragheightmax", "Hm = 16.254 m"},  // drag page
            {"heightmaximumdistanced", "Hm = 16.28 m\r"},
            {"cdheightmax", "Hm: 16.254 m"},
        };
        for (const Shown& s : shown) {
            auto* l = find<QLabel>(s.label);
            QVERIFY2(l, s.label);
            QCOMPARE(l->text(), QString::fromUtf8(s.text));
            const int need = l->fontMetrics().horizontalAdvance(l->text().remove(kCr));
            QVERIFY2(l->width() >= need, s.label);
        }
    }

    // A figure wider than its label can grow shows in exponent form, whole:
    // a launch at 1e30 m/s showed "X = 883699391616773985960846..." cut at
    // the label's edge, point and unit lost. Each shown number is read back
    // against the flight worked out here from the launch fields:
    // T = (vy + sqrt(vy^2 + 2g(yi - y)))/g, X = vx T, Hm = yi + vy^2/2g,
    // Hmt = vy/g, Vf = |(vx, vy - gT)|.
    void longFiguresShowWhole() {
        for (const char* speed : {"1e30", "1e20", "3e7", "25"}) {
            type("initialvelocity", QString::fromLatin1(speed));
            const auto field = [this](const char* name) { return find<QLineEdit>(name)->text().toDouble(); };
            const double v0 = field("initialvelocity"), theta = field("theta") * 3.141592653589793 / 180;
            const double yi = field("verticaldistance"), g = field("gravity"), y = field("landing");
            QCOMPARE(v0, std::stod(speed));
            const double vx = v0 * std::cos(theta), vy = v0 * std::sin(theta);
            const double T = (vy + std::sqrt(vy * vy + 2 * g * (yi - y))) / g;
            struct Figure {
                const char* label;
                double value;
            };
            const Figure figures[] = {
                {"initialvelocityd", v0},
                {"vhorizontalcomponentd", vx},
                {"vverticalcomponentd", vy},
                {"timed", T},
                {"distanced", vx * T},
                {"heightmaximumdistanced", yi + vy * vy / (2 * g)},
                {"heighttimed", vy / g},
                {"finalvelocityd", std::hypot(vx, vy - g * T)},
            };
            for (const Figure& f : figures) {
                auto* l = find<QLabel>(f.label);
                const QString shown = l->text().remove(kCr);
                const int need = l->fontMetrics().horizontalAdvance(shown);
                QVERIFY2(need <= l->contentsRect().width(),
                         qPrintable(QStringLiteral("%1: '%2' is %3 px in a room of %4")
                                        .arg(QLatin1String(f.label), shown)
                                        .arg(need)
                                        .arg(l->contentsRect().width())));
                const std::optional<double> n = orrimax::testing::shownNumber(shown);
                QVERIFY2(n && orrimax::testing::readsAs(*n, f.value, 2), qPrintable(shown));
            }
        }
        QCOMPARE(text("initialvelocityd"), "Vi = 25.00 m/s" + kCr);  // fits: the fixed form stays
    }

    // The pointer's read-out over the flight shows each number whole, in
    // exponent form where the fixed figure is wider than its label: after a
    // launch at 1e30 m/s it read "x = 44184969580838..." cut at the label's
    // edge. Each shown number is read back against the flight worked out
    // here: the graph's width stands for the range X (wider than high), so
    // column 260 of 500 is t = 0.52 T, x = vx t, y = yi + vy t - g t^2/2, vx
    // as launched and v = |(vx, vy - g t)|.
    void pointerReadOutShowsWhole() {
        auto* canvas = find<GraphCanvas>("Canvas1");
        for (const char* speed : {"1e30", "1e20", "3e7", "25"}) {
            type("initialvelocity", QString::fromLatin1(speed));
            QTest::mouseMove(canvas, QPoint(259, 100));
            QTest::mouseMove(canvas, QPoint(260, 100));
            const auto field = [this](const char* name) { return find<QLineEdit>(name)->text().toDouble(); };
            const double v0 = field("initialvelocity"), theta = field("theta") * 3.141592653589793 / 180;
            const double yi = field("verticaldistance"), g = field("gravity"), yL = field("landing");
            const double vx = v0 * std::cos(theta), vy = v0 * std::sin(theta);
            const double T = (vy + std::sqrt(vy * vy + 2 * g * (yi - yL))) / g;
            QVERIFY(vx * T > yi + vy * vy / (2 * g));
            const double t = 0.52 * T;
            struct Figure {
                const char* label;
                std::optional<double> value;  // none where the window's single precision cancels
            };
            const Figure figures[] = {
                {"StaticText13", vx * t},
                {"StaticText12", yi + vy * t - g * t * t / 2},
                {"StaticText14", t},
                {"vx_text", vx},
                {"vy_text", std::nullopt},
                {"vmag_text", std::hypot(vx, vy - g * t)},
                {"theta_text", std::nullopt},
            };
            for (const Figure& f : figures) {
                auto* l = find<QLabel>(f.label);
                // The number whole, through its last digit (a unit may still
                // run past the label's edge, or under it where it wraps).
                static const QRegularExpression number(QStringLiteral("=\\s*-?[\\d.]+(e[+-]\\d+)?"));
                const QRegularExpressionMatch m = number.match(l->text());
                QVERIFY2(m.hasMatch(), qPrintable(l->text()));
                const QString upToUnit = l->text().left(m.capturedEnd());
                QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(upToUnit) <= l->contentsRect().width(),
                         qPrintable(QStringLiteral("%1 m/s, %2: '%3' in %4 px")
                                        .arg(QLatin1String(speed), QLatin1String(f.label), l->text())
                                        .arg(l->contentsRect().width())));
                if (!f.value) continue;
                const std::optional<double> n = orrimax::testing::shownNumber(l->text());
                // Two decimals of the fixed form or of the mantissa; the
                // speed is worked out in single precision.
                const double relative = std::string_view(f.label) == "vmag_text" ? 1e-6 : 0;
                QVERIFY2(n && (orrimax::testing::readsAs(*n, *f.value, 2) ||
                               std::fabs(*n - *f.value) <= relative * std::fabs(*f.value)),
                         qPrintable(QStringLiteral("%1 m/s: %2").arg(QLatin1String(speed), l->text())));
            }
        }
    }
};

QTEST_MAIN(ProjectileFitTest)
#include "projectile_fit_test.moc"
