#pragma once
// The preferences file, read by the first formula window of a run and written
// by it and by the preferences window: Orrimax's folder
// in the user's application-data folder and the preferences file in it.
// A missing file is a first launch: it runs with the launch check off, and
// its defaults are written once the window has painted (writing waits for the
// disk, which the window's first sight need not). A regular file that exists is read,
// never more than a few kilobytes of it. Anything else in its place (a pipe,
// a folder, a device) is not opened: like a file that cannot be read, it
// leaves the launch with the defaults and the user is told once.
#include <QString>

#include "core/app/settings.h"

namespace orrimax::prefs {

struct LaunchResult {
    FormulaSettings settings;  // this launch's settings
    bool firstLaunch = false;  // the file did not exist
    QString problem;           // the message for the user when the settings could not be
                               // read, naming the file; empty when fine
};

// Orrimax's folder in the application-data folder of this user; empty when
// the user has no home folder of their own (HOME unset or empty, the
// filesystem root however spelt, no full path or not there, and no absolute
// XDG_DATA_HOME), or whose XDG_DATA_HOME is the filesystem root. An empty
// folder reads as a first launch, and writing to it fails with a problem that
// says why there is no folder.
QString prefsFolder();
QString prefsFilePath(const QString& folder);
// The file as the user is told of it: in `folder`, or, with no folder, where
// it would have gone (under the filesystem root).
QString prefsFileShown(const QString& folder);

// Reads the file; a missing one is a first launch, which writes nothing here.
LaunchResult runLaunchWork(const QString& folder);

// Writes a first launch's defaults, creating the folder when missing; returns
// the message for the user when they could not be saved, naming the file, or
// an empty text.
QString writeFirstLaunchFile(const QString& folder);

// Replaces the file with `settings`, all at once; creates the folder when
// missing. Returns false (with `problem` set) when it could not be written.
bool writePrefsFile(const QString& folder, const FormulaSettings& settings, QString* problem = nullptr);

}  // namespace orrimax::prefs
