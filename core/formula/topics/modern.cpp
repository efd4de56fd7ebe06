// Modern: the list entries of this topic's equations. Each entry becomes
// solvable when its data and solver are filled in (see ../TOPICS_HOWTO.md).
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax {
namespace {

constexpr std::array<Equation, 4> kEquations = {{
    {.index = 0, .listText = "Lorentz Velocity Transformation"},
    {.index = 1, .listText = "Time Dilation"},
    {.index = 2, .listText = "Length Contraction"},
    {.index = 3, .listText = "Mass-Energy Equivalence"},
}};

}  // namespace

const Topic& modernTopic() {
    static constexpr Topic topic{
        .index = 11,
        .name = "Modern",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax
