// Electromagnetism: the list entries of this topic's equations. Each entry becomes
// solvable when its data and solver are filled in (see ../TOPICS_HOWTO.md).
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax {
namespace {

constexpr std::array<Equation, 7> kEquations = {{
    {.index = 0, .listText = "Coulomb's Law"},
    {.index = 1, .listText = "Magnetic Force"},
    {.index = 2, .listText = "Electric Flux"},
    {.index = 3, .listText = "Magnetic Flux"},
    {.index = 4, .listText = "Electric Field"},
    {.index = 5, .listText = "Electric Potential"},
    {.index = 6, .listText = "Electric Potential Energy"},
}};

}  // namespace

const Topic& electromagnetismTopic() {
    static constexpr Topic topic{
        .index = 8,
        .name = "Electromagnetism",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax
