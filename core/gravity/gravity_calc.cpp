#include "core/gravity/gravity_calc.h"

#include <cmath>
#include <initializer_list>

#include "core/numbers/number_text.h"

namespace orrimax::gravity {
namespace {

constexpr double G = kGravitationalConstant;

// A fixed-form text from 2^53 on shows the digits its double carries, then
// zeros: 1.334e22 N reads "13340000000000000000000.000", not its binary
// value "13340000000000001048576.000".
ListCell cell(const ResultColumn& column, double value) {
    return {formatMaskCarried(value, column.mask), formatMask(value, column.compactMask)};
}

ListCell named(std::string name) { return {name, name}; }

// A zero typed with a minus sign ("-0", "-.0") reads as the double -0, which
// turned the infinities of a zero into not-a-number: (4π²r³) / (G·-0) is -∞
// and its square root NaN, so a planet mass of -0 showed every period as
// "NaN" where 0 shows "INF"; a distance of -0 did the same to the speeds.
GravityInputs withPlainZeros(GravityInputs in) {
    for (double* v : {&in.planetMass, &in.planetRadius, &in.distanceFromCentre, &in.secondMass, &in.sunMass,
                      &in.sunDistance})
        if (*v == 0) *v = 0.0;
    return in;
}

}  // namespace

const std::array<ResultColumn, 5> kMultiplesColumns{{
    {"Radius from Center (m)", "", ""},
    {"Acceleration (m/s²)", "#.000", "#.000e"},
    {"Force (N)", "#.000", "#.000e"},
    {"Orbital Velocity (m/s)", "#.000e", "#.000e"},
    {"Orbital Time (s)", "#.000e", "#.000e"},
}};

const std::array<ResultColumn, 4> kDistanceColumns{{
    {"Acceleration (m/s²)", "#.000", "#.000e"},
    {"Force (N)", "#.000e", "#.000e"},
    {"Orbital Velocity (m/s)", "#.000e", "#.000e"},
    {"Orbital Time (s)", "#.000e", "#.000e"},
}};

const std::array<ResultColumn, 5> kSunColumns{{
    {"Acceleration (m/s²)", "#.000000", "#.000e"},
    {"Force on Secondary Mass (N)", "#.000", "#.000e"},
    {"Force on Planet (N)", "#.000e", "#.000e"},
    {"Orbital Velocity (m/s)", "#.000e", "#.000e"},
    {"Orbital Time (s)", "#.000e", "#.000e"},
}};

OrbitValues orbitAt(double attractingMass, double secondMass, double distance) {
    const double gm = G * attractingMass;
    return {
        gm / std::pow(distance, 2.0),
        (gm * secondMass) / std::pow(distance, 2.0),
        std::sqrt(gm / distance),
        std::sqrt(((4.0 * kPi) * kPi * std::pow(distance, 3.0)) / gm),
    };
}

SunValues sunValues(const GravityInputs& in) {
    const OrbitValues o = orbitAt(in.sunMass, in.secondMass, in.sunDistance);
    const double forceOnPlanet = ((G * in.sunMass) * in.planetMass) / std::pow(in.sunDistance, 2.0);
    return {o.acceleration, o.force, forceOnPlanet, o.speed, o.period};
}

std::vector<ListRow> initialMultiplesRows() {
    return std::vector<ListRow>(kRadiusMultiples + 1, ListRow(kMultiplesColumns.size(), named("0")));
}

GravityTables gravityTables(const GravityInputs& typed) {
    const GravityInputs in = withPlainZeros(typed);
    GravityTables t;
    t.multiples = initialMultiplesRows();
    for (int i = 1; i <= kRadiusMultiples; ++i) {
        const OrbitValues o = orbitAt(in.planetMass, in.secondMass, static_cast<double>(i) * in.planetRadius);
        t.multiples[static_cast<std::size_t>(i)] = {
            named(std::to_string(i) + "R"),
            cell(kMultiplesColumns[1], o.acceleration),
            cell(kMultiplesColumns[2], o.force),
            cell(kMultiplesColumns[3], o.speed),
            cell(kMultiplesColumns[4], o.period),
        };
    }
    const SunValues s = sunValues(in);
    t.sun = {cell(kSunColumns[0], s.acceleration), cell(kSunColumns[1], s.forceOnSecondary),
             cell(kSunColumns[2], s.forceOnPlanet), cell(kSunColumns[3], s.speed), cell(kSunColumns[4], s.period)};
    const OrbitValues r = orbitAt(in.planetMass, in.secondMass, in.distanceFromCentre);
    t.distance = {cell(kDistanceColumns[0], r.acceleration), cell(kDistanceColumns[1], r.force),
                  cell(kDistanceColumns[2], r.speed), cell(kDistanceColumns[3], r.period)};
    return t;
}

}  // namespace orrimax::gravity
