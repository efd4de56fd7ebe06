// The launch work of the first formula window of a run: the preferences file
// at the first launch, at a later launch, and when it is damaged.
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTest>

#include "platform/app.h"
#include "formula/formula_window.h"
#include "formula/launch_work.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/fake_services.h"

using namespace orrimax;
using namespace orrimax::formula;
using orrimax::testing::FakeServices;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& content) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(content);
}

}  // namespace

class PrefsLaunchTest : public QObject {
    Q_OBJECT
    FakeServices services;
    App* application = nullptr;
    QString folder;

    // A new run of the application: a fresh application object, then the
    // first formula window.
    FormulaWindow* launch() {
        WindowRegistry::instance().closeAll();
        delete application;
        application = new App();
        services.requests.clear();
        return qobject_cast<FormulaWindow*>(WindowRegistry::instance().show(QStringLiteral("formulaWindow")));
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Orrimax"));
        QCoreApplication::setOrganizationName(QStringLiteral("Orrimax"));
        services.reply = HttpResult{true, 200, "9.2", {}};
        Services::install(&services);
        WindowRegistry::instance().add(QStringLiteral("formulaWindow"), [] { return new FormulaWindow(); });
        folder = prefsFolder();
        QVERIFY(folder.endsWith(QStringLiteral("Orrimax")));
    }

    void cleanupTestCase() {
        WindowRegistry::instance().closeAll();
        delete application;
        Services::install(nullptr);
        QDir(folder).removeRecursively();
    }

    void firstLaunchWritesTheDefaults() {
        QDir(folder).removeRecursively();
        FormulaWindow* w = launch();
        QVERIFY(w);
        QCOMPARE(readAll(prefsFilePath(folder)), QByteArray("Orrimax Preferences  - Do not modify!\n5\n1\n0\n"));
        QCOMPARE(w->roundingType(), 5);
        QCOMPARE(w->checkUpdates(), 0);
        QCOMPARE(w->calcMode(), 0);
        QVERIFY(!w->launchCheckPending());  // nothing scheduled, so nothing can ask later
        QVERIFY(services.requests.isEmpty());
        auto& menus = MenuRouter::instance();
        QVERIFY(!menus.action("ModeLiveCalculation")->isChecked());
        QVERIFY(!menus.action("ModeClassicCalculation")->isChecked());
        QCOMPARE(menus.caption("SelectEquationField", 0), QStringLiteral("Equation Field 1"));
        QCOMPARE(application->launchDone, 1);
    }

    void laterLaunchReadsTheFile() {
        FormulaWindow* w = launch();  // the file of the first launch
        QCOMPARE(w->calcMode(), 0);
        QCOMPARE(w->checkUpdates(), 1);
        QVERIFY(w->launchCheckPending());  // not asked before the window has opened
        QVERIFY(services.requests.isEmpty());
        QTRY_VERIFY(!w->launchCheckPending());  // the single-shot check has started
        QCOMPARE(services.requests.size(), 1);  // the launch check asked once, after the window opened
        QVERIFY(services.messages.isEmpty());   // and says nothing when not newer
        QVERIFY(MenuRouter::instance().action("ModeLiveCalculation")->isChecked());
        QCOMPARE(MenuRouter::instance().caption("selectmenu"), QStringLiteral("Select"));
        QCOMPARE(MenuRouter::instance().caption("SelectEquationField", 4), QStringLiteral("Select Field 5"));
    }

    void laterLaunchInClassicCalculation() {
        writeAll(prefsFilePath(folder), "Orrimax Preferences  - Do not modify!\r\n2\r\n0\r\n1\r\n");
        FormulaWindow* w = launch();
        QCOMPARE(w->roundingType(), 2);
        QCOMPARE(w->calcMode(), 1);
        QCOMPARE(w->checkUpdates(), 0);
        QVERIFY(!w->launchCheckPending());  // nothing scheduled, so nothing can ask later
        QVERIFY(services.requests.isEmpty());
        QVERIFY(MenuRouter::instance().action("ModeClassicCalculation")->isChecked());
        QCOMPARE(MenuRouter::instance().caption("SelectEquationField", 0), QStringLiteral("Solve for Field 1"));
        QCOMPARE(readAll(prefsFilePath(folder)), QByteArray("Orrimax Preferences  - Do not modify!\r\n2\r\n0\r\n1\r\n"));
    }

    void damagedFileIsKeptWithinTheSettings() {
        writeAll(prefsFilePath(folder), "garbage\n17\n1e400\n-3\nmore\n");
        FormulaWindow* w = launch();
        QCOMPARE(w->roundingType(), 5);
        QCOMPARE(w->calcMode(), 0);
        QCOMPARE(w->checkUpdates(), 2147483647);  // huge reads as the largest number: not "on"
        QVERIFY(!w->launchCheckPending());  // nothing scheduled, so nothing can ask later
        QVERIFY(services.requests.isEmpty());
    }

    void binaryFileDoesNotHurt() {
        QByteArray junk(100000, '\0');
        for (int i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 37);
        writeAll(prefsFilePath(folder), junk);
        FormulaWindow* w = launch();
        QVERIFY(w);
        QVERIFY(w->roundingType() == 5 || (w->roundingType() >= 0 && w->roundingType() <= 3));
        QVERIFY(w->calcMode() == 0 || w->calcMode() == 1);
    }

    void emptyFileReadsAsZeros() {
        writeAll(prefsFilePath(folder), "");
        FormulaWindow* w = launch();
        QCOMPARE(w->roundingType(), 0);
        QCOMPARE(w->calcMode(), 0);
        QCOMPARE(w->checkUpdates(), 0);
    }

    void writingReplacesTheFileAndMakesTheFolder() {
        QDir(folder).removeRecursively();
        QString problem;
        QVERIFY(writePrefsFile(folder, {.roundingType = 1, .calcMode = 1, .checkUpdates = 0}, &problem));
        QVERIFY(problem.isEmpty());
        QCOMPARE(readAll(prefsFilePath(folder)), QByteArray("Orrimax Preferences  - Do not modify!\n1\n0\n1\n"));
        QVERIFY(writePrefsFile(folder, {.roundingType = 3, .calcMode = 0, .checkUpdates = 1}));
        QCOMPARE(readAll(prefsFilePath(folder)), QByteArray("Orrimax Preferences  - Do not modify!\n3\n1\n0\n"));
        QCOMPARE(QDir(folder).entryList(QDir::Files), QStringList{QStringLiteral("OrrimaxPrefs")});
    }

    void aFolderThatCannotBeMadeIsReported() {
        const QString blocker = QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                    .filePath(QStringLiteral("orrimax-prefs-blocker"));
        writeAll(blocker, "a file where the folder would go");
        QString problem;
        QVERIFY(!writePrefsFile(blocker + QStringLiteral("/Orrimax"), {}, &problem));
        QVERIFY(!problem.isEmpty());
        const LaunchResult r = runLaunchWork(blocker + QStringLiteral("/Orrimax"));
        QVERIFY(r.firstLaunch);
        QCOMPARE(r.settings.roundingType, 5);
        QFile::remove(blocker);
    }

    void reopenedWindowKeepsTheSettingsAndLeavesTheFile() {
        writeAll(prefsFilePath(folder), "h\n1\n0\n1\n");
        FormulaWindow* w = launch();
        QCOMPARE(w->roundingType(), 1);
        w->close();
        QTRY_VERIFY(!WindowRegistry::instance().existing(QStringLiteral("formulaWindow")));
        writeAll(prefsFilePath(folder), "h\n3\n0\n0\n");  // not read again in this run
        w = qobject_cast<FormulaWindow*>(WindowRegistry::instance().show(QStringLiteral("formulaWindow")));
        QCOMPARE(w->roundingType(), 1);
        QCOMPARE(w->calcMode(), 1);
        QCOMPARE(readAll(prefsFilePath(folder)), QByteArray("h\n3\n0\n0\n"));
    }
};

QTEST_MAIN(PrefsLaunchTest)
#include "prefs_launch_test.moc"
