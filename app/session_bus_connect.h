#pragma once
// The desktop's session bus (D-Bus) is joined by the first caller that needs
// it; at start-up that is the accessibility bridge, when the main window's
// first toolbar button gets its caption. Joining starts Qt's bus thread,
// connects and waits for the bus to answer the authentication and the first
// message: some 2.5 ms in which the window would not be built. Joined on a
// helper thread as soon as the QApplication exists (the bus needs the
// application object), the wait overlaps the building of the main window,
// and a caller that comes sooner waits only for the rest. Without a session
// bus the join fails as quickly as it would on the main thread, and the
// windows work as they do without one.
#include <thread>

namespace orrimax {

class SessionBusConnect {
public:
    SessionBusConnect();   // after the QApplication is made; starts joining on a helper thread
    ~SessionBusConnect();  // waits for the helper
    SessionBusConnect(const SessionBusConnect&) = delete;
    SessionBusConnect& operator=(const SessionBusConnect&) = delete;

private:
    std::thread thread_;
};

}  // namespace orrimax
