#pragma once
// Gravity around a planetary body and around the sun, in double precision.
//
// With G = 6.67e-11 N·m²/kg² and π = 3.141592653589793, at a distance r (m)
// from a body of mass M (kg), for a second object of mass m (kg):
//   g = (G·M) / r²                       acceleration, m/s²
//   F = ((G·M)·m) / r²                   force on the second object, N
//   v = sqrt((G·M) / r)                  circular orbital speed, m/s
//   T = sqrt(((4·π)·π·r³) / (G·M))       orbital period, s (Kepler's third law)
// evaluated in that order of operations, squares and cubes by pow(r, 2.0)
// and pow(r, 3.0). Around the sun (mass Ms at distance d) the same formulas
// give the acceleration, the pull on the second object and, with M in place
// of m, the pull on the body itself.
// Nothing is clamped: zero distances give infinities (or not-a-number for
// 0/0), negative radicands not-a-number; the texts show them as "INF"/"NaN".
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace orrimax::gravity {

inline constexpr double kGravitationalConstant = 6.67e-11;
inline constexpr double kPi = 3.141592653589793;
inline constexpr int kRadiusMultiples = 10;

// The six typed inputs.
struct GravityInputs {
    double planetMass = 0;          // M, kg
    double planetRadius = 0;        // R, m
    double distanceFromCentre = 0;  // r, m
    double secondMass = 0;          // m, kg
    double sunMass = 0;             // Ms, kg
    double sunDistance = 0;         // d, m
};

// Acceleration, force, orbital speed and period at one distance.
struct OrbitValues {
    double acceleration;  // m/s²
    double force;         // N
    double speed;         // m/s
    double period;        // s
};

// Around the sun: the OrbitValues at d plus the sun's pull on the body.
struct SunValues {
    double acceleration;      // m/s²
    double forceOnSecondary;  // N
    double forceOnPlanet;     // N
    double speed;             // m/s
    double period;            // s
};

OrbitValues orbitAt(double attractingMass, double secondMass, double distance);
SunValues sunValues(const GravityInputs& in);

// One column of a result list: its heading and how its value is written.
struct ResultColumn {
    std::string_view heading;
    std::string_view mask;         // number mask; empty for the row's name column
    std::string_view compactMask;  // the same value in exponent form
};

// One cell's text under its column's mask, and the same value in exponent
// form for a column too narrow for the fixed form (a neutron star's surface
// gravity, 1.3e12 m/s², is 17 characters under "#.000"). A row's name and
// a value already in exponent form are their own compact form.
struct ListCell {
    std::string text;
    std::string compact;
};
using ListRow = std::vector<ListCell>;

// The three lists' columns, headings and masks.
extern const std::array<ResultColumn, 5> kMultiplesColumns;  // around the body, 1R to 10R
extern const std::array<ResultColumn, 4> kDistanceColumns;   // around the body, at r
extern const std::array<ResultColumn, 5> kSunColumns;        // around the sun, at d

// All three lists' texts for one set of inputs. A zero input counts as 0
// whatever its sign bit: a mass or distance typed as "-0" gives the lists
// of a typed 0.
struct GravityTables {
    std::vector<ListRow> multiples;  // 11 rows: row 0 the centre ("0" in every cell), rows 1..10
    ListRow distance;                // one row, at r
    ListRow sun;                     // one row, at d
};
GravityTables gravityTables(const GravityInputs& in);

// The first texts of each list before any computation.
std::vector<ListRow> initialMultiplesRows();

}  // namespace orrimax::gravity
