#pragma once
// Parts of Orrimax built as modules and loaded on first use, so that the
// libraries they need take no part in starting it: liborrimax_http.so
// (platform/http/http_get.h) and liborrimax_svg.so (platform/svg/svg_picture.h).
//
// Code is loaded only from places found from the program's own folder:
// beside the program, then the library folder it is installed with
// (<prefix>/lib/orrimax for a program in <prefix>/bin; the build sets the
// path between the two). Never from a path fixed when it was built: a moved
// or installed program would otherwise load whatever now lies there. The
// build lays out its programs and modules as they are installed, so its own
// programs, the tests among them, find the build's modules the same way.
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace orrimax {

// A module's entry point and the file it came from, or null and what went
// wrong in each place tried.
struct ModuleEntry {
    QFunctionPointer entry = nullptr;
    QString path;
    QString problem;
};

// The folders looked in, in order, for a program in `programFolder`.
QStringList moduleFolders(const QString& programFolder);

// Loads `fileName` from the first of those folders where it loads and has
// `symbol`, and resolves it. A loaded module stays loaded. A `programFolder`
// that is not a full path (empty when the program's own folder is not known)
// names no folder of the program's: nothing is loaded.
ModuleEntry loadModuleEntry(const QString& programFolder, const QString& fileName, const char* symbol);

// The same for this program, in QCoreApplication::applicationDirPath().
ModuleEntry loadModuleEntry(const QString& fileName, const char* symbol);

}  // namespace orrimax
