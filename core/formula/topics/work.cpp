// Work: the list entries of this topic's equations. Each entry becomes
// solvable when its data and solver are filled in (see ../TOPICS_HOWTO.md).
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax {
namespace {

constexpr std::array<Equation, 2> kEquations = {{
    {.index = 0, .listText = "Work"},
    {.index = 1, .listText = "Work-Kinetic Energy Theorem"},
}};

}  // namespace

const Topic& workTopic() {
    static constexpr Topic topic{
        .index = 3,
        .name = "Work",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax
