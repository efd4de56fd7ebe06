// Electromagnetism: Coulomb's law, the magnetic force on a moving charge,
// electric and magnetic flux, and the field, potential and potential energy
// of a point charge, in SI units (charges in C, distances in m, k in
// N·m²/C², forces in N, velocities in m/s, fields in T or N/C, areas in m²,
// fluxes in T·m² or N/C·m², potentials in J/C, energies in J, angles in
// degrees).
//
//   F = k·Q₁·q₂/r²   F = q·v·B·sin θ   φ = E·A·cos θ   φ = B·A·cos θ
//   E = k·q/r²       V = k·q/r         U = k·Q₁·q₂/r
//
// Double precision throughout: the solvers read the fields as parsed, every
// product, quotient, root and angle function is double, and only the result
// is narrowed to single precision. Products and quotients are grouped as
// written in each formula. No absolute value is taken: a root of a quotient
// of the wrong sign is NaN.
//
// k is no constant of any formula: it is pre-filled into its row as "9e9"
// and read back like any typed value.
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"
#include "core/formula/topics/typed_ratio.h"

namespace orrimax::formula {
namespace {

// Slightly below π/180 (14 significant digits); at whole multiples of 90º
// the sine and cosine are exact (core/formula/precision.h).
constexpr double kDegreesToRadians = 0.017453292519943;
constexpr double kRadiansToDegrees = 57.29577951308232;

// F = k·Q₁·q₂/r²; fields Q₁, q₂, k, r, F.
double solveCoulomb(int unknown, const FieldValues& v) {
    const double q1 = v.d[0], q2 = v.d[1], k = v.d[2], r = v.d[3], f = v.d[4];
    switch (unknown) {
    case 1: return ((r * r) * f) / (k * q2);
    case 2: return ((r * r) * f) / (q1 * k);
    case 3: return ((r * r) * f) / (q1 * q2);
    case 4: return root(((k * q1) * q2) / f);
    case 5: return ((q1 * k) * q2) / (r * r);
    }
    return 0.0;
}

// F = q·v·B·sin θ; fields q, v, B, θ, F. θ comes back in -90..90; F typed
// as exactly ±q·v·B gives ±90º (core/formula/topics/typed_ratio.h).
double solveMagneticForce(int unknown, const FieldValues& v) {
    const double q = v.d[0], vel = v.d[1], b = v.d[2], theta = v.d[3], f = v.d[4];
    const double s = sineOfDegrees(theta, kDegreesToRadians);
    switch (unknown) {
    case 1: return f / ((b * vel) * s);
    case 2: return f / ((b * q) * s);
    case 3: return f / ((q * vel) * s);
    case 4: return kRadiansToDegrees * arcSine(typedRatio(f / ((b * q) * vel), {f}, {b, q, vel}));
    case 5: return ((b * q) * vel) * s;
    }
    return 0.0;
}

// φ = X·A·cos θ for a field X (E or B); fields X, A, θ, φ. θ comes back in
// 0..180; φ typed as exactly ±X·A gives 0º or 180º
// (core/formula/topics/typed_ratio.h). Field 5 has no formula.
double solveFlux(int unknown, const FieldValues& v) {
    const double x = v.d[0], a = v.d[1], theta = v.d[2], phi = v.d[3];
    const double c = cosineOfDegrees(theta, kDegreesToRadians);
    switch (unknown) {
    case 1: return phi / (c * a);
    case 2: return phi / (c * x);
    case 3: return kRadiansToDegrees * arcCosine(typedRatio(phi / (a * x), {phi}, {a, x}));
    case 4: return (a * x) * c;
    }
    return 0.0;
}

// E = k·q/r²; fields q, r, k, E.
double solveElectricField(int unknown, const FieldValues& v) {
    const double q = v.d[0], r = v.d[1], k = v.d[2], e = v.d[3];
    switch (unknown) {
    case 1: return ((r * r) * e) / k;
    case 2: return root((k * q) / e);
    case 3: return ((r * r) * e) / q;
    case 4: return (k * q) / (r * r);
    }
    return 0.0;
}

// V = k·q/r; fields q, r, k, V.
double solveElectricPotential(int unknown, const FieldValues& v) {
    const double q = v.d[0], r = v.d[1], k = v.d[2], volts = v.d[3];
    switch (unknown) {
    case 1: return (volts * r) / k;
    case 2: return (k * q) / volts;
    case 3: return (volts * r) / q;
    case 4: return (k * q) / r;
    }
    return 0.0;
}

// U = k·Q₁·q₂/r; fields Q₁, q₂, k, r, U.
double solvePotentialEnergy(int unknown, const FieldValues& v) {
    const double q1 = v.d[0], q2 = v.d[1], k = v.d[2], r = v.d[3], u = v.d[4];
    switch (unknown) {
    case 1: return (u * r) / (k * q2);
    case 2: return (u * r) / (q1 * k);
    case 3: return (u * r) / (q1 * q2);
    case 4: return ((k * q1) * q2) / u;
    case 5: return ((q1 * k) * q2) / r;
    }
    return 0.0;
}

constexpr Prefill kCoulombConstant{2, "9e9"};

constexpr FieldRow kEmpty{};
constexpr FieldRow kChargeOne{"Q₁ = ", "C", "Q₁", "charge one in coulombs"};
constexpr FieldRow kChargeTwo{"q₂ = ", "C", "q₂", "charge two in coulombs"};
constexpr FieldRow kChargeDistance{"r = ", "m", "r", "the distance between the charges"};
constexpr FieldRow kSourceCharge{"q = ", "C", "q",
                                 "the charge measured in coulombs producing the electric field"};
constexpr FieldRow kSourceDistance{
    "r = ", "m", "r",
    "the distance measured from the center of the charge measured in meters"};
constexpr FieldRow kLawConstant{"k = ", "N·m²/C²", "k", "the coulomb law constant"};

constexpr std::array<Equation, 7> kEquations = {{
    {
        .index = 0,
        .listText = "Coulomb's Law",
        .title = "Coulomb's Law",
        .picture = "Electromagnetism_CoulombsLaw",
        .rowCount = 5,
        .defaultUnknown = 5,
        .prefills = {{kCoulombConstant}},
        .rows = {{
            kChargeOne,
            kChargeTwo,
            {"k = ", "N·m²/C²", "k", "the Coulomb's Law constant"},
            kChargeDistance,
            {"F = ", "N", "F", "the amount of force between the charges in Newtons"},
        }},
        .description =
            "Coulomb's Law gives the amount of force between two charges seperated by a "
            "distance r",
        .solve = &solveCoulomb,
    },
    {
        .index = 1,
        .listText = "Magnetic Force",
        .title = "Magnetic Force on a moving charge",
        .picture = "Electromagnetism_magneticForce",
        .rowCount = 5,
        .defaultUnknown = 5,
        .rows = {{
            {"q = ", "C", "q", "the charge that is moving in coulombs"},
            {"v = ", "m/s", "v", "the velocity of the moving charge in meters per second"},
            {"B = ", "T", "B", "the magnetic field strength in Teslas"},
            {"θ = ", "º", "θ", "the angle the charge is moving through the magnetic field"},
            {"F = ", "N", "F", "the force in Newtons exerted on the charge by the magnetic field"},
        }},
        .description =
            "The force on a charge moving through a magnetic field with a given velocity. The "
            "force on the charge is maximized when the charge is moving perpindicular to the "
            "magnetic field.",
        .solve = &solveMagneticForce,
    },
    {
        .index = 2,
        .listText = "Electric Flux",
        .title = "Electric Flux",
        .picture = "Electromagnetism_electricFlux",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            {"E = ", "N/C", "E",
             "the strength of the electric field measured in Newtons per Coulomb"},
            {"A = ", "m²", "A", "the area measured in meters squared"},
            {"θ = ", "º", "θ", "the angle the electric field is passing through the given area"},
            // Greek phi (φ) in the label, Latin phi (ɸ) in the abbreviation.
            {"φ = ", "N/C·m²", "ɸ", "the total flux in Newtons per Coulomb-meters squared"},
            kEmpty,
        }},
        .description =
            "The electric flux is defined as the amount of an electric field passing through a "
            "given area",
        .solve = &solveFlux,
    },
    {
        .index = 3,
        .listText = "Magnetic Flux",
        .title = "Magnetic Flux",
        .picture = "Electromagnetism_MagneticFlux",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            {"B = ", "T", "B",
             "the strength of the magnetic field measured in Teslas-meters squared"},
            {"A = ", "m²", "A",
             "the area the magnetic field is passing through measured in meters squared"},
            {"θ = ", "º", "θ", "the angle the magnetic field is passing through the given area"},
            {"φ = ", "T·m²", "ɸ", "the total magnetic flux in Tesla-meters squared"},
            kEmpty,
        }},
        .description =
            "The magnetic flux is defined as the amount of a magnetic field passing through a "
            "given area.",
        .solve = &solveFlux,
    },
    {
        .index = 4,
        .listText = "Electric Field",
        .title = "Electric Field",
        .picture = "Electromagnetism_electricField",
        .rowCount = 4,
        .defaultUnknown = 4,
        .prefills = {{kCoulombConstant}},
        .rows = {{
            kSourceCharge,
            kSourceDistance,
            kLawConstant,
            {"E = ", "N/c", "E", "the electric field measured in Newtons per Coulomb"},
            kEmpty,
        }},
        .description =
            "An electric field forms around a charged particle or object within which a force "
            "would be exerted on other charged particles or objects.",
        .solve = &solveElectricField,
    },
    {
        .index = 5,
        .listText = "Electric Potential",
        .title = "Electric Potential",
        .picture = "Electromagnetism_electricPotential",
        .rowCount = 4,
        .defaultUnknown = 4,
        .prefills = {{kCoulombConstant}},
        .rows = {{
            kSourceCharge,
            kSourceDistance,
            kLawConstant,
            {"V = ", "J/c", "V", "the electric potential measured in Joules per Coulomb"},
            kEmpty,
        }},
        .description =
            "The electric potential is the amount of work needed to move a positive charge to a "
            "specific point inside a field without producing acceleration.",
        .solve = &solveElectricPotential,
    },
    {
        .index = 6,
        .listText = "Electric Potential Energy",
        .title = "Electric Potential Energy",
        .picture = "Electromagnetism_electricPotentialEnergy",
        .rowCount = 5,
        .defaultUnknown = 5,
        .prefills = {{kCoulombConstant}},
        .rows = {{
            kChargeOne,
            kChargeTwo,
            {"k = ", "N·m²/C²", "k", "the coulombs law constant"},
            kChargeDistance,
            {"U = ", "J", "U",
             "the amount of potential energy between two charges seperated a distance r"},
        }},
        .description =
            "The electric potential energy is stored energy based on the configuration of "
            "charges, that is, whether or not they are positive or negative and their separation "
            "in meters. For example, if there are two positive charges they naturally want to be "
            "as far away from each other as possible. If they are forced closer together than "
            "work is done on the charges resulting in potential energy.",
        .solve = &solvePotentialEnergy,
    },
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

}  // namespace orrimax::formula
