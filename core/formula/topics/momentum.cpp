// Momentum: the list entries of this topic's equations. Each entry becomes
// solvable when its data and solver are filled in (see ../TOPICS_HOWTO.md).
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax {
namespace {

constexpr std::array<Equation, 5> kEquations = {{
    {.index = 0, .listText = "Momentum"},
    {.index = 1, .listText = "Impulse"},
    {.index = 2, .listText = "Change in Momentum"},
    {.index = 3, .listText = "Elastic Coliision"},
    {.index = 4, .listText = "Inelastic Collision"},
}};

}  // namespace

const Topic& momentumTopic() {
    static constexpr Topic topic{
        .index = 5,
        .name = "Momentum",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax
