#include "platform/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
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

// Without a browser or mail program nothing at all would happen: the user is
// told so, with the address to use by hand, by the services in force when
// that is known (the opener is heard later than the call).
void tellNoProgram(const QString& url) {
    const QUrl target(url);
    const QString text = target.scheme().compare(QLatin1String("mailto"), Qt::CaseInsensitive) == 0
                             ? QStringLiteral("No mail program could be started to write to %1.").arg(target.path())
                             : QStringLiteral("No web browser could be started to open %1.").arg(url);
    Services::get().message(QApplication::activeWindow(), text);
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
    // The desktop's opener starts whatever program the user chose for the
    // link, and ends with a code other than 0 when it finds none (3) or that
    // program fails (4). Started and left on its own, as by
    // QDesktopServices, its failure would go unseen; it is heard here from
    // the event loop. An opener still running at quitting is stopped
    // unheard; the program it started goes on.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        if (!QDesktopServices::openUrl(QUrl(url))) tellNoProgram(url);
        return;
    }
    auto* process = new QProcess(qApp);
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, url](int code, QProcess::ExitStatus status) {
        process->deleteLater();
        if (status != QProcess::NormalExit || code != 0) tellNoProgram(url);
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, url](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // a crash is told by finished
        process->deleteLater();
        tellNoProgram(url);
    });
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, process, [process] { process->disconnect(); });
    process->start(opener, {url});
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
