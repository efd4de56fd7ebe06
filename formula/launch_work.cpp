#include "formula/launch_work.h"

#include "platform/text.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/formula/prefs_file.h"

namespace orrimax::formula {

namespace {
// The file holds four short lines; anything longer is read only this far.
constexpr qint64 kMaxPrefsBytes = 4096;

}  // namespace

// The product's folder directly inside the user's application-data folder.
QString prefsFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("Orrimax"));
}

QString prefsFilePath(const QString& folder) { return QDir(folder).filePath(qs(kPrefsFileName)); }

bool writePrefsFile(const QString& folder, const FormulaSettings& settings, QString* problem) {
    if (!QDir().mkpath(folder)) {
        if (problem) *problem = QStringLiteral("The folder %1 could not be created.").arg(folder);
        return false;
    }
    QSaveFile file(prefsFilePath(folder));
    const std::string text = formatPrefs(settings);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), static_cast<qint64>(text.size())) < 0 ||
        !file.commit()) {
        if (problem) *problem = file.errorString();
        return false;
    }
    return true;
}

LaunchResult runLaunchWork(const QString& folder) {
    LaunchResult result;
    QDir().mkpath(folder);
    QFile file(prefsFilePath(folder));
    if (!file.exists()) {
        result.firstLaunch = true;
        result.settings = firstLaunchSettings();
        writePrefsFile(folder, firstLaunchFileSettings(), &result.problem);
        return result;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        // Unreadable: run with the defaults of a window, and leave the file alone.
        result.problem = file.errorString();
        result.settings = firstLaunchSettings();
        return result;
    }
    const QByteArray content = file.read(kMaxPrefsBytes);
    result.settings = parsePrefs(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    return result;
}

}  // namespace orrimax::formula
