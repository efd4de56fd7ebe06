#include "platform/module_entry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace orrimax {

QStringList moduleFolders(const QString& programFolder) {
    const QDir program(programFolder);
    return {program.absolutePath(), QDir::cleanPath(program.absoluteFilePath(QStringLiteral(ORRIMAX_MODULE_FOLDER)))};
}

ModuleEntry loadModuleEntry(const QString& programFolder, const QString& fileName, const char* symbol) {
    static const char* const kPlaces[] = {"beside the program", "in the program's library folder"};
    // Without its own folder (Qt names none for a program in a folder whose
    // name is not valid UTF-8) a relative or empty one would be the folder the
    // program was started in.
    if (!QDir::isAbsolutePath(programFolder))
        return ModuleEntry{nullptr, {},
                           fileName + QStringLiteral(" could not be loaded: the program's own folder is not known")};
    const QStringList folders = moduleFolders(programFolder);
    QStringList problems;
    for (qsizetype i = 0; i < folders.size(); ++i) {
        const QString path = folders[i] + QLatin1Char('/') + fileName;
        QString problem;
        if (!QFileInfo::exists(path)) {
            problem = path + QStringLiteral(": no such file");
        } else {
            QLibrary library(path);
            if (!library.load()) {
                problem = library.errorString();  // names the file
            } else if (const QFunctionPointer entry = library.resolve(symbol)) {
                return ModuleEntry{entry, path, {}};
            } else {
                problem = QStringLiteral("%1: no entry point %2").arg(path, QLatin1String(symbol));
            }
        }
        problems << QStringLiteral("%1, %2").arg(QLatin1String(kPlaces[i]), problem);
    }
    return ModuleEntry{nullptr, {}, fileName + QStringLiteral(" could not be loaded: ") + problems.join(QStringLiteral("; "))};
}

ModuleEntry loadModuleEntry(const QString& fileName, const char* symbol) {
    return loadModuleEntry(QCoreApplication::applicationDirPath(), fileName, symbol);
}

}  // namespace orrimax
