#include "platform/module_entry.h"

#include <QCoreApplication>
#include <QLibrary>

namespace orrimax {

ModuleEntry loadModuleEntry(const QString& fileName, const QString& builtPath, const char* symbol) {
    QLibrary library(QCoreApplication::applicationDirPath() + QLatin1Char('/') + fileName);
    if (!library.load()) library.setFileName(builtPath);
    const QFunctionPointer entry = library.resolve(symbol);
    return ModuleEntry{entry, entry ? QString() : library.errorString()};
}

}  // namespace orrimax
