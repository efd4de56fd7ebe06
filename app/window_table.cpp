#include "app/window_table.h"

#include "app/about_window.h"
#include "app/app.h"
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

void registerWindows() {
    auto& r = WindowRegistry::instance();
    r.add(QStringLiteral("formulaWindow"), [] { return new FormulaWindow(); });
    r.add(QStringLiteral("updatewindow"), [] { return new UpdateNotice(); });
    r.add(QStringLiteral("aboutwindow"), [] { return new AboutWindow(); });
    r.add(QStringLiteral("zadavezOro"), [] { return new circuits::CircuitWindow(); });
    r.add(QStringLiteral("resistorcalc"), [] { return new circuits::ResistorWindow(); });
    r.add(QStringLiteral("trajectory"), [] { return new projectile::ProjectileWindow(); });
    r.add(QStringLiteral("daveduvov"), [] { return new periodic::PeriodicWindow(); });
    r.add(QStringLiteral("fbdsim"), [] { return new forces::ForceWindow(); });
    r.add(QStringLiteral("Thermowindow"), [] { return new thermo::ThermoWindow(); });
    r.add(QStringLiteral("mrunit"), [] { return new units::ConverterWindow(); });
    r.add(QStringLiteral("relativitywindow"), [] { return new relativity::RelativityWindow(); });
    r.add(QStringLiteral("relativityhelp"), [] { return new relativity::RelativityHelp(); });
    r.add(QStringLiteral("gravityWindow"), [] { return new gravity::GravityWindow(); });
    r.add(QStringLiteral("orbits"), [] { return new orbits::OrbitsWindow(); });
    r.add(QStringLiteral("GraphWindow"), [] { return new oscillations::OscillationsWindow(); });
    r.add(QStringLiteral("vectorWindow"), [] { return new vectors::VectorWindow(); });
    r.add(QStringLiteral("oldvectorWindow"), [] { return new vectors::AdditionWindow(); });
    r.add(QStringLiteral("superposition"), [] { return new waves::SuperpositionWindow(); });
    r.add(QStringLiteral("optics"), [] { return new optics::OpticsWindow(); });
    r.add(QStringLiteral("spectrum"), [] { return new optics::SpectrumWindow(); });
    r.add(QStringLiteral("motionanalysis"), [] { return new motion::MotionWindow(); });
    r.add(QStringLiteral("zozevuvuv"), [] { return new calculator::CalculatorWindow(); });
    r.add(QStringLiteral("traywindow"), [] { return new calculator::NumberBinWindow(app()->value); });
    r.add(QStringLiteral("LabReport"), [] { return new lab::LabReportWindow(); });
    r.add(QStringLiteral("CenterMassWindow"), [] { return new lab::CenterMassWindow(); });
    r.add(QStringLiteral("Quadratic"), [] { return new quadratic::QuadraticWindow(); });
    r.add(QStringLiteral("helpwindow"), [] { return new quadratic::HelpWindow(); });
    r.add(QStringLiteral("prefs"), [] { return new PreferencesWindow(); });
    r.add(QStringLiteral("newhelpwindow"), [] { return new help::HelpBrowser(); });
    r.add(QStringLiteral("keyboardWindow"), [] { return new help::ShortcutWindow(); });
    r.add(QStringLiteral("firstRunWindow"), [] { return new help::TourWindow(); });
    installManualUpdateCheck();
}

}  // namespace orrimax
