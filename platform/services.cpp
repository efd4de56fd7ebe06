#include "platform/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include "core/numbers/number_text.h"
#include "platform/http/http_get.h"
#include "platform/module_entry.h"

namespace orrimax {
namespace {
Services* installed = nullptr;

// The module's entry point, loaded on the first request and kept; no entry
// point, and what went wrong, when it cannot be loaded.
const ModuleEntry& httpModule() {
    static const ModuleEntry module = loadModuleEntry(QStringLiteral("liborrimax_http.so"), http::kGetSymbol);
    return module;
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

void Services::openUrl(const QString& url) {
    if (QDesktopServices::openUrl(QUrl(url))) return;
    // Without a browser or mail program nothing at all would happen: say so,
    // with the address to use by hand.
    const QUrl target(url);
    const QString text = target.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0
                             ? QStringLiteral("No mail program could be started to write to %1.").arg(target.path())
                             : QStringLiteral("No web browser could be started to open %1.").arg(url);
    message(QApplication::activeWindow(), text);
}

void Services::httpGet(const QUrl& url, const HttpOptions& options, QObject* context,
                       std::function<void(const HttpResult&)> done) {
    const ModuleEntry& module = httpModule();
    const auto get = reinterpret_cast<http::GetFunction>(module.entry);
    if (!get) {
        // Told as any failed request is: later, from the event loop.
        QTimer::singleShot(0, context, [done, problem = module.problem] {
            HttpResult r;
            r.failure = HttpFailure::Other;
            r.error = QStringLiteral("The network part of Orrimax could not be loaded (%1).").arg(problem);
            done(r);
        });
        return;
    }
    const int inactivityMs = options.inactivityMs;
    get(url, options, context, [done, inactivityMs](const HttpResult& result) {
        if (result.failure != HttpFailure::NoAnswer || !result.error.isEmpty()) return done(result);
        HttpResult worded = result;
        worded.error = QStringLiteral("No answer came within %1 seconds.")
                           .arg(QString::fromStdString(toText(inactivityMs / 1000.0)));
        done(worded);
    });
}

}  // namespace orrimax
