#pragma once
// Services that reach outside the window: modal message boxes, opening a web
// address or mail link, and HTTP GET. Tests install a replacement so that no
// test blocks on a dialog or reaches the network.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

namespace orrimax {

struct HttpOptions {
    int inactivityMs = 30000;      // no bytes for this long ends the request
    int overallMs = 120000;        // the whole request may take no longer
    qint64 maxBytes = 64 * 1024;   // a longer reply is cut off and fails
};

// Why a request failed, for callers that say it in their own words.
enum class HttpFailure {
    None,
    NoAnswer,     // nothing arrived for the inactivity limit
    NotHttp,      // what came back was no HTTP reply (at the server or a proxy)
    Unreachable,  // the server or the proxy could not be reached
    Status,       // an HTTP reply with a status other than 2xx
    TooLong,      // the reply passed the size cap
    TooSlow,      // the whole request passed its overall limit
    Other,
};

struct HttpResult {
    bool ok = false;      // transport succeeded and the status is 2xx
    int status = 0;       // HTTP status, 0 when none arrived
    QByteArray body;
    QString error;        // what went wrong, in plain words for the user
    HttpFailure failure = HttpFailure::None;
};

class Services {
public:
    virtual ~Services() = default;

    // The services in force; the real ones unless a test installed others.
    static Services& get();
    // Installs replacement services (not owned); nullptr restores the real ones.
    static void install(Services* services);

    // A modal message box with one OK button; returns when it is dismissed.
    virtual void message(QWidget* parent, const QString& text);
    // Opens a web address or mail link in the user's browser or mail program;
    // when none can be started, says so in a message that gives the address.
    virtual void openUrl(const QString& url);
    // Starts an asynchronous GET; `done` runs once, on the UI thread, unless
    // `context` is destroyed first.
    virtual void httpGet(const QUrl& url, const HttpOptions& options, QObject* context,
                         std::function<void(const HttpResult&)> done);
};

}  // namespace orrimax
