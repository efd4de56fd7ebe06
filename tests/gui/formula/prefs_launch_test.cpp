// The launch work of the first formula window of a run: the preferences file
// at the first launch, at a later launch, and when it is damaged.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/app.h"
#include "formula/formula_window.h"
#include "core/formula/prefs_file.h"
#include "prefs/prefs_store.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/fake_services.h"

using namespace orrimax;
using namespace orrimax::formula;
using namespace orrimax::prefs;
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
        services.messages.clear();
        return qobject_cast<FormulaWindow*>(WindowRegistry::instance().show(QStringLiteral("formulaWindow")));
    }

private slots:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("Orrimax"));
        QCoreApplication::setOrganizationName(QStringLiteral("Orrimax"));
        services.reply = HttpResult{true, 200, "9.2", {}, HttpFailure::None};
        Services::install(&services);
        WindowRegistry::instance().add(QStringLiteral("formulaWindow"), [] { return new FormulaWindow(); });
        folder = prefsFolder();
        QVERIFY(folder.endsWith(QStringLiteral("Orrimax")));
    }

    // A test that failed half way leaves no blocker or pipe for the next one.
    void init() {
        const QFileInfo here(folder);
        if (here.exists() && !here.isDir()) QFile::remove(folder);
        const QFileInfo file(prefsFilePath(folder));
        if (file.exists() && !file.isFile()) QDir(folder).removeRecursively();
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
        QTRY_VERIFY(!w->tourPending());  // saved once the window has painted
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

    // Saving waits for the disk: a window built but not yet shown has
    // written nothing, and showing it writes the defaults.
    void firstLaunchSavesOnlyOnceTheWindowHasPainted() {
        QDir(folder).removeRecursively();
        WindowRegistry::instance().closeAll();
        delete application;
        application = new App();
        auto* w = WindowRegistry::instance().get<FormulaWindow>(QStringLiteral("formulaWindow"));
        QVERIFY(w);
        QEventLoop round;
        QTimer::singleShot(0, &round, &QEventLoop::quit);
        round.exec();
        QVERIFY(w->tourPending());
        QVERIFY(!QFileInfo::exists(prefsFilePath(folder)));
        w->show();
        QTRY_COMPARE(readAll(prefsFilePath(folder)), QByteArray("Orrimax Preferences  - Do not modify!\n5\n1\n0\n"));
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

    // The check waits for the window's first paint, however long building
    // and showing the window take: a window built but not yet shown has
    // asked nothing, even after a while.
    void laterLaunchAsksOnlyOnceTheWindowHasPainted() {
        writeAll(prefsFilePath(folder), "Orrimax Preferences  - Do not modify!\n5\n1\n0\n");
        WindowRegistry::instance().closeAll();
        delete application;
        application = new App();
        services.requests.clear();
        auto* w = WindowRegistry::instance().get<FormulaWindow>(QStringLiteral("formulaWindow"));
        QVERIFY(w);
        QCOMPARE(w->checkUpdates(), 1);
        QTest::qWait(500);
        QVERIFY(w->launchCheckPending());
        QVERIFY(services.requests.isEmpty());
        w->show();
        QTRY_COMPARE(services.requests.size(), 1);
        QVERIFY(!w->launchCheckPending());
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

    // Values are kept as read; each setting's user decides what they mean.
    void unexpectedValuesAreKeptAsRead() {
        struct Case {
            const char* name;
            QByteArray content;
            int rounding, mode, check;
            bool classic;
        };
        const Case cases[] = {
            {"damaged", "garbage\n17\n1e400\n-3\nmore\n", 17, -3, 2147483647, true},
            {"mode two is classic", "h\n4\n0\n2\n", 4, 2, 0, true},
            {"negative rounding, live", "h\n-1\n0\n0\n", -1, 0, 0, false},
        };
        for (const Case& c : cases) {
            writeAll(prefsFilePath(folder), c.content);
            FormulaWindow* w = launch();
            QVERIFY2(w->roundingType() == c.rounding, c.name);
            QVERIFY2(w->calcMode() == c.mode, c.name);
            QVERIFY2(w->checkUpdates() == c.check, c.name);
            QVERIFY2(w->session().live() == !c.classic, c.name);
            QVERIFY2(MenuRouter::instance().action("ModeClassicCalculation")->isChecked() == c.classic, c.name);
            QCOMPARE(MenuRouter::instance().caption("selectmenu"),
                     c.classic ? QStringLiteral("Solve") : QStringLiteral("Select"));
            QVERIFY2(!w->launchCheckPending(), c.name);  // nothing scheduled, so nothing can ask later
        }
        QVERIFY(services.requests.isEmpty());  // huge reads as the largest number: not "on"
        QVERIFY(services.messages.isEmpty());
    }

    void binaryFileDoesNotHurt() {
        QByteArray junk(100000, '\0');
        for (int i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>(i * 37);
        writeAll(prefsFilePath(folder), junk);
        FormulaWindow* w = launch();
        QVERIFY(w);
        const FormulaSettings expected = parsePrefs(std::string_view(junk.constData(), static_cast<std::size_t>(junk.size())));
        QCOMPARE(w->roundingType(), expected.roundingType);
        QCOMPARE(w->calcMode(), expected.calcMode);
    }

    // Something other than a regular file where the preferences file belongs:
    // the launch must neither wait on it nor replace it, and says so once.
    void specialFileInPlaceOfTheFile() {
        struct Case {
            const char* name;
            bool pipe;  // a FIFO, else a folder
        };
        const Case cases[] = {{"fifo", true}, {"folder", false}};
        for (const Case& c : cases) {
            QDir(folder).removeRecursively();
            QVERIFY(QDir().mkpath(folder));
            const QString path = prefsFilePath(folder);
            if (c.pipe) QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
            else QVERIFY(QDir().mkpath(path));
            // Should the launch block on the pipe, a writer unblocks it so the
            // test fails instead of hanging.
            std::atomic<bool> launched{false};
            std::atomic<bool> unblocked{false};
            std::thread rescue;
            if (c.pipe) {
                rescue = std::thread([&] {
                    for (int i = 0; i < 100 && !launched; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(30));
                    if (launched) return;
                    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
                    if (fd >= 0) {
                        unblocked = true;
                        ::close(fd);
                    }
                });
            }
            FormulaWindow* w = launch();
            launched = true;
            if (rescue.joinable()) rescue.join();
            QVERIFY2(!unblocked, c.name);
            QVERIFY(w);
            QCOMPARE(w->roundingType(), 5);
            QCOMPARE(w->calcMode(), 0);
            QCOMPARE(w->checkUpdates(), 0);
            QTRY_COMPARE(services.messages.size(), 1);
            QVERIFY2(services.messages[0].contains(QDir::toNativeSeparators(path)), qPrintable(services.messages[0]));
            QVERIFY(services.messages[0].contains(QStringLiteral("cannot be read")));
            const QFileInfo after(path);
            QVERIFY2(after.exists() && !after.isFile(), c.name);  // left alone
            services.messages.clear();
        }
        QDir(folder).removeRecursively();
    }

    // A place where nothing can be saved: every launch is a first launch, and
    // each one says so once, naming the file, then goes on with the defaults.
    void settingsThatCannotBeSavedAreReportedOncePerLaunch() {
        QDir(folder).removeRecursively();
        writeAll(folder, "a file where the folder would go");
        for (int run = 0; run < 2; ++run) {
            FormulaWindow* w = launch();
            QCOMPARE(w->roundingType(), 5);
            QCOMPARE(w->calcMode(), 0);
            QTRY_COMPARE(services.messages.size(), 1);
            QVERIFY2(services.messages[0].contains(QDir::toNativeSeparators(prefsFilePath(folder))),
                     qPrintable(services.messages[0]));
            QVERIFY(services.messages[0].contains(QStringLiteral("cannot be saved")));
            // The main window closed and opened again in the same run: no second message.
            w->close();
            QTRY_VERIFY(!WindowRegistry::instance().existing(QStringLiteral("formulaWindow")));
            QVERIFY(WindowRegistry::instance().show(QStringLiteral("formulaWindow")));
            // The opening schedules its message at once; one round of zero-delay timers after it
            // has passed when this test's own zero-delay timer fires.
            QEventLoop round;
            QTimer::singleShot(0, &round, &QEventLoop::quit);
            round.exec();
            QCOMPARE(services.messages.size(), 1);
            services.messages.clear();
        }
        QFile::remove(folder);
    }

    // A file the user may not read (only where permissions hold: not as root).
    void unreadableFileIsReported() {
        if (::geteuid() == 0) QSKIP("permissions do not bind the superuser");
        writeAll(prefsFilePath(folder), "h\n1\n0\n1\n");
        QFile::setPermissions(prefsFilePath(folder), QFileDevice::WriteOwner);
        FormulaWindow* w = launch();
        QCOMPARE(w->roundingType(), 5);
        QTRY_COMPARE(services.messages.size(), 1);
        QVERIFY(services.messages[0].contains(QDir::toNativeSeparators(prefsFilePath(folder))));
        services.messages.clear();
        QFile::setPermissions(prefsFilePath(folder), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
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
        QVERIFY(r.problem.isEmpty());  // reading found nothing; saving is what fails
        const QString saved = writeFirstLaunchFile(blocker + QStringLiteral("/Orrimax"));
        QVERIFY2(saved.contains(QStringLiteral("cannot be saved")), qPrintable(saved));
        QVERIFY(saved.contains(QDir::toNativeSeparators(prefsFilePath(blocker + QStringLiteral("/Orrimax")))));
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
