#include "app/startup_helpers.h"

#include <QDBusConnection>

#include <fontconfig/fontconfig.h>

namespace orrimax {

std::jthread loadFontConfiguration() {
    return std::jthread([] { FcInit(); });
}

// Qt keeps the connection once made and hands it to every later caller; the
// copy made here is only a handle.
std::jthread joinSessionBus() {
    return std::jthread([] { QDBusConnection::sessionBus(); });
}

}  // namespace orrimax
