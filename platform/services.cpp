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

namespace orrimax {
namespace {
Services* installed = nullptr;
}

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
    auto finish = [state, reply, guard, done](const QString& error) {
        if (state->finished) return;
        state->finished = true;
        HttpResult r;
        r.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        r.body = state->body;
        r.error = error;
        r.ok = error.isEmpty() && r.status >= 200 && r.status < 300;
        if (error.isEmpty() && !r.ok) r.error = QStringLiteral("The server answered with status %1.").arg(r.status);
        reply->deleteLater();
        reply->manager()->deleteLater();
        if (guard) done(r);
    };
    auto* overall = new QTimer(reply);
    overall->setSingleShot(true);
    QObject::connect(overall, &QTimer::timeout, reply, [reply, finish] {
        finish(QStringLiteral("The request took too long."));
        reply->abort();
    });
    overall->start(options.overallMs);
    const qint64 cap = options.maxBytes;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, state, cap, finish] {
        state->body += reply->read(cap + 1 - state->body.size());
        if (state->body.size() > cap) {
            finish(QStringLiteral("The reply was too long."));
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
            finish(reply->errorString());
            return;
        }
        state->body += reply->read(cap + 1 - state->body.size());
        finish(state->body.size() > cap ? QStringLiteral("The reply was too long.") : QString());
    });
}

}  // namespace orrimax
