// Energy: stored, moving and total mechanical energy, power, the energy
// lost to friction and its conservation, in SI units (masses in kg, gravity
// in m/s², heights and displacements in m, speeds in m/s, spring constants
// in N/m, forces in N, energies in J, times in s, power in W). Single-precision
// fields and results, every step in double, by the rule of
// core/formula/precision.h. Squares are products of a value with itself.
//
//   U = m·g·h     U = ½·k·x²     U = ½·m·v²     Et = U + K
//   P = W/t       E = µ·N·x      Ui + Ki = Uf + Kf
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"
#include "core/formula/topics/product_laws.h"
#include "core/formula/topics/typed_sum.h"
#include "core/numbers/exact_sum.h"

namespace orrimax::formula {
namespace {

// U = ½·a·b²; fields a, b, U. Elastic (k, x) and kinetic (m, v) energy. The
// root gives the positive b.
double solveHalfSquare(int unknown, const FieldValues& v) {
    const double a = v.f[0], b = v.f[1], u = v.f[2];
    switch (unknown) {
    case 1: return quot(2.0 * u, b * b);
    case 2: return root(quot(2.0 * u, a));
    case 3: return 0.5 * a * b * b;
    }
    return 0.0;
}

// Et = U + K; fields U, K, Et.
double solveTotalEnergy(int unknown, const FieldValues& v) {
    const double u = v.f[0], k = v.f[1], et = v.f[2];
    switch (unknown) {
    case 1: return typedSum(et - k, {{1, {v.d[2]}}, {-1, {v.d[1]}}});
    case 2: return typedSum(et - u, {{1, {v.d[2]}}, {-1, {v.d[0]}}});
    case 3: return typedSum(u + k, {{1, {v.d[0]}}, {1, {v.d[1]}}});
    }
    return 0.0;
}

// P = W/t; fields W, t, P.
double solvePower(int unknown, const FieldValues& v) {
    const double w = v.f[0], t = v.f[1], p = v.f[2];
    switch (unknown) {
    case 1: return p * t;
    case 2: return quot(w, p);
    case 3: return quot(w, t);
    }
    return 0.0;
}

// Ui + Ki = Uf + Kf; fields Ui, Ki, Uf, Kf, summed exactly (in the order
// written where one is infinite). Here and in Et = U + K the typed decimals
// are summed where they are short enough (core/formula/topics/typed_sum.h).
double solveConservation(int unknown, const FieldValues& v) {
    const double ui = v.f[0], ki = v.f[1], uf = v.f[2], kf = v.f[3];
    switch (unknown) {
    case 1: return typedSum(exactTotal({uf, kf, -ki}), {{1, {v.d[2]}}, {1, {v.d[3]}}, {-1, {v.d[1]}}});
    case 2: return typedSum(exactTotal({-ui, uf, kf}), {{-1, {v.d[0]}}, {1, {v.d[2]}}, {1, {v.d[3]}}});
    case 3: return typedSum(exactTotal({ki, ui, -kf}), {{1, {v.d[1]}}, {1, {v.d[0]}}, {-1, {v.d[3]}}});
    case 4: return typedSum(exactTotal({-uf, ki, ui}), {{-1, {v.d[2]}}, {1, {v.d[1]}}, {1, {v.d[0]}}});
    }
    return 0.0;
}

constexpr FieldRow kUnusedD{"D = ", "U", "", ""};
constexpr FieldRow kUnusedE{"E = ", "U", "", ""};
constexpr FieldRow kEmpty{};

constexpr std::array<Equation, 7> kEquations = {{
    {
        .index = 0,
        .listText = "Gravitational Potential Energy",
        .title = "Gravitational Potential Energy",
        .picture = "Energy_GravitationalPotential",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            {"m = ", "kg", "m", "mass in kilograms"},
            {"g = ", "m/s²", "g", "the strength of gravity in meters per second squared"},
            {"h = ", "m", "h", "the height in meters usually measured to the ground level"},
            {"U = ", "J", "U", "the stored gravitational potential energy measured in Joules"},
            {"", "U", "", ""},
        }},
        .description =
            "Gravitational potential energy is the stored energy an object has acquired as work "
            "was done it to raise it through a height. Raising a 1 kg object through 10 m against "
            "gravity of 9.8 m/s² takes 98 joules of work, and the object then holds 98 joules of "
            "stored energy. That energy can change into other forms, such as kinetic energy when "
            "the object falls.",
        .solve = &solveTripleProduct,
    },
    {
        .index = 1,
        .listText = "Elastic Potential Energy",
        .title = "Elastic Potential Energy",
        .picture = "elasticPotentialEnergy",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"k = ", "N/m", "k", "the spring constant in newtons per meter"},
            {"x = ", "m", "x", "the amount the spring is stretched or compressed from equilibrium"},
            {"U= ", "J", "U", "the amount of potential energy stored in Joules"},
            kUnusedD,
            kUnusedE,
        }},
        .description =
            "When a spring-like object is in its natural resting position it has no stored "
            "energy — it wont do anything. The work done to compress or stretch the spring gives "
            "it elastic potential energy, which can change into other forms, such as kinetic "
            "energy when the spring is let go.",
        .solve = &solveHalfSquare,
    },
    {
        .index = 2,
        .listText = "Kinetic Energy",
        .title = "Kinetic Energy",
        .picture = "Energy_Kinetic",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"m = ", "kg", "m", "mass measured in kilograms"},
            {"v = ", "m/s", "v", "velocity in meters/second"},
            {"U = ", "J", "U", "the kinetic or moving energy measured in joules"},
            {"x = ", "m", "", ""},
            kUnusedE,
        }},
        .description =
            "When an object is in motion we say it has kinetic energy or moving energy. Kinetic "
            "energy depends on the mass of the object and, because the velocity is squared, it "
            "grows sharply with speed: twice the speed gives four times the energy.",
        .solve = &solveHalfSquare,
    },
    {
        .index = 3,
        .listText = "Total Mechanical Energy",
        .title = "Total Mechanical Energy",
        .picture = "Energy_TotalEnergy",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"U = ", "J", "U", "the total potential energy measured in joules"},
            {"K = ", "J", "K", "the total kinetic energy measured in joules"},
            {"Et = ", "J", "Et", "the sum or total mechanical energy energy measured in joules"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "The total mechanical energy of an object is the sum of all the potential energy and "
            "all the kinetic energy.",
        .solve = &solveTotalEnergy,
    },
    {
        .index = 4,
        .listText = "Power",
        .title = "Power",
        .picture = "Energy_Power",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"W = ", "J", "W", "the work done in joules or Newton-meters"},
            {"t = ", "s", "t", "the time in seconds"},
            {"P = ", "W", "P", "the amount of power measured in watts or joules per second"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "Power is the amount of work done on an object in a certain amount of time.",
        .solve = &solvePower,
    },
    {
        .index = 5,
        .listText = "Energy lost to Friction",
        .title = "Energy lost to Friction",
        .picture = "Energy_FrictionLost",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            {"µ = ", "", "µ", "the coefficient of friction which has no units"},
            {"N = ", "N", "N", "the normal or support force"},
            {"x = ", "m", "x", "the horizontal displacement the friction is acting over"},
            {"E = ", "J", "J", "the amount of energy lost in joules"},
            kEmpty,
        }},
        .description =
            "The energy in joules lost to friction through a horizontal displacement",
        .solve = &solveTripleProduct,
    },
    {
        .index = 6,
        .listText = "Conservation of Energy",
        .title = "Conservation of Energy",
        .picture = "Energy_ConservationEnergy",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            {"Ui = ", "J", "Ui ", "the inital potential energy in joules"},
            {"Ki = ", "J", "Ki", "the inital kinetic energy in joules"},
            {"Uf = ", "J", "Uf", "the final potential energy in joules"},
            {"Kf =", "J", "Kf", "the final kinetic energy in joules"},
            kEmpty,
        }},
        .description =
            "Energy is neither created nor destroyed but instead transformed from one type into "
            "another. Without friction the total mechanical energy, the potential energy plus the "
            "kinetic energy, always stays constant.",
        .solve = &solveConservation,
    },
}};

}  // namespace

const Topic& energyTopic() {
    static constexpr Topic topic{
        .index = 4,
        .name = "Energy",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax::formula
