#include "platform/services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <memory>

#include "core/numbers/number_text.h"

namespace orrimax {
namespace {
Services* installed = nullptr;

struct Failure {
    HttpFailure kind;
    QString text;
};

// Qt's own texts speak of its internals ("Operation canceled" for its own
// time-out, "Did not receive HTTP response from proxy"): each failure is
// told in plain words of what happened.
Failure plainFailure(QNetworkReply::NetworkError error, const QString& qtText, int inactivityMs) {
    switch (error) {
    case QNetworkReply::OperationCanceledError:  // Qt's inactivity time-out aborts the reply
    case QNetworkReply::TimeoutError:
    case QNetworkReply::ProxyTimeoutError:
        return {HttpFailure::NoAnswer, QStringLiteral("No answer came within %1 seconds.")
                                           .arg(QString::fromStdString(toText(inactivityMs / 1000.0)))};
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

Services& Services::get() {
    static Services real;
    return installed ? *installed : real;
}

void Services::install(Services* services) { installed = services; }

void Services::message(QWidget* parent, const QString& text) {
    QMessageBox box(parent);
    box.setIcon(QMessageBox::NoIcon);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

void Services::openUrl(const QString& url) { QDesktopServices::openUrl(QUrl(url)); }

void Services::httpGet(const QUrl& url, const HttpOptions& options, QObject* context,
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
    const int inactivityMs = options.inactivityMs;
    QObject::connect(reply, &QNetworkReply::finished, reply, [reply, state, cap, finish, inactivityMs] {
        // A transport or proxy failure fails the request even after the
        // status line arrived: the body is cut short. HTTP error statuses
        // are reported by their status below.
        const QNetworkReply::NetworkError error = reply->error();
        if (error != QNetworkReply::NoError &&
            (error < QNetworkReply::ContentAccessDenied ||
             reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 0)) {
            finish(plainFailure(error, reply->errorString(), inactivityMs));
            return;
        }
        state->body += reply->read(cap + 1 - state->body.size());
        if (state->body.size() > cap) finish({HttpFailure::TooLong, QStringLiteral("The reply was too long.")});
        else finish({HttpFailure::None, QString()});
    });
}

}  // namespace orrimax
