// Projectiles: the list entries of this topic's equations. Each entry becomes
// solvable when its data and solver are filled in (see ../TOPICS_HOWTO.md).
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax {
namespace {

constexpr std::array<Equation, 9> kEquations = {{
    {.index = 0, .listText = "Initial Horizontal Velocity"},
    {.index = 1, .listText = "Initial Vertical Velocity"},
    {.index = 2, .listText = "Horizontal Position"},
    {.index = 3, .listText = "Vertical Position"},
    {.index = 4, .listText = "Horizontal Range"},
    {.index = 5, .listText = "Overall Velocity"},
    {.index = 6, .listText = "Overall Angle"},
    {.index = 7, .listText = "Vertical Velocity (time)"},
    {.index = 8, .listText = "Vertical Velocity (displacement)"},
}};

}  // namespace

const Topic& projectilesTopic() {
    static constexpr Topic topic{
        .index = 1,
        .name = "Projectiles",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax
