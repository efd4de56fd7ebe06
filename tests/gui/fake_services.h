#pragma once
// Services for window tests: records messages, opened addresses and HTTP
// requests instead of showing or sending them. HTTP answers with `reply`
// (offline by default); a test that needs the real network stack to a local
// server sets `realHttp`.
#include <QStringList>

#include "platform/services.h"

namespace orrimax::testing {

class FakeServices : public Services {
public:
    QStringList messages, urls, requests;
    HttpResult reply{false, 0, {}, QStringLiteral("offline"), HttpFailure::Unreachable};
    bool realHttp = false;

    void message(QWidget*, const QString& text) override { messages << text; }
    void openUrl(const QString& url) override { urls << url; }
    void httpGet(const QUrl& url, const HttpOptions& options, QObject* context,
                 std::function<void(const HttpResult&)> done) override {
        requests << url.toString();
        if (realHttp) Services::httpGet(url, options, context, std::move(done));
        else done(reply);
    }
};

}  // namespace orrimax::testing
