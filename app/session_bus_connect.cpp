#include "app/session_bus_connect.h"

#include <QDBusConnection>

namespace orrimax {

// Qt keeps the connection once made and hands it to every later caller; the
// copy made here is only a handle.
SessionBusConnect::SessionBusConnect() : thread_([] { QDBusConnection::sessionBus(); }) {}

SessionBusConnect::~SessionBusConnect() {
    if (thread_.joinable()) thread_.join();
}

}  // namespace orrimax
