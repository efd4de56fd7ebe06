#include "app/window_table.h"

#include <array>

#include "app/about_window.h"
#include "platform/app.h"
#include "formula/formula_window.h"
#include "platform/window_registry.h"
#include "help/help_browser.h"
#include "help/shortcut_window.h"
#include "help/tour_window.h"
#include "prefs/preferences_window.h"
#include "prefs/update_check.h"
#include "prefs/update_notice.h"
#include "tools/calculator/calculator_window.h"
#include "tools/calculator/number_bin_window.h"
#include "tools/circuits/circuit_window.h"
#include "tools/circuits/resistor_window.h"
#include "tools/forces/force_window.h"
#include "tools/gravity/gravity_window.h"
#include "tools/lab/center_mass_window.h"
#include "tools/lab/lab_report_window.h"
#include "tools/motion/motion_window.h"
#include "tools/optics/optics_window.h"
#include "tools/optics/spectrum_window.h"
#include "tools/orbits/orbits_window.h"
#include "tools/oscillations/oscillations_window.h"
#include "tools/periodic/periodic_window.h"
#include "tools/projectile/projectile_window.h"
#include "tools/quadratic/help_window.h"
#include "tools/quadratic/quadratic_window.h"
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

// The number bin shows the application's shared value.
QWidget* makeNumberBin() { return new calculator::NumberBinWindow(app()->value); }

// window, factory, menu command, how it opens, toolbar caption, how it opens.
// A window not in this build has a null factory: its command and button are greyed.
constexpr std::array kTools = {
    ToolRow{"formulaWindow", &makeWindow<formula::FormulaWindow>, "FeaturesShowmainformulawindow", Visible},
    ToolRow{"aboutwindow", &makeWindow<AboutWindow>, "FileAbout", Visible},
    ToolRow{"updatewindow", &makeWindow<prefs::UpdateNotice>},
    ToolRow{"fbdsim", &makeWindow<forces::ForceWindow>, "FeaturesForceDiagrams", Show, "Forces", Show},
    ToolRow{"zozevuvuv", &makeWindow<calculator::CalculatorWindow>, "FeaturesCalculator", Show, "Calculator", Show},
    ToolRow{"zadavezOro", &makeWindow<circuits::CircuitWindow>, "FeaturesCircuits", Show, "Circuits", Show},
    ToolRow{"LabReport", &makeWindow<lab::LabReportWindow>, "FeaturesZizIziz", Show, "ZizIziz", Show},
    ToolRow{"motionanalysis", &makeWindow<motion::MotionWindow>, "FeaturesMotionAnalysis", Show, "Motion", Show},
    ToolRow{"optics", &makeWindow<optics::OpticsWindow>, "FeaturesOptics", Show, "Optics", Show},
    ToolRow{"orbits", &makeWindow<orbits::OrbitsWindow>, "FeaturesOrbits", Show, "Orbits", Show},
    ToolRow{"GraphWindow", &makeWindow<oscillations::OscillationsWindow>, "FeaturesOscillations", Show, "Oscillations", Show},
    ToolRow{"daveduvov", &makeWindow<periodic::PeriodicWindow>, "FeaturesPeriodicTable", Show, "DaveduvoV", Show},
    ToolRow{"trajectory", &makeWindow<projectile::ProjectileWindow>, "FeaturesProjectiles", Show, "Projectiles", Show},
    ToolRow{"Quadratic", &makeWindow<quadratic::QuadraticWindow>, "FeaturesQuadratic", Show, "Quadratic", Show},
    ToolRow{"relativitywindow", &makeWindow<relativity::RelativityWindow>, "FeaturesRurudaruzizeZO", Show, "RurudaruzizeZO", Show},
    ToolRow{"helpwindow", &makeWindow<quadratic::HelpWindow>},
    ToolRow{"relativityhelp", &makeWindow<relativity::RelativityHelp>},
    ToolRow{"spectrum", &makeWindow<optics::SpectrumWindow>, "FeaturesSpectrum", Show, "Spectrum", Show},
    ToolRow{"superposition", &makeWindow<waves::SuperpositionWindow>, "FeaturesSuperposition", Show, "Superposition", Show},
    ToolRow{"mrunit", &makeWindow<units::ConverterWindow>, "FeaturesUnitConverter", Show, "Unit Converter", Visible},
    ToolRow{"vectorWindow", &makeWindow<vectors::VectorWindow>, "FeaturesVectors", Show, "Vectors", Show},
    ToolRow{"prefs", &makeWindow<prefs::PreferencesWindow>, "FilePreferences", Visible, "Preferences", Show},
    ToolRow{"traywindow", &makeNumberBin, "FeaturesNumberBin", Show},
    ToolRow{"Thermowindow", &makeWindow<thermo::ThermoWindow>, "OtherThermodynamics", Show},
    ToolRow{"newhelpwindow", &makeWindow<help::HelpBrowser>, "HelpHelp", Visible},
    ToolRow{"gravityWindow", &makeWindow<gravity::GravityWindow>, "FeaturesGravity", Show, "Gravity", Show},
    ToolRow{"oldvectorWindow", &makeWindow<vectors::AdditionWindow>, "OtherVisualVectorAddition", Show},
    ToolRow{"resistorcalc", &makeWindow<circuits::ResistorWindow>, "FeaturesResistorColorBands", Show},
    ToolRow{"firstRunWindow", &makeWindow<help::TourWindow>, "HelpShowFirstrunwindow", Show},
    ToolRow{"keyboardWindow", &makeWindow<help::ShortcutWindow>, "HelpKeyboardShortcuts", Visible},
    ToolRow{"CenterMassWindow", &makeWindow<lab::CenterMassWindow>, {}, Show, "Center of Mass", Show},
};

}  // namespace

std::span<const ToolRow> toolTable() { return kTools; }

void registerWindows() {
    WindowRegistry::instance().addTools(kTools);
    prefs::installManualUpdateCheck();
}

}  // namespace orrimax
