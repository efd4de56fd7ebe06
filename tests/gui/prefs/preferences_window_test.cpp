// The preferences window against the formula window, the application's
// settings and the preferences file: choices apply at once and reach the
// next launch, the update section can be seen and used, and a window opened
// while the main window is closed keeps this run's settings.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "platform/app.h"
#include "formula/formula_window.h"
#include "prefs/prefs_store.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "prefs/preferences_window.h"
#include "prefs/update_check.h"
#include "prefs/update_notice.h"
#include "tests/gui/fake_services.h"

using namespace orrimax;
using orrimax::formula::FormulaWindow;
using namespace orrimax::prefs;
using orrimax::testing::FakeServices;

namespace {

// Gives the preferences file as lines without their newlines. A file that can't be opened gives an
// empty list. The empty piece that split leaves after a final newline is dropped, so "a\nb\n"
// counts as two lines, not three.
QList<QByteArray> fileLines() {
    QFile f(prefsFilePath(prefsFolder()));
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> lines = f.readAll().split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

}  // namespace

// Each test calls launch() first, changes settings through one window or through the App, and
// checks them in the other window or in the file. The window registry, menu router and installed
// services are shared by the whole process, so state left by one test would reach the next unless
// init() cleared it.
class PreferencesWindowTest : public QObject {
    Q_OBJECT
    FakeServices services;
    // Owned by this class: null until the first launch(), replaced by each later one and deleted
    // in cleanupTestCase().
    App* application = nullptr;

    // A new run: a fresh application object and its first formula window.
    FormulaWindow* launch() {
        // The order matters: windows close while the App they ran under still exists, and what
        // they write on closing is on disk before the next App is made.
        WindowRegistry::instance().closeAll();
        delete application;
        application = new App();
        installManualUpdateCheck();
        return qobject_cast<FormulaWindow*>(WindowRegistry::instance().show(QStringLiteral("formulaWindow")));
    }
    PreferencesWindow* openPrefs() {
        return qobject_cast<PreferencesWindow*>(WindowRegistry::instance().show(QStringLiteral("prefs")));
    }
    // Only looks the window up, where show() would build one, so a test can tell that no formula
    // window exists.
    FormulaWindow* formula() const {
        return qobject_cast<FormulaWindow*>(WindowRegistry::instance().existing(QStringLiteral("formulaWindow")));
    }

private slots:
    void initTestCase() {
        // Comes before the first path is asked for, because the preferences file is deleted below
        // and again before each test.
        QStandardPaths::setTestModeEnabled(true);
        Services::install(&services);
        auto& r = WindowRegistry::instance();
        // Registers only how to build each window; a window comes into being when it is first
        // shown.
        r.add(QStringLiteral("formulaWindow"), [] { return new FormulaWindow(); });
        r.add(QStringLiteral("prefs"), [] { return new PreferencesWindow(); });
        r.add(QStringLiteral("updatewindow"), [] { return new UpdateNotice(); });
        QFile::remove(prefsFilePath(prefsFolder()));
    }

    // Qt Test runs this before each data row as well as each plain test, so no row starts from a
    // file an earlier row wrote.
    void init() {
        // Windows left open close (and write the file) before it is removed.
        WindowRegistry::instance().closeAll();
        // checkForUpdatesAnswers counts messages exactly, so one left from an earlier test would
        // fail it.
        services.messages.clear();
        QFile::remove(prefsFilePath(prefsFolder()));
    }

    void cleanupTestCase() {
        WindowRegistry::instance().closeAll();
        // The installed fake is a member of this object, so it is uninstalled before the object
        // goes away.
        Services::install(nullptr);
        delete application;
    }

    // The rounding numbers are rows of the menu, where the separator takes row 4, so 5 is "Smart
    // Rounding". Only a check value of 1 ticks the box; 2 shows unticked. The trailing spaces
    // belong to the menu texts and are compared with them.
    void showsTheFormulaWindowsSettings_data() {
        QTest::addColumn<int>("rounding");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("check");
        QTest::addColumn<QString>("roundingText");
        QTest::addColumn<QString>("modeText");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("smart live on") << 5 << 0 << 1 << "Smart Rounding" << "Live Calculation" << true;
        QTest::newRow("tenths classic off") << 2 << 1 << 0 << "Tenths" << "Classic Calculation " << false;
        QTest::newRow("hand-edited check 2") << 0 << 0 << 2 << "Thousandths " << "Live Calculation" << false;
    }
    void showsTheFormulaWindowsSettings() {
        QFETCH(int, rounding);
        QFETCH(int, mode);
        QFETCH(int, check);
        FormulaWindow* f = launch();
        f->setRoundingType(rounding);
        f->setCalcMode(mode);
        // Set before the window opens, since the box takes its state from here when the settings
        // are shown.
        application->settings.checkUpdates = check;
        PreferencesWindow* p = openPrefs();
        QFETCH(QString, roundingText);
        QFETCH(QString, modeText);
        QFETCH(bool, ticked);
        QCOMPARE(p->roundingMenu()->currentText(), roundingText);
        QCOMPARE(p->calcModeMenu()->currentText(), modeText);
        QCOMPARE(p->checkUpdateBox()->isChecked(), ticked);
        // Showing the settings changes none of them.
        QCOMPARE(f->roundingType(), rounding);
        QCOMPARE(f->calcMode(), mode);
        p->close();
        // Closing writes four lines: heading, rounding, update check, mode. The check is written
        // as the box shows it, so the row that starts with 2 ends with "0" in the file.
        const QList<QByteArray> lines = fileLines();
        QCOMPARE(lines.size(), 4);
        QCOMPARE(lines[0], QByteArray("Orrimax Preferences  - Do not modify!"));
        QCOMPARE(lines[1], QByteArray::number(rounding));
        QCOMPARE(lines[2], QByteArray(ticked ? "1" : "0"));
        QCOMPARE(lines[3], QByteArray::number(mode));
    }

    void choicesApplyAtOnceAndReachTheNextLaunch() {
        FormulaWindow* f = launch();
        PreferencesWindow* p = openPrefs();
        p->roundingMenu()->setCurrentIndex(2);
        QCOMPARE(f->roundingType(), 2);
        p->roundingMenu()->setCurrentIndex(5);
        QCOMPARE(f->roundingType(), 5);  // the separator takes row 4
        p->roundingMenu()->setCurrentIndex(1);
        p->calcModeMenu()->setCurrentIndex(1);
        QCOMPARE(f->calcMode(), 1);
        QVERIFY(MenuRouter::instance().action(QStringLiteral("ModeClassicCalculation"))->isChecked());
        QVERIFY(!MenuRouter::instance().action(QStringLiteral("ModeLiveCalculation"))->isChecked());
        QVERIFY(p->modeLabel()->text().contains(QStringLiteral("manually click")));
        // The whole explanation fits its label, last word included.
        QVERIFY(p->modeLabel()->text().endsWith(QStringLiteral("shortcut")));
        // heightForWidth gives the height the wrapped text needs at the label's present width;
        // anything above the label's own height would be cut off.
        QVERIFY(p->modeLabel()->heightForWidth(p->modeLabel()->width()) <= p->modeLabel()->height());
        p->checkUpdateBox()->setChecked(true);
        p->close();

        // The first App is deleted here, so the rounding, mode and tick checked below must have
        // outlived it.
        FormulaWindow* next = launch();
        QCOMPARE(next->roundingType(), 1);
        QCOMPARE(next->calcMode(), 1);
        QCOMPARE(application->settings.checkUpdates, 1);
        PreferencesWindow* again = openPrefs();
        QCOMPARE(again->roundingMenu()->currentText(), QStringLiteral("Hundredths "));
        QVERIFY(again->checkUpdateBox()->isChecked());
        // The mode is 1 at this point, so choosing row 0 is a real change; a combo box sends no
        // change signal when its current row is set again.
        again->calcModeMenu()->setCurrentIndex(0);
        QCOMPARE(next->calcMode(), 0);
        QVERIFY(MenuRouter::instance().action(QStringLiteral("ModeLiveCalculation"))->isChecked());
        QCOMPARE(again->modeLabel()->text(),
                 QStringLiteral("Calculations in the main window are calculated as you change values in other fields "
                                "instantaneously."));
    }

    void modeChangedInTheMenuShowsAtTheNextActivation() {
        FormulaWindow* f = launch();
        PreferencesWindow* p = openPrefs();
        QCOMPARE(p->calcModeMenu()->currentIndex(), 0);
        MenuRouter::instance().dispatch(QStringLiteral("ModeClassicCalculation"), -1, f);
        // Called directly in place of an activation. The preferences window was already open when
        // the menu changed the mode, so it has to read the settings again.
        p->loadSettings();
        QCOMPARE(p->calcModeMenu()->currentIndex(), 1);
    }

    // The tick must survive two rereads: one with nothing else changed, and one after the formula
    // window has taken a new rounding.
    void launchCheckBoxKeepsItsStateAcrossActivations() {
        FormulaWindow* f = launch();
        PreferencesWindow* p = openPrefs();
        QVERIFY(!p->checkUpdateBox()->isChecked());
        p->checkUpdateBox()->setChecked(true);
        p->loadSettings();  // back to the front after another window
        QVERIFY(p->checkUpdateBox()->isChecked());
        f->setRoundingType(3);  // the formula window keeping its own settings
        p->loadSettings();
        QVERIFY(p->checkUpdateBox()->isChecked());
        p->close();
        // value() gives an empty array for a missing line, so a short or absent file fails the
        // comparison instead of being indexed past its end.
        QCOMPARE(fileLines().value(2), QByteArray("1"));
    }

    void mainWindowClosedKeepsThisRunsSettings() {
        FormulaWindow* f = launch();
        f->setRoundingType(2);
        f->setCalcMode(1);
        application->settings.checkUpdates = 1;
        f->close();
        // The window may go only once the event loop has run, so this waits until the registry no
        // longer finds it.
        QTRY_VERIFY(!formula());
        PreferencesWindow* p = openPrefs();
        QVERIFY(!formula());  // no main window is built behind the user's back
        QCOMPARE(p->roundingMenu()->currentText(), QStringLiteral("Tenths"));
        QCOMPARE(p->calcModeMenu()->currentIndex(), 1);
        QVERIFY(p->checkUpdateBox()->isChecked());
        p->roundingMenu()->setCurrentIndex(0);
        p->close();
        // Rounding 2 has become the 0 chosen here, while the check and the mode are still the 1
        // and 1 set before the main window closed.
        QCOMPARE(fileLines(), (QList<QByteArray>{"Orrimax Preferences  - Do not modify!", "0", "1", "1"}));
        // A main window opened again in this run takes the choice.
        auto* reopened = qobject_cast<FormulaWindow*>(WindowRegistry::instance().show(QStringLiteral("formulaWindow")));
        QCOMPARE(reopened->roundingType(), 0);
        QCOMPARE(reopened->calcMode(), 1);
    }

    void valueWithoutARowIsKept() {
        FormulaWindow* f = launch();
        f->setRoundingType(4);  // only a hand-edited file gives the separator's value
        PreferencesWindow* p = openPrefs();
        // An index of -1 is a combo box with nothing selected. It must not be taken for a choice:
        // the formula window and the file both keep 4.
        QCOMPARE(p->roundingMenu()->currentIndex(), -1);
        QCOMPARE(f->roundingType(), 4);
        p->close();
        QCOMPARE(fileLines().value(1), QByteArray("4"));
    }

    void updateSectionIsInsideTheWindow() {
        launch();
        PreferencesWindow* p = openPrefs();
        const QRect inside = p->content()->rect();
        QCOMPARE(inside.size(), QSize(kPrefsWidth, kPrefsHeight));
        for (QWidget* w : {static_cast<QWidget*>(p->checkUpdateBox()), static_cast<QWidget*>(p->updateButton())}) {
            QVERIFY2(inside.contains(w->geometry()), qPrintable(w->objectName()));
            QVERIFY(w->isVisible());
        }
        // A real click near the left end, where the tick mark is drawn; the middle of a check box
        // wider than its text may not respond. Unlike setChecked, it shows that the mouse can
        // reach the box.
        QTest::mouseClick(p->checkUpdateBox(), Qt::LeftButton, {}, QPoint(6, 10));
        QVERIFY(p->checkUpdateBox()->isChecked());
        QCOMPARE(application->settings.checkUpdates, 1);
    }

    // A newer version brings the notice and no message; the same version or a failed request
    // brings one message and no visible notice. The message column holds just a part of the text,
    // matched without regard to case.
    void checkForUpdatesAnswers_data() {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QByteArray>("published");
        QTest::addColumn<bool>("notice");
        QTest::addColumn<QString>("message");
        QTest::newRow("newer") << true << QByteArray("9.3") << true << QString();
        QTest::newRow("same") << true << QByteArray("9.2") << false << QStringLiteral("There are no updates available");
        QTest::newRow("failure") << false << QByteArray() << false << QStringLiteral("could not find out");
    }
    void checkForUpdatesAnswers() {
        QFETCH(bool, answered);
        QFETCH(QByteArray, published);
        QFETCH(bool, notice);
        QFETCH(QString, message);
        launch();
        // The reply is in place before the click that asks for it. The failure row has status 0
        // and an empty body, as no server answered.
        services.reply = HttpResult{answered, answered ? 200 : 0, published,
                                    answered ? QString() : QStringLiteral("Connection refused"),
                                    answered ? HttpFailure::None : HttpFailure::Unreachable};
        // Drops whatever launching requested, so that the first request seen below comes after
        // this point.
        services.requests.clear();
        PreferencesWindow* p = openPrefs();
        QTest::mouseClick(p->updateButton(), Qt::LeftButton);
        QTRY_VERIFY(!services.requests.isEmpty());
        QVERIFY(services.requests.first().endsWith(QStringLiteral("Mac_orrimax_version.text")));
        QWidget* n = WindowRegistry::instance().existing(QStringLiteral("updatewindow"));
        if (notice) {
            QTRY_VERIFY(n && n->isVisible());
            QVERIFY(services.messages.isEmpty());
        } else {
            QTRY_COMPARE(services.messages.size(), 1);
            QVERIFY2(services.messages.first().contains(message, Qt::CaseInsensitive), qPrintable(services.messages.first()));
            // A notice that was never built and one that exists but is hidden both count as not
            // shown.
            QVERIFY(!n || !n->isVisible());
        }
    }
};

// The test class is declared in this source file and uses Q_OBJECT, so the moc output has to be
// included after it.
QTEST_MAIN(PreferencesWindowTest)
#include "preferences_window_test.moc"
