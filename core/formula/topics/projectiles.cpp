// Projectiles: launch components, flight position and range, in SI units
// (positions in m, velocities in m/s, gravity in m/s², times in s, angles in
// degrees). Single-precision fields and results, every step in double, by
// the rule of core/formula/precision.h; the groupings below are the
// formulas' own, evaluated left to right. The angle
// factors differ in their digits from equation to equation and are kept as
// they are. Positions and vertical velocities, sums of products of the
// fields, are the exact sums of the typed decimals where those are short
// enough (core/formula/topics/typed_sum.h); the vertical position's viy and
// g, such sums divided by t or t², are 0 where the sum is 0 for the typed
// decimals.
#include "core/formula/catalogue.h"
#include "core/formula/precision.h"
#include "core/formula/topics/time_root.h"
#include "core/formula/topics/typed_ratio.h"
#include "core/formula/topics/typed_sum.h"
#include "core/numbers/exact_sum.h"

namespace orrimax::formula {
namespace {

constexpr double kDegreesToRadiansShort = 0.01745329251994;  // component equations
constexpr double kDegreesToRadians = 0.017453292519943;      // range and angle
constexpr double kRadiansToDegrees = 57.29577951308232;      // range and angle

// vix = vi·cos θ; fields vi, θ, vix. θ comes back in 0..180.
double solveHorizontalComponent(int unknown, const FieldValues& v) {
    const double vi = v.f[0], theta = v.f[1], vix = v.f[2];
    switch (unknown) {
    case 1: return quot(vix, cosineOfDegrees(theta, kDegreesToRadiansShort));
    case 2: return quot(arcCosine(quot(vix, vi)), kDegreesToRadiansShort);
    case 3: return vi * cosineOfDegrees(theta, kDegreesToRadiansShort);
    }
    return 0.0;
}

// viy = vi·sin θ; fields vi, θ, viy. θ comes back in -90..90.
double solveVerticalComponent(int unknown, const FieldValues& v) {
    const double vi = v.f[0], theta = v.f[1], viy = v.f[2];
    switch (unknown) {
    case 1: return quot(viy, sineOfDegrees(theta, kDegreesToRadiansShort));
    case 2: return quot(arcSine(quot(viy, vi)), kDegreesToRadiansShort);
    case 3: return vi * sineOfDegrees(theta, kDegreesToRadiansShort);
    }
    return 0.0;
}

// x = t·vix + xi; fields xi, vix, t, x.
double solveHorizontalPosition(int unknown, const FieldValues& v) {
    const double xi = v.f[0], vix = v.f[1], t = v.f[2], x = v.f[3];
    switch (unknown) {
    case 1: return typedSum(x - (t * vix), {{1, {v.d[3]}}, {-1, {v.d[2], v.d[1]}}});
    case 2: return quot((-xi) + x, t);
    case 3: return quot((-xi) + x, vix);
    case 4: return typedSum((t * vix) + xi, {{1, {v.d[2], v.d[1]}}, {1, {v.d[0]}}});
    }
    return 0.0;
}

// y = viy·t + yi - ½·g·t²; fields yi, viy, t, g, y. The time is the first
// one ahead at which height y is reached (core/formula/topics/time_root.h).
double solveVerticalPosition(int unknown, const FieldValues& v) {
    const double yi = v.f[0], viy = v.f[1], t = v.f[2], g = v.f[3], y = v.f[4];
    switch (unknown) {
    // Summed exactly, the acceleration being −g (time_root.h).
    case 1: return typedSum(exactPosition(y, -viy, g, t),
                            {{1, {v.d[4]}}, {-1, {v.d[1], v.d[2]}}, {0.5, {v.d[3], v.d[2], v.d[2]}}});
    // Positions first, as for g; 0 where the sum is 0 for the typed decimals.
    case 2: return typedZero(quot((y - yi) + quot((g * t) * t, 2.0), t),
                                 {{1, {v.d[4]}}, {-1, {v.d[0]}}, {0.5, {v.d[3], v.d[2], v.d[2]}}});
    // The acceleration is −g; the formula's own root is (−viy − √Δ)/(−g), in
    // double precision without cancellation; without gravity the linear time,
    // and at a typed top the one time viy/g.
    case 3: return shownPositionTime(viy, -g, yi, y, false, v.d[1], -v.d[3], v.d[0], v.d[4]);
    case 4: return typedZero(quot(2.0 * (((-y) + yi) + (t * viy)), t * t),
                                 {{-2, {v.d[4]}}, {2, {v.d[0]}}, {2, {v.d[2], v.d[1]}}});
    case 5: return typedSum(exactPosition(yi, viy, -g, t),
                            {{1, {v.d[0]}}, {1, {v.d[1], v.d[2]}}, {-0.5, {v.d[3], v.d[2], v.d[2]}}});
    }
    return 0.0;
}

// The ratio g·∆x / vi² under the arcsine of the launch angle. Where the
// typed decimals make g·∆x exactly ±vi², the farthest range, it is exactly
// ±1 (launched at ±45º): the single-precision fields put it a rounding past 1
// there (no angle: 14 m/s under 9.8 m/s² over 20 m) or short of it (an
// angle a square root of that rounding below 45º).
double rangeRatio(const FieldValues& v, double vi, double g, double dx) {
    return typedRatio(quot(g * dx, vi * vi), {v.d[2], v.d[3]}, {v.d[0], v.d[0]});
}

// ∆x = vi²·sin 2θ / g; fields vi, θ, g, ∆x. θ comes back in -45..45.
double solveRange(int unknown, const FieldValues& v) {
    const double vi = v.f[0], theta = v.f[1], g = v.f[2], dx = v.f[3];
    switch (unknown) {
    case 1: return root(quot(g * dx, sineOfDegrees(2.0 * theta, kDegreesToRadians)));
    case 2: return quot(kRadiansToDegrees * arcSine(rangeRatio(v, vi, g, dx)), 2.0);
    case 3: return quot((vi * vi) * sineOfDegrees(2.0 * theta, kDegreesToRadians), dx);
    case 4: return quot((vi * vi) * sineOfDegrees(2.0 * theta, kDegreesToRadians), g);
    }
    return 0.0;
}

// v² = vx² + vy²; fields vx, vy, v.
double solveOverallVelocity(int unknown, const FieldValues& v) {
    const double vx = v.f[0], vy = v.f[1], vel = v.f[2];
    switch (unknown) {
    case 1: return root((vel * vel) - (vy * vy));
    case 2: return root(((-vx) * vx) + (vel * vel));
    case 3: return root((vx * vx) + (vy * vy));
    }
    return 0.0;
}

// tan θ = vy/vx; fields vx, vy, θ.
double solveAngle(int unknown, const FieldValues& v) {
    const double vx = v.f[0], vy = v.f[1], theta = v.f[2];
    switch (unknown) {
    case 1: return quot(vy, tangentOfDegrees(theta, kDegreesToRadians));
    case 2: return vx * tangentOfDegrees(theta, kDegreesToRadians);
    case 3: return kRadiansToDegrees * arcTangent(quot(vy, vx));
    }
    return 0.0;
}

// vfy = viy - g·t; fields viy, g, t, vfy.
double solveVelocityByTime(int unknown, const FieldValues& v) {
    const double viy = v.f[0], g = v.f[1], t = v.f[2], vfy = v.f[3];
    switch (unknown) {
    case 1: return typedSum((g * t) + vfy, {{1, {v.d[1], v.d[2]}}, {1, {v.d[3]}}});
    case 2: return quot(viy - vfy, t);
    case 3: return quot(viy - vfy, g);
    case 4: return typedSum((-(g * t)) + viy, {{-1, {v.d[1], v.d[2]}}, {1, {v.d[0]}}});
    }
    return 0.0;
}

// vfy² = viy² - 2·g·∆y; fields viy, g, ∆y, vfy. A speed whose square is
// exactly 0 for the typed decimals is 0 (core/formula/topics/time_root.h).
double solveVelocityByDisplacement(int unknown, const FieldValues& v) {
    const double viy = v.f[0], g = v.f[1], dy = v.f[2], vfy = v.f[3];
    switch (unknown) {
    case 1:
        if (typedDiscriminantIsZero(v.d[3], -v.d[1], v.d[2], 0.0)) return 0.0;
        return root((vfy * vfy) + ((2.0 * g) * dy));
    case 2: return quot((viy * viy) - (vfy * vfy), 2.0 * dy);
    case 3: return quot((viy * viy) - (vfy * vfy), 2.0 * g);
    case 4:
        if (typedDiscriminantIsZero(v.d[0], v.d[1], v.d[2], 0.0)) return 0.0;
        return root((-((2.0 * g) * dy)) + (viy * viy));
    }
    return 0.0;
}

constexpr std::string_view kGravity = "9.80";

constexpr std::array<Equation, 9> kEquations = {{
    {
        .index = 0,
        .listText = "Initial Horizontal Velocity",
        .title = "Horizontal Velocity Components",
        .picture = "Projectile_Xcomponent",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"vi = ", "m/s", "vi", "initial velocity in meters per second"},
            {"θ = ", "º", "θ", "the launch angle measured in degrees"},
            {"vix= ", "m/s", "vix", "the amount of velocity in the x-direction in meters per second"},
            {"D = ", "U", "", ""},
            {"E = ", "U", "", ""},
        }},
        .description =
            "The initial horizontal velocity component of a projectile in the x-direction. "
            "The initial velocity is broken into two velocity components; the horizontal and "
            "vertical. These velocity components tell you much velocity there is in the x "
            "and y-dimensions.",
        .solve = &solveHorizontalComponent,
    },
    {
        .index = 1,
        .listText = "Initial Vertical Velocity",
        .title = "Vertical Velocity Components",
        .picture = "Projectile_Ycomponent",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"vi = ", "m/s", "vi", "initial velocity in meters per second"},
            {"θ = ", "º", "θ", "the launch angle measured in degrees"},
            {"viy= ", "m/s", "viy", "the amount of velocity in the y-direction in meters/second"},
            {"D = ", "U", "", ""},
            {"E = ", "U", "", ""},
        }},
        .description =
            "The initial vertical velocity component of a projectile in the y-direction. The "
            "initial velocity is broken into two velocity components; the horizontal and "
            "vertical. These velocity components tell you much velocity there is in the x "
            "and y-dimensions.",
        .solve = &solveVerticalComponent,
    },
    {
        .index = 2,
        .listText = "Horizontal Position",
        .title = "Horizontal Position",
        .picture = "Projectile_HorizontalPosition",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            {"xi = ", "m", "xi", "the initial position in meters"},
            {"vix = ", "m/s", "vix", "the initial horizontal horizontal velocity in meters/second"},
            {"t = ", "s", "t", "the clock time in seconds"},
            {"x = ", "m", "x", "the final horizontal position in meters"},
            {"E = ", "U", "", ""},
        }},
        .description =
            "This gives the projectile's horizontal position as a function of time. There is "
            "no acceleration term in this equation since projectiles do not accelerate in "
            "the x-direction, but only the y-direction.",
        .solve = &solveHorizontalPosition,
    },
    {
        .index = 3,
        .listText = "Vertical Position",
        .title = "Vertical Position",
        .picture = "Projectile_VerticalPosition",
        .rowCount = 5,
        .defaultUnknown = 5,
        .prefills = {{{3, kGravity}}},
        .rows = {{
            {"yi = ", "m", "yi", "the initial vertical position in meters"},
            {"viy = ", "m/s", "viy", "the initial vertical horizontal velocity in meters/second"},
            {"t = ", "s", "t", "the clock time in seconds"},
            {"g = ", "m/s²", "g", "the strength of gravity in meters per second squared"},
            {"y= ", "m", "y", "the final horizontal height in meters"},
        }},
        .description =
            "The vertical position of the projectile as a function of time. Unlike the "
            "horizontal position equation this equation does have the term g because "
            "projectiles are affected by the force of gravity in the y-direction",
        .solve = &solveVerticalPosition,
    },
    {
        .index = 4,
        .listText = "Horizontal Range",
        .title = "Horizontal Range",
        .picture = "Projectile_range",
        .rowCount = 4,
        .defaultUnknown = 4,
        .prefills = {{{2, kGravity}}},
        .rows = {{
            {"vi = ", "m/s", "vi", "the initial velocity in meters per second"},
            {"θ = ", "º", "θ", "the launch angle measured in degrees"},
            {"g = ", "m/s²", "g", "the strength of gravity in meters per second squared"},
            {"∆x = ", "m", "∆x", "the change in horizontal position measured in meters"},
            {"E = ", "U", "", ""},
        }},
        .description =
            "The range equation calculates the total change in horizontal position or simply "
            "the horizontal displacement of a projectile. The equation assumes the "
            "projectile is launched and then lands at the same height  — usually the ground "
            "level.",
        .solve = &solveRange,
    },
    {
        .index = 5,
        .listText = "Overall Velocity",
        .title = "Overall Velocity",
        .picture = "Projectile_overallVelocity",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"vx = ", "m/s", "vx", "horizontal velocity in meters per second"},
            {"vy = ", "m/s", "vy", "vertical velocity in meters per second"},
            {"v = ", "m/s", "v", "overall velocity in meters per second"},
            {"D = ", "U", "", ""},
            {"E = ", "U", "", ""},
        }},
        .description =
            "The overall velocity of a projectile is made up of two parts: the horizontal "
            "and vertical velocity component. These components make up the adjacent and "
            "opposite sides of a triangle and the overall velocity is found by using the "
            "pythagoren theorem to find the hypotenuse.",
        .solve = &solveOverallVelocity,
    },
    {
        .index = 6,
        .listText = "Overall Angle",
        .title = "Projectile Angle",
        .picture = "Projectile_Angle",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"vx = ", "m/s", "vx", "horizontal velocity in meters per second"},
            {"vy = ", "m/s", "vy", "vertical velocity in meters per second"},
            {"θ = ", "º", "θ", "angle of the projectile measured in degrees"},
            {},
            {},
        }},
        .description =
            "A projectile's angle can be found using the horizontal (vx) and vertical "
            "velocity (vy) components by applying tangent to the velocity vector triangle",
        .solve = &solveAngle,
    },
    {
        .index = 7,
        .listText = "Vertical Velocity (time)",
        .title = "Vertical Velocity (time)",
        .picture = "Projectile_verticalVelocity",
        .rowCount = 4,
        .defaultUnknown = 4,
        .prefills = {{{1, kGravity}}},
        .rows = {{
            {"viy = ", "m/s", "viy", "initial vertical velocity in meters per second"},
            {"g = ", "m/s2", "g", "the strength of gravity in meters per second squared"},
            {"t = ", "s", "t", "time in seconds"},
            {"vfy = ", "m/s", "vfy", "the final vertical velocity in meters per second"},
            {"E = ", "U", "", ""},
        }},
        .description =
            "The horizontal velocity of a projectile doesnt change because there is no force "
            "i the x-direction, but the vertical velocity changes by -9.8 m/s every second "
            "due to the acceleration of gravity in the y-direction",
        .solve = &solveVelocityByTime,
    },
    {
        .index = 8,
        .listText = "Vertical Velocity (displacement)",
        .title = "Vertical Velocity (displacement)",
        .picture = "Projectile_verticalVelocity2",
        .rowCount = 4,
        .defaultUnknown = 4,
        .prefills = {{{1, kGravity}}},
        .rows = {{
            {"viy = ", "m/s", "viy", "initial vertical velocity in meters per second"},
            {"g = ", "m/s²", "g", "the strength of gravity in meters per second squared"},
            {"∆y = ", "m", "∆y", "vertical displacement in meters"},
            {"vfy = ", "m/s", "vfy", "the final vertical velocity in meters per second"},
            {"E = ", "U", "", ""},
        }},
        .description =
            "This equation finds the final vertical velocity through a vertical displacement "
            "— it is a useful equation when you do not know the time.",
        .solve = &solveVelocityByDisplacement,
    },}};

}  // namespace

const Topic& projectilesTopic() {
    static constexpr Topic topic{
        .index = 1,
        .name = "Projectiles",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax::formula
