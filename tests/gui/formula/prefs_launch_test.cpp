// The launch work of the first formula window of a run: the preferences file
// at the first launch, at a later launch, and when it is damaged.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/app.h"
#include "formula/field_edit.h"
#include "formula/formula_window.h"
#include "core/formula/prefs_file.h"
#include "prefs/preferences_window.h"
#include "prefs/prefs_store.h"
#include "platform/menu_router.h"
#include "platform/window_registry.h"
#include "tests/gui/fake_services.h"
#include "tests/gui/prefs_folder.h"

using namespace orrimax;
using namespace orrimax::formula;
using namespace orrimax::prefs;
using orrimax::testing::FakeServices;
using orrimax::testing::removePrefsFolder;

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

// HOME and XDG_DATA_HOME (a null value unsets one) and, where given, the
// working folder, set for one launch. Qt's test folders ignore XDG_DATA_HOME,
// so they are off unless asked for, and the real folders named are used.
// restore(), or going out of scope, puts everything back, test folders on.
class OtherHome {
public:
    OtherHome(const QByteArray& home, const QByteArray& dataHome, bool testFolders = false, const QString& workIn = {})
        : home_(qgetenv("HOME")), dataHome_(qgetenv("XDG_DATA_HOME")), working_(QDir::currentPath()),
          moved_(!workIn.isEmpty()) {
        set("HOME", home);
        set("XDG_DATA_HOME", dataHome);
        QStandardPaths::setTestModeEnabled(testFolders);
        if (moved_) QDir::setCurrent(workIn);
    }
    OtherHome(const OtherHome&) = delete;
    OtherHome& operator=(const OtherHome&) = delete;
    ~OtherHome() { restore(); }

    void restore() {
        if (restored_) return;
        restored_ = true;
        if (moved_) QDir::setCurrent(working_);
        set("HOME", home_);
        set("XDG_DATA_HOME", dataHome_);
        QStandardPaths::setTestModeEnabled(true);
    }

private:
    static void set(const char* name, const QByteArray& value) {
        if (value.isNull()) qunsetenv(name);
        else qputenv(name, value);
    }

    QByteArray home_, dataHome_;
    QString working_;
    bool moved_;
    bool restored_ = false;
};

// Keeps every paint from the object it filters.
struct PaintSwallower : QObject {
    int swallowed = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        ++swallowed;
        return true;
    }
};

}  // namespace

class PrefsLaunchTest : public QObject {
    Q_OBJECT
    FakeServices services;
    App* application = nullptr;
    QString folder;

    // A new run of the application: a fresh application object, then the
    // first formula window, built but not shown.
    FormulaWindow* build() {
        WindowRegistry::instance().closeAll();
        delete application;
        application = new App();
        services.requests.clear();
        services.messages.clear();
        return WindowRegistry::instance().get<FormulaWindow>(QStringLiteral("formulaWindow"));
    }

    // The same, shown.
    FormulaWindow* launch() {
        build();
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
        WindowRegistry::instance().add(QStringLiteral("prefs"), [] { return new PreferencesWindow(); });
        folder = prefsFolder();
        QVERIFY(folder.endsWith(QStringLiteral("Orrimax")));
    }

    // A test that failed half way leaves no blocker or pipe for the next one.
    void init() {
        const QFileInfo here(folder);
        if (here.exists() && !here.isDir()) QFile::remove(folder);
        const QFileInfo file(prefsFilePath(folder));
        if (file.exists() && !file.isFile()) removePrefsFolder(folder);
    }

    void cleanupTestCase() {
        WindowRegistry::instance().closeAll();
        delete application;
        Services::install(nullptr);
        removePrefsFolder(folder);
    }

    void firstLaunchWritesTheDefaults() {
        removePrefsFolder(folder);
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
        removePrefsFolder(folder);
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
        FormulaWindow* w = build();
        QVERIFY(w);
        QCOMPARE(w->checkUpdates(), 1);
        QTest::qWait(500);
        QVERIFY(w->launchCheckPending());
        QVERIFY(services.requests.isEmpty());
        w->show();
        QTRY_COMPARE(services.requests.size(), 1);
        QVERIFY(!w->launchCheckPending());
    }

    void launchStepRunsWhenTheShownWindowNeverPaints_data() {
        QTest::addColumn<bool>("first");
        QTest::newRow("first launch: defaults saved") << true;
        QTest::newRow("later launch: version check asked") << false;
    }

    // A window that is shown but never paints (started minimised, or on a
    // workspace not in view) still takes its launch step, a while after it
    // was shown: a first launch saves the defaults, a later one asks.
    void launchStepRunsWhenTheShownWindowNeverPaints() {
        QFETCH(bool, first);
        if (first) removePrefsFolder(folder);
        else writeAll(prefsFilePath(folder), "Orrimax Preferences  - Do not modify!\n5\n1\n0\n");
        FormulaWindow* w = build();
        QVERIFY(w);
        const auto pending = [w, first] { return first ? w->tourPending() : w->launchCheckPending(); };
        PaintSwallower noPaint;
        w->content()->installEventFilter(&noPaint);  // asked before the window's own filter
        w->show();
        QTest::qWait(200);
        QVERIFY(pending());
        if (first) {
            QVERIFY(!QFileInfo::exists(prefsFilePath(folder)));
            QTRY_COMPARE(readAll(prefsFilePath(folder)), QByteArray("Orrimax Preferences  - Do not modify!\n5\n1\n0\n"));
            QVERIFY(services.requests.isEmpty());
        } else {
            QTRY_COMPARE(services.requests.size(), 1);
        }
        QVERIFY(!pending());
        QVERIFY(noPaint.swallowed > 0);  // it did try to paint: what it showed never reached the window's filter
        w->content()->removeEventFilter(&noPaint);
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

    // A rounding or mode no menu row stands for falls back to its default
    // (smart rounding, live); the launch check is on only for 1.
    void valuesNoMenuHoldsFallBackToTheDefaults() {
        struct Case {
            const char* name;
            QByteArray content;
            int rounding, mode, check;
            bool classic;
        };
        const Case cases[] = {
            {"damaged", "garbage\n17\n1e400\n-3\nmore\n", 5, 0, 2147483647, false},
            {"mode two", "h\n4\n0\n2\n", 5, 0, 0, false},
            {"negative rounding, classic", "h\n-1\n0\n1\n", 5, 1, 0, true},
            {"extremes", "h\n-2147483648\n7\n99999999999\n", 5, 0, 7, false},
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
            // The preferences window shows what is in force.
            auto* prefs = WindowRegistry::instance().get<PreferencesWindow>(QStringLiteral("prefs"));
            QVERIFY(prefs);
            prefs->loadSettings();
            QCOMPARE(prefs->roundingMenu()->currentText(), QStringLiteral("Smart Rounding"));
            QCOMPARE(prefs->calcModeMenu()->currentText(),
                     c.classic ? QStringLiteral("Classic Calculation ") : QStringLiteral("Live Calculation"));
            WindowRegistry::instance().closeAll();  // the preferences window saves as it closes: before the next file
        }
        QVERIFY(services.requests.isEmpty());  // huge reads as the largest number: not "on"
        QVERIFY(services.messages.isEmpty());
    }

    // The damaged file leaves a solver that works: live, and writing its results.
    void damagedFileStillSolves() {
        writeAll(prefsFilePath(folder), "h\n-2147483648\n7\n99999999999\n");
        FormulaWindow* w = launch();
        const char* typed[] = {"1", "2", "3", "4"};  // xi, vi, a, t of Horizontal Position
        for (int row = 0; row < 4; ++row) {
            w->field(row)->setFocus();
            w->field(row)->selectAll();
            QTest::keyClicks(w->field(row), QString::fromLatin1(typed[row]));
        }
        QCOMPARE(w->field(4)->text(), QStringLiteral("33.00"));
        QVERIFY(services.messages.isEmpty());
    }

    // Without a home folder of the user's nothing is read or written (Qt
    // would name a folder under the filesystem root, shared by every user),
    // and the user is told where the settings could not be saved, at the
    // launch and when the preferences window closes.
    void noHomeFolderWritesNothing_data() {
        QTest::addColumn<QByteArray>("home");      // null: unset
        QTest::addColumn<QByteArray>("dataHome");  // XDG_DATA_HOME; null: unset
        QTest::addColumn<QString>("why");
        const QByteArray unset;
        QTest::newRow("unset") << unset << unset << QStringLiteral("no home folder is set");
        QTest::newRow("empty") << QByteArray("") << unset << QStringLiteral("no home folder is set");
        QTest::newRow("root") << QByteArray("/") << unset << QStringLiteral("the home folder is the filesystem root");
        QTest::newRow("root twice") << QByteArray("//") << unset << QStringLiteral("the home folder is the filesystem root");
        QTest::newRow("root's parent") << QByteArray("/..") << unset
                                       << QStringLiteral("the home folder is the filesystem root");
        // Saving would make the home itself (as root, /nonexistent/.local/... at the filesystem root).
        QTest::newRow("missing") << QFile::encodeName(QDir::tempPath() + QStringLiteral("/orrimax-no-home-%1").arg(getpid()))
                                 << unset << QStringLiteral("the home folder does not exist");
        // A data folder named as the filesystem root would put Orrimax's
        // folder there (/Orrimax), whatever the home.
        const QByteArray home = qgetenv("HOME");
        const QString dataRoot = QStringLiteral("the application-data folder is the filesystem root");
        QTest::newRow("data folder root") << home << QByteArray("/") << dataRoot;
        QTest::newRow("data folder root twice") << home << QByteArray("//") << dataRoot;
        QTest::newRow("data folder root's parent") << home << QByteArray("/tmp/..") << dataRoot;
        QTest::newRow("data folder root, no home") << unset << QByteArray("/") << dataRoot;
    }
    void noHomeFolderWritesNothing() {
        QFETCH(QByteArray, home);
        QFETCH(QByteArray, dataHome);
        QFETCH(QString, why);
        // Qt's test folders ignore XDG_DATA_HOME: the rows that set it name the real ones.
        OtherHome other(home, dataHome, dataHome.isNull());
        const QString rootFolder = QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                                   QStringLiteral("/Orrimax"));
        // The first folder of that path not there yet: whatever a save made starts there.
        QString firstMade = rootFolder;
        while (!QFileInfo::exists(QFileInfo(firstMade).path())) firstMade = QFileInfo(firstMade).path();
        const bool thereBefore = QFileInfo::exists(firstMade);
        const QString noFolder = prefsFolder();
        FormulaWindow* w = launch();
        QTRY_VERIFY(!w->tourPending());  // the first launch's save has been tried
        QWidget* prefs = WindowRegistry::instance().show(QStringLiteral("prefs"));
        QVERIFY(prefs);
        prefs->close();  // saves as it closes
        const bool written = !thereBefore && QFileInfo::exists(firstMade);
        if (written) removePrefsFolder(firstMade);
        other.restore();
        QVERIFY(rootFolder.startsWith(QDir::rootPath()));
        QVERIFY(noFolder.isEmpty());
        QVERIFY2(!written, qPrintable(firstMade));
        QCOMPARE(services.messages.size(), 2);  // the launch's save, then the window's
        const QString file = QDir::toNativeSeparators(rootFolder + QStringLiteral("/OrrimaxPrefs"));
        QCOMPARE(services.messages[0],
                 QStringLiteral("The settings cannot be saved to %1 (%2, so there is no folder of yours to keep them "
                                "in). Orrimax goes on with the default settings, and changes to them will not be kept.")
                     .arg(file, why));
        QCOMPARE(services.messages[1],
                 QStringLiteral("The preferences could not be saved to %1 (%2, so there is no folder of yours to keep "
                                "them in).")
                     .arg(file, why));
        QCOMPARE(w->roundingType(), 5);  // the defaults are in force
        QCOMPARE(w->calcMode(), 0);
        WindowRegistry::instance().closeAll();
    }

    // An XDG_DATA_HOME that is no full path names no folder and is passed
    // over, as if unset: the settings are kept in the home's own data folder,
    // and nothing is made relative to wherever the program was started.
    void relativeDataFolderKeepsTheSettingsInTheHome_data() {
        QTest::addColumn<QByteArray>("dataHome");
        QTest::newRow("one name") << QByteArray("data");
        QTest::newRow("two names") << QByteArray("rel/data");
        QTest::newRow("from here") << QByteArray("./data");
    }
    void relativeDataFolderKeepsTheSettingsInTheHome() {
        QFETCH(QByteArray, dataHome);
        QTemporaryDir home, startedIn;
        QVERIFY(home.isValid() && startedIn.isValid());
        OtherHome other(QFile::encodeName(home.path()), dataHome, false, startedIn.path());
        const QString kept = prefsFolder();
        FormulaWindow* w = launch();
        QTRY_VERIFY(!w->tourPending());  // the first launch's save has been tried
        other.restore();
        const QString expected = QDir(home.path()).filePath(QStringLiteral(".local/share/Orrimax"));
        QCOMPARE(kept, expected);
        QCOMPARE(services.messages, QStringList());
        QCOMPARE(readAll(prefsFilePath(expected)), QByteArray("Orrimax Preferences  - Do not modify!\n5\n1\n0\n"));
        QCOMPARE(QDir(startedIn.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        WindowRegistry::instance().closeAll();
    }

    // Without a home as well, nothing is written, and the message names the
    // file by its full path, not one relative to the working folder.
    void relativeDataFolderWithoutAHomeWritesNothing() {
        QTemporaryDir startedIn;
        QVERIFY(startedIn.isValid());
        const bool thereBefore = QFileInfo::exists(QStringLiteral("/.local"));
        OtherHome other(QByteArray(), "data", false, startedIn.path());
        const QString kept = prefsFolder();
        FormulaWindow* w = launch();
        QTRY_VERIFY(!w->tourPending());
        other.restore();
        QVERIFY(kept.isEmpty());
        QCOMPARE(QDir(startedIn.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
        QCOMPARE(QFileInfo::exists(QStringLiteral("/.local")), thereBefore);
        QCOMPARE(services.messages.size(), 1);
        QVERIFY2(services.messages[0].startsWith(QStringLiteral(
                     "The settings cannot be saved to /.local/share/Orrimax/OrrimaxPrefs (no home folder is set, ")),
                 qPrintable(services.messages[0]));
        WindowRegistry::instance().closeAll();
    }

    // A home that is no full path names a folder relative to wherever the
    // program was started, even where a folder of that name is there: it is
    // no home, nothing is made there, and the user is told why.
    void relativeHomeWritesNothing() {
        QTemporaryDir startedIn;
        QVERIFY(startedIn.isValid());
        QVERIFY(QDir(startedIn.path()).mkdir(QStringLiteral("home")));
        OtherHome other("home", QByteArray(), false, startedIn.path());
        const QString kept = prefsFolder();
        FormulaWindow* w = launch();
        QTRY_VERIFY(!w->tourPending());  // the first launch's save has been tried
        other.restore();
        QVERIFY(kept.isEmpty());
        QCOMPARE(QDir(startedIn.filePath(QStringLiteral("home"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList());
        QCOMPARE(services.messages.size(), 1);
        QVERIFY2(services.messages[0].contains(QStringLiteral(
                     " (the home folder is not a full path, so there is no folder of yours to keep them in).")),
                 qPrintable(services.messages[0]));
        QCOMPARE(w->roundingType(), 5);  // the defaults are in force
        WindowRegistry::instance().closeAll();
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
            removePrefsFolder(folder);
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
        removePrefsFolder(folder);
    }

    // A place where nothing can be saved: every launch is a first launch, and
    // each one says so once, naming the file, then goes on with the defaults.
    void settingsThatCannotBeSavedAreReportedOncePerLaunch() {
        removePrefsFolder(folder);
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
        removePrefsFolder(folder);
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
