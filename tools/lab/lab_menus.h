#pragma once
// The lab tools' own menu commands: sixteen Features items open their tool
// window (building it first when it is not open) and bring it to the front,
// and answer that the command is handled; Close Window closes the lab tool (bound by ToolWindow).
namespace orrimax {
class ToolWindow;
}

namespace orrimax::lab {

// The Features items the lab tools answer; each opens the window the tool
// table gives its command.
inline constexpr const char* kFeatureItems[] = {
    "FeaturesCircuits",      "FeaturesCalculator",  "FeaturesForceDiagrams",  "FeaturesZizIziz",
    "FeaturesMotionAnalysis", "FeaturesOptics",     "FeaturesOrbits",         "FeaturesOscillations",
    "FeaturesPeriodicTable", "FeaturesProjectiles", "FeaturesQuadratic",      "FeaturesRurudaruzizeZO",
    "FeaturesSpectrum",      "FeaturesSuperposition", "FeaturesUnitConverter", "FeaturesVectors",
};

void bindLabMenus(ToolWindow& window);

}  // namespace orrimax::lab
