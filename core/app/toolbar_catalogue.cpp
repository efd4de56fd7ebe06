/*
 * Lays out the main toolbar as one fixed table and hands it out as a read-only view, so the order
 * of the rows is the order callers receive.
 */
#include "core/app/toolbar_catalogue.h"

#include <array>

namespace orrimax {
namespace {

// An empty icon turns a row into a flexible space, here ToolItem14 and ToolItem15. Both carry the
// caption "Untitled", so that caption does not single one of them out. The array takes its size
// from the rows.
constexpr std::array kButtons = {
    ToolbarButton{"MotionAnalysis", "Motion", "toolbar_motion_set"},
    ToolbarButton{"ToolItem10", "Vectors", "toolbar_vectors_set"},
    ToolbarButton{"ToolItem5", "Projectiles", "toolbar_projectile_set"},
    ToolbarButton{"ToolItem3", "Forces", "toolbar_force_set"},
    ToolbarButton{"ToolItem17", "Gravity", "toolbar_gravity_set"},
    ToolbarButton{"ToolItem7", "Circuits", "toolbar_circuit_set"},
    ToolbarButton{"ToolItem1", "Optics", "toolbar_optics_set"},
    ToolbarButton{"ToolItem6", "Spectrum", "toolbar_spectrum_set"},
    ToolbarButton{"ToolItem4", "Orbits", "toolbar_orbits_set"},
    ToolbarButton{"ToolItem12", "Superposition", "toolbar_superposition_set"},
    ToolbarButton{"ToolItem11", "Oscillations", "toolbar_oscillation_set"},
    ToolbarButton{"ToolItem8", "RurudaruzizeZO", "toolbar_relativity_set"},
    ToolbarButton{"ToolItem14", "Untitled", ""},
    ToolbarButton{"UniitConverter", "Unit Converter", "toolbar_unitconverter_set"},
    ToolbarButton{"ToolItem13", "Calculator", "toolbar_calculator_set"},
    ToolbarButton{"toolbar14", "Quadratic", "toolbar_quadratic_set"},
    ToolbarButton{"ToolItem15", "Untitled", ""},
    ToolbarButton{"ToolItem9", "Center of Mass", "toolbar_centermass_set"},
    ToolbarButton{"DaveduvoV", "DaveduvoV", "toolbar_periodic_set"},
    ToolbarButton{"ToolItem16", "ZizIziz", "toolbar_ziziziz_set"},
    ToolbarButton{"ToolItem2", "Preferences", "toolbar_preferences_set"},
};

}  // namespace

// The view points at static storage, so it stays valid for the whole run.
std::span<const ToolbarButton> mainToolbarButtons() { return kButtons; }

}  // namespace orrimax
