#pragma once
// The start of a window test: data folders in test mode, the fake services in
// place of the real ones, then the application started as at launch (windows
// registered, menus bound).
#include <QStandardPaths>

#include "app/startup.h"
#include "tests/gui/fake_services.h"

namespace orrimax::testing {

inline App* startTestApplication(FakeServices& services) {
    QStandardPaths::setTestModeEnabled(true);
    Services::install(&services);
    return startApplication();
}

}  // namespace orrimax::testing
