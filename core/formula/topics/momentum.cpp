// Momentum: momentum, impulse and two collisions along a line, in SI units
// (masses in kg, velocities in m/s, forces in N, times in s, momenta and
// impulses in kg·m/s = N·s). Every quantity is a signed number. Single-precision
// fields and results, every step in double, by the rule of
// core/formula/precision.h.
//
//   p = m·v     I = F·∆t     ∆p = m·(vf − vi)
//   "elastic":   m₁·v₁ = m₂·v₂ (the two momenta are equal; no energy enters)
//   inelastic:   m₁·v₁ + m₂·v₂ = (m₁ + m₂)·v
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"
#include "core/formula/topics/product_laws.h"
#include "core/formula/topics/typed_sum.h"

namespace orrimax::formula {
namespace {

// ∆p = m·(vf − vi); fields m, vi, vf, ∆p. ∆p is m·vf − m·vi of the typed
// decimals where they are short enough (core/formula/topics/typed_sum.h);
// vi, (m·vf − ∆p)/m, and vf, (m·vi + ∆p)/m, are 0 where that sum is 0 for
// the typed decimals. The quotient and the field are added in double.
double solveMomentumChange(int unknown, const FieldValues& v) {
    const double m = v.f[0], vi = v.f[1], vf = v.f[2], dp = v.f[3];
    switch (unknown) {
    case 1: return quot(dp, vf - vi);
    case 2: return typedZero(quot(-dp, m) + vf, {{1, {v.d[0], v.d[2]}}, {-1, {v.d[3]}}});
    case 3: return typedZero(vi + quot(dp, m), {{1, {v.d[0], v.d[1]}}, {1, {v.d[3]}}});
    case 4: return typedSum((vf - vi) * m, {{1, {v.d[0], v.d[2]}}, {-1, {v.d[0], v.d[1]}}});
    }
    return 0.0;
}

// m₁·v₁ = m₂·v₂; fields m₁, v₁, m₂, v₂.
double solveEqualMomenta(int unknown, const FieldValues& v) {
    const double m1 = v.f[0], v1 = v.f[1], m2 = v.f[2], v2 = v.f[3];
    switch (unknown) {
    case 1: return quot(m2 * v2, v1);
    case 2: return quot(m2 * v2, m1);
    case 3: return quot(m1 * v1, v2);
    case 4: return quot(m1 * v1, m2);
    }
    return 0.0;
}

// m₁·v₁ + m₂·v₂ = (m₁ + m₂)·v; fields m₁, v₁, m₂, v₂, v. A velocity, a sum
// of products over a mass or the two, is 0 where that sum is 0 for the typed
// decimals: 3 kg at 0.1 m/s and 1 kg at −0.3 m/s come to rest.
double solveCommonVelocity(int unknown, const FieldValues& v) {
    const double m1 = v.f[0], v1 = v.f[1], m2 = v.f[2], v2 = v.f[3], vel = v.f[4];
    switch (unknown) {
    case 1: return quot((vel - v2) * m2, v1 - vel);
    case 2: return typedZero(quot((vel - v2) * m2, m1) + vel,
                                 {{1, {v.d[4], v.d[0]}}, {1, {v.d[4], v.d[2]}}, {-1, {v.d[2], v.d[3]}}});
    case 3: return quot((vel - v1) * m1, v2 - vel);
    case 4: return typedZero(quot((vel - v1) * m1, m2) + vel,
                                 {{1, {v.d[4], v.d[0]}}, {1, {v.d[4], v.d[2]}}, {-1, {v.d[0], v.d[1]}}});
    case 5: return typedZero(quot(m1 * v1 + m2 * v2, m1 + m2), {{1, {v.d[0], v.d[1]}}, {1, {v.d[2], v.d[3]}}});
    }
    return 0.0;
}

constexpr FieldRow kUnusedD{"D = ", "U", "", ""};
constexpr FieldRow kUnusedE{"E = ", "U", "", ""};

constexpr std::array<Equation, 5> kEquations = {{
    {
        .index = 0,
        .listText = "Momentum",
        .title = "Momentum",
        .picture = "momentum_momentum",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"m = ", "kg", "m", "mass in kilograms"},
            {"v = ", "m/s", "v", "velocity in meters per second"},
            {"p = ", "kg·m/s", "p", "momentum in kilogram-meters per second"},
            kUnusedD,
            kUnusedE,
        }},
        .description = "Momentum, a vector quanity, is defined by the mass by velocity.",
        .solve = &solveProduct,
    },
    {
        .index = 1,
        .listText = "Impulse",
        .title = "Impulse",
        .picture = "momentum_impulse",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"F = ", "N", "F", "the amount of force in Newtons"},
            {"∆t = ", "s", "∆t", "the time during a collision in seconds"},
            {"I= ", "N·s", "I", "the impuse in Newton-Seconds which is the change in momentum"},
            kUnusedD,
            kUnusedE,
        }},
        .description =
            "Impulse is defined by the amount of force over a given time interval. The impulse "
            "given to an object equals its change in momentum.",
        .solve = &solveProduct,
    },
    {
        .index = 2,
        .listText = "Change in Momentum",
        .title = "Change in Momentum",
        .picture = "momentum_changeMomentum",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            {"m = ", "kg", "m", "the mass in kilograms"},
            {"vi = ", "m/s", "vi", "the initial velocity in meters per second"},
            {"vf = ", "m/s", "vf", "the final velocity in meters per second"},
            {"∆p = ", "kg·m/s", "∆p", "the change in momentum in kilogram-meters per second"},
            kUnusedE,
        }},
        .description = "The object changes its momentum when it changes its velocity.",
        .solve = &solveMomentumChange,
    },
    {
        .index = 3,
        .listText = "Elastic Coliision",
        .title = "Elastic Collision",
        .picture = "momentum_elasticCollision",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            {"m₁ = ", "kg", "m₁", "mass in kilograms"},
            {"v₁ = ", "m/s", "v₁", "velocity in meters per second"},
            {"m₂ = ", "kg", "m₂", "mass in kilograms"},
            {"v₂ = ", "m/s", "v₂", "velocity in meters per second"},
            {"y= ", "m", "y", ""},
        }},
        .description =
            "Momentum is always conserved during a collision and there is no loss kinetic energy "
            "in an elastic collision. Think of two billiard balls that collide, bounce apart and "
            "then each roll away with a velocity of their own.",
        .solve = &solveEqualMomenta,
    },
    {
        .index = 4,
        .listText = "Inelastic Collision",
        .title = "Inelastic Collision",
        .picture = "momentum_inelasticCollision",
        .rowCount = 5,
        .defaultUnknown = 5,
        .rows = {{
            {"m₁ = ", "kg", "m₁", "mass of object one in kilograms before the collison"},
            {"v₁ = ", "m/s", "v₁",
             "velocity of object one in meters per second before the collison"},
            {"m₂ = ", "kg", "m₂", "mass of object two in kilograms before the collison"},
            {"v₂ = ", "m/s", "v₂",
             "velocity of object two in meter per second before the collison"},
            {"v = ", "m/s", "v", "the combined velocity of mass one and two after the collison"},
        }},
        .description =
            "An inelastic collision occurs when two objects collide and 'stick perfectly together "
            "and have one final, unified velocity. Kinetic energy is lost in such a collision, "
            "while momentum is still conserved.",
        .solve = &solveCommonVelocity,
    },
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

}  // namespace orrimax::formula
