#pragma once
// Damped simple harmonic motion, m·x″ + b·x′ + k·x = 0 with k = m·ω², and its
// time derivatives, in double precision. With γ = b/2m:
//
//   underdamped (ω² > γ²), ωd = √(ω² − γ²) with the sign of ω:
//     x(t) = A e^(−γt) cos(ωd t + δ)                                  m
//     v(t) = −γ x − ωd A e^(−γt) sin θ                                m/s
//     a(t) = A e^(−γt) [(γ² − ωd²) cos θ + 2γ ωd sin θ]               m/s²
//   critically damped (ω² = γ²):
//     x(t) = A cos δ · e^(−γt),  v = −γ x,  a = γ² x
//   overdamped (ω² < γ²), κ = √(γ² − ω²), roots r₁ = −γ + κ, r₂ = −γ − κ:
//     x(t) = A e^(−γt) (cos δ cosh κt − sin δ sinh κt)
//          = C₁ e^(r₁t) + C₂ e^(r₂t),  C₁ = A (cos δ − sin δ)/2,  C₂ = A (cos δ + sin δ)/2
//
// with θ = ωd t + δ, the mass m in kg, the damping constant b in kg/s, the
// amplitude A in m, the phase δ in rad and the angular frequency ω (the
// undamped √(k/m)) in rad/s. The three forms join continuously as b passes
// the critical value 2mω: each starts at x(0) = A cos δ, and the damped
// motion oscillates at ωd, not at ω, and not at all at or beyond critical
// damping. With b = 0 it is A cos(ωt + δ). A mass of 0 (γ not finite) gives
// no number. In the pendulum setting the length L (m) stands in the mass's
// place, so there b is in m/s and γ = b/2L.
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
