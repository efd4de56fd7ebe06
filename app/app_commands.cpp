/*
 * Ties menu item names to what they do. bindApplicationCommands first binds the fixed table of
 * links and the update check, then the registry's tool rows, and finally has the router refresh
 * its entries. The windows must be registered before it is called, because a row whose window is
 * unknown at that moment is passed over for good.
 */
#include "app/app_commands.h"

#include "platform/text.h"

#include <array>

#include "platform/app.h"
#include "core/app/links.h"
#include "platform/menu_router.h"
#include "platform/services.h"
#include "platform/window_registry.h"

namespace orrimax {
namespace {

using K = AppCommand::Kind;

constexpr std::array kCommands = {
    AppCommand{"InternetGotoHyperPhysicsReference", K::Link, links::kHyperPhysics},
    AppCommand{"InternetEmailSupport", K::Link, links::kSupportMailLink},
    AppCommand{"InternetGotoMakerSite", K::Link, links::kMakerSite},
    AppCommand{"InternetCheckforUpdates", K::UpdateCheck, ""},
    AppCommand{"InternetGotoProductSite", K::Link, links::kProductSite},
    AppCommand{"PrintableReferenceSheetsLinksDynamics", K::Link, links::kSheetDynamics},
    AppCommand{"PrintableReferenceSheetsLinksKinematics", K::Link, links::kSheetKinematics},
    AppCommand{"PrintableReferenceSheetsLinksMathematics", K::Link, links::kSheetMathematics},
    AppCommand{"PrintableReferenceSheetsLinksGravitation", K::Link, links::kSheetGravitation},
    AppCommand{"PrintableReferenceSheetsLinksEnergy", K::Link, links::kSheetEnergy},
    AppCommand{"PrintableReferenceSheetsLinksProjectiles", K::Link, links::kSheetProjectiles},
    AppCommand{"PrintableReferenceSheetsLinksOrrimaxManual", K::Link, links::kManual},
    AppCommand{"InternetGotoClassroomSite", K::Link, links::kClassroomSite},
};
}  // namespace

std::span<const AppCommand> applicationCommands() { return kCommands; }

void bindApplicationCommands() {
    MenuHandlers& handlers = MenuRouter::instance().appHandlers();
    auto& windows = WindowRegistry::instance();
    for (const AppCommand& c : kCommands) {
        // Copied into the handler by value, since the handler runs long after this loop has ended.
        const QString target = qs(c.target);
        switch (c.kind) {
        case K::Link:
            handlers.bind(qs(c.item), [target](int) {
                Services::get().openUrl(target);
                return true;
            });
            break;
        case K::UpdateCheck:
            handlers.bind(qs(c.item), [](int) {
                // App is looked up when the item is chosen, not when it is bound; without one the
                // handler does nothing and still returns true.
                if (App* a = App::instance()) a->updateMethod();
                return true;
            });
            break;
        }
    }
    // Window commands come from the tool table; a window this build does not
    // have leaves its entry disabled.
    for (const ToolRow& row : windows.tools()) {
        if (row.command.empty() || !windows.knows(qs(row.window))) continue;
        // The handler keeps a reference to the row, not a copy, so the registry's rows must stay
        // in place as long as the handlers exist.
        handlers.bind(qs(row.command), [&row](int) {
            WindowRegistry::instance().open(row);
            return true;
        });
    }
    // Comes after both loops, so that the refresh sees every handler bound here.
    MenuRouter::instance().refreshEnabled();
}

}  // namespace orrimax
