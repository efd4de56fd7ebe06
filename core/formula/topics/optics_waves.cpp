// Optics & Waves: the list entries of this topic's equations. Each entry becomes
// solvable when its data and solver are filled in (see ../TOPICS_HOWTO.md).
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax {
namespace {

constexpr std::array<Equation, 6> kEquations = {{
    {.index = 0, .listText = "Index of Refraction"},
    {.index = 1, .listText = "Critical Angle"},
    {.index = 2, .listText = "Snelle's Law"},
    {.index = 3, .listText = "Interference Fringes"},
    {.index = 4, .listText = "Wave Velocity"},
    {.index = 5, .listText = "Frequency"},
}};

}  // namespace

const Topic& opticsWavesTopic() {
    static constexpr Topic topic{
        .index = 7,
        .name = "Optics & Waves",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax
