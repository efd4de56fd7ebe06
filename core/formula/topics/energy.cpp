// Energy: the list entries of this topic's equations. Each entry becomes
// solvable when its data and solver are filled in (see ../TOPICS_HOWTO.md).
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax {
namespace {

constexpr std::array<Equation, 7> kEquations = {{
    {.index = 0, .listText = "Gravitational Potential Energy"},
    {.index = 1, .listText = "Elastic Potential Energy"},
    {.index = 2, .listText = "Kinetic Energy"},
    {.index = 3, .listText = "Total Mechanical Energy"},
    {.index = 4, .listText = "Power"},
    {.index = 5, .listText = "Energy lost to Friction"},
    {.index = 6, .listText = "Conservation of Energy"},
}};

}  // namespace

const Topic& energyTopic() {
    static constexpr Topic topic{
        .index = 4,
        .name = "Energy",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax
