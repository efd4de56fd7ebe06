#pragma once
// Two pieces of start-up work that Qt would otherwise do on the main thread
// the first time it needs them, each started on a helper thread ahead of that
// need. The thread returned joins when it goes out of scope.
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
// fontconfig loads its configuration at most once: were Qt to ask before the
// helper is done, it would load one of its own and keep whichever came first,
// so joining before the first window is built keeps the work from being done
// twice, and nothing else depends on it.
std::jthread loadFontConfiguration();

// The desktop's session bus (D-Bus) is joined by the first caller that needs
// it; at start-up that is the accessibility bridge, when the main window's
// first toolbar button gets its caption. Joining starts Qt's bus thread,
// connects and waits for the bus to answer the authentication and the first
// message: some 2.5 ms in which the window would not be built. Started as
// soon as the QApplication exists (the bus needs the application object),
// the wait overlaps the building of the main window, and a caller that comes
// sooner waits only for the rest. Without a session bus the join fails as
// quickly as it would on the main thread, and the windows work as they do
// without one.
std::jthread joinSessionBus();

}  // namespace orrimax
