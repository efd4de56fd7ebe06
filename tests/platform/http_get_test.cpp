// The real HTTP GET against a server on 127.0.0.1: statuses, the size cap and
// both time limits.
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QNetworkProxy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>

#include <optional>

#include "platform/services.h"

using namespace orrimax;

namespace {

// Answers every request with a fixed raw reply (or never, when empty).
class LocalServer {
public:
    explicit LocalServer(QByteArray reply) : reply_(std::move(reply)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            QTcpSocket* s = server_.nextPendingConnection();
            QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                s->readAll();
                if (reply_.isEmpty()) return;  // a server that never answers
                s->write(reply_);
                s->disconnectFromHost();
            });
        });
    }
    QUrl url() const { return QUrl(QStringLiteral("http://127.0.0.1:%1/version").arg(server_.serverPort())); }

private:
    QTcpServer server_;
    QByteArray reply_;
};

// An HTTP proxy on 127.0.0.1 that answers the first request it sees with only
// `stall` (possibly nothing) and then stays silent on that connection for
// good; it answers every later request itself, on whatever connection it comes.
class StallingProxy {
public:
    StallingProxy(QByteArray stall, QByteArray reply) : stall_(std::move(stall)), reply_(std::move(reply)) {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                ++connections_;
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] {
                    const QByteArray request = s->readAll();
                    if (!request.startsWith("GET ")) return;
                    s->write(++requests_ == 1 ? stall_ : reply_);
                });
            }
        });
    }
    quint16 port() const { return server_.serverPort(); }
    int requests() const { return requests_; }
    int connections() const { return connections_; }

private:
    QTcpServer server_;
    QByteArray stall_, reply_;
    int requests_ = 0;
    int connections_ = 0;
};

// Installs an application-wide proxy for the life of the object.
class ProxyInForce {
public:
    explicit ProxyInForce(quint16 port) : before_(QNetworkProxy::applicationProxy()) {
        QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), port));
    }
    ~ProxyInForce() { QNetworkProxy::setApplicationProxy(before_); }

private:
    QNetworkProxy before_;
};

QByteArray http(int status, const QByteArray& body) {
    return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/plain\r\nContent-Length: " +
           QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

HttpResult fetch(const QUrl& url, HttpOptions options) {
    std::optional<HttpResult> result;
    QObject context;
    QEventLoop loop;
    Services::get().httpGet(url, options, &context, [&](const HttpResult& r) {
        result = r;
        loop.quit();
    });
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // the test's own safety net
    if (!result) loop.exec();
    // The request's client is let go with deleteLater, as the running program
    // lets it go; deliver that here, so it is not left for the application's
    // teardown (where Qt's network thread can no longer free its parts).
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(result.has_value());
    return result.value_or(HttpResult{});
}

}  // namespace

TEST(HttpGet, ReturnsTheBodyOfASuccessfulReply) {
    LocalServer server(http(200, "9.3\n"));
    HttpResult r = fetch(server.url(), {});
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "9.3\n");
}

TEST(HttpGet, AnErrorStatusIsAFailure) {
    LocalServer server(http(404, "not here"));
    HttpResult r = fetch(server.url(), {});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.status, 404);
    EXPECT_FALSE(r.error.isEmpty());
}

TEST(HttpGet, AReplyBeyondTheCapFails) {
    LocalServer server(http(200, QByteArray(5000, '9')));
    HttpOptions options;
    options.maxBytes = 1000;
    HttpResult r = fetch(server.url(), options);
    EXPECT_FALSE(r.ok);
    EXPECT_LE(r.body.size(), 1001);
}

TEST(HttpGet, AServerThatNeverAnswersTimesOut) {
    LocalServer server{QByteArray()};
    HttpOptions options;
    options.inactivityMs = 300;
    options.overallMs = 2000;
    HttpResult r = fetch(server.url(), options);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, HttpFailure::NoAnswer);
    // Said as what happened, not as Qt's "Operation canceled".
    EXPECT_EQ(r.error, QStringLiteral("No answer came within 0.3 seconds."));
}

// A proxy that answers with something that is no HTTP reply (Qt's own words
// would be "Did not receive HTTP response from proxy").
TEST(HttpGet, AProxyAnswerThatIsNoHttpReplyIsSaidSo) {
    LocalServer proxy("SSH-2.0-OpenSSH_9.2\r\nProtocol mismatch.\r\n");
    // A proxy that only tunnels: the request goes through it with CONNECT.
    QNetworkProxy tunnel(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.url().port());
    tunnel.setCapabilities(QNetworkProxy::TunnelingCapability | QNetworkProxy::HostNameLookupCapability);
    const QNetworkProxy before = QNetworkProxy::applicationProxy();
    QNetworkProxy::setApplicationProxy(tunnel);
    const HttpResult r = fetch(QUrl(QStringLiteral("http://updates.example.com/version")), {});
    QNetworkProxy::setApplicationProxy(before);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, HttpFailure::NotHttp) << r.error.toStdString();
    EXPECT_EQ(r.error, QStringLiteral("The answer was not an HTTP reply."));
}

// A server name that does not resolve (.invalid never does) fails as
// unreachable, and the TLS library an https request would need is never
// loaded for it: offline, the version check costs no TLS memory. Each test
// runs in a process of its own, so nothing earlier has loaded it.
TEST(HttpGet, ANameThatDoesNotResolveFailsWithoutLoadingTls) {
    const HttpResult r = fetch(QUrl(QStringLiteral("https://updates.orrimax.invalid/version")), {});
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.failure, HttpFailure::Unreachable);
    EXPECT_EQ(r.error, QStringLiteral("The server could not be reached (Host updates.orrimax.invalid not found)."));
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("libssl")) << "the TLS library was loaded";
    EXPECT_FALSE(mapped.contains("libcrypto")) << "the TLS library was loaded";
}

TEST(HttpGet, TheOverallLimitHoldsEvenWhileBytesTrickle) {
    LocalServer server{QByteArray()};
    HttpOptions options;
    options.inactivityMs = 60000;
    options.overallMs = 300;
    HttpResult r = fetch(server.url(), options);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error, QStringLiteral("The request took too long."));
}

TEST(HttpGet, NothingIsReportedOnceTheContextIsGone) {
    LocalServer server(http(200, "9.3"));
    bool called = false;
    {
        QObject context;
        Services::get().httpGet(server.url(), {}, &context, [&](const HttpResult&) { called = true; });
    }
    QEventLoop loop;
    QTimer::singleShot(500, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(called);
}

// A request that hung at a proxy fails, also when its status line had
// arrived, and does not spoil the requests after it: each request has a
// client and connections of its own.
TEST(HttpGet, ALaterRequestIsAnsweredAfterOneHungAtTheProxy) {
    struct Case {
        const char* name;
        QByteArray stall;  // what the first request gets before the silence
    };
    const Case cases[] = {
        {"silence", ""},
        {"half a status line", "HTTP/1.1 200 OK\r\nContent-Le"},
        {"headers, no body", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\n"},
        {"half the body", "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\n9."},
    };
    const QByteArray keepAlive = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 4\r\n\r\n9.3\n";
    for (const Case& c : cases) {
        StallingProxy proxy(c.stall, keepAlive);
        ProxyInForce inForce(proxy.port());
        // A host name only the proxy resolves: the requests cannot go around it.
        const QUrl url(QStringLiteral("http://updates.example.com/version"));
        HttpOptions options;
        options.inactivityMs = 300;
        options.overallMs = 3000;
        const HttpResult first = fetch(url, options);
        EXPECT_FALSE(first.ok) << c.name;
        EXPECT_FALSE(first.error.isEmpty()) << c.name;
        for (int attempt = 0; attempt < 2; ++attempt) {
            const HttpResult later = fetch(url, options);
            EXPECT_TRUE(later.ok) << c.name << ", attempt " << attempt << ": " << later.error.toStdString();
            EXPECT_EQ(later.body, "9.3\n") << c.name << ", attempt " << attempt;
        }
        EXPECT_EQ(proxy.requests(), 3) << c.name;
        // Nothing of an earlier request is reused, not even a healthy
        // kept-alive connection.
        EXPECT_EQ(proxy.connections(), 3) << c.name;
    }
}
