// Gravitation: the list entries of this topic's equations. Each entry becomes
// solvable when its data and solver are filled in (see ../TOPICS_HOWTO.md).
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax {
namespace {

constexpr std::array<Equation, 6> kEquations = {{
    {.index = 0, .listText = "Orbital Period"},
    {.index = 1, .listText = "Orbital Velocity"},
    {.index = 2, .listText = "Escape Velocity"},
    {.index = 3, .listText = "Gravitational Acceleration"},
    {.index = 4, .listText = "Gravitational Force"},
    {.index = 5, .listText = "Gravitational Potential Energy"},
}};

}  // namespace

const Topic& gravitationTopic() {
    static constexpr Topic topic{
        .index = 6,
        .name = "Gravitation",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax
