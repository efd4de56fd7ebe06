// Thermodynamics: the list entries of this topic's equations. Each entry becomes
// solvable when its data and solver are filled in (see ../TOPICS_HOWTO.md).
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax {
namespace {

constexpr std::array<Equation, 4> kEquations = {{
    {.index = 0, .listText = "Sensible Heat"},
    {.index = 1, .listText = "Latent Heat"},
    {.index = 2, .listText = "Linear Expansion"},
    {.index = 3, .listText = "Ideal Gas Law"},
}};

}  // namespace

const Topic& thermodynamicsTopic() {
    static constexpr Topic topic{
        .index = 10,
        .name = "Thermodynamics",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax
