// Optics & Waves: refraction, the diffraction grating, wave velocity and
// frequency, in SI units (speeds in m/s, wavelengths and distances in m,
// frequencies in Hz, periods in s, angles in degrees; indices of refraction
// and line numbers have no unit).
//
//   n = c/v    sin θ = n₂/n₁    n₁·sin θ₁ = n₂·sin θ₂    n·λ = d·sin θ
//   v = f·λ    f = 1/T
//
// Single-precision fields and results, every step in double, by the rule of
// core/formula/precision.h. The speed of
// light is no constant of any formula: it is pre-filled into its row as
// "3e8" and read back like any typed value.
#include <cmath>

#include "core/formula/catalogue.h"
#include "core/formula/precision.h"
#include "core/formula/topics/product_laws.h"
#include "core/formula/topics/typed_ratio.h"

namespace orrimax::formula {
namespace {

// Slightly below π/180; at whole multiples of 90º the sine is exact
// (core/formula/precision.h).
constexpr double kDegreesToRadians = 0.017453292519943;
constexpr double kRadiansToDegrees = 57.29577951308232;

// n = c/v; fields v, c, n.
double solveIndex(int unknown, const FieldValues& v) {
    const double vel = v.f[0], c = v.f[1], n = v.f[2];
    switch (unknown) {
    case 1: return quot(c, n);
    case 2: return n * vel;
    case 3: return quot(c, vel);
    }
    return 0.0;
}

// sin θ = n₂/n₁; fields n₁, n₂, θ. θ comes back in -90..90.
double solveCriticalAngle(int unknown, const FieldValues& v) {
    const double n1 = v.f[0], n2 = v.f[1], theta = v.f[2];
    switch (unknown) {
    case 1: return quot(n2, sineOfDegrees(theta, kDegreesToRadians));
    case 2: return n1 * sineOfDegrees(theta, kDegreesToRadians);
    case 3: return kRadiansToDegrees * arcSine(quot(n2, n1));
    }
    return 0.0;
}

// The ratio n·sin θ / n' under Snell's arc sine, from the indices n and n'
// (`typedN`, `typedOther`: the fields as parsed) and the angle θ. At an odd
// multiple of 30º that is not one of 90º the sine is exactly ±½, which the
// radians miss by a rounding (sin 150º reads a rounding past ½, so n₁ 2 and
// n₂ 1 gave no angle at all; sin 30º one short of it, an angle 1e-5º short
// of 90º): there the ratio is exactly ±1 where the typed indices make
// n·(±½) exactly ±n' (core/formula/topics/typed_ratio.h), the ray grazing
// the surface at ±90º.
double snellRatio(double n, double theta, double other, double typedN, double typedOther) {
    const double computed = quot(n * sineOfDegrees(theta, kDegreesToRadians), other);
    const double turn = std::fmod(theta, 360.0);
    if (std::fmod(turn, 30.0) != 0.0) return computed;
    const int twelfths = static_cast<int>(turn / 30.0 + 12.0) % 12;  // sine +½ at 1 and 5, −½ at 7 and 11
    if (twelfths != 1 && twelfths != 5 && twelfths != 7 && twelfths != 11) return computed;
    return typedRatio(computed, {typedN, twelfths < 6 ? 0.5 : -0.5}, {typedOther});
}

// n₁·sin θ₁ = n₂·sin θ₂; fields n₁, θ₁, n₂, θ₂. Angles come back in -90..90.
double solveSnell(int unknown, const FieldValues& v) {
    const double n1 = v.f[0], theta1 = v.f[1], n2 = v.f[2], theta2 = v.f[3];
    switch (unknown) {
    case 1: return quot(n2 * sineOfDegrees(theta2, kDegreesToRadians), sineOfDegrees(theta1, kDegreesToRadians));
    case 2: return kRadiansToDegrees * arcSine(snellRatio(n2, theta2, n1, v.d[2], v.d[0]));
    case 3: return quot(n1 * sineOfDegrees(theta1, kDegreesToRadians), sineOfDegrees(theta2, kDegreesToRadians));
    case 4: return kRadiansToDegrees * arcSine(snellRatio(n1, theta1, n2, v.d[0], v.d[2]));
    }
    return 0.0;
}

// n·λ = d·sin θ; fields n, λ, θ, d. θ comes back in -90..90; n·λ typed as
// exactly ±d gives ±90º (core/formula/topics/typed_ratio.h).
double solveGrating(int unknown, const FieldValues& v) {
    const double n = v.f[0], lambda = v.f[1], theta = v.f[2], d = v.f[3];
    switch (unknown) {
    case 1: return quot(d * sineOfDegrees(theta, kDegreesToRadians), lambda);
    case 2: return quot(d * sineOfDegrees(theta, kDegreesToRadians), n);  // as the line number
    case 3: return arcSine(typedRatio(quot(n * lambda, d), {v.d[0], v.d[1]}, {v.d[3]})) * kRadiansToDegrees;
    case 4: return quot(n * lambda, sineOfDegrees(theta, kDegreesToRadians));
    }
    return 0.0;
}

// f = 1/T; fields f, T.
double solveFrequency(int unknown, const FieldValues& v) {
    const double f = v.f[0], t = v.f[1];
    switch (unknown) {
    case 1: return quot(1.0, t);
    case 2: return quot(1.0, f);
    }
    return 0.0;
}

constexpr FieldRow kEmpty{};
constexpr FieldRow kFrequencyRow{"f = ", "Hz", "f", "the frequency in hertz or inverse seconds"};
constexpr FieldRow kWavelengthRow{"λ = ", "m", "λ", "the wavelength in meters"};

constexpr std::array<Equation, 6> kEquations = {{
    {
        .index = 0,
        .listText = "Index of Refraction",
        .title = "Index of Refraction",
        .picture = "waves_indexRefraction",
        .rowCount = 3,
        .defaultUnknown = 3,
        .prefills = {{{1, "3e8"}}},
        .rows = {{
            {"v = ", "m/s", "v", "velocity of the light ray in meters per second"},
            {"c = ", "m/s", "c", "the speed of light in meters per second"},
            {"n = ", "n", "n", "the index of refraction which has no unit"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "The index of refraction is a measure of a bending of a ray of light when passing "
            "from one medium to another medium. For example, when light passes from air into "
            "water, the ray of light will bend.",
        .solve = &solveIndex,
    },
    {
        .index = 1,
        .listText = "Critical Angle",
        .title = "Critical Angle",
        .picture = "waves_criticalAngle",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            {"n₁ = ", "", "n₁", "the index of refraction of the first medium"},
            {"n₂ = ", "", "n₂", "the index of refraction of the second medium"},
            {"θ= ", "º", "θ", "the angle at which total internal reflection occurs in degrees"},
            kEmpty,
            kEmpty,
        }},
        .description = "The threshold angle at which total internal reflection occurs",
        .solve = &solveCriticalAngle,
    },
    {
        .index = 2,
        .listText = "Snelle's Law",
        .title = "Snelle's Law",
        .picture = "waves_snelleslaw",
        .rowCount = 4,
        .defaultUnknown = 4,
        .rows = {{
            {"n₁ = ", "", "n₁", "the index of refraction for medium one"},
            {"θ₁ = ", "º", "θ₁", "the angle of the light ray for medium one"},
            {"n₂ = ", "", "n₂", "the index of refraction for medium two"},
            {"θ₂ = ", "º", "θ₂", "the angle of the light ray for medium two"},
            kEmpty,
        }},
        // The description's apostrophe is the typographic one (’).
        .description =
            "Snelle’s Law describes the relationship between the angle of incidence and "
            "refraction when light passes from one medium into another.",
        .solve = &solveSnell,
    },
    {
        .index = 3,
        .listText = "Interference Fringes",
        .title = "Interference Fringes",
        .picture = "waves_interferenceFringes",
        .rowCount = 4,
        .defaultUnknown = 3,
        .rows = {{
            {"n = ", "", "n", "the spectral line number"},
            kWavelengthRow,
            {"θ = ", "º", "θ", "the angle in degrees between the lines"},
            {"d = ", "m", "d", "the distance between the fringes in meters"},
            kEmpty,
        }},
        .description =
            "When a chemical element is burned and the light is passed through a diffraction "
            "grating, spectral lines are formed where d is the distance between the diffraction "
            "gratings, θ is the angle between the lines, and n refers to the spectral line "
            "number.",
        .solve = &solveGrating,
    },
    {
        .index = 4,
        .listText = "Wave Velocity",
        .title = "Velocity of a wave",
        .picture = "waves_velocityWave",
        .rowCount = 3,
        .defaultUnknown = 3,
        .rows = {{
            kFrequencyRow,
            kWavelengthRow,
            {"v = ", "m/s", "v", "the velocity of the wave in meters per second"},
            kEmpty,
            kEmpty,
        }},
        .description =
            "The velocity of a wave is given by the product of the frequency of the wave and the "
            "wavelength. The velocity of an electromagnetic wave in a vacuum is 3 x 10⁸ m/s",
        .solve = &solveProduct,  // v = f·λ
    },
    {
        .index = 5,
        .listText = "Frequency",
        .title = "Frequency",
        .picture = "waves_frequency",
        .rowCount = 2,
        .defaultUnknown = 2,
        .rows = {{
            kFrequencyRow,
            {"T = ", "s", "T", "the time period in seconds"},
            kEmpty,
            kEmpty,
            kEmpty,
        }},
        .description =
            "Frequency is how often something repeats itself in a given amount of time whereas "
            "time period is how long something takes to occur",
        .solve = &solveFrequency,
    },
}};

}  // namespace

const Topic& opticsWavesTopic() {
    static constexpr Topic topic{
        .index = 7,
        .name = "Optics & Waves",
        .equations = kEquations,
    };
    return topic;
}

}  // namespace orrimax::formula
