// Other: the list entries of this topic's equations. Each entry becomes
// solvable when its data and solver are filled in (see ../TOPICS_HOWTO.md).
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax {
namespace {

constexpr std::array<Equation, 1> kEquations = {{
    {.index = 0, .listText = "Percent Error"},
}};

}  // namespace

const Topic& otherTopic() {
    static constexpr Topic topic{
        .index = 12,
        .name = "Other",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax
