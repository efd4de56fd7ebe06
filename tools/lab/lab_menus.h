#pragma once
// The lab tools' own menu commands: sixteen Features items make their tool
// window visible (building it first when it is not open) and answer that the
// command is handled; Close Window closes the lab tool (bound by ToolWindow).
namespace orrimax {
class ToolWindow;
}

namespace orrimax::lab {

struct FeatureTarget {
    const char* item;    // Features menu item
    const char* window;  // window made visible
};

inline constexpr FeatureTarget kFeatureTargets[] = {
    {"FeaturesCircuits", "zadavezOro"},      {"FeaturesCalculator", "zozevuvuv"},
    {"FeaturesForceDiagrams", "fbdsim"},     {"FeaturesZizIziz", "LabReport"},
    {"FeaturesMotionAnalysis", "motionanalysis"}, {"FeaturesOptics", "optics"},
    {"FeaturesOrbits", "orbits"},            {"FeaturesOscillations", "GraphWindow"},
    {"FeaturesPeriodicTable", "daveduvov"},  {"FeaturesProjectiles", "trajectory"},
    {"FeaturesQuadratic", "Quadratic"},      {"FeaturesRurudaruzizeZO", "relativitywindow"},
    {"FeaturesSpectrum", "spectrum"},        {"FeaturesSuperposition", "superposition"},
    {"FeaturesUnitConverter", "mrunit"},     {"FeaturesVectors", "vectorWindow"},
};

void bindLabMenus(ToolWindow& window);

}  // namespace orrimax::lab
