// Dynamics: forces and the periods of simple harmonic motion, in SI units
// (masses in kg, forces in N, accelerations and gravity in m/s² or N/kg,
// lengths in m, spring constants in N/m, periods in s, angles in degrees).
// Single-precision fields and results, every step in double, by the rule of
// core/formula/precision.h.
//
//   ΣF = m·a        Fg = m·g        Ff = µk·N        Ff = µs·N
//   N = m·g·cos θ   F = −k·x        T = 2π·√(L/g)    T = √(4π²·m/k)
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"
#include "core/formula/topics/product_laws.h"
#include "core/formula/topics/typed_ratio.h"

namespace orrimax::formula {
namespace {

// Degrees to radians as the 15-digit decimal (not π/180), and back as 180/π.
constexpr double kDegreeToRadian = 0.017453292519943;
// Not the exact inverse of kDegreeToRadian: that decimal is cut short, so the product of the two
// falls about 1.7e-14 short of 1. The gap is far below single-precision resolution, so it vanishes
// when a result is narrowed.
constexpr double kRadianToDegree = 57.29577951308232;
constexpr double kPi = 3.141592653589793;
constexpr double kTwoPi = 6.283185307179586;
// Only the solutions that divide by 4π² use this: the pendulum's L and the spring's m. Where 4π²
// multiplies, the factors are applied one at a time, which can round differently in the last bit.
constexpr double kFourPiSquared = 39.47841760435743;

// N = m·g·cos θ, θ in degrees; fields m, g, θ, N. The arc cosine gives θ
// from 0º to 180º; N typed as exactly ±m·g gives 0º or 180º
// (core/formula/topics/typed_ratio.h).
double solveNormalForce(int unknown, const FieldValues& v) {
    // Widening the single-precision fields is exact, and so is a product of two of them in double,
    // so m·g carries no rounding of its own. The slot of the unknown is read here too, but its own
    // case does not use it.
    const double m = v.f[0], g = v.f[1], theta = v.f[2], n = v.f[3];
    // Unknowns count from 1 while the field arrays count from 0, so unknown 3 is θ, held in
    // v.f[2].
    switch (unknown) {
    // With N = 49, g = 9.8 and θ = 60º this is 49/(9.8 × 0.5) = 10 kg. At 90º the cosine is
    // exactly 0, so the divisor is 0 and no finite mass fits.
    case 1: return quot(n, g * cosineOfDegrees(theta, kDegreeToRadian));
    case 2: return quot(n, m * cosineOfDegrees(theta, kDegreeToRadian));
    // typedRatio takes the quotient of the single-precision fields and also the typed values,
    // numerator first, then the factors of the denominator. For N = 98, m = 10 and g = 9.8, the
    // single-precision g is slightly above 9.8, so the quotient alone is about 0.99999998 and its
    // arc cosine about 0.011º; the typed values show that the ratio is exactly 1 and give 0º.
    case 3: return kRadianToDegree * arcCosine(typedRatio(quot(n, m * g), {v.d[3]}, {v.d[0], v.d[1]}));
    // For m = 10, g = 9.8 and θ = 60º this gives 98 × 0.5 = 49 N. Between 90º and 180º the cosine,
    // and with it N for positive m and g, is negative.
    case 4: return (m * g) * cosineOfDegrees(theta, kDegreeToRadian);
    }
    // Reached for an unknown outside 1 to 4. The 0 cannot be told from a computed zero, so a new
    // row needs its own case above.
    return 0.0;
}

// F = −k·x: every solution carries the minus sign; fields k, x, F.
double solveHooke(int unknown, const FieldValues& v) {
    const double k = v.f[0], x = v.f[1], f = v.f[2];
    switch (unknown) {
    // The signs of F and x matter: F = -20 and x = 0.1 give k = 200, while F = +20 with the same x
    // gives k = -200.
    case 1: return quot(-f, x);
    case 2: return quot(-f, k);
    case 3: return (-k) * x;
    }
    return 0.0;
}

// T = 2π·√(L/g); fields L, g, T. The numerator of g multiplies 4 by L and
// then twice by π, not by the stored 4π².
double solvePendulum(int unknown, const FieldValues& v) {
    const double len = v.f[0], g = v.f[1], t = v.f[2];
    switch (unknown) {
    // For g = 9.8 and T = 2 this is 39.2/39.478, about 0.993 m. T enters squared, so its sign has
    // no effect.
    case 1: return quot(g * t * t, kFourPiSquared);
    // For L = 1 and T = 2 this is 39.478/4, about 9.87 m/s².
    case 2: return quot(4.0 * len * kPi * kPi, t * t);
    // For L = 1 and g = 9.8 the root of 0.10204 is 0.31944, and 2π times that is about 2.007 s. L
    // and g of opposite signs make the quotient negative, and its root is NaN.
    case 3: return kTwoPi * root(quot(len, g));
    }
    return 0.0;
}

// T = √(4π²·m/k); fields k, m, T. As for the pendulum, 4·m·π·π is formed
// factor by factor.
double solveMassOnSpring(int unknown, const FieldValues& v) {
    const double k = v.f[0], m = v.f[1], t = v.f[2];
    switch (unknown) {
    // For m = 0.5 and T = 1 this is 19.739/1, about 19.74 N/m.
    case 1: return quot(4.0 * m * kPi * kPi, t * t);
    // t·t is exact in double and only the product with k rounds. The pendulum's g·t·t also rounds
    // just once, so the differing order of factors does not affect precision.
    case 2: return quot(t * t * k, kFourPiSquared);
    // Here 4π² stays under the root, whereas the pendulum takes 2π outside it. For m = 0.5 and k =
    // 20 the quotient is 0.98696 and T about 0.993 s.
    case 3: return root(quot(4.0 * m * kPi * kPi, k));
    }
    return 0.0;
}

// Fillers for the slots past rowCount: they have a label and a unit but no abbreviation or
// description. An equation with three rows takes both, the incline with four rows takes only
// kUnusedE.
constexpr FieldRow kUnusedD{"D = ", "U", "", ""};
constexpr FieldRow kUnusedE{"E = ", "U", "", ""};
// The fully blank filler, used by the spring and pendulum equations in place of the two above.
constexpr FieldRow kEmpty{};

// Shared by the second law and weight; the incline and the mass on a spring spell out their own
// mass rows with another description.
constexpr FieldRow kMassRow{"m = ", "kg", "m", "mass in kilograms"};
constexpr FieldRow kNormalRow{"N = ", "N", "N", "the normal force measured in Newtons"};
constexpr FieldRow kFrictionRow{"Ff = ", "N", "Ff", "the frictional force measured in Newtons"};
constexpr FieldRow kSpringConstantRow{"k = ", "N/m", "k",
                                      "the spring constant in newtons per meter"};
// Shared by the incline and the pendulum. Weight has its own g row because it gives the unit as
// N/kg.
constexpr FieldRow kGravityRow{"g = ", "m/s²", "g",
                               "the strength of gravity in meters per second squared"};

// The order of .rows is a contract with .solve: row n supplies v.f[n], so swapping two rows
// without changing the solver would swap their values. defaultUnknown counts from 1 and here picks
// the last row in use, while the pendulum's prefill counts from 0, so {1, "9.80"} fills g. Four
// equations share solveProduct because their third row is the product of the first two.
constexpr std::array<Equation, 8> kEquations = {{
    {
        .index = 0,
        .listText = "Newton's Second Law",
        .title = "Newton's Second Law",
        .picture = "Dynamics_SecondLaw",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            kMassRow,
            {"a = ", "m/s²", "a", "the acceleration measured in meters per second squared"},
            {"ΣF= ", "N", "ΣF", "the overall or net force in Newtons acting on the object"},
            kUnusedD,
            kUnusedE,
        }},
        .description =
            "A net force causes acceleration. The greater the net force, the greater the "
            "acceleration; the greater the mass, the smaller the acceleration, because a greater "
            "mass has more inertia to overcome.",
        .solve = &solveProduct,
    },
    {
        .index = 1,
        .listText = "Weight",
        .title = "Weight",
        .picture = "Dynamics_Weight",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            kMassRow,
            {"g = ", "N/kg", "g", "the strength of gravity in Newtons per kilogram"},
            {"Fg= ", "N", "Fg", "the weight in Newtons"},
            kUnusedD,
            kUnusedE,
        }},
        .description =
            "Weight is the gravitational force acting on mass; it is the product of mass and the "
            "strength of gravity. Mass stays the same wherever an object is, but its weight "
            "changes with the strength of gravity: a person of 100 kg weighs 980 N on earth and "
            "only 163 N on the moon, where g is 1.63 N/kg.",
        .solve = &solveProduct,
    },
    {
        .index = 2,
        .listText = "Kinetic Frictional Force",
        .title = "Kinetic Frictional Force",
        .picture = "Dynamics_kineticFrictionalForce",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"µk = ", "", "µk",
             "the coefficient of kinetic friction measured in no units since it is a ratio"},
            kNormalRow,
            kFrictionRow,
            kUnusedD,
            kUnusedE,
        }},
        .description =
            "When two surfaces are sliding past one another (like a hockey puck sliding on ice) "
            "we say it has kinetic frictional force. This force opposes the motion and depends on "
            "the coefficient of kinetic friction and the normal force. The coefficient tells what "
            "percentage of the normal force becomes friction, so a greater normal force gives a "
            "greater frictional force.",
        .solve = &solveProduct,
    },
    {
        .index = 3,
        .listText = "Static Frictional Force",
        .title = "Static Frictional Force",
        .picture = "Dynamics_StaticFrictionalForce",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"µs = ", "", "µs",
             "the coefficient of static friction measured in no units since it is a ratio"},
            kNormalRow,
            kFrictionRow,
            kUnusedD,
            kUnusedE,
        }},
        .description =
            "When you push on an object and it doesn’t move we say a static frictional force is "
            "resisting motion. The two surfaces do not move relative to each other. The static "
            "frictional force can take any value up to a maximum; push harder than that and the "
            "object starts to move. It depends on the coefficient of static friction and the "
            "normal force, the coefficient telling what percentage of the normal force becomes "
            "static friction.",
        .solve = &solveProduct,
    },
    {
        .index = 4,
        .listText = "Normal Force on an Incline",
        .title = "Normal Force on an Incline",
        .picture = "Dynamics_NormalForce",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            {"m = ", "kg", "m", "the mass in kilograms"},
            kGravityRow,
            {"θ = ", "º", "θ", "the angle in degrees"},
            {"N = ", "N", "N", "the normal force in Newtons"},
            kUnusedE,
        }},
        .description =
            "Normal force is a support force when an object is on a surface. It is called normal "
            "because it is always perpendicular to the surface. On level ground with no other "
            "forces acting it is simply N = mg; on an incline it becomes smaller as the angle of "
            "the incline grows.",
        .solve = &solveNormalForce,
    },
    {
        .index = 5,
        .listText = "Hooke's Law",
        .title = "Hooke's Law",
        .picture = "Dynamics_HooksLaw",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            kSpringConstantRow,
            {"x = ", "m", "x",
             "this variable represents the distance the spring is either compressed or "
             "stretched"},
            {"F = ", "N", "F",
             "the amount of force in Newtons due to the deformation from equilibrium"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "Hooke's Law states the amount of force is proportional to the amount a spring is "
            "either compressed or stretched from its resting equilibrium point. The law holds as "
            "long as the spring is not stretched or compressed beyond its elastic limit. The "
            "negative sign means the force points opposite to the deformation: a stretched spring "
            "pulls back and a compressed spring pushes out.",
        .solve = &solveHooke,
    },
    {
        .index = 6,
        .listText = "Pendulum",
        .title = "Simple Harmonic Motion of a Pendulum",
        .picture = "Dynamics_SimpleHarmonicPendulum",
        .rowCount = 3,
        .defaultUnknown = 3,
        .prefills = {{{1, "9.80"}}},
        .rows = {{
            {"L = ", "m", "L", "the length of the pendulum in meters"},
            kGravityRow,
            {"T = ", "s", "T", "the time period of the pendulum in seconds"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "The time period it takes for a pendulum to swing only depends on the strength of "
            "gravity and its length. The mass at the end of the string does not change the "
            "period.",
        .solve = &solvePendulum,
    },
    {
        .index = 7,
        .listText = "Mass on a Spring",
        .title = "Mass on a Spring",
        .picture = "Dynamics_SimpleHarmonicMass",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            kSpringConstantRow,
            {"m = ", "kg", "m", "the mass in kilograms"},
            {"T = ", "s", "T", "the time period in seconds"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "When a mass is attached to a spring and the spring is either compressed or "
            "stretched the restoring force ofthe spring sets the mass into simple harmonic motion",
        .solve = &solveMassOnSpring,
    },
}};

}  // namespace

const Topic& dynamicsTopic() {
    // Static because the function returns a reference to it; an automatic object would be gone
    // once the call ended.
    static constexpr Topic topic{
        .index = 2,
        .name = "Dynamics",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax::formula
