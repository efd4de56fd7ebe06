#pragma once
// Damped simple harmonic motion and its time derivatives, in double precision:
//
//   x(t) = A e^(−bt/2m) cos(ωt + δ)                                  m
//   v(t) = −(b/2m) A e^(−bt/2m) cos θ − ω A e^(−bt/2m) sin θ          m/s
//   a(t) = A e^(−bt/2m) [(b²/4m² − ω²) cos θ + (b/m) ω sin θ]         m/s²
//
// with θ = ωt + δ, the mass m in kg, the damping constant b in kg/s, the
// amplitude A in m, the phase δ in rad and the angular frequency ω in rad/s.
// In the pendulum setting the length field stands in the mass's place.
#include "core/oscillations/oscillator_fields.h"

namespace orrimax::oscillations {

struct DampedMotion {
    double m = 1, b = 0, A = 0, delta = 0, omega = 0;

    double position(double t) const;
    double velocity(double t) const;
    double acceleration(double t) const;
};

// The motion the fields describe: an empty mass field means 1 kg (a typed 0
// stays 0); every other empty or non-numeric field reads as 0.
DampedMotion motionFrom(const OscillatorFields& fields);

}  // namespace orrimax::oscillations
