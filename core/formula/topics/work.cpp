// Work: work as force through a displacement, and the work–kinetic energy
// theorem, in SI units (forces in N, displacements in m, work and energies
// in J). Single-precision fields and results, every step in double,
// by the rule of core/formula/precision.h.
//
//   W = F·∆x        ΣW = Kf − Ki
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"
#include "core/formula/topics/product_laws.h"
#include "core/formula/topics/typed_sum.h"

namespace orrimax::formula {
namespace {

// ΣW = Kf − Ki; fields Ki, Kf, ΣW. The difference of the typed decimals
// where they are short enough (core/formula/topics/typed_sum.h).
double solveWorkEnergy(int unknown, const FieldValues& v) {
    const double ki = v.f[0], kf = v.f[1], sw = v.f[2];
    switch (unknown) {
    case 1: return typedSum(-sw + kf, {{-1, {v.d[2]}}, {1, {v.d[1]}}});
    case 2: return typedSum(ki + sw, {{1, {v.d[0]}}, {1, {v.d[2]}}});
    case 3: return typedSum(kf - ki, {{1, {v.d[1]}}, {-1, {v.d[0]}}});
    }
    return 0.0;
}

constexpr FieldRow kUnusedD{"D = ", "U", "", ""};
constexpr FieldRow kUnusedE{"E = ", "U", "", ""};

constexpr std::array<Equation, 2> kEquations = {{
    {
        .index = 0,
        .listText = "Work",
        .title = "Work",
        .picture = "work_work",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"F = ", "N", "F", "Force in Newtons"},
            {"∆x = ", "m", "∆x", "displacement in meters"},
            {"W = ", "N·m", "W", "the quantity of work measured in Newton-meters or Joules"},
            kUnusedD,
            kUnusedE,
        }},
        .description =
            "Work is done on an object when a force is applied on that object through a "
            "displacement. For example, a force of 5 N applied over 10 m has done 50 N·m, or 50 "
            "joules, of work.",
        .solve = &solveProduct,
    },
    {
        .index = 1,
        .listText = "Work-Kinetic Energy Theorem",
        .title = "Work-Kinetic Energy Theorem",
        .picture = "work_kineticenergytheorem",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"Ki = ", "J", "Ki", "the initial kinetic energy in joules"},
            {"Kf = ", "J", "Kf", "the final kinetic energy in joules"},
            {"ΣW = ", "J", "ΣW", "the net work done on the object in joules"},
            kUnusedD,
            kUnusedE,
        }},
        .description =
            "The change in the kinetic energy of an object is equal to the net work done on the "
            "object.",
        .solve = &solveWorkEnergy,
    },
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

}  // namespace orrimax::formula
