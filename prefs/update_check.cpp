/*
 * Turns one reply from the update server into an opened window, a message or silence, with at most
 * one waiting check per kind. start() puts the new check in its kind's slot and then sends the
 * request; conclude() empties the slot, acts on the verdict, emits finished() and has the object
 * deleted. The slots and the endpoints in force are function-local statics, shared by the whole
 * process.
 */
#include "prefs/update_check.h"

#include "platform/text.h"

#include <QApplication>
#include <QWidget>

#include "platform/app.h"
#include "core/app/links.h"
#include "platform/window_registry.h"

namespace orrimax::prefs {

namespace {


// A QPointer turns null when its object is destroyed, so a check that dies without reaching
// conclude() does not block later ones of its kind.
QPointer<UpdateCheck>& slot(UpdateCheckKind kind) {
    static QPointer<UpdateCheck> launch;
    static QPointer<UpdateCheck> manual;
    return kind == UpdateCheckKind::Launch ? launch : manual;
}

}  // namespace

UpdateEndpoints UpdateEndpoints::defaults() {
    UpdateEndpoints e;
    e.version = QUrl(qs(links::kUpdateVersion));
    e.releaseNotes = QUrl(qs(links::kReleaseNotes));
    e.versionHttp.inactivityMs = 30000;
    e.versionHttp.overallMs = 60000;
    e.versionHttp.maxBytes = 1024;  // a version number is a few bytes
    e.notesHttp.inactivityMs = 30000;
    e.notesHttp.overallMs = 60000;
    e.notesHttp.maxBytes = 512 * 1024;
    return e;
}

UpdateEndpoints& UpdateEndpoints::current() {
    static UpdateEndpoints endpoints = defaults();
    return endpoints;
}

UpdateCheck* UpdateCheck::running(UpdateCheckKind kind) { return slot(kind); }

UpdateCheck* UpdateCheck::start(UpdateCheckKind kind, QWidget* parent) {
    if (UpdateCheck* busy = slot(kind)) return busy;
    auto* check = new UpdateCheck(kind, parent);
    // Stored before the request goes out: a service may answer from inside httpGet(), and
    // conclude() must then find the slot filled and empty it, not have it filled afterwards.
    slot(kind) = check;
    const UpdateEndpoints& e = UpdateEndpoints::current();
    Services::get().httpGet(e.version, e.versionHttp, check,
                            [check](const HttpResult& result) { check->conclude(result); });
    return check;
}

// Owned by the application, so the check outlives the window it was started from; parent_ then
// reads null.
UpdateCheck::UpdateCheck(UpdateCheckKind kind, QWidget* parent)
    : QObject(QCoreApplication::instance()), kind_(kind), parent_(parent) {}

void UpdateCheck::conclude(const HttpResult& result) {
    const formula::UpdateVerdict verdict =
        formula::judgeUpdateReply(result.ok, std::string_view(result.body.constData(), static_cast<std::size_t>(result.body.size())));
    // Emptied first, so that code reached from the steps below can start a new check instead of
    // getting this finished one back.
    slot(kind_) = nullptr;
    switch (verdict) {
    case formula::UpdateVerdict::Newer: WindowRegistry::instance().show(QStringLiteral("updatewindow")); break;
    case formula::UpdateVerdict::NotNewer:
        if (kind_ == UpdateCheckKind::Manual) Services::get().message(parent_, qs(formula::kNoUpdatesMessage));
        break;
    case formula::UpdateVerdict::Failed:
        if (kind_ == UpdateCheckKind::Manual) {
            // An answer that is no HTTP reply, or a reply that does not read as
            // a number, is an answer that is not a version number.
            QString detail = result.error;
            if (result.failure == HttpFailure::NotHttp || (detail.isEmpty() && result.ok))
                detail = QStringLiteral("The server's answer was not a version number.");
            Services::get().message(parent_, QString::fromStdString(formula::updateFailureMessage(detail.toStdString())));
        }
        break;
    }
    emit finished(verdict);
    // Deferred, because the reply's callback is still running on this object.
    deleteLater();
}

void installManualUpdateCheck() {
    if (App* a = App::instance())
        a->setUpdateMethod([] { UpdateCheck::start(UpdateCheckKind::Manual, QApplication::activeWindow()); });
}

}  // namespace orrimax::prefs
