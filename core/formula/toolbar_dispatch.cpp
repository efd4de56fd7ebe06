/*
 * Looks up a button caption in a fixed table, top to bottom, and hands back the matching row or
 * null.
 */
#include "core/formula/toolbar_dispatch.h"

#include <array>

namespace orrimax {

namespace {

// Rows that omit the third value keep the default show = true.
constexpr std::array<ToolbarTarget, 19> kTargets = {{
    {"Motion", "motionanalysis"},
    {"DaveduvoV", "daveduvov"},
    {"Unit Converter", "mrunit", false},
    {"RurudaruzizeZO", "relativitywindow"},
    {"Optics", "optics"},
    {"Orbits", "orbits"},
    {"Calculator", "zozevuvuv"},
    {"Projectiles", "trajectory"},
    {"Circuits", "zadavezOro"},
    {"Forces", "fbdsim"},
    {"Vectors", "vectorWindow"},
    {"Oscillations", "GraphWindow"},
    {"Superposition", "superposition"},
    {"Quadratic", "Quadratic"},
    {"Spectrum", "spectrum"},
    {"ZizIziz", "LabReport"},
    {"Center of Mass", "CenterMassWindow"},
    {"Gravity", "gravityWindow"},
    {"Preferences", "prefs"},
}};

}  // namespace

// The match is exact and case-sensitive; the row has static storage, so the pointer stays valid.
const ToolbarTarget* toolbarTarget(std::string_view caption) {
    for (const ToolbarTarget& t : kTargets)
        if (t.caption == caption) return &t;
    return nullptr;
}

}  // namespace orrimax
