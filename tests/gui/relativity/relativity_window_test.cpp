// The relativistic-effects window and its help window, opened offscreen:
// Calculate, the refusal, the converters, the widening and the help pages.
#include <QAccessible>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStyle>
#include <QTest>

#include <cstdlib>

#include "app/app_commands.h"
#include "app/window_table.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/label_fit.h"
#include "tests/gui/fake_services.h"
#include "tools/relativity/relativity_help.h"
#include "core/relativity/relativity_calc.h"
#include "tools/relativity/relativity_window.h"

using namespace orrimax;
using namespace orrimax::relativity;
using orrimax::testing::FakeServices;

namespace {
// The tests compare this whole string with the recorded messages, so a change of wording in the
// window must be made here too.
const QString kRefusal = QStringLiteral("Faster than light travel is not permitted, use only numbers below 1.0 c");
// Registry keys: the first opens and finds the tool window, the second only looks up the help,
// which the tests open through the window's PushButton3.
const QString kWindow = QStringLiteral("relativitywindow");
const QString kHelp = QStringLiteral("relativityhelp");
}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data fills the table that the
// slot of the same name reads with QFETCH, one run per row. init() and cleanup() wrap every run,
// so a row starts from a newly shown window. The fake services object is the one thing shared by
// the whole run, which is why its messages are cleared each time. Tests drive the window through
// its child widgets' object names and read the results back from label texts.
class RelativityWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    // Not owned here: the window comes from the registry and is closed in cleanup(). init() sets
    // the pointer anew, and a test that closes the window itself must fetch it again before using
    // it.
    RelativityWindow* window = nullptr;

    // Searches the whole widget tree, so fields nested in group boxes are found as well. An
    // unknown name gives null, which type() checks for.
    QLineEdit* field(const char* name) { return window->findChild<QLineEdit*>(QString::fromLatin1(name)); }
    // Reads the label at the moment of the call, so the same expression can be compared before and
    // after a calculation. The name must exist, as the result is dereferenced at once.
    QString label(const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QPushButton* button(QWidget* w, const char* name) { return w->findChild<QPushButton*>(QString::fromLatin1(name)); }
    // Replaces the field's whole text in one step, without focus or key events; tests that depend
    // on the caret or on focus use QTest::keyClicks instead. A failing QVERIFY here leaves only
    // this helper, and the calling test goes on.
    void type(const char* name, const char* text) {
        QLineEdit* f = field(name);
        QVERIFY(f);
        f->setText(QString::fromUtf8(text));
    }
    // Looks up the help without showing it, so a test can tell whether the window's own button
    // opened it. The cast gives null where the registry has no help to return.
    RelativityHelp* help() { return dynamic_cast<RelativityHelp*>(WindowRegistry::instance().existing(kHelp)); }
    QString helpTitle(RelativityHelp* h) { return h->findChild<QLabel*>(QStringLiteral("StaticText47"))->text(); }

private slots:
    // Runs once, before the first init(). The fake services go in before any window is opened, so
    // the refusals the tests provoke land in services.messages.
    void initTestCase() {
        Services::install(&services);
        registerWindows();
        bindApplicationCommands();
    }
    // Clearing the messages first lets a test compare the complete list, not just its last entry.
    // If the window does not open, the QVERIFY fails and the test body is not run.
    void init() {
        services.messages.clear();
        window = dynamic_cast<RelativityWindow*>(WindowRegistry::instance().show(kWindow));
        QVERIFY(window);
    }
    // Also runs after a failed test, so a window left open halfway does not pass its typed values
    // on to the next one.
    void cleanup() { WindowRegistry::instance().closeAll(); }

    void opensNarrowWithPrefixes() {
        // Before any calculation the result labels hold only their prefix. The space after the
        // colon is part of the expected text.
        QCOMPARE(window->windowTitle(), QStringLiteral("RurudaruzizeZO"));
        QCOMPARE(window->content()->size(), QSize(644, 560));
        QCOMPARE(button(window, "PushButton2")->text(), QStringLiteral("Show Converters"));
        for (const char* name : {"p1p2v1", "bp3p2v1"}) QCOMPARE(label(name), QStringLiteral("v: "));
        // Object names are matched with their case, and they are not uniform: bp2p3l1 ends in a
        // small l where p1p2L1 has a capital one.
        for (const char* name : {"p1p2L1", "p2p1L1", "bp2p3l1"}) QCOMPARE(label(name), QStringLiteral("L: "));
        QCOMPARE(label("p1p3m1"), QStringLiteral("m: "));
        QCOMPARE(label("bp3p1t1"), QStringLiteral("t: "));
        QVERIFY(field("p1velocity")->text().isEmpty());
        // The converters lie beyond the right edge.
        auto* converter = window->findChild<QWidget*>(QStringLiteral("GroupBox4"));
        // mapTo() gives the group's left edge in the content's own coordinates. At 644 or more it
        // starts just where the narrow content ends, so none of it shows until the window is
        // widened.
        QVERIFY(converter->mapTo(window->content(), QPoint(0, 0)).x() >= 644);
    }

    // The velocity typed beforehand is the marker: the same pointer and the kept text together
    // show that the command reached the open window and neither replaced nor reset it.
    void featuresCommandReachesTheOpenWindow() {
        type("p1velocity", "0.25");
        QVERIFY(MenuRouter::instance().dispatch(QStringLiteral("FeaturesRurudaruzizeZO"), -1, nullptr));
        QCOMPARE(WindowRegistry::instance().existing(kWindow), window);
        QCOMPARE(field("p1velocity")->text(), QStringLiteral("0.25"));
    }

    void calculateFillsTheGroups_data() {
        QTest::addColumn<QString>("beta1");
        QTest::addColumn<QString>("beta2");
        // Texts in the order speed, length, mass, time, the order in which the test gathers the
        // labels. They assume rest values of 100 m, 100 kg and 1 s in plane 2.
        QTest::addColumn<QStringList>("plane1observes2");
        QTest::addColumn<QString>("plane2sees1at");
        // Equal speeds give (0.5 - 0.5) / (1 - 0.25) = 0, so the rest values come back unchanged.
        // Zero is written ".0", without a leading zero or a sign.
        QTest::newRow("same velocity, no motion between them")
            << "0.5" << "0.5" << QStringList{"v: .0 c", "L: 100.0 m", "m: 100.0 kg", "t: 1.0 s"} << "v: .0 c";
        // Plane 1 sees (-0.6 - 0.6) / (1 + 0.36) = -0.88235, shown as -.882. The contraction is
        // 8/17, so 100 m becomes 47.059 m, and γ is 17/8 = 2.125, so 100 kg becomes 212.5 kg and 1
        // s becomes 2.125 s.
        QTest::newRow("opposite point sixes close at .882")
            << "0.6" << "-0.6" << QStringList{"v: -.882 c", "L: 47.059 m", "m: 212.5 kg", "t: 2.125 s"} << "v: .882 c";
        // (-0.5 - 0.5) / (1 + 0.25) = -0.8, which contracts lengths to 0.6 and has γ = 1.6667.
        QTest::newRow("opposite halves close at .8")
            << "0.5" << "-0.5" << QStringList{"v: -.8 c", "L: 60.0 m", "m: 166.667 kg", "t: 1.667 s"} << "v: .8 c";
        // With plane 2 at rest the relative speed is simply -0.5; the contraction is the square
        // root of 0.75, or 0.86603, and γ is 1.1547.
        QTest::newRow("half against rest, half both ways")
            << "0.5" << "0" << QStringList{"v: -.5 c", "L: 86.603 m", "m: 115.47 kg", "t: 1.155 s"} << "v: .5 c";
        // The speed rounds to c, yet γ = 99999999.5: finite mass and time.
        QTest::newRow("closing next to c")
            << "-0.99999999" << "0.99999999"
            << QStringList{"v: 1.0 c", "L: .0 m", "m: 9999999950.0 kg", "t: 99999999.5 s"} << "v: -1.0 c";
    }
    void calculateFillsTheGroups() {
        QFETCH(QString, beta1);
        QFETCH(QString, beta2);
        QFETCH(QStringList, plane1observes2);
        QFETCH(QString, plane2sees1at);
        field("p1velocity")->setText(beta1);
        field("p2velocity")->setText(beta2);
        // Only plane 2 gets rest values, so plane 1's view of it fills in completely while the
        // opposite view can show a speed but no length.
        type("p2lenght", "100");
        type("p2mass", "100");
        type("p2time", "1");
        QTest::mouseClick(button(window, "PushButton1"), Qt::LeftButton);
        QCOMPARE((QStringList{label("p1p2v1"), label("p1p2L1"), label("p1p2m1"), label("p1p2t1")}), plane1observes2);
        // The opposite view has the same speed with its sign turned round.
        QCOMPARE(label("p2p1v1"), plane2sees1at);
        QCOMPARE(label("p2p1L1"), QStringLiteral("L: "));  // plane 1 has no rest values
        // Guards the row closest to c above all: its relative speed is shown as 1.0 c, yet both
        // typed speeds are below c and must not be refused.
        QVERIFY(services.messages.isEmpty());
    }

    // Every result label is read out by its current text.
    void resultsExposeTheirTextToAssistiveTechnology() {
        type("p1velocity", "0.6");
        type("p2velocity", "-0.6");
        // All nine rest values are needed: without them some labels would keep their bare prefix
        // and fail the length check below. Plane 3's velocity stays empty and counts as rest.
        for (const char* name : {"p1lenght", "p2lenght", "p3lenght", "p1mass", "p2mass", "p3mass", "p1time", "p2time", "p3time"})
            type(name, "100");
        button(window, "PushButton1")->click();
        int read = 0;
        for (const ObservationGroup& g : kObservationGroups)
            for (std::string_view n : {g.speedLabel, g.lengthLabel, g.massLabel, g.timeLabel}) {
                // A string_view need not end in a null character, so its length is passed along
                // with its data.
                auto* l = window->findChild<QLabel*>(QString::fromLatin1(n.data(), qsizetype(n.size())));
                QVERIFY(l);
                QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(l);
                QVERIFY(spoken);
                QCOMPARE(spoken->text(QAccessible::Name), l->text());
                // A bare prefix such as "v: " is three characters long, so a longer text shows
                // that the calculation has written a value into it.
                QVERIFY(l->text().size() > 3);
                ++read;
            }
        // Six groups of four labels. Without this count the loops would also pass on an empty or
        // shortened table.
        QCOMPARE(read, 24);
        // The loop only compares name and text with each other; this line ties one of them to a
        // known value, -1.2 / 1.36 = -.882.
        QCOMPARE(QAccessible::queryAccessibleInterface(window->findChild<QLabel*>(QStringLiteral("p1p2v1")))
                     ->text(QAccessible::Name),
                 QStringLiteral("v: -.882 c"));
    }

    void returnInAPlaneFieldCalculates() {
        // Plane 1's velocity is left empty and counts as 0, so plane 3 is seen at .6 c. The
        // contraction is the square root of 1 - 0.36, or 0.8, and plane 1's 10 m are seen from
        // plane 3 as 8.0 m.
        type("p3velocity", "0.6");
        type("p1lenght", "10");
        QTest::keyClick(field("p3velocity"), Qt::Key_Return);
        QCOMPARE(label("p1p3v1"), QStringLiteral("v: .6 c"));
        QCOMPARE(label("bp3p1l1"), QStringLiteral("L: 8.0 m"));
    }

    // Calculate is the window's default button: Return presses it from every
    // field, the converters' too (it did nothing there).
    void returnInAConverterFieldCalculates_data() {
        QTest::addColumn<QString>("converterField");
        // The two result fields are in the list along with the two inputs, since the keyboard can
        // stand in them too.
        for (const char* name : {"msc", "cdisplay", "cms", "msdisplay"}) QTest::newRow(name) << QString::fromLatin1(name);
    }
    void returnInAConverterFieldCalculates() {
        QFETCH(QString, converterField);
        button(window, "PushButton2")->click();
        // A widget gets the keyboard focus only in an active window, and activation arrives
        // through the event loop; hence this wait and the retrying check below.
        QVERIFY(QTest::qWaitForWindowActive(window));
        QLineEdit* f = window->findChild<QLineEdit*>(converterField);
        f->setFocus();
        QTRY_VERIFY(f->hasFocus());
        type("p3velocity", "0.6");
        type("p1lenght", "10");
        QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(label("p1p3v1"), QStringLiteral("v: .6 c"));
        QCOMPARE(label("bp3p1l1"), QStringLiteral("L: 8.0 m"));
        // A second Return, now with a speed that is refused, shows that the key works repeatedly.
        // Exactly one message also means that the first Return raised none.
        type("p2velocity", "1");
        QTest::keyClick(f, Qt::Key_Return);
        QCOMPARE(services.messages, QStringList{kRefusal});
    }

    void lightSpeedIsRefusedAndLeavesTheResults_data() {
        QTest::addColumn<QString>("plane");
        QTest::addColumn<QString>("velocity");
        // The limit itself is refused, not only speeds above it. The rows take a different plane
        // each, and the last one shows that the size of the speed counts, not its sign.
        QTest::newRow("one c") << "p2velocity" << "1";
        QTest::newRow("above c") << "p3velocity" << "1.5";
        QTest::newRow("minus one and a half c") << "p1velocity" << "-1.5";
    }
    void lightSpeedIsRefusedAndLeavesTheResults() {
        QFETCH(QString, plane);
        QFETCH(QString, velocity);
        // A valid calculation comes first, so that there are results to lose: at a relative .8 c
        // the 100 m are seen as 60.0 m.
        type("p1velocity", "0.5");
        type("p2velocity", "-0.5");
        type("p2lenght", "100");
        button(window, "PushButton1")->click();
        QCOMPARE(label("p1p2L1"), QStringLiteral("L: 60.0 m"));
        window->findChild<QLineEdit*>(plane)->setText(velocity);
        button(window, "PushButton1")->click();
        QCOMPARE(services.messages, QStringList{kRefusal});
        // After the refusal the earlier results stand, although the velocity field now holds a
        // value they were not worked out from.
        QCOMPARE(label("p1p2L1"), QStringLiteral("L: 60.0 m"));
        QCOMPARE(label("p1p2v1"), QStringLiteral("v: -.8 c"));
    }

    void threeTooFastPlanesGiveOneMessage() {
        // All three planes break the limit at once, which would give three messages if each plane
        // reported for itself.
        for (const char* name : {"p1velocity", "p2velocity", "p3velocity"}) type(name, "5");
        button(window, "PushButton1")->click();
        QCOMPARE(services.messages, QStringList{kRefusal});
        // Still the bare prefix: a refused first calculation writes no speed into the label.
        QCOMPARE(label("p1p2v1"), QStringLiteral("v: "));
    }

    // The planes wait for Calculate, unlike the converters, which follow each change of their
    // input.
    void editingWithoutCalculateChangesNothing() {
        type("p1velocity", "0.5");
        QCOMPARE(label("p1p2v1"), QStringLiteral("v: "));
    }

    void convertersConvertAsTyped_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        QTest::newRow("light speed to c") << "msc" << "299792458" << "cdisplay" << "1.0";
        // 1000 / 299792458 is about 0.0000033, which rounds to zero at the decimals shown.
        QTest::newRow("a thousand m/s is .0") << "msc" << "1000" << "cdisplay" << ".0";
        QTest::newRow("one c to m/s") << "cms" << "1" << "msdisplay" << "299792458.0";
        QTest::newRow("negative keeps its sign") << "cms" << "-0.5" << "msdisplay" << "-149896229.0";
    }
    void convertersConvertAsTyped() {
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        auto* in = window->findChild<QLineEdit*>(input);
        in->setFocus();
        // The text arrives key by key, so the converter also runs on unfinished input such as a
        // lone minus sign; only the result after the last key is compared.
        QTest::keyClicks(in, typed);
        QCOMPARE(window->findChild<QLineEdit*>(result)->text(), expected);
        // An emptied input converts as zero: the result field shows .0 and does not go blank or
        // keep the last value.
        in->clear();
        QCOMPARE(window->findChild<QLineEdit*>(result)->text(), QStringLiteral(".0"));
    }

    // A converted speed wider than its field is set smaller until it fits, at
    // the field's 12 pixels again where it fits there, and is shown from its
    // sign and first digit where even 7 pixels cannot hold it: the caret's
    // place at the end would hide them (-3e9 m/s read "10.0069" c).
    void convertedSpeedsShowTheirSignAndLeadingDigits_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("expected");
        // -3e9 / 299792458 = -10.00692, shown to four decimals. Trailing zeros are dropped down to
        // one decimal, so -1e20 m/s, which is -333564095198.1520 c, ends in .152 and -1 c is shown
        // as -1.0.
        QTest::newRow("ten c to the left") << "msc" << "-3e9" << "cdisplay" << "-10.0069";
        QTest::newRow("thirty-three c") << "msc" << "1e10" << "cdisplay" << "33.3564";
        QTest::newRow("light speed to the left") << "msc" << "-299792458" << "cdisplay" << "-1.0";
        QTest::newRow("far beyond light") << "msc" << "-1e20" << "cdisplay" << "-333564095198.152";
        QTest::newRow("just below c to the left") << "cms" << "-0.99999" << "msdisplay" << "-299789460.0754";
        QTest::newRow("ten billion c to the left") << "cms" << "-1e10" << "msdisplay" << "-2997924580000000000.0";
        QTest::newRow("a quarter c") << "cms" << "0.25" << "msdisplay" << "74948114.5";
    }
    void convertedSpeedsShowTheirSignAndLeadingDigits() {
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(QString, expected);
        button(window, "PushButton2")->click();
        auto* in = window->findChild<QLineEdit*>(input);
        auto* out = window->findChild<QLineEdit*>(result);
        in->setText(QStringLiteral("-1e30"));  // a long result before, set small
        in->setText(typed);
        QCOMPARE(out->text(), expected);
        // The text's room: the field inside its frame and the two pixels it keeps on each side.
        const int frame = out->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, out);
        const int room = out->width() - 2 * frame - 4;
        // Measures the expected text in the field's own font at a trial size, working on a copy so
        // that the field itself stays as the window set it.
        const auto width = [&](int pixels) {
            QFont f = out->font();
            f.setPixelSize(pixels);
            return QFontMetrics(f).horizontalAdvance(expected);
        };
        const int size = out->font().pixelSize();
        QVERIFY2(size >= 7 && size <= 12, qPrintable(QString::number(size)));
        if (width(size) <= room) {
            // The size must be the largest that fits, up to 12: one pixel size more has to overrun
            // the room, with one pixel of tolerance. In a room of 80, a text 78 wide at size 9
            // passes only if it is wider than 79 at size 10.
            QVERIFY2(size == 12 || width(size + 1) > room - 1, qPrintable(QStringLiteral("%1 px, yet it fits larger").arg(size)));
        } else {
            // Too wide even so: the size must then have gone down to its floor of 7. A line edit
            // scrolls to keep its caret in view, so a caret at 0 is what shows the sign and first
            // digits.
            QCOMPARE(size, 7);
            QCOMPARE(out->cursorPosition(), 0);
        }
    }

    // A value typed into a plane's field or a converter's input reads from its
    // sign and first digit once the keyboard leaves the field: with the caret
    // left at its end, -0.99999999999 c read "9999999999" in the 80 px
    // velocity field, a leftward speed shown as some ten billion c.
    void typedValuesShowTheirLeadingDigitsOnceLeft_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        // The rows reach all twelve plane fields and both converter inputs. Calculate is never
        // pressed, so a value such as 8.64e4000000000, far beyond what a double holds, matters
        // only as text.
        QTest::newRow("velocity just below c to the left") << "p1velocity" << "-0.99999999999";
        QTest::newRow("velocity with many nines") << "p2velocity" << "0.999999999999999";
        QTest::newRow("velocity in exponent form") << "p3velocity" << "-9.99999999e-1";
        QTest::newRow("long rest length") << "p1lenght" << "-123456789.123456";
        QTest::newRow("rest length of plane 2") << "p2lenght" << "299792458.000001";
        QTest::newRow("rest length of plane 3") << "p3lenght" << "1.23456789012e300";
        QTest::newRow("electron's rest mass") << "p2mass" << "9.1093837015e-31";
        QTest::newRow("rest mass of plane 1") << "p1mass" << "-1.67262192e-27";
        QTest::newRow("rest mass of plane 3") << "p3mass" << "123456789012345";
        QTest::newRow("proper time of plane 1") << "p1time" << "-31557600.123456";
        QTest::newRow("proper time of plane 2") << "p2time" << "8.64e4000000000";
        QTest::newRow("proper time of plane 3") << "p3time" << "0.000000001234567";
        QTest::newRow("m/s to convert") << "msc" << "-2997924580000.123";
        QTest::newRow("c to convert") << "cms" << "-0.9999999999";
        QTest::newRow("short velocity") << "p1velocity" << "0.5";
    }
    void typedValuesShowTheirLeadingDigitsOnceLeft() {
        QFETCH(QString, input);
        QFETCH(QString, typed);
        button(window, "PushButton2")->click();  // the converters in view, and reachable
        QVERIFY(QTest::qWaitForWindowActive(window));
        QLineEdit* f = window->findChild<QLineEdit*>(input);
        f->setFocus();
        QTRY_VERIFY(f->hasFocus());
        // Real key presses leave the caret at the end of the text, as a user would; setting the
        // text and focus in code would not stand for the same case.
        QTest::keyClicks(f, typed);
        QTest::keyClick(f, Qt::Key_Tab);
        QVERIFY(!f->hasFocus());
        // Leaving the field may move the caret and change the font size, but must not rewrite what
        // was typed.
        QCOMPARE(f->text(), typed);
        // A null string means that the field reads from its start; otherwise the string says what
        // was found and becomes the failure message.
        const QString shown = orrimax::testing::fieldShownFromItsEnd(f);
        QVERIFY2(shown.isNull(), qPrintable(shown));
        if (typed == QLatin1String("0.5")) QCOMPARE(f->font().pixelSize(), 12);  // a short value at its own size
    }

    // A converted speed too long for its field even at 7 pixels reads from its
    // sign and first digit again once the keyboard has passed through the
    // field: Tab into it put the caret at its end, and leaving it kept it
    // there, so -1e20 c read "...626484314112.0" m/s without its sign.
    void convertedSpeedsReadFromTheirSignOnceTabbedThrough_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("result");
        // Leaving by Tab and by Shift+Tab are separate rows, because the field must return to its
        // start whichever way the focus goes.
        QTest::addColumn<bool>("backwards");
        QTest::newRow("far beyond light in m/s, on by Tab") << "msc" << "-1e30" << "cdisplay" << false;
        QTest::newRow("far beyond light in m/s, back by Shift+Tab") << "msc" << "-1e30" << "cdisplay" << true;
        QTest::newRow("a hundred quintillion c, on by Tab") << "cms" << "-1e20" << "msdisplay" << false;
        QTest::newRow("a hundred quintillion c, back by Shift+Tab") << "cms" << "-1e20" << "msdisplay" << true;
    }
    void convertedSpeedsReadFromTheirSignOnceTabbedThrough() {
        QFETCH(QString, input);
        QFETCH(QString, typed);
        QFETCH(QString, result);
        QFETCH(bool, backwards);
        button(window, "PushButton2")->click();  // the converters in view, and reachable
        QVERIFY(QTest::qWaitForWindowActive(window));
        QLineEdit* in = window->findChild<QLineEdit*>(input);
        QLineEdit* out = window->findChild<QLineEdit*>(result);
        in->setFocus();
        QTRY_VERIFY(in->hasFocus());
        QTest::keyClicks(in, typed);
        const QString converted = out->text();
        // The result must read from its start before the keyboard enters the field, so that a
        // failure further down can be put down to passing through it.
        QVERIFY2(orrimax::testing::fieldShownFromItsEnd(out, 7).isNull(), qPrintable(converted));
        // Relies on the result field coming directly after its input in the tab order, which the
        // next check confirms.
        QTest::keyClick(in, Qt::Key_Tab);
        QVERIFY(out->hasFocus());
        QTest::keyClick(out, Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QVERIFY(!out->hasFocus());
        // Passing through must change the view of the number, not the number.
        QCOMPARE(out->text(), converted);
        const QString shown = orrimax::testing::fieldShownFromItsEnd(out, 7);
        QVERIFY2(shown.isNull(), qPrintable(shown));
    }

    void showConvertersWidensAndKeepsTheirTexts() {
        QPushButton* toggle = button(window, "PushButton2");
        toggle->click();
        QCOMPARE(window->content()->width(), 886);
        QCOMPARE(toggle->text(), QStringLiteral("Hide Converters"));
        auto* box = window->findChild<QWidget*>(QStringLiteral("GroupBox5"));
        // The whole box is mapped into the content and must lie inside it, so a content too narrow
        // or too low for the converters fails here.
        QVERIFY(window->content()->rect().contains(QRect(box->mapTo(window->content(), QPoint(0, 0)), box->size())));
        // Half the speed of light in m/s, so the other field should show .5. The input is typed
        // while the converters are shown and read again after hiding and showing them, when both
        // texts must still be there.
        QTest::keyClicks(field("msc"), "149896229");
        toggle->click();
        QCOMPARE(window->content()->width(), 644);
        QCOMPARE(toggle->text(), QStringLiteral("Show Converters"));
        toggle->click();
        QCOMPARE(field("cdisplay")->text(), QStringLiteral(".5"));
        QCOMPARE(field("msc")->text(), QStringLiteral("149896229"));
    }

    // Each click re-centres the window on the screen at the width it now
    // has: widening kept the narrow window's left edge (638 on a 1920 wide
    // screen, so it reached 1524, not 1403) and narrowing then centred the
    // 644 wide window as if it were still 886 wide (left edge 517, not 638).
    void showAndHideConvertersCentreTheWindowAtItsNewWidth() {
        // Frame geometry is dependable only once the window system has shown the window, so the
        // measuring waits for that.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QRect screen = window->screen()->availableGeometry();
        QPushButton* toggle = button(window, "PushButton2");
        // Two full rounds, so that the second widening starts from wherever the first narrowing
        // left the window and an error that adds up would show.
        for (const int width : {886, 644, 886, 644}) {
            toggle->click();
            QCOMPARE(window->content()->width(), width);
            QTRY_VERIFY(window->geometry().width() >= width);  // the window takes its new width
            const QRect frame = window->frameGeometry();
            // One pixel of tolerance, since a window and a screen of odd and even width cannot
            // share an exact centre in whole pixels.
            QVERIFY2(std::abs(frame.center().x() - screen.center().x()) <= 1,
                     qPrintable(QStringLiteral("%1 wide: frame x %2 to %3 on a screen x %4 to %5")
                                    .arg(width)
                                    .arg(frame.left())
                                    .arg(frame.right())
                                    .arg(screen.left())
                                    .arg(screen.right())));
            QVERIFY(screen.contains(frame));
        }
    }

    // Every one-line label shows its whole text, before and after a
    // calculation and with the converters shown: its text fits its width
    // and its font's line its height.
    void labelsShowTheirWholeText() {
        // Wrapped labels are left out because their text may take several lines, and hidden or
        // empty ones have nothing to cut off. A failing QVERIFY2 leaves only this lambda, so the
        // test goes on after it.
        auto check = [&](const char* when) {
            for (QLabel* l : window->findChildren<QLabel*>()) {
                if (l->wordWrap() || l->text().isEmpty() || !l->isVisibleTo(window)) continue;
                const QFontMetricsF m(l->font());
                const QRect room = l->contentsRect();
                QVERIFY2(m.horizontalAdvance(l->text()) <= room.width() && m.height() <= room.height(),
                         qPrintable(QStringLiteral("%1: %2 \"%3\" needs %4 x %5, has %6 x %7")
                                        .arg(QString::fromLatin1(when), l->objectName(), l->text())
                                        .arg(m.horizontalAdvance(l->text()))
                                        .arg(m.height())
                                        .arg(room.width())
                                        .arg(room.height())));
            }
        };
        check("opened");
        type("p1velocity", "0.25");
        type("p2velocity", "-0.875");
        // Chosen to lengthen the results: planes 2 and 3 close at a γ of about 866, which turns
        // 98765.4321 s into some 85.5 million s.
        type("p3velocity", "0.99999");
        for (const char* f : {"p1lenght", "p2lenght", "p3lenght"}) type(f, "123456.789");
        for (const char* f : {"p1mass", "p2mass", "p3mass"}) type(f, "0.000123");
        for (const char* f : {"p1time", "p2time", "p3time"}) type(f, "98765.4321");
        button(window, "PushButton1")->click();  // Calculate
        QVERIFY(services.messages.isEmpty());
        check("calculated");
        button(window, "PushButton2")->click();
        check("converters shown");
    }

    // A result too long for its label at the least size shows in exponent
    // form, whole: a rest length of 1e300 m seen from a plane closing at
    // 15/17 c (contraction 8/17) showed "L: 470588235294117..." cut at the
    // label's edge, with neither its point nor its unit. Each shown number
    // is read back against the value worked out here.
    void longResultsShowWhole_data() {
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("mass");
        QTest::addColumn<QString>("time");
        // The rest values are extreme but the planes' speeds are ordinary, so it is the length of
        // the numbers that is tested, not the limit at c.
        QTest::newRow("huge") << "1e300" << "1e200" << "1e25";
        QTest::newRow("huge, negative") << "-1e300" << "-1e200" << "-1e25";
        QTest::newRow("long but whole") << "123456.789" << "0.5" << "98765.4321";
    }
    void longResultsShowWhole() {
        QFETCH(QString, length);
        QFETCH(QString, mass);
        QFETCH(QString, time);
        field("p1velocity")->setText(QStringLiteral("0.6"));
        field("p2velocity")->setText(QStringLiteral("-0.6"));
        field("p2lenght")->setText(length);
        field("p2mass")->setText(mass);
        field("p2time")->setText(time);
        button(window, "PushButton1")->click();
        QVERIFY(services.messages.isEmpty());
        // Speeds of 0.6 and -0.6 close at 1.2 / 1.36 = 15/17, and the square root of 1 - 225/289
        // is 8/17. Lengths are multiplied by it, masses and times divided.
        const double f = 8.0 / 17.0;
        // Hides the member of the same name inside this test: the comparison needs the label
        // widgets themselves, not their texts.
        const auto label = [this](const char* name) { return window->findChild<QLabel*>(QString::fromLatin1(name)); };
        const QString mismatch = orrimax::testing::readoutsMismatch({{label("p1p2v1"), -15.0 / 17.0},
                                                                     {label("p1p2L1"), length.toDouble() * f},
                                                                     {label("p1p2m1"), mass.toDouble() / f},
                                                                     {label("p1p2t1"), time.toDouble() / f}},
                                                                    3);
        QVERIFY2(mismatch.isNull(), qPrintable(mismatch));
    }

    // As laid out: each plane from its top row down, then the next plane.
    void tabWalksEachPlaneDownwards() {
        field("p1velocity")->setFocus();
        QTRY_VERIFY(field("p1velocity")->hasFocus());
        // Starts below the top row and ends on the next plane's first field, so the step from one
        // plane to the next is covered too.
        const char* order[] = {"p1lenght", "p1mass", "p1time", "p2velocity"};
        for (const char* next : order) {
            // The key goes to whichever widget really has the focus, so the walk follows the
            // window's own order and stops at the first field that differs.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(next));
        }
    }

    void closeWindowDiscardsEverything() {
        type("p1velocity", "0.5");
        button(window, "PushButton2")->click();
        QPointer<QWidget> old(window);
        QVERIFY(!window->menuHandlers().run(QStringLiteral("FileCloseWindow"), -1));  // closes, answers not handled
        // QPointer turns null when the window is destroyed. The check retries because the deletion
        // may come later, through the event loop.
        QTRY_VERIFY(old.isNull());
        // The old pointer no longer leads to a window, so the member is set again before the
        // helpers, which search below it, are used.
        window = dynamic_cast<RelativityWindow*>(WindowRegistry::instance().show(kWindow));
        QCOMPARE(window->content()->width(), 644);
        QVERIFY(field("p1velocity")->text().isEmpty());
        QCOMPARE(button(window, "PushButton2")->text(), QStringLiteral("Show Converters"));
    }

    void moreInfoOpensTheHelpOnItsFirstPage() {
        button(window, "PushButton3")->click();
        RelativityHelp* h = help();
        QVERIFY(h);
        QVERIFY(h->isVisible());
        QCOMPARE(h->windowTitle(), QStringLiteral("RurudaruzizeZO Help"));
        QCOMPARE(h->currentPage(), 0);
        QCOMPARE(helpTitle(h), QStringLiteral("The Light Clock"));
        // On the first page there is nothing to go back to, so its back button is disabled while
        // the one leading on is enabled.
        QVERIFY(!button(h, "PushButton9")->isEnabled());
        QVERIFY(button(h, "PushButton1")->isEnabled());
        QVERIFY(h->findChild<QLabel*>(QStringLiteral("StaticText18"))->isVisibleTo(h));
        // Labels of other pages exist all along and can be found by name; only their visibility
        // tells which page is in front.
        QVERIFY(!h->findChild<QLabel*>(QStringLiteral("StaticText25"))->isVisibleTo(h));
        QCOMPARE(h->findChild<QLabel*>(QStringLiteral("StaticText5"))->text(), QStringLiteral("Time 3"));
    }

    void helpPagesPageThrough() {
        button(window, "PushButton3")->click();
        RelativityHelp* h = help();
        struct Step {
            const char* button;
            int page;
            const char* title;
        };
        // The pages have their own pairs of buttons: 9 and 1 on the first, 5 and 3 on the second,
        // 8 and 6 on the third. The order of the steps therefore matters, as a step clicks a
        // button of the page the one before it ended on.
        const Step steps[] = {
            {"PushButton1", 1, "Lorentz Transformations"}, {"PushButton3", 2, "More Equations"},
            {"PushButton6", 2, "More Equations"},  // disabled: nothing happens
            {"PushButton8", 1, "Lorentz Transformations"}, {"PushButton5", 0, "The Light Clock"},
            {"PushButton9", 0, "The Light Clock"},  // disabled
        };
        for (const Step& s : steps) {
            QTest::mouseClick(button(h, s.button), Qt::LeftButton);
            QCOMPARE(h->currentPage(), s.page);
            QCOMPARE(helpTitle(h), QString::fromLatin1(s.title));
        }
        h->showPage(2);
        QCOMPARE(h->findChild<QLabel*>(QStringLiteral("StaticText44"))->text(),
                 QStringLiteral("L = Lo*sqrt( 1- v²/c²) = Lo/γ [3]"));
        // The text above could be read from a hidden page as well, so this checks that page 2 is
        // really the one in front.
        QVERIFY(h->findChild<QLabel*>(QStringLiteral("StaticText44"))->isVisibleTo(h));
    }

    void moreInfoKeepsAnOpenHelpOnItsPage() {
        button(window, "PushButton3")->click();
        RelativityHelp* h = help();
        h->showPage(2);
        // Pressed again while the help stands on its third page (pages count from 0): the same
        // window must come back, without a return to the first page.
        button(window, "PushButton3")->click();
        QCOMPARE(help(), h);
        QCOMPARE(h->currentPage(), 2);
        // Closing the tool window leaves the help open, and a new tool window reaches it.
        QPointer<QWidget> old(window);
        window->close();
        QTRY_VERIFY(old.isNull());
        QCOMPARE(help(), h);
        // The next presses need a live tool window, so a new one replaces the destroyed one. Its
        // button must find the help that the old window opened, still on its third page.
        window = dynamic_cast<RelativityWindow*>(WindowRegistry::instance().show(kWindow));
        button(window, "PushButton3")->click();
        QCOMPARE(help(), h);
        QCOMPARE(helpTitle(h), QStringLiteral("More Equations"));
    }

    void closingTheHelpStartsItAgainOnPageOne() {
        button(window, "PushButton3")->click();
        QPointer<RelativityHelp> h(help());
        // Moves off the first page, so that page 0 at the end can only come from a new help and
        // not from one that never left it.
        h->showPage(1);
        QVERIFY(!h->menuHandlers().run(QStringLiteral("FileCloseWindow"), -1));
        QTRY_VERIFY(h.isNull());
        // Closing the help by its menu command must leave the tool window open, and its button is
        // needed for the next step.
        QVERIFY(window->isVisible());
        button(window, "PushButton3")->click();
        QCOMPARE(help()->currentPage(), 0);
        QCOMPARE(helpTitle(help()), QStringLiteral("The Light Clock"));
    }
};

// Supplies main() with a QApplication, which the widgets need. The generated moc file is included
// below it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(RelativityWindowTest)
#include "relativity_window_test.moc"
