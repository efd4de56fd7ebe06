#pragma once
// Start-up work that Qt would otherwise do on the main thread the first time
// it needs it, started on a helper thread ahead of that need. The thread
// returned joins when it goes out of scope.
#include <thread>

namespace orrimax {

// The system's font configuration (fontconfig: its configuration files and
// its cache of the installed fonts) is loaded once per process, by the first
// font any window asks for. It is the costliest single step before the first
// paint, about a fifth of the instructions up to it, and needs nothing of Qt
// nor of the display. Started before the QApplication exists, it runs while
// Qt loads its platform plugin and connects to the display; Qt's first font
// then finds the configuration loaded.
//
// It is safe whatever the platform: fontconfig's calls are thread-safe, and
// it keeps one configuration, whichever load finishes first, so a Qt that
// asked for fonts sooner (as a platform theme may while the QApplication is
// built) would only load one of its own. Joining before the first window is
// built keeps the work from being done twice in the usual case, and nothing
// else depends on it.
std::jthread loadFontConfiguration();

}  // namespace orrimax
