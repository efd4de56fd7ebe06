#include "app/app_commands.h"

#include "platform/text.h"

#include <array>

#include "app/app.h"
#include "core/app/links.h"
#include "platform/menu_router.h"
#include "platform/services.h"
#include "platform/window_registry.h"

namespace orrimax {
namespace {

using K = AppCommand::Kind;

constexpr std::array kCommands = {
    AppCommand{"FeaturesShowmainformulawindow", K::MakeVisible, "formulaWindow"},
    AppCommand{"FileAbout", K::MakeVisible, "aboutwindow"},
    AppCommand{"FeaturesForceDiagrams", K::Show, "fbdsim"},
    AppCommand{"FeaturesCalculator", K::Show, "zozevuvuv"},
    AppCommand{"FeaturesCircuits", K::Show, "zadavezOro"},
    AppCommand{"FeaturesZizIziz", K::Show, "LabReport"},
    AppCommand{"FeaturesMotionAnalysis", K::Show, "motionanalysis"},
    AppCommand{"FeaturesOptics", K::Show, "optics"},
    AppCommand{"FeaturesOrbits", K::Show, "orbits"},
    AppCommand{"FeaturesOscillations", K::Show, "GraphWindow"},
    AppCommand{"FeaturesPeriodicTable", K::Show, "daveduvov"},
    AppCommand{"FeaturesProjectiles", K::Show, "trajectory"},
    AppCommand{"FeaturesQuadratic", K::Show, "Quadratic"},
    AppCommand{"FeaturesRurudaruzizeZO", K::Show, "relativitywindow"},
    AppCommand{"FeaturesSpectrum", K::Show, "spectrum"},
    AppCommand{"FeaturesSuperposition", K::Show, "superposition"},
    AppCommand{"FeaturesUnitConverter", K::Show, "mrunit"},
    AppCommand{"FeaturesVectors", K::Show, "vectorWindow"},
    AppCommand{"InternetGotoHyperPhysicsReference", K::Link, links::kHyperPhysics},
    AppCommand{"FilePreferences", K::MakeVisible, "prefs"},
    AppCommand{"InternetEmailSupport", K::Link, links::kSupportMailLink},
    AppCommand{"InternetGotoMakerSite", K::Link, links::kMakerSite},
    AppCommand{"InternetCheckforUpdates", K::UpdateCheck, ""},
    AppCommand{"FeaturesNumberBin", K::Show, "traywindow"},
    AppCommand{"OtherThermodynamics", K::Show, "Thermowindow"},
    AppCommand{"HelpHelp", K::MakeVisible, "newhelpwindow"},
    AppCommand{"FeaturesGravity", K::Show, "gravityWindow"},
    AppCommand{"InternetGotoProductSite", K::Link, links::kProductSite},
    AppCommand{"OtherVisualVectorAddition", K::Show, "oldvectorWindow"},
    AppCommand{"PrintableReferenceSheetsLinksDynamics", K::Link, links::kSheetDynamics},
    AppCommand{"PrintableReferenceSheetsLinksKinematics", K::Link, links::kSheetKinematics},
    AppCommand{"PrintableReferenceSheetsLinksMathematics", K::Link, links::kSheetMathematics},
    AppCommand{"PrintableReferenceSheetsLinksGravitation", K::Link, links::kSheetGravitation},
    AppCommand{"PrintableReferenceSheetsLinksEnergy", K::Link, links::kSheetEnergy},
    AppCommand{"PrintableReferenceSheetsLinksProjectiles", K::Link, links::kSheetProjectiles},
    AppCommand{"PrintableReferenceSheetsLinksOrrimaxManual", K::Link, links::kManual},
    AppCommand{"FeaturesResistorColorBands", K::Show, "resistorcalc"},
    AppCommand{"HelpShowFirstrunwindow", K::Show, "firstRunWindow"},
    AppCommand{"HelpKeyboardShortcuts", K::MakeVisible, "keyboardWindow"},
    AppCommand{"InternetGotoClassroomSite", K::Link, links::kClassroomSite},
};


}  // namespace

std::span<const AppCommand> applicationCommands() { return kCommands; }

void bindApplicationCommands() {
    MenuHandlers& handlers = MenuRouter::instance().appHandlers();
    auto& windows = WindowRegistry::instance();
    for (const AppCommand& c : kCommands) {
        const QString target = qs(c.target);
        switch (c.kind) {
        case K::Show:
        case K::MakeVisible:
            // A window this build does not have leaves its entry disabled.
            if (!windows.knows(target)) continue;
            handlers.bind(qs(c.item), [target, show = c.kind == K::Show](int) {
                if (show) WindowRegistry::instance().show(target);
                else WindowRegistry::instance().setVisible(target);
                return true;
            });
            break;
        case K::Link:
            handlers.bind(qs(c.item), [target](int) {
                Services::get().openUrl(target);
                return true;
            });
            break;
        case K::UpdateCheck:
            handlers.bind(qs(c.item), [](int) {
                if (App* a = App::instance()) a->updateMethod();
                return true;
            });
            break;
        }
    }
    MenuRouter::instance().refreshEnabled();
}

}  // namespace orrimax
