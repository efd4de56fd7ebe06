// The real HTTP GET against a server on 127.0.0.1: statuses, the size cap and
// both time limits.
#include <QEventLoop>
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
    EXPECT_FALSE(r.error.isEmpty());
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
