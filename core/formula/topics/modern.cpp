// Modern: relativistic velocity addition, time dilation, length contraction
// and mass–energy equivalence. Velocities of the first three are fractions
// of the speed of light (unit c), times in s, lengths in m; the last takes
// the mass in kg, the speed of light in m/s and the energy in J.
//
//   u' = (u + v)/(1 + u·v)   T = To/√(1 − v²)   L = Li·√(1 − v²)   E = m·c²
//
// Single-precision fields and results, every step in double, by the rule of
// core/formula/precision.h. No velocity is
// limited to below 1. The speed of light of E = m·c² is pre-filled into its
// row as "3e8" (exact in single precision) and read back like any typed
// value.
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"
#include "core/formula/topics/typed_sum.h"

namespace orrimax::formula {
namespace {

// u' = (u + v)/(1 + u·v); fields u, v, u'. A divisor, 1 + u·v, u'·v − 1 or
// u'·u − 1, is 0 where it is exactly 0 for the typed decimals: 0.8 and −1.25
// make u·v exactly −1, which the single-precision fields miss by a rounding
// (1 + u·v read 1.49e-8 and u' 3.02e+7 c, where no finite velocity results).
double solveVelocityAddition(int unknown, const FieldValues& v) {
    const double u = v.f[0], vel = v.f[1], up = v.f[2];
    switch (unknown) {
    case 1: return quot(vel - up, typedZero(up * vel - 1.0, {{1, {v.d[2], v.d[1]}}, {-1, {}}}));
    case 2: return quot(u - up, typedZero(up * u - 1.0, {{1, {v.d[2], v.d[0]}}, {-1, {}}}));
    case 3: return quot(u + vel, typedZero(1.0 + u * vel, {{1, {}}, {1, {v.d[0], v.d[1]}}}));
    }
    return 0.0;
}

// T = To/√(1 − v²); fields To, v, T.
double solveTimeDilation(int unknown, const FieldValues& v) {
    const double t0 = v.f[0], vel = v.f[1], t = v.f[2];
    switch (unknown) {
    case 1: return t * root(1.0 - vel * vel);
    case 2: return root(1.0 - quot(t0 * t0, t * t));
    case 3: return quot(t0, root(1.0 - vel * vel));
    }
    return 0.0;
}

// L = Li·√(1 − v²); fields Li, v, L.
double solveLengthContraction(int unknown, const FieldValues& v) {
    const double li = v.f[0], vel = v.f[1], l = v.f[2];
    switch (unknown) {
    case 1: return quot(l, root(1.0 - vel * vel));
    case 2: return root(1.0 - quot(l * l, li * li));
    case 3: return li * root(1.0 - vel * vel);
    }
    return 0.0;
}

// E = m·c²; fields m, c, E. An energy beyond the single range shows as
// infinite.
double solveMassEnergy(int unknown, const FieldValues& v) {
    const double m = v.f[0], c = v.f[1], e = v.f[2];
    switch (unknown) {
    case 1: return quot(e, c * c);
    case 2: return root(quot(e, m));
    case 3: return (m * c) * c;
    }
    return 0.0;
}

constexpr FieldRow kEmpty{};

constexpr std::array<Equation, 4> kEquations = {{
    {
        .index = 0,
        .listText = "Lorentz Velocity Transformation",
        .title = "Lorentz Velocity Transformation",
        .picture = "modern_velocityTransformation",
        .rowCount = 3,
        .defaultUnknown = 3,
        // The list names v in its first row and u in its second, while field 1
        // holds u and field 2 holds v.
        .rows = {{
            {"u = ", "c", "v", "the velocity of an object with respect to inertial frame S"},
            {"v = ", "c", "u", "the velocity of a second object moving with respect to S"},
            {"u'= ", "c", "u'", "the velocity of object two relative to inertial frame S"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "The speed of light (c) is 3x10⁸ m/s and all calculations will be in terms of c for "
            "simplicity. Lets say an object is moving with a velocity v relative to an inertial "
            "frame S and a secondary object is moving with a velocity u with respect to S; the "
            "velocity of the second object cannot be greater than c relative to frame S, but "
            "instead a fraction of c.",
        .solve = &solveVelocityAddition,
    },
    {
        .index = 1,
        .listText = "Time Dilation",
        .title = "Time Dilation",
        .picture = "modern_timeDilation",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"To = ", "s", "To", "the amount of time in seconds measured in its own frame"},
            {"v = ", "c", "v", "the velocity in c relative to an outside frame"},
            {"T = ", "s", "T", "the amount that time in seconds relative to an outside frame"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "This equation finds the amount time is dilated (increased) due to high velocities "
            "near the speed of light",
        .solve = &solveTimeDilation,
    },
    {
        .index = 2,
        .listText = "Length Contraction",
        .title = "Length Contraction",
        .picture = "modern_lengthContraction",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"Li = ", "m", "Li", "the initial length in meters as measured in its own frame"},
            {"v = ", "c", "v", "the velocity in c as measured from an outside frame"},
            {"L = ", "m", "L", "the contracted length in meters as measured from an outside frame"},
            {"L = ", "m", "", ""},
            {"E = ", "U", "", ""},
        }},
        .description =
            "As perceived from an outside frame an object appears to contract in size as it nears "
            "the speed of light.",
        .solve = &solveLengthContraction,
    },
    {
        .index = 3,
        .listText = "Mass-Energy Equivalence",
        .title = "Mass-Energy Equivalence",
        .picture = "modern_Einstein",
        .rowCount = 3,
        .defaultUnknown = 3,
        .prefills = {{{1, "3e8"}}},
        .rows = {{
            {"m = ", "kg", "m", "the mass in kilograms"},
            {"c = ", "m/sl", "c", "the speed of light in meters per second"},
            {"E = ", "J", "E", "the converted energy in joules"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "This famous equation gives the relationship between mass and energy, that is, a given "
            "amount of mass can be converted into a gigantic amount of energy.",
        .solve = &solveMassEnergy,
    },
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

}  // namespace orrimax::formula
