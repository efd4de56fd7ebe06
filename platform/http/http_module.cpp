// The HTTP GET of the services, built as the module liborrimax_http.so
// (platform/http/http_get.h).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "platform/http/http_get.h"

namespace orrimax::http {
namespace {

struct Failure {
    HttpFailure kind;
    QString text;
};

// Qt's own texts speak of its internals ("Operation canceled" for its own
// time-out, "Did not receive HTTP response from proxy"): each failure is
// told in plain words of what happened.
Failure plainFailure(QNetworkReply::NetworkError error, const QString& qtText) {
    switch (error) {
    case QNetworkReply::OperationCanceledError:  // Qt's inactivity time-out aborts the reply
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return {HttpFailure::NoAnswer, QString()};  // worded by the caller, which knows the limit
    case QNetworkReply::ProtocolFailure:
    case QNetworkReply::UnknownProxyError:
    case QNetworkReply::UnknownNetworkError:  // where Qt files a proxy's answer that is no HTTP reply
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return {HttpFailure::NotHttp, QStringLiteral("The answer was not an HTTP reply.")};
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::ProxyConnectionClosedError:
        return {HttpFailure::Unreachable, QStringLiteral("The connection closed before a reply came.")};
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return {HttpFailure::Unreachable, QStringLiteral("The server could not be reached (%1).").arg(qtText)};
    default: return {HttpFailure::Other, qtText};
    }
}
}  // namespace
}  // namespace orrimax::http

namespace orrimax::http {
namespace {

void request(const QUrl& url, const HttpOptions& options, QObject* context,
             std::function<void(const HttpResult&)> done) {
    // A client of its own for each request: a connection an earlier request
    // left hanging (at a proxy, say) is never handed to a later one.
    auto* manager = new QNetworkAccessManager(QCoreApplication::instance());
    QNetworkRequest request(url);
    request.setTransferTimeout(options.inactivityMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = manager->get(request);

    struct State {
        QByteArray body;
        bool finished = false;
        QString error;
    };
    auto state = std::make_shared<State>();
    QPointer<QObject> guard(context);
    auto finish = [state, reply, guard, done](const Failure& failure) {
        if (state->finished) return;
        state->finished = true;
        HttpResult r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.body = state->body;
        r.failure = failure.kind;
        r.error = failure.text;
        r.ok = failure.kind == HttpFailure::None && r.status >= 200 && r.status < 300;
        if (failure.kind == HttpFailure::None && !r.ok) {
            r.failure = HttpFailure::Status;
            r.error = QStringLiteral("The server answered with status %1.").arg(r.status);
        }
        reply->deleteLater();
        reply->manager()->deleteLater();
        if (guard) done(r);
    };
    auto* overall = new QTimer(reply);
    overall->setSingleShot(true);
    QObject::connect(overall, &QTimer::timeout, reply, [reply, finish] {
        finish({HttpFailure::TooSlow, QStringLiteral("The request took too long.")});
        reply->abort();
    });
    overall->start(options.overallMs);
    const qint64 cap = options.maxBytes;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, state, cap, finish] {
        state->body += reply->read(cap + 1 - state->body.size());
        if (state->body.size() > cap) {
            finish({HttpFailure::TooLong, QStringLiteral("The reply was too long.")});
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, state, cap, finish] {
        // A transport or proxy failure fails the request even after the
        // status line arrived: the body is cut short. HTTP error statuses
        // are reported by their status below.
        const QNetworkReply::NetworkError error = reply->error();
        if (error != QNetworkReply::NoError &&
            (error < QNetworkReply::ContentAccessDenied ||
             reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0)) {
            finish(plainFailure(error, reply->errorString()));
            return;
        }
        state->body += reply->read(cap + 1 - state->body.size());
        if (state->body.size() > cap) finish({HttpFailure::TooLong, QStringLiteral("The reply was too long.")});
        else finish({HttpFailure::None, QString()});
    });
}
}  // namespace
}  // namespace orrimax::http

// Where the request goes straight to the server, its name is looked up first.
// Qt's network client loads the TLS library (some 4 MB resident) as soon as an
// https request is made; a name that does not resolve (offline, or no such
// server) then fails without it. Through a proxy the proxy resolves the name,
// so the request goes at once. A resolved name is kept in Qt's own cache, so
// the request does not look it up again.
extern "C" Q_DECL_EXPORT void orrimaxHttpGet(const QUrl& url, const orrimax::HttpOptions& options, QObject* context,
                                             std::function<void(const orrimax::HttpResult&)> done) {
    using namespace orrimax;
    using namespace orrimax::http;
    const QList<QNetworkProxy> proxies = QNetworkProxyFactory::proxyForQuery(QNetworkProxyQuery(url));
    const bool direct = proxies.isEmpty() || proxies.first().type() == QNetworkProxy::NoProxy;
    if (!direct || url.host().isEmpty()) return request(url, options, context, std::move(done));

    auto* waiter = new QObject(QCoreApplication::instance());
    auto* overall = new QTimer(waiter);
    overall->setSingleShot(true);
    auto lookupId = std::make_shared<int>(-1);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    QPointer<QObject> guard(context);
    QObject::connect(overall, &QTimer::timeout, waiter, [waiter, lookupId, guard, done] {
        QHostInfo::abortHostLookup(*lookupId);
        waiter->deleteLater();
        HttpResult r;
        r.failure = HttpFailure::TooSlow;
        r.error = QStringLiteral("The request took too long.");
        if (guard) done(r);
    });
    overall->start(options.overallMs);
    auto answered = [url, options, waiter, overall, clock, guard, done](const QHostInfo& info) {
        overall->stop();
        waiter->deleteLater();
        if (!guard) return;
        if (info.error() != QHostInfo::NoError) {
            // Worded as the request itself words a name that does not resolve.
            HttpResult r;
            r.failure = HttpFailure::Unreachable;
            r.error = QStringLiteral("The server could not be reached (Host %1 not found).").arg(url.host());
            return done(r);
        }
        HttpOptions rest = options;
        rest.overallMs = static_cast<int>(std::max<qint64>(1, options.overallMs - clock->elapsed()));
        request(url, rest, guard, done);
    };
    *lookupId = QHostInfo::lookupHost(url.host(), waiter, answered);
}
