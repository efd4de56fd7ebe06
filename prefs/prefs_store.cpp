#include "prefs/prefs_store.h"

#include "platform/text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "core/formula/prefs_file.h"

namespace orrimax::prefs {

using formula::firstLaunchFileSettings;
using formula::firstLaunchSettings;
using formula::formatPrefs;
using formula::kPrefsFileName;
using formula::parsePrefs;

namespace {
// The file holds four short lines; anything longer is read only this far.
constexpr qint64 kMaxPrefsBytes = 4096;

}  // namespace

// Orrimax's folder directly inside the user's application-data folder.
QString prefsFolder() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("Orrimax"));
}

QString prefsFilePath(const QString& folder) { return QDir(folder).filePath(qs(kPrefsFileName)); }

bool writePrefsFile(const QString& folder, const FormulaSettings& settings, QString* problem) {
    if (!QDir().mkpath(folder)) {
        if (problem) *problem = QStringLiteral("the folder could not be created");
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

QString prefsReadProblem(const QString& path, const QString& detail) {
    return QStringLiteral("The settings cannot be read from %1 (%2). Orrimax goes on with the default settings.")
        .arg(QDir::toNativeSeparators(path), detail);
}

QString prefsSaveProblem(const QString& path, const QString& detail) {
    return QStringLiteral(
               "The settings cannot be saved to %1 (%2). Orrimax goes on with the default settings, "
               "and changes to them will not be kept.")
        .arg(QDir::toNativeSeparators(path), detail);
}

LaunchResult runLaunchWork(const QString& folder) {
    LaunchResult result;
    const QString path = prefsFilePath(folder);
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        result.firstLaunch = true;
        result.settings = firstLaunchSettings();
        return result;
    }
    // Run with the defaults of a window, and leave whatever is there alone.
    result.settings = firstLaunchSettings();
    if (!info.isFile()) {
        // Opening a pipe would wait for a writer that never comes.
        result.problem = prefsReadProblem(path, QStringLiteral("it is not a regular file"));
        return result;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.problem = prefsReadProblem(path, file.errorString());
        return result;
    }
    const QByteArray content = file.read(kMaxPrefsBytes);
    result.settings = parsePrefs(std::string_view(content.constData(), static_cast<std::size_t>(content.size())));
    return result;
}

QString writeFirstLaunchFile(const QString& folder) {
    QString detail;
    if (writePrefsFile(folder, firstLaunchFileSettings(), &detail)) return {};
    return prefsSaveProblem(prefsFilePath(folder), detail);
}

}  // namespace orrimax::prefs
