// Other: the percent error of a measured quantity M against an accepted
// quantity A, as a signed percentage (a measurement below the accepted
// value gives a negative error). M and A share any unit; P is in %.
//
//   P = 100·(M/A − 1)
//
// Single-precision fields and results, every step in double, by the rule of
// core/formula/precision.h.
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"
#include "core/formula/topics/typed_sum.h"

namespace orrimax::formula {
namespace {

// P = 100·(M/A − 1); fields M, A, P%. M is A + A·P/100 of the typed
// decimals where they are short enough (core/formula/topics/typed_sum.h).
double solvePercentError(int unknown, const FieldValues& v) {
    const double m = v.f[0], a = v.f[1], p = v.f[2];
    switch (unknown) {
    case 1: return typedSum(quot(a * p, 100.0) + a, {{0.01, {v.d[1], v.d[2]}}, {1, {v.d[1]}}});
    case 2: return quot(m, quot(p, 100.0) + 1.0);
    case 3: return 100.0 * (quot(m, a) - 1.0);
    }
    return 0.0;
}

constexpr std::array<Equation, 1> kEquations = {{
    {
        .index = 0,
        .listText = "Percent Error",
        .title = "Percent Error",
        .picture = "other_percentError",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"M = ", "", "M", "the measured quantity"},
            {"A = ", "", "A", "the accepted quantity"},
            {"P% = ", "%", "P%", "the percent error"},
            {"D = ", "U", "", ""},
            {"E = ", "U", "", ""},
        }},
        .description = "The percent difference between a measured and an accepted quantity",
        .solve = &solvePercentError,
    },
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

}  // namespace orrimax::formula
