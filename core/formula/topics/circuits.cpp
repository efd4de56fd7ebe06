// Circuits: the list entries of this topic's equations. Each entry becomes
// solvable when its data and solver are filled in (see ../TOPICS_HOWTO.md).
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax {
namespace {

constexpr std::array<Equation, 8> kEquations = {{
    {.index = 0, .listText = "Current"},
    {.index = 1, .listText = "Ohm's Law"},
    {.index = 2, .listText = "Power (1)"},
    {.index = 3, .listText = "Power (2)"},
    {.index = 4, .listText = "Resistors in Series"},
    {.index = 5, .listText = "Two Resistors in Parallel"},
    {.index = 6, .listText = "Three Resistors in Parallel"},
    {.index = 7, .listText = "Four Resistors in Parallel"},
}};

}  // namespace

const Topic& circuitsTopic() {
    static constexpr Topic topic{
        .index = 9,
        .name = "Circuits",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax
