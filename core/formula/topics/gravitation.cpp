// Gravitation: orbits, escape, and the gravitational acceleration, force and
// potential energy of Newton's law, in SI units (masses in kg, G in
// N·m²/kg², radii in m, periods in s, velocities in m/s, accelerations in
// m/s², forces in N, energies in J). Double precision throughout: the
// solvers read the fields as parsed and only the result is narrowed to
// single precision, so a value beyond the float range becomes infinite.
//
//   T = √(4π²·r³/(G·M))   v = √(G·M/r)   v = √(2·G·M/r)
//   a = G·M/r²            F = G·M·m/r²   U = −G·M·m/r
//
// G is not a constant of any formula: it is pre-filled into its row as
// "6.67e-11" and read back like any typed value.
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"

namespace orrimax::formula {
namespace {

constexpr double kFourPiSquared = 39.47841760435743;
// The cube root of the orbital radius: the double nearest 1/3 (a negative
// radicand still gives no root).
constexpr double kCubeRootExponent = 1.0 / 3.0;

// T = √(4π²·r³/(G·M)); fields M, G, r, T.
double solveOrbitalPeriod(int unknown, const FieldValues& v) {
    const double m = v.d[0], g = v.d[1], r = v.d[2], t = v.d[3];
    switch (unknown) {
    case 1: return (kFourPiSquared * ((r * r) * r)) / ((t * t) * g);
    case 2: return (kFourPiSquared * ((r * r) * r)) / ((t * t) * m);
    case 3: return power((g * m) * ((t * t) / kFourPiSquared), kCubeRootExponent);
    case 4: return root((kFourPiSquared * ((r * r) * r)) / (g * m));
    }
    return 0.0;
}

// v² = factor·G·M/r; fields M, G, r, v. Orbital velocity (factor 1) and
// escape velocity (factor 2.0).
double solveCircularSpeed(int unknown, const FieldValues& v, double factor) {
    const double m = v.d[0], g = v.d[1], r = v.d[2], vel = v.d[3];
    switch (unknown) {
    case 1: return ((vel * vel) * r) / (factor * g);
    case 2: return ((vel * vel) * r) / (factor * m);
    case 3: return ((factor * g) * m) / (vel * vel);
    case 4: return root(((factor * g) * m) / r);
    }
    return 0.0;
}

double solveOrbitalVelocity(int unknown, const FieldValues& v) {
    // A factor of 1 changes no value: the formulas stay G·M/r and v²·r/G.
    return solveCircularSpeed(unknown, v, 1.0);
}

double solveEscapeVelocity(int unknown, const FieldValues& v) {
    return solveCircularSpeed(unknown, v, 2.0);
}

// a = G·M/r²; fields M, G, r, a.
double solveAcceleration(int unknown, const FieldValues& v) {
    const double m = v.d[0], g = v.d[1], r = v.d[2], a = v.d[3];
    switch (unknown) {
    case 1: return ((r * r) * a) / g;
    case 2: return ((r * r) * a) / m;
    case 3: return root((g * m) / a);
    case 4: return (g * m) / (r * r);
    }
    return 0.0;
}

// F = G·M·m/r²; fields M, m, G, r, F.
double solveForce(int unknown, const FieldValues& v) {
    const double bigM = v.d[0], m = v.d[1], g = v.d[2], r = v.d[3], f = v.d[4];
    switch (unknown) {
    case 1: return ((r * r) * f) / (g * m);
    case 2: return ((r * r) * f) / (g * bigM);
    case 3: return ((r * r) * f) / (bigM * m);
    case 4: return root(((g * bigM) * m) / f);
    case 5: return ((g * bigM) * m) / (r * r);
    }
    return 0.0;
}

// U = −G·M·m/r; fields M, m, G, r, U.
double solvePotentialEnergy(int unknown, const FieldValues& v) {
    const double bigM = v.d[0], m = v.d[1], g = v.d[2], r = v.d[3], u = v.d[4];
    switch (unknown) {
    case 1: return ((-u) * r) / (g * m);
    case 2: return ((-u) * r) / (g * bigM);
    case 3: return ((-u) * r) / (bigM * m);
    case 4: return ((g * bigM) * m) / (-u);
    case 5: return (((-g) * bigM) * m) / r;
    }
    return 0.0;
}

constexpr std::string_view kGravitationalConstant = "6.67e-11";
constexpr std::string_view kGUnit = "N·m²/kg²";
constexpr std::string_view kGMeaning = "the universal gravitational constant in N·m²/kg²";

constexpr FieldRow kEmpty{};
constexpr FieldRow kUnitOnly{"", "U", "", ""};
constexpr FieldRow kGRow{"G = ", kGUnit, "G", kGMeaning};
constexpr FieldRow kOrbitRadiusRow{"r = ", "m", "r",
                                   "the distance from the center of the planet to the orbit in "
                                   "meters"};
constexpr FieldRow kOrbitVelocityRow{"v = ", "m/s", "v",
                                     "the orbital velocity in meters per second"};
constexpr FieldRow kEscapeVelocityRow{"v = ", "m/s", "v",
                                      "the escape velocity in meters per second"};

constexpr std::array<Equation, 6> kEquations = {{
    {
        .index = 0,
        .listText = "Orbital Period",
        .title = "Orbital Time Period",
        .picture = "Gravitation_OrbitalPeriod",
        .rowCount = 4,
        .defaultUnknown = 4,
        .prefills = {{{1, kGravitationalConstant}}},
        .rows = {{
            {"M = ", "kg", "M", "the mass of the central planet or star being orbitted in kilograms"},
            {"G = ", kGUnit, "G", "the universal gravitational constant"},
            {"r = ", "m", "r", "the orbital radius in meters"},
            {"T = ", "s", "T", "the time period to orbit the central body once in seconds"},
            kEmpty,
        }},
        .description =
            "The amount of time in seconds it takes for, say, a planet to revolve around the sun. "
            "The mass M is the mass of the body being orbited, not of the one going around it.",
        .solve = &solveOrbitalPeriod,
    },
    {
        .index = 1,
        .listText = "Orbital Velocity",
        .title = "Orbital Velocity",
        .picture = "Gravitation_OrbitalVelocity",
        .rowCount = 4,
        .defaultUnknown = 4,
        .prefills = {{{1, kGravitationalConstant}}},
        .rows = {{
            {"M = ", "kg", "M", "mass of the planentary body being orbited in kilograms"},
            kGRow,
            kOrbitRadiusRow,
            kOrbitVelocityRow,
            kUnitOnly,
        }},
        .description =
            "The orbital velocity in meters per second of, say, a planet revolving around the "
            "sun. The mass M is the mass of the body being orbited, not of the one going around "
            "it.",
        .solve = &solveOrbitalVelocity,
    },
    {
        .index = 2,
        .listText = "Escape Velocity",
        .title = "Escape Velocity",
        .picture = "Gravitation_EscapeVelocity",
        .rowCount = 4,
        .defaultUnknown = 4,
        .prefills = {{{1, kGravitationalConstant}}},
        .rows = {{
            {"M = ", "kg", "M", "mass of the planentary body being escaped from in kilograms"},
            kGRow,
            kOrbitRadiusRow,
            kEscapeVelocityRow,
            kUnitOnly,
        }},
        .description =
            "The escape velocity needed to completely escape the gravity well of a planet and not "
            "be pulled back.",
        .solve = &solveEscapeVelocity,
    },
    {
        .index = 3,
        .listText = "Gravitational Acceleration",
        .title = "Gravitational Acceleration",
        .picture = "Gravitation_Acceleration",
        .rowCount = 4,
        .defaultUnknown = 4,
        .prefills = {{{1, kGravitationalConstant}}},
        .rows = {{
            {"M = ", "kg", "M", "the mass of the body being orbitted in kilograms"},
            kGRow,
            {"r = ", "m", "r",
             "the radius from the center of the planet to the height of the orbit in meters"},
            {"a = ", "m/s²", "a", "the gravitational acceleration in meters per second squared"},
            kEmpty,
        }},
        .description =
            "The gravitational acceleration is the strength of gravity from a given radius from "
            "the center of the planet",
        .solve = &solveAcceleration,
    },
    {
        .index = 4,
        .listText = "Gravitational Force",
        .title = "Gravitational Force",
        .picture = "Gravitation_GravitationalForce",
        .rowCount = 5,
        .defaultUnknown = 5,
        .prefills = {{{2, kGravitationalConstant}}},
        .rows = {{
            {"M = ", "kg", "M", "mass one in kilograms"},
            {"m = ", "kg", "m", "mass two in kilograms"},
            kGRow,
            {"r = ", "m", "r", "the distance between the two masses"},
            {"F = ", "N", "F", "the force between the two masses in Newtons"},
        }},
        .description =
            "The gravitational force in Newtons between two masses seperted by a distance r. The "
            "equation is usually used to find the force between two celestial bodies, such as the "
            "earth and the moon.",
        .solve = &solveForce,
    },
    {
        .index = 5,
        .listText = "Gravitational Potential Energy",
        .title = "Gravitational Potential Energy",
        .picture = "Gravitation_PotentialEnergy",
        .rowCount = 5,
        .defaultUnknown = 5,
        .prefills = {{{2, kGravitationalConstant}}},
        .rows = {{
            {"M = ", "kg", "M", "mass in kilograms"},
            {"m = ", "kg", "m", "mass two in kilograms"},
            kGRow,
            {"r = ", "m", "r", "radius in meters"},
            {"U = ", "J", "U", "gravitational potential energy in joules"},
        }},
        .description =
            "The gravitional potential energy is negative because it indicates a body is bound to "
            "the gravitational pull of a planet. The body stays bound until it is given enough "
            "energy to escape. Gravity does positive work on the mass as it approaches the "
            "planet.",
        .solve = &solvePotentialEnergy,
    },
}};

}  // namespace

const Topic& gravitationTopic() {
    static constexpr Topic topic{
        .index = 6,
        .name = "Gravitation",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax::formula
