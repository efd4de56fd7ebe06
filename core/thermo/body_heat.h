#pragma once
// One body of the heat exchange and the way heat moves it through its phases.
//
// Units: temperatures K, mass g, specific heats cal/(g·K), latent heats
// cal/g, heat cal, entropy cal/K.
//
// Phases: solid below the melting temperature Tm, liquid from Tm to the
// vaporisation temperature Tv, vapour above Tv (Tm < Tv). The body's state is
// its temperature and, while the temperature sits on Tm or Tv, the fraction
// of its mass already in the phase above.
//
// Heat q taken up (q < 0: given off) moves the state along its path:
//   within a phase, m·∫c dT: m·c·ΔT with the phase's specific heat, or
//     m·Δu with the Debye energy u per gram (core/thermo/debye.h) while the
//     Debye law is in force, at every temperature;
//   at a transition, the latent heat m·L turns the mass over from one phase
//     to the other at constant temperature.
// Heat that reaches a transition stops the temperature there and goes into
// the phase change; only what is left after the whole latent heat carries on
// into the next phase. The entropy taken up on the way is m·∫c dT/T within
// each phase (m·c·ln(T2/T1), or m·Δs with the Debye entropy) plus q/T for
// the heat q that changes phase at a transition of temperature T.
//
// Precision: the body's inputs are single precision; everything formed from
// them, m·c and m·L included, the state and the heat are double precision, so
// that no product of two inputs overflows and the heat the body takes is the
// heat its state shows.

namespace orrimax::thermo {

struct Body {
    float t0 = 0;           // initial temperature, K
    float mass = 0;         // g
    float resistance = 0;   // K·m/W (see core/thermo/heat_exchange.h)
    float cSolid = 0;       // cal/(g·K)
    float cLiquid = 0;      // cal/(g·K)
    float cVapor = 0;       // cal/(g·K)
    float latentMelt = 0;   // cal/g
    float latentVapor = 0;  // cal/g
    float meltTemp = 0;     // Tm, K
    float vaporTemp = 0;    // Tv, K
    bool debye = false;     // the Debye law replaces the three phase values
    float debyeTemp = 0;    // Θ, K
    float molarMass = 0;    // g/mol, for the Debye law
};

struct BodyState {
    double temp = 0;   // K
    double upper = 1;  // on Tm or Tv: the fraction of the mass in the phase above
};

// A body at rest at temperature `t`; on a transition it is all in the phase above.
BodyState restingState(double t);

// The specific heat at temperature `t`, cal/(g·K): the Debye value, or the
// phase value, where a temperature exactly on a transition takes the phase above.
double specificHeat(const Body& body, double t);

// Moves `state` by the heat `q` (cal, positive into the body) and returns the
// entropy taken up on the way, cal/K. Heat beyond what the body holds above
// 0 K leaves it at 0 K.
double takeHeat(const Body& body, BodyState& state, double q);

}  // namespace orrimax::thermo
