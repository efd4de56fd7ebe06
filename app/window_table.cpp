#include "app/window_table.h"

#include <array>

#include "app/about_window.h"
#include "formula/formula_window.h"
#include "platform/window_registry.h"
#include "prefs/update_check.h"
#include "prefs/update_notice.h"
#include "tools/circuits/circuit_window.h"
#include "tools/circuits/resistor_window.h"
#include "tools/forces/force_window.h"
#include "tools/gravity/gravity_window.h"
#include "tools/optics/optics_window.h"
#include "tools/optics/spectrum_window.h"
#include "tools/orbits/orbits_window.h"
#include "tools/oscillations/oscillations_window.h"
#include "tools/periodic/periodic_window.h"
#include "tools/projectile/projectile_window.h"
#include "tools/relativity/relativity_help.h"
#include "tools/relativity/relativity_window.h"
#include "tools/thermo/thermo_window.h"
#include "tools/units/converter_window.h"
#include "tools/vectors/addition_window.h"
#include "tools/vectors/vector_window.h"
#include "tools/waves/superposition_window.h"

namespace orrimax {
namespace {

constexpr auto Show = Opens::Show;
constexpr auto Visible = Opens::MakeVisible;
constexpr ToolRow::Factory kNotBuilt = nullptr;

// window, factory, menu command, how it opens, toolbar caption, how it opens.
// A window not in this build has a null factory: its command and button are greyed.
constexpr std::array kTools = {
    ToolRow{"formulaWindow", &makeWindow<formula::FormulaWindow>, "FeaturesShowmainformulawindow", Visible},
    ToolRow{"aboutwindow", &makeWindow<AboutWindow>, "FileAbout", Visible},
    ToolRow{"updatewindow", &makeWindow<UpdateNotice>},
    ToolRow{"fbdsim", &makeWindow<forces::ForceWindow>, "FeaturesForceDiagrams", Show, "Forces", Show},
    ToolRow{"zozevuvuv", kNotBuilt, "FeaturesCalculator", Show, "Calculator", Show},
    ToolRow{"zadavezOro", &makeWindow<circuits::CircuitWindow>, "FeaturesCircuits", Show, "Circuits", Show},
    ToolRow{"LabReport", kNotBuilt, "FeaturesZizIziz", Show, "ZizIziz", Show},
    ToolRow{"motionanalysis", kNotBuilt, "FeaturesMotionAnalysis", Show, "Motion", Show},
    ToolRow{"optics", &makeWindow<optics::OpticsWindow>, "FeaturesOptics", Show, "Optics", Show},
    ToolRow{"orbits", &makeWindow<orbits::OrbitsWindow>, "FeaturesOrbits", Show, "Orbits", Show},
    ToolRow{"GraphWindow", &makeWindow<oscillations::OscillationsWindow>, "FeaturesOscillations", Show, "Oscillations", Show},
    ToolRow{"daveduvov", &makeWindow<periodic::PeriodicWindow>, "FeaturesPeriodicTable", Show, "DaveduvoV", Show},
    ToolRow{"trajectory", &makeWindow<projectile::ProjectileWindow>, "FeaturesProjectiles", Show, "Projectiles", Show},
    ToolRow{"Quadratic", kNotBuilt, "FeaturesQuadratic", Show, "Quadratic", Show},
    ToolRow{"relativitywindow", &makeWindow<relativity::RelativityWindow>, "FeaturesRurudaruzizeZO", Show, "RurudaruzizeZO", Show},
    ToolRow{"relativityhelp", &makeWindow<relativity::RelativityHelp>},
    ToolRow{"spectrum", &makeWindow<optics::SpectrumWindow>, "FeaturesSpectrum", Show, "Spectrum", Show},
    ToolRow{"superposition", &makeWindow<waves::SuperpositionWindow>, "FeaturesSuperposition", Show, "Superposition", Show},
    ToolRow{"mrunit", &makeWindow<units::ConverterWindow>, "FeaturesUnitConverter", Show, "Unit Converter", Visible},
    ToolRow{"vectorWindow", &makeWindow<vectors::VectorWindow>, "FeaturesVectors", Show, "Vectors", Show},
    ToolRow{"prefs", kNotBuilt, "FilePreferences", Visible, "Preferences", Show},
    ToolRow{"traywindow", kNotBuilt, "FeaturesNumberBin", Show},
    ToolRow{"Thermowindow", &makeWindow<thermo::ThermoWindow>, "OtherThermodynamics", Show},
    ToolRow{"newhelpwindow", kNotBuilt, "HelpHelp", Visible},
    ToolRow{"gravityWindow", &makeWindow<gravity::GravityWindow>, "FeaturesGravity", Show, "Gravity", Show},
    ToolRow{"oldvectorWindow", &makeWindow<vectors::AdditionWindow>, "OtherVisualVectorAddition", Show},
    ToolRow{"resistorcalc", &makeWindow<circuits::ResistorWindow>, "FeaturesResistorColorBands", Show},
    ToolRow{"firstRunWindow", kNotBuilt, "HelpShowFirstrunwindow", Show},
    ToolRow{"keyboardWindow", kNotBuilt, "HelpKeyboardShortcuts", Visible},
    ToolRow{"CenterMassWindow", kNotBuilt, {}, Show, "Center of Mass", Show},
};

}  // namespace

std::span<const ToolRow> toolTable() { return kTools; }

void registerWindows() {
    WindowRegistry::instance().addTools(kTools);
    installManualUpdateCheck();
}

}  // namespace orrimax
