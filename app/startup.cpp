#include "app/startup.h"

#include <QApplication>

#include "app/app_commands.h"
#include "app/window_table.h"
#include "platform/app.h"
#include "platform/app_look.h"
#include "platform/field_entry.h"
#include "platform/keypad_point.h"
#include "platform/label_accessibility.h"
#include "platform/last_window.h"
#include "platform/menu_router.h"
#include "platform/text.h"
#include "platform/window_registry.h"

namespace orrimax {

void prepareHighResolutionDrawing() {
    QApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
}

App* startApplication() {
    // Menu bars stay in their windows, whose layouts make room for them.
    // Asked to export them instead, Qt would first ask the session bus for a
    // desktop menu service, a wait of about a millisecond at the first window.
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setApplicationName(QStringLiteral("Orrimax"));
    QApplication::setOrganizationName(QStringLiteral("Orrimax"));
    applyOwnLook(qApp);
    selectFieldsEnteredByKeyboard(qApp);
    typeThePointFromTheKeypad(qApp);
    cleanLabelNames();
    LastWindowWatch::install(qApp);
    auto* a = new App();
    a->setParent(qApp);
    a->startupSteps << QStringLiteral("App");
    MenuRouter::instance();  // the main menu bar's entries
    a->startupSteps << QStringLiteral("MainMenuBar");
    registerWindows();
    bindApplicationCommands();
    a->startupSteps << QStringLiteral("ApplicationAddMenuHandlers");
    WindowRegistry::instance().show(qs(mainWindowRow().window));
    a->startupSteps << QStringLiteral("MakeDefaultView");
    return a;
}

}  // namespace orrimax
