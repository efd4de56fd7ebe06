#pragma once
// Calorimetry of the tests, written apart from the step: a body's heat
// content and entropy as closed forms over its phases, and the common
// temperature two bodies reach when the heat one gives is the heat the other
// takes. The Debye energy and entropy per gram come from core/thermo/debye.h,
// which debye_test.cpp holds against the Debye integral.
#include <algorithm>
#include <cmath>

#include "core/thermo/body_heat.h"
#include "core/thermo/debye.h"

namespace orrimax::thermo::calorimetry {

inline Body body(float t0, float mass, float cS, float cL, float cV, float latentMelt, float latentVapor, float meltTemp,
                 float vaporTemp, float resistance) {
    return Body{.t0 = t0, .mass = mass, .resistance = resistance, .cSolid = cS, .cLiquid = cL, .cVapor = cV,
                .latentMelt = latentMelt, .latentVapor = latentVapor, .meltTemp = meltTemp, .vaporTemp = vaporTemp};
}

// Water with the window's preset values.
inline Body water(float t0, float mass) { return body(t0, mass, 0.505f, 1.0f, 0.497f, 79.847f, 539.4f, 273.15f, 373.15f, 4); }

// A body of one specific heat whose transitions lie far outside the run.
inline Body plain(float t0, float mass, float c, float resistance) {
    return body(t0, mass, c, c, c, 80, 540, 1, 100000, resistance);
}

// Heat content, cal, relative to the solid at its melting temperature; on a
// transition `upper` of the mass is in the phase above.
inline double enthalpy(const Body& b, double t, double upper = 1) {
    const double m = b.mass, tm = b.meltTemp, tv = b.vaporTemp;
    const double melt = m * b.latentMelt, vapor = m * b.latentVapor;
    double latent = 0;
    if (t > tm) latent += melt;
    if (t == tm) latent += upper * melt;
    if (t > tv) latent += vapor;
    if (t == tv) latent += upper * vapor;
    if (b.debye) return m * (debyeEnergy(t, b.debyeTemp, b.molarMass) - debyeEnergy(tm, b.debyeTemp, b.molarMass)) + latent;
    if (t <= tm) return m * b.cSolid * (t - tm) + latent;
    if (t <= tv) return m * b.cLiquid * (t - tm) + latent;
    return m * b.cLiquid * (tv - tm) + m * b.cVapor * (t - tv) + latent;
}

// Entropy, cal/K, relative to the solid at its melting temperature (> 0 K).
inline double entropy(const Body& b, double t, double upper = 1) {
    const double m = b.mass, tm = b.meltTemp, tv = b.vaporTemp;
    double latent = 0;
    if (t > tm) latent += m * b.latentMelt / tm;
    if (t == tm) latent += upper * m * b.latentMelt / tm;
    if (t > tv) latent += m * b.latentVapor / tv;
    if (t == tv) latent += upper * m * b.latentVapor / tv;
    if (b.debye) return m * (debyeEntropy(t, b.debyeTemp, b.molarMass) - debyeEntropy(tm, b.debyeTemp, b.molarMass)) + latent;
    if (t <= tm) return m * b.cSolid * std::log(t / tm) + latent;
    if (t <= tv) return m * b.cLiquid * std::log(t / tm) + latent;
    return m * b.cLiquid * std::log(tv / tm) + m * b.cVapor * std::log(t / tv) + latent;
}

// The temperature at which A and B hold, together, the heat they started with.
inline double commonTemperature(const Body& a, const Body& b) {
    const double total = enthalpy(a, a.t0) + enthalpy(b, b.t0);
    double low = std::min(a.t0, b.t0), high = std::max(a.t0, b.t0);
    for (int i = 0; i < 200; ++i) {
        const double mid = 0.5 * (low + high);
        (enthalpy(a, mid) + enthalpy(b, mid) < total ? low : high) = mid;
    }
    return high;
}

}  // namespace orrimax::thermo::calorimetry
