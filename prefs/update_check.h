#pragma once
// The version check, run at launch (when the preferences ask for it) and
// from the Check for Updates commands. It asks the update server for the
// published version number without holding up the windows: the reply
// arrives later, within the inactivity time-out and the overall limit.
// A newer version opens the update notice. A manual check also answers
// "There are no updates available" when the server named this version or
// an older one, and says that the check failed when there was no usable
// answer; the launch check stays silent in both cases.
#include <QMetaType>
#include <QObject>
#include <QPointer>
#include <QUrl>

#include "core/formula/version_check.h"
#include "platform/services.h"

class QWidget;

namespace orrimax::prefs {

// Where the check and the notice ask, and how long they wait.
struct UpdateEndpoints {
    QUrl version;        // the published version number, plain text
    QUrl releaseNotes;   // the page the notice shows
    HttpOptions versionHttp;
    HttpOptions notesHttp;

    // The addresses in force: the constants file's, unless a test set others.
    static UpdateEndpoints& current();
    static UpdateEndpoints defaults();
};

enum class UpdateCheckKind { Launch, Manual };

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    // Starts a check of `kind`. While a check of the same kind still waits,
    // no second one starts and the running one is returned.
    static UpdateCheck* start(UpdateCheckKind kind, QWidget* parent = nullptr);
    // The running check of `kind`, or null.
    static UpdateCheck* running(UpdateCheckKind kind);

    UpdateCheckKind kind() const { return kind_; }

signals:
    void finished(orrimax::formula::UpdateVerdict verdict);

private:
    UpdateCheck(UpdateCheckKind kind, QWidget* parent);
    void conclude(const HttpResult& result);

    UpdateCheckKind kind_;
    QPointer<QWidget> parent_;
};

// Makes the application's Check for Updates commands run a manual check.
void installManualUpdateCheck();

}  // namespace orrimax::prefs

Q_DECLARE_METATYPE(orrimax::formula::UpdateVerdict)
