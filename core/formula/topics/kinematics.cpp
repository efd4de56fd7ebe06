// Kinematics: motion along a line and around a circle, in SI units
// (positions and radii in m, velocities in m/s, accelerations in m/s²,
// times in s). Single-precision fields and results, every
// step in double, by the rule of core/formula/precision.h. A result that is
// a sum of products of the fields (a position, vi + a·t, 2·v − vf) is the
// exact sum of the typed decimals where they are short enough
// (core/formula/topics/typed_sum.h): vi −0.3, a 3 and t 0.1 give vf 0. A
// position's vi or a, such a sum divided by t or ½·t², is 0 where the sum is
// exactly 0 for the typed decimals.
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"
#include "core/formula/topics/time_root.h"
#include "core/formula/topics/typed_sum.h"
#include "core/numbers/exact_sum.h"

namespace orrimax::formula {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// x = xi + vi·t + ½·a·t² (also y = yi + vi·t + ½·a·t²); fields xi, vi, a, t, x.
double solvePosition(int unknown, const FieldValues& v) {
    const double xi = v.f[0], vi = v.f[1], a = v.f[2], t = v.f[3], x = v.f[4];
    switch (unknown) {
    // Summed exactly: the terms of a return to the start cancel (time_root.h),
    // from the typed decimals where they are short enough.
    case 1: return typedSum(exactPosition(x, -vi, -a, t),
                            {{1, {v.d[4]}}, {-1, {v.d[1], v.d[3]}}, {-0.5, {v.d[2], v.d[3], v.d[3]}}});
    // Positions first: x − xi of two floats is exact, and a far position
    // no longer swallows vi·t (1e9 m, 0.3 m/s, 1 s gave -0.5999999 m/s²);
    // 0 where the sum is 0 for the typed decimals.
    case 2: return typedZero(quot((x - xi) - 0.5 * a * t * t, t),
                                 {{1, {v.d[4]}}, {-1, {v.d[0]}}, {-0.5, {v.d[2], v.d[3], v.d[3]}}});
    case 3: return typedZero(quot((x - xi) - vi * t, 0.5 * t * t),
                                 {{1, {v.d[4]}}, {-1, {v.d[0]}}, {-1, {v.d[1], v.d[3]}}});
    // The root (−vi + √Δ)/a is the later one only for a > 0; the time shown
    // is the first one ahead, taken in double precision without cancellation,
    // and the linear one without acceleration; a position typed at the top
    // is reached once, at −vi/a (core/formula/topics/time_root.h).
    case 4: return shownPositionTime(vi, a, xi, x, true, v.d[1], v.d[2], v.d[0], v.d[4]);
    case 5: return typedSum(exactPosition(xi, vi, a, t),
                            {{1, {v.d[0]}}, {1, {v.d[1], v.d[3]}}, {0.5, {v.d[2], v.d[3], v.d[3]}}});
    }
    return 0.0;
}

// vf = vi + a·∆t; fields vi, vf, ∆t, a.
double solveAcceleration(int unknown, const FieldValues& v) {
    const double vi = v.f[0], vf = v.f[1], dt = v.f[2], a = v.f[3];
    switch (unknown) {
    case 1: return typedSum(vf - a * dt, {{1, {v.d[1]}}, {-1, {v.d[3], v.d[2]}}});
    case 2: return typedSum(vi + a * dt, {{1, {v.d[0]}}, {1, {v.d[3], v.d[2]}}});
    case 3: return quot(vf - vi, a);
    case 4: return quot(vf - vi, dt);
    }
    return 0.0;
}

// a = v²/r; fields v, r, a.
double solveCentripetal(int unknown, const FieldValues& v) {
    const double vel = v.f[0], r = v.f[1], a = v.f[2];
    switch (unknown) {
    case 1: return root(a * r);
    case 2: return quot(vel * vel, a);
    case 3: return quot(vel * vel, r);
    }
    return 0.0;
}

// vf = vi + a·t; fields vi, a, t, vf.
double solveInstantaneous(int unknown, const FieldValues& v) {
    const double vi = v.f[0], a = v.f[1], t = v.f[2], vf = v.f[3];
    switch (unknown) {
    case 1: return typedSum(vf - a * t, {{1, {v.d[3]}}, {-1, {v.d[1], v.d[2]}}});
    case 2: return quot(vf - vi, t);
    case 3: return quot(vf - vi, a);
    case 4: return typedSum(vi + a * t, {{1, {v.d[0]}}, {1, {v.d[1], v.d[2]}}});
    }
    return 0.0;
}

// vf² = vi² + 2·a·∆x; fields vi, a, ∆x, vf. A speed whose square is exactly
// 0 for the typed decimals is 0, where the single-precision fields leave a
// few roundings (core/formula/topics/time_root.h): 1.4 m/s under −1 m/s²
// over 0.98 m stops there.
double solveThruDisplacement(int unknown, const FieldValues& v) {
    const double vi = v.f[0], a = v.f[1], dx = v.f[2], vf = v.f[3];
    switch (unknown) {
    case 1:
        if (typedDiscriminantIsZero(v.d[3], v.d[1], v.d[2], 0.0)) return 0.0;
        return root(vf * vf - 2.0 * a * dx);
    case 2: return quot(vf * vf - vi * vi, 2.0 * dx);
    case 3: return quot(vf * vf - vi * vi, 2.0 * a);
    case 4:
        if (typedDiscriminantIsZero(v.d[0], -v.d[1], v.d[2], 0.0)) return 0.0;
        return root(2.0 * a * dx + vi * vi);
    }
    return 0.0;
}

// x = xi + ∆t·v; fields x, xi, ∆t, v.
double solveAverageVelocity(int unknown, const FieldValues& v) {
    const double x = v.f[0], xi = v.f[1], dt = v.f[2], vel = v.f[3];
    switch (unknown) {
    case 1: return typedSum(xi + dt * vel, {{1, {v.d[1]}}, {1, {v.d[2], v.d[3]}}});
    case 2: return typedSum(x - dt * vel, {{1, {v.d[0]}}, {-1, {v.d[2], v.d[3]}}});
    case 3: return quot(x - xi, vel);
    case 4: return quot(x - xi, dt);
    }
    return 0.0;
}

// v = (vi + vf)/2; fields vi, vf, v.
double solveMeanVelocity(int unknown, const FieldValues& v) {
    const double vi = v.f[0], vf = v.f[1], vel = v.f[2];
    switch (unknown) {
    case 1: return typedSum(2.0 * vel - vf, {{2, {v.d[2]}}, {-1, {v.d[1]}}});
    case 2: return typedSum(2.0 * vel - vi, {{2, {v.d[2]}}, {-1, {v.d[0]}}});
    case 3: return typedSum(quot(vf + vi, 2.0), {{0.5, {v.d[1]}}, {0.5, {v.d[0]}}});
    }
    return 0.0;
}

// v = 2π·r/t; fields r, t, v.
double solveCircularVelocity(int unknown, const FieldValues& v) {
    const double r = v.f[0], t = v.f[1], vel = v.f[2];
    switch (unknown) {
    case 1: return quot(t * vel, kTwoPi);
    case 2: return quot(kTwoPi * r, vel);
    case 3: return quot(kTwoPi * r, t);
    }
    return 0.0;
}

constexpr FieldRow kUnusedD{"D = ", "U", "", ""};
constexpr FieldRow kUnusedE{"E = ", "U", "", ""};
constexpr FieldRow kKept{"", "", "", "", true};

constexpr FieldRow kViRow{"vi = ", "m/s", "vi", "initial velocity in meters per second"};
constexpr std::string_view kAccelerationMeaning = "acceleration in meters per second squared";

constexpr std::array<Equation, 9> kEquations = {{
    {
        .index = 0,
        .listText = "Horizontal Position",
        .title = "Horizontal Position",
        .picture = "Kinematics_HorizontalPosition",
        .rowCount = 5,
        .defaultUnknown = 5,
        .rows = {{
            {"xi = ", "m", "xi", "initial horizontal position in meters"},
            kViRow,
            {"a = ", "m/s²", "t", "time in seconds"},
            {"t = ", "s", "a", kAccelerationMeaning},
            {"x = ", "m", "x", "final horizontal position in meters"},
        }},
        .description =
            "This equation finds the horizontal position as a function of time when the initial "
            "position, initial velocity, and acceleration is known. Set a = 0 m/s² when an object "
            "is moving at a constant speed. The first derivative of this function is velocity as a "
            "function of time and the second derivative of this function is the acceleration "
            "function.",
        .solve = &solvePosition,
    },
    {
        .index = 1,
        .listText = "Vertical Position",
        .title = "Vertical Position",
        .picture = "Kinematics_VerticalPosition",
        .rowCount = 5,
        .defaultUnknown = 5,
        .rows = {{
            {"yi = ", "m", "yi", "initial vertical position in meters"},
            kViRow,
            {"a = ", "m/s²", "t", "time in seconds"},
            {"t = ", "s", "a", kAccelerationMeaning},
            {"y = ", "m", "y", "final vertical position in meters"},
        }},
        .description =
            "This equation gives the vertical position as a function of time. If an object is under "
            "the influence of gravity such as a ball dropped from a height, set a = -9.8 m/s².  The "
            "first derivative of this function is velocity as a function of time and the second "
            "derivative of this function is the acceleration function.",
        .solve = &solvePosition,
    },
    {
        .index = 2,
        .listText = "Linear Acceleration",
        .title = "Linear Acceleration",
        .picture = "Kinematics_LinearAcceleration",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            kViRow,
            {"vf = ", "m/s", "vf", "final velocity in meters per second"},
            {"∆t = ", "s", "∆t", "change of time in seconds"},
            {"a = ", "m/s²", "a", kAccelerationMeaning},
            kKept,
        }},
        .description =
            "Acceleration is defined as the change of velocity (m/s) over the change of time (s) "
            "which gives a unit of m/s/s or m/s². This unit represents the change of velocity per "
            "second. For example, if the acceleration is 5 m/s² then the object is gaining 5 m/s of "
            "velocity every second.",
        .solve = &solveAcceleration,
    },
    {
        .index = 3,
        .listText = "Centripetal Acceleration",
        .title = "Centripetal Acceleration",
        .picture = "Kinematics_Centripetal",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"v = ", "m/s", "v", "velocity in meters per second"},
            {"r = ", "m", "r", "radius in meters to the center of the circle"},
            {"a = ", "m/s²", "a",
             "centripetal acceleration in m/s² directed to the center of the circle"},
            kUnusedD,
            kUnusedE,
        }},
        .description =
            "When an object goes around in a circular path even at a constant speed, there is a "
            "circular acceleration directed toward the center of the circle.",
        .solve = &solveCentripetal,
    },
    {
        .index = 4,
        .listText = "Instantaneous Velocity",
        .title = "Instantaneous Velocity",
        .picture = "Kinematics_InstantaneousVelocity",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            kViRow,
            {"a = ", "m/s²", "a", kAccelerationMeaning},
            {"t = ", "s", "t", "clock time in seconds"},
            {"vf = ", "m/s", "vf", "final velocity in meters per second"},
            kUnusedE,
        }},
        .description =
            "The first derivative of the position function gives you this — the velocity as a "
            "function of time. More simply, this function tells you the object's exact velocity at "
            "a given point in time when the initial velocity and acceleration is known.",
        .solve = &solveInstantaneous,
    },
    {
        .index = 5,
        .listText = "Velocity thru Displacement",
        .title = "Velocity through a displacement",
        .picture = "Kinematics_VelocityThruDisplacement",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            kViRow,
            {"a = ", "m/s²", "a", kAccelerationMeaning},
            {"∆x = ", "m", "∆x", "change of posiition in meters — can be vertical or horizontal"},
            {"vf = ", "m/s", "vf", "final velocity in meters per second"},
            kKept,
        }},
        .description =
            "Find the final velocity of an object as it accelerates through a given displacement "
            "when the time interval is unknown.",
        .solve = &solveThruDisplacement,
    },
    {
        .index = 6,
        .listText = "Average Velocity (1)",
        .title = "Average Velocity",
        .picture = "Kinematics_AverageVelocity",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            {"x = ", "m", "x", "final position in meters"},
            {"xi = ", "m", "xi", "initial position in meters"},
            {"∆t = ", "s", "∆t", "change in time in seconds"},
            {"v = ", "m/s", "v", "velocity in meters per second"},
            kUnusedE,
        }},
        .description =
            "Average velocity is defined at the change of position over the change of time giving "
            "a unit of meters per second.",
        .solve = &solveAverageVelocity,
    },
    {
        .index = 7,
        .listText = "Average Velocity (2)",
        .title = "Average Velocity (2)",
        .picture = "Kinematics_AverageVelocity2",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"vi = ", "m/s", "vi", "the initial velocity in meters per second"},
            {"vf = ", "m/s", "vf", "the final velocity in meters per second"},
            {"v = ", "m/s", "v", "the average velocity in meters per second"},
            kUnusedD,
            kUnusedE,
        }},
        .description = "The midpoint between the initial and final velocity is the average velocity",
        .solve = &solveMeanVelocity,
    },
    {
        .index = 8,
        .listText = "Linear Velocity (circular)",
        .title = "Linear velocity around a circle",
        .picture = "Kinematics_circularlinear",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"r = ", "m", "r", "the radius in meters to the center of the circle"},
            {"t = ", "s", "t",
             "the time period to complete one rotation around the circle in seconds"},
            {"v = ", "m/s", "v", "the linear velocity in meters per second"},
            {},
            {},
        }},
        .description =
            "The linear velocity of an object going around a circular path with a circumference "
            "of C = 2πr",
        .solve = &solveCircularVelocity,
    },
}};

}  // namespace

const Topic& kinematicsTopic() {
    static constexpr Topic topic{
        .index = 0,
        .name = "Kinematics",
        .equations = kEquations,
        .quietUntilLaunched = true,
    };
    return topic;
}

}  // namespace orrimax::formula
