// Dynamics: the list entries of this topic's equations. Each entry becomes
// solvable when its data and solver are filled in (see ../TOPICS_HOWTO.md).
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax {
namespace {

constexpr std::array<Equation, 8> kEquations = {{
    {.index = 0, .listText = "Newton's Second Law"},
    {.index = 1, .listText = "Weight"},
    {.index = 2, .listText = "Kinetic Frictional Force"},
    {.index = 3, .listText = "Static Frictional Force"},
    {.index = 4, .listText = "Normal Force on an Incline"},
    {.index = 5, .listText = "Hooke's Law"},
    {.index = 6, .listText = "Pendulum"},
    {.index = 7, .listText = "Mass on a Spring"},
}};

}  // namespace

const Topic& dynamicsTopic() {
    static constexpr Topic topic{
        .index = 2,
        .name = "Dynamics",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax
