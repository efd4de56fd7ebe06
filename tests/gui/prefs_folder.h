#pragma once
// Clearing a test's preferences folder before a fresh launch. With no home
// the folder's name is empty, and QDir("") is the working folder: a test run
// that way would delete the folder it was started from. Only a full path is
// removed.
#include <QDir>
#include <QString>

namespace orrimax::testing {

inline bool removePrefsFolder(const QString& folder) {
    return QDir::isAbsolutePath(folder) && QDir(folder).removeRecursively();
}

}  // namespace orrimax::testing
