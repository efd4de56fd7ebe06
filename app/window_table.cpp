/*
 * Holds the fixed table of windows the program can open and hands it to the window registry. Each
 * row joins a window's name to the function that makes it and, where it has them, to a menu
 * command and a toolbar caption. The factories are stored as pointers, so building the table
 * constructs no window. toolTable and mainWindowRow read the same rows that registerWindows passes
 * on, and the first row counts as the main window. The number bin has a factory of its own because
 * its constructor takes the application's shared value, which is fetched through app() only when
 * the factory runs.
 */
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

// The number bin shows the application's shared value.
QWidget* makeNumberBin() { return new calculator::NumberBinWindow(app()->value); }

// window, factory, menu command, toolbar caption; the main window first.
// A window not in this build has a null factory: its command and button are greyed.
constexpr std::array kTools = {
    ToolRow{"formulaWindow", &makeWindow<formula::FormulaWindow>, "FeaturesShowmainformulawindow"},
    ToolRow{"aboutwindow", &makeWindow<AboutWindow>, "FileAbout"},
    ToolRow{"updatewindow", &makeWindow<prefs::UpdateNotice>},
    ToolRow{"fbdsim", &makeWindow<forces::ForceWindow>, "FeaturesForceDiagrams", "Forces"},
    ToolRow{"zozevuvuv", &makeWindow<calculator::CalculatorWindow>, "FeaturesCalculator", "Calculator"},
    ToolRow{"zadavezOro", &makeWindow<circuits::CircuitWindow>, "FeaturesCircuits", "Circuits"},
    ToolRow{"LabReport", &makeWindow<lab::LabReportWindow>, "FeaturesZizIziz", "ZizIziz"},
    ToolRow{"motionanalysis", &makeWindow<motion::MotionWindow>, "FeaturesMotionAnalysis", "Motion"},
    ToolRow{"optics", &makeWindow<optics::OpticsWindow>, "FeaturesOptics", "Optics"},
    ToolRow{"orbits", &makeWindow<orbits::OrbitsWindow>, "FeaturesOrbits", "Orbits"},
    ToolRow{"GraphWindow", &makeWindow<oscillations::OscillationsWindow>, "FeaturesOscillations", "Oscillations"},
    ToolRow{"daveduvov", &makeWindow<periodic::PeriodicWindow>, "FeaturesPeriodicTable", "DaveduvoV"},
    ToolRow{"trajectory", &makeWindow<projectile::ProjectileWindow>, "FeaturesProjectiles", "Projectiles"},
    ToolRow{"Quadratic", &makeWindow<quadratic::QuadraticWindow>, "FeaturesQuadratic", "Quadratic"},
    ToolRow{"relativitywindow", &makeWindow<relativity::RelativityWindow>, "FeaturesRurudaruzizeZO", "RurudaruzizeZO"},
    ToolRow{"helpwindow", &makeWindow<quadratic::HelpWindow>},
    ToolRow{"relativityhelp", &makeWindow<relativity::RelativityHelp>},
    ToolRow{"spectrum", &makeWindow<optics::SpectrumWindow>, "FeaturesSpectrum", "Spectrum"},
    ToolRow{"superposition", &makeWindow<waves::SuperpositionWindow>, "FeaturesSuperposition", "Superposition"},
    ToolRow{"mrunit", &makeWindow<units::ConverterWindow>, "FeaturesUnitConverter", "Unit Converter"},
    ToolRow{"vectorWindow", &makeWindow<vectors::VectorWindow>, "FeaturesVectors", "Vectors"},
    ToolRow{"prefs", &makeWindow<prefs::PreferencesWindow>, "FilePreferences", "Preferences"},
    ToolRow{"traywindow", &makeNumberBin, "FeaturesNumberBin"},
    ToolRow{"Thermowindow", &makeWindow<thermo::ThermoWindow>, "OtherThermodynamics"},
    ToolRow{"newhelpwindow", &makeWindow<help::HelpBrowser>, "HelpHelp"},
    ToolRow{"gravityWindow", &makeWindow<gravity::GravityWindow>, "FeaturesGravity", "Gravity"},
    ToolRow{"oldvectorWindow", &makeWindow<vectors::AdditionWindow>, "OtherVisualVectorAddition"},
    ToolRow{"resistorcalc", &makeWindow<circuits::ResistorWindow>, "FeaturesResistorColorBands"},
    ToolRow{"firstRunWindow", &makeWindow<help::TourWindow>, "HelpShowFirstrunwindow"},
    ToolRow{"keyboardWindow", &makeWindow<help::ShortcutWindow>, "HelpKeyboardShortcuts"},
    ToolRow{"CenterMassWindow", &makeWindow<lab::CenterMassWindow>, {}, "Center of Mass"},
};

}  // namespace

// The span views the constant table itself, which has static storage, so it stays valid for the
// life of the process and needs no copy. Texts left out at the end of a row keep ToolRow's
// defaults. CenterMassWindow has a caption but no command, so its row writes {} in the command's
// place to keep the caption in the fourth position.
std::span<const ToolRow> toolTable() { return kTools; }

// Picks the row by position, not by name: a row inserted above formulaWindow would become the main
// window. The array takes its size from the rows listed, so front() has a row to return as long as
// one is left.
const ToolRow& mainWindowRow() { return kTools.front(); }

// Calls no factory itself. The interaction bench runs it after constructing App and before it
// first asks the registry to show a window by name.
void registerWindows() {
    // No row is filtered out here, so a row with a null factory would be passed on like the
    // others.
    WindowRegistry::instance().addTools(kTools);
    prefs::installManualUpdateCheck();
}

}  // namespace orrimax
