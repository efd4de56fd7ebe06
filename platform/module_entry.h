#pragma once
// Parts of Orrimax built as modules beside the program and loaded on first
// use, so that the libraries they need take no part in starting it:
// liborrimax_http.so (platform/http/http_get.h) and liborrimax_svg.so
// (platform/svg/svg_picture.h).
#include <QString>
#include <QtGlobal>

namespace orrimax {

// A module's entry point, or null and what went wrong.
struct ModuleEntry {
    QFunctionPointer entry = nullptr;
    QString problem;
};

// Loads the module `fileName` from beside the program, else from `builtPath`
// (where this build put it), and resolves `symbol`. A loaded module stays
// loaded.
ModuleEntry loadModuleEntry(const QString& fileName, const QString& builtPath, const char* symbol);

}  // namespace orrimax
