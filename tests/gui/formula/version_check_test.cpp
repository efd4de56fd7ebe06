// The version check and the update notice against an HTTP server on
// 127.0.0.1: newer, same and older versions, garbage, an error status and a
// server that never answers, with short time limits.
#include <QLabel>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include "platform/app.h"
#include "core/formula/version_check.h"
#include "platform/window_registry.h"
#include "prefs/update_check.h"
#include "prefs/update_notice.h"
#include "tests/gui/fake_services.h"

using namespace orrimax;
using namespace orrimax::formula;
using namespace orrimax::prefs;
using orrimax::testing::FakeServices;

namespace {

// Real HTTP; dialogs and the browser only recorded.
// Answers each request by its path; a path with no answer is left waiting.
class LocalServer : public QObject {
public:
    // Holds whole replies, status line and headers included, because the bytes go to the socket
    // unchanged; http() builds them. Entries stay from one test to the next, so a test that runs a
    // check publishes or removes /version first.
    QHash<QByteArray, QByteArray> replies;  // path -> raw reply
    // Request paths in order of arrival, including those left without an answer. The list is not
    // cleared between tests.
    QList<QByteArray> paths;

    LocalServer() {
        // Port 0 lets the system pick a free port, so parallel runs do not collide. url() reads
        // the chosen port back, which is why addresses are built after the constructor has run.
        server_.listen(QHostAddress::LocalHost, 0);
        connect(&server_, &QTcpServer::newConnection, this, [this] {
            QTcpSocket* s = server_.nextPendingConnection();
            // With the socket as context object, the connection ends when the socket is destroyed.
            connect(s, &QTcpSocket::readyRead, s, [this, s] {
                const QByteArray request = s->readAll();
                // A request starts like "GET /version HTTP/1.1", so the second piece between
                // spaces is the path. value(1) gives an empty array where there is no second
                // piece, while indexing would be out of range.
                const QByteArray path = request.split(' ').value(1);
                paths << path;
                // The socket stays open, so the client sees silence and has to run into its own
                // time limit; closing here would be a different failure.
                if (!replies.contains(path)) return;  // never answers
                s->write(replies.value(path));
                // Closes once the written bytes have gone out, in line with the "Connection:
                // close" header.
                s->disconnectFromHost();
            });
        });
    }
    QUrl url(const char* path) const {
        // The port is filled in first, so a percent sign in the path is not taken for a place
        // marker.
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QLatin1String(path)));
    }
    // The length is counted from the body: "9.3\n" gives Content-Length: 4. The reason phrase is X
    // for every status, so a client can tell success from failure by the number alone.
    static QByteArray http(int status, const QByteArray& body, const QByteArray& type = "text/plain") {
        return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: " + type + "\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    }

private:
    QTcpServer server_;
};

}  // namespace

// One application, one server and one set of fake services serve the whole run. init() empties the
// recorded messages and opened addresses and closes the windows, but published replies, requested
// paths and time limits carry over, so each test sets what it depends on. The usual path is
// publish(), then check(), then a look at the recorded messages and at notice().
class VersionCheckTest : public QObject {
    Q_OBJECT
    FakeServices services;
    App* application = nullptr;
    LocalServer* server = nullptr;

    // Replaces the answer published before it, so a test can call this again between two checks.
    void publish(int status, const QByteArray& body) {
        server->replies.insert("/version", LocalServer::http(status, body));
    }
    // Deadlines: generous ones that a server which answers never meets, even on a
    // loaded machine under the sanitizers; short ones for the silent-server cases.
    static void setDeadlines(int inactivityMs, int overallMs) {
        // The reference matters: the limits belong to the shared endpoints, and a copy would
        // change nothing for the next check.
        UpdateEndpoints& e = UpdateEndpoints::current();
        e.versionHttp.inactivityMs = inactivityMs;
        e.versionHttp.overallMs = overallMs;
        // Copies the whole set, so the release notes are fetched under the same limits as the
        // version.
        e.notesHttp = e.versionHttp;
    }
    // Shortens the limits for one scope. A failing QCOMPARE returns from the test at once, and the
    // destructor still puts the long limits back for the tests that follow. The values it restores
    // are those initTestCase() sets; change them together.
    struct ShortDeadlines {
        ShortDeadlines() { setDeadlines(300, 1500); }
        ~ShortDeadlines() { setDeadlines(5000, 10000); }
    };

    // Starts a check and runs the event loop until it reports. The spy is attached after start()
    // returns, so this relies on finished() being emitted later, from the event loop, and not from
    // within start().
    UpdateVerdict check(UpdateCheckKind kind) {
        UpdateCheck* c = UpdateCheck::start(kind);
        QSignalSpy spy(c, &UpdateCheck::finished);
        // QVERIFY expands to a plain return, which does not compile in a function that returns a
        // value, so it sits in its own lambda. The wait of 15 s is longer than the 10 s overall
        // limit, so a check that times out still gets to report.
        [&] { QVERIFY(spy.wait(15000)); }();
        // A failed wait leaves only the lambda, so the spy may be empty here and first() would be
        // invalid. Failed is then just a filler: QVERIFY has already marked the test as failed.
        return spy.isEmpty() ? UpdateVerdict::Failed : spy.first().first().value<UpdateVerdict>();
    }
    // Looks the window up afresh each time and gives null when there is none, so no test holds a
    // pointer across closeAll().
    QWidget* notice() const { return WindowRegistry::instance().existing(QStringLiteral("updatewindow")); }

private slots:
    void initTestCase() {
        // The spy stores signal arguments as QVariant, and check() reads the verdict back from
        // one, so the type has to be known by name first.
        qRegisterMetaType<orrimax::formula::UpdateVerdict>();
        services.realHttp = true;
        // Comes before the App is built, so whatever its construction asks of the services already
        // meets the fakes.
        Services::install(&services);
        application = new App();
        installManualUpdateCheck();
        server = new LocalServer();
        // The page carries a heading, a link, a picture and a script. The heading shows that the
        // notes arrived; the link is for the click tests; the picture must not be requested and
        // the script's "ran" must not appear.
        server->replies.insert("/notes", LocalServer::http(200,
            "<h1>What's new</h1><p>Faster <a href=\"https://orrimax.example.com/news\">news</a>"
            "<img src=\"/tracker.png\"><script>document.write('ran')</script></p>", "text/html"));
        // Points both addresses at the local server, which must be listening by now because url()
        // contains its port.
        UpdateEndpoints& e = UpdateEndpoints::current();
        e.version = server->url("/version");
        e.releaseNotes = server->url("/notes");
        setDeadlines(5000, 10000);
        // Registers how to make the window, under the name notice() looks up.
        WindowRegistry::instance().add(QStringLiteral("updatewindow"), [] { return new UpdateNotice(); });
    }

    void init() {
        services.messages.clear();
        services.urls.clear();
        WindowRegistry::instance().closeAll();
        // Polled, so that a window destroyed from the event loop is gone before the test starts;
        // otherwise a later QVERIFY(!notice()) could trip over the previous test's notice.
        QTRY_VERIFY(!notice());
    }

    void cleanupTestCase() {
        WindowRegistry::instance().closeAll();
        // The fakes are a member of this object, so they are withdrawn before it goes away.
        Services::install(nullptr);
        delete server;
        delete application;
    }

    // The notice's heading is one line whatever line ends the version file has.
    void headingReadsOnOneLine_data() {
        QTest::addColumn<QByteArray>("published");
        QTest::addColumn<QString>("heading");
        QTest::newRow("bare") << QByteArray("9.3") << "Orrimax v9.3 is now available";
        QTest::newRow("line end") << QByteArray("9.3\n") << "Orrimax v9.3 is now available";
        QTest::newRow("carriage return") << QByteArray("9.3\r\n") << "Orrimax v9.3 is now available";
        // The line end in the middle becomes a space and the last one is dropped.
        QTest::newRow("two lines") << QByteArray("9.3\nbeta\n") << "Orrimax v9.3 beta is now available";
        // The heading is still built from empty text, with nothing after the "v". An empty version
        // file does not get this far in a check: it counts as a failure.
        QTest::newRow("nothing") << QByteArray() << "Orrimax v is now available";
    }
    void headingReadsOnOneLine() {
        QFETCH(QByteArray, published);
        QFETCH(QString, heading);
        QCOMPARE(UpdateNotice::headingFor(published), heading);
    }

    // The running version is 9.2, so 9.3 counts as newer.
    void newerOpensTheNotice() {
        publish(200, "9.3\n");
        QCOMPARE(check(UpdateCheckKind::Manual), UpdateVerdict::Newer);
        QVERIFY(services.messages.isEmpty());
        QVERIFY(notice() && notice()->isVisible());
        auto* n = qobject_cast<UpdateNotice*>(notice());
        QTRY_COMPARE(n->heading()->text(), QStringLiteral("Orrimax v9.3 is now available"));
        // As plain text, markup in the version file would show as characters and not be
        // interpreted.
        QCOMPARE(n->heading()->textFormat(), Qt::PlainText);
        QCOMPARE(n->runningVersion()->text(), QStringLiteral("You are currently using Orrimax v9.2"));
        // The notes come by a request of their own and may arrive after the verdict, so their text
        // is polled. The check for "ran" below means something only once the page is there.
        QTRY_VERIFY(n->notes()->toPlainText().contains(QStringLiteral("What's new")));
        QVERIFY(!n->notes()->toPlainText().contains(QStringLiteral("ran")));
        // The notes fetch nothing of their own: every request goes out through the services the
        // moment it is made, and none has gone out for the picture they name.
        for (const QString& request : std::as_const(services.requests))
            QVERIFY2(!request.contains(QStringLiteral("tracker")), qPrintable(request));
        QVERIFY(!server->paths.contains("/tracker.png"));
        // Emitting the signal tests what the notice does with a link without having to find the
        // link's place in the laid-out text.
        emit n->notes()->anchorClicked(QUrl(QStringLiteral("https://orrimax.example.com/news")));
        QCOMPARE(services.urls, QStringList{QStringLiteral("https://orrimax.example.com/news")});
        emit n->notes()->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
        // Still the one web address from before: the file address was not handed to the browser.
        QCOMPARE(services.urls.size(), 1);
        QTest::keyClick(n, Qt::Key_Escape);
        QVERIFY(!n->isVisible());
        QVERIFY(notice());  // hidden, kept
    }

    // A link in the release notes written relative to their page opens at
    // the address it names on the page's server, as a browser showing the
    // page would open it.
    void relativeLinksInTheNotesOpenFromTheirPage_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("path");
        QTest::newRow("from the server's root") << QStringLiteral("/download/Orrimax.dmg")
                                                << QStringLiteral("/download/Orrimax.dmg");
        // Resolved against /notes, a bare name replaces the last part of the path, giving
        // /news.html.
        QTest::newRow("beside the notes") << QStringLiteral("news.html") << QStringLiteral("/news.html");
        QTest::newRow("with a query") << QStringLiteral("/files?name=Orrimax") << QStringLiteral("/files?name=Orrimax");
        // A fragment alone keeps the page's own path, so the result is /notes#fixes and not
        // /#fixes.
        QTest::newRow("a place on the page") << QStringLiteral("#fixes") << QStringLiteral("/notes#fixes");
    }
    void relativeLinksInTheNotesOpenFromTheirPage() {
        QFETCH(QString, link);
        QFETCH(QString, path);
        publish(200, "9.3\n");
        QCOMPARE(check(UpdateCheckKind::Manual), UpdateVerdict::Newer);
        auto* n = qobject_cast<UpdateNotice*>(notice());
        QVERIFY(n);
        QTRY_VERIFY(n->notes()->toPlainText().contains(QStringLiteral("What's new")));
        emit n->notes()->anchorClicked(QUrl(link));
        // The port differs from run to run, so the expected address is built from the server and
        // not written out.
        QCOMPARE(services.urls, QStringList{server->url(path.toLatin1().constData()).toString()});
        QVERIFY(services.messages.isEmpty());
    }

    void launchCheckOpensTheNoticeToo() {
        // Ten is newer than 9.2 as a number, though as text "10" would sort before "9.2".
        publish(200, "10");
        QCOMPARE(check(UpdateCheckKind::Launch), UpdateVerdict::Newer);
        QVERIFY(notice() && notice()->isVisible());
    }

    void sameAndOlderSayNoUpdates_data() {
        QTest::addColumn<QByteArray>("published");
        QTest::newRow("same") << QByteArray("9.2");
        QTest::newRow("same with a zero") << QByteArray("9.20");
        // Read as a decimal, 9.10 is 9.1 and so older than 9.2; read as dotted parts it would be
        // newer.
        QTest::newRow("decimal not dotted") << QByteArray("9.10");
        QTest::newRow("older") << QByteArray("8.7");
    }
    void sameAndOlderSayNoUpdates() {
        QFETCH(QByteArray, published);
        publish(200, published);
        QCOMPARE(check(UpdateCheckKind::Manual), UpdateVerdict::NotNewer);
        QCOMPARE(services.messages, QStringList{QStringLiteral("There are no updates available")});
        QVERIFY(!notice());
    }

    void failuresAreReportedAsFailures_data() {
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("garbage") << 200 << QByteArray("<html>moved</html>");
        // The body alone would count as newer, so this row shows that the status takes part in the
        // decision.
        QTest::newRow("error status") << 500 << QByteArray("9.3");
        QTest::newRow("not found") << 404 << QByteArray("Not Found");
        QTest::newRow("empty") << 200 << QByteArray();
        // Digits throughout, so no stray character explains the failure.
        QTest::newRow("too long") << 200 << QByteArray(5000, '9');
    }
    void failuresAreReportedAsFailures() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        publish(status, body);
        QCOMPARE(check(UpdateCheckKind::Manual), UpdateVerdict::Failed);
        QCOMPARE(services.messages.size(), 1);
        // A failure must not be passed off as being up to date.
        QVERIFY(services.messages.first() != QStringLiteral("There are no updates available"));
        QVERIFY(!notice());
    }

    void silentServerTimesOut() {
        // Set before the check starts, so that it runs under the short limits.
        const ShortDeadlines deadlines;
        server->replies.remove("/version");
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(check(UpdateCheckKind::Manual), UpdateVerdict::Failed);
        // Twice the overall limit of 1500 ms: room for a slow machine, yet far below the usual 10
        // s, so the short limits must have been in force.
        QVERIFY(clock.elapsed() < 3000);
        QCOMPARE(services.messages.size(), 1);
        QVERIFY(services.messages.first() != QStringLiteral("There are no updates available"));
        // Said as what happened: no answer in time, not Qt's "Operation canceled".
        QVERIFY2(services.messages.first().contains(QStringLiteral("No answer came within")),
                 qPrintable(services.messages.first()));
        QVERIFY(!services.messages.first().contains(QStringLiteral("canceled")));
    }

    // Covers both outcomes that make a manual check speak, no update and failure; a launch check
    // shows neither.
    void launchCheckStaysSilent() {
        publish(200, "9.2");
        QCOMPARE(check(UpdateCheckKind::Launch), UpdateVerdict::NotNewer);
        publish(500, "oops");
        QCOMPARE(check(UpdateCheckKind::Launch), UpdateVerdict::Failed);
        QVERIFY(services.messages.isEmpty());
        QVERIFY(!notice());
    }

    void oneManualCheckAtATime() {
        const ShortDeadlines deadlines;
        // With no answer the first check is still running when the second start is made, so the
        // overlap does not depend on timing.
        server->replies.remove("/version");
        UpdateCheck* first = UpdateCheck::start(UpdateCheckKind::Manual);
        QCOMPARE(UpdateCheck::start(UpdateCheckKind::Manual), first);
        QSignalSpy spy(first, &UpdateCheck::finished);
        QVERIFY(spy.wait(5000));
        // One message for two starts, as both calls share one check.
        QCOMPARE(services.messages.size(), 1);
    }

    void menuCommandRunsTheManualCheck() {
        publish(200, "9.2");
        application->updateMethod();
        // Fetched before the event loop runs again, so the check cannot finish before the spy is
        // attached.
        UpdateCheck* running = UpdateCheck::running(UpdateCheckKind::Manual);
        QVERIFY(running);
        QSignalSpy spy(running, &UpdateCheck::finished);
        QVERIFY(spy.wait(5000));
        QCOMPARE(services.messages, QStringList{QStringLiteral("There are no updates available")});
    }
};

QTEST_MAIN(VersionCheckTest)
#include "version_check_test.moc"
