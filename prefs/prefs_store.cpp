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

// Whether `path` names the filesystem root, however it is spelt ("/", "//",
// "/..", a link to it).
bool isFilesystemRoot(const QString& path) {
    return QDir::cleanPath(path) == QDir::rootPath() || QFileInfo(path).canonicalFilePath() == QDir::rootPath();
}

// Why this user has no home folder of their own to keep the settings in, or
// an empty text when they have one. Without one (HOME unset or empty, the
// filesystem root or no full path, and no absolute XDG_DATA_HOME) Qt names a
// folder under the filesystem root, shared by every user, or one relative to
// wherever the program was started. A home that does not exist is no home
// either: making the folder would make the home itself, at the filesystem
// root for a home such as /nonexistent. An XDG_DATA_HOME that is the
// filesystem root is no folder of the user's either: Orrimax's folder would
// be made at the root.
QString noHomeFolder() {
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(dataHome)) {
        if (isFilesystemRoot(dataHome)) return QStringLiteral("the application-data folder is the filesystem root");
        return {};
    }
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty()) return QStringLiteral("no home folder is set");
    if (QDir::isRelativePath(home)) return QStringLiteral("the home folder is not a full path");
    if (isFilesystemRoot(home)) return QStringLiteral("the home folder is the filesystem root");
    if (!QFileInfo::exists(home)) return QStringLiteral("the home folder does not exist");
    return {};
}

// Orrimax's folder where Qt names the user's application-data folder, a home
// folder or not. An XDG_DATA_HOME that is no full path names no folder and is
// passed over, as if unset, for the home's own data folder; Qt would name the
// relative path, a folder wherever the program was started.
QString namedFolder() {
    QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (!data.isEmpty() && QDir::isRelativePath(data))
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data.isEmpty() ? QString() : QDir::cleanPath(QDir(data).filePath(QStringLiteral("Orrimax")));
}

}  // namespace

// Orrimax's folder directly inside the user's application-data folder; none
// without a home folder, and then nothing is read or written.
QString prefsFolder() {
    if (!noHomeFolder().isEmpty()) return {};
    const QString folder = namedFolder();
    if (folder.isEmpty() || QDir::isRelativePath(folder)) return {};
    return folder;
}

QString prefsFilePath(const QString& folder) { return QDir(folder).filePath(qs(kPrefsFileName)); }

bool writePrefsFile(const QString& folder, const FormulaSettings& settings, QString* problem) {
    if (folder.isEmpty()) {
        if (problem) {
            const QString why = noHomeFolder();
            *problem = (why.isEmpty() ? QStringLiteral("no folder for application data is known") : why) +
                       QStringLiteral(", so there is no folder of yours to keep them in");
        }
        return false;
    }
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

QString prefsFileShown(const QString& folder) {
    return QDir::toNativeSeparators(prefsFilePath(folder.isEmpty() ? namedFolder() : folder));
}

QString prefsSaveProblem(const QString& folder, const QString& detail) {
    return QStringLiteral(
               "The settings cannot be saved to %1 (%2). Orrimax goes on with the default settings, "
               "and changes to them will not be kept.")
        .arg(prefsFileShown(folder), detail);
}

LaunchResult runLaunchWork(const QString& folder) {
    LaunchResult result;
    if (folder.isEmpty()) {
        // Nowhere to read from: a first launch, whose saving then says why it cannot.
        result.firstLaunch = true;
        result.settings = firstLaunchSettings();
        return result;
    }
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
    return prefsSaveProblem(folder, detail);
}

}  // namespace orrimax::prefs
