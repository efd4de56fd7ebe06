#include "core/oscillations/damped_motion.h"

#include <cmath>

namespace orrimax::oscillations {

namespace {

// x, v and a at one time.
struct State {
    double x, v, a;
};

State stateAt(const DampedMotion& d, double t) {
    const double gamma = d.b / (2 * d.m);
    // A mass of 0 leaves the motion undefined: no number, shown as such.
    if (!std::isfinite(gamma)) return {NAN, NAN, NAN};
    const double disc = d.omega * d.omega - gamma * gamma;
    if (disc > 0) {
        const double wd = std::copysign(std::sqrt(disc), d.omega);
        const double e = d.A * std::exp(-gamma * t);
        const double theta = wd * t + d.delta;
        const double c = std::cos(theta), s = std::sin(theta);
        return {e * c, -gamma * e * c - wd * e * s, e * ((gamma * gamma - wd * wd) * c + 2 * gamma * wd * s)};
    }
    if (disc == 0) {
        const double x = d.A * std::cos(d.delta) * std::exp(-gamma * t);
        return {x, -gamma * x, gamma * gamma * x};
    }
    // Overdamped.
    const double kappa = std::sqrt(-disc);
    // r₁·r₂ = ω²: the root of larger size is formed directly and the other as
    // the quotient, so neither loses its digits when ω is small beside γ.
    double r1, r2;
    if (gamma > 0) {
        r2 = -(gamma + kappa);
        r1 = d.omega * d.omega / r2;
    } else {
        r1 = kappa - gamma;
        r2 = d.omega * d.omega / r1;
    }
    const double c1 = d.A * (std::cos(d.delta) - std::sin(d.delta)) / 2;
    const double c2 = d.A * (std::cos(d.delta) + std::sin(d.delta)) / 2;
    const double e1 = c1 * std::exp(r1 * t), e2 = c2 * std::exp(r2 * t);
    return {e1 + e2, r1 * e1 + r2 * e2, r1 * r1 * e1 + r2 * r2 * e2};
}

}  // namespace

double DampedMotion::position(double t) const { return stateAt(*this, t).x; }
double DampedMotion::velocity(double t) const { return stateAt(*this, t).v; }
double DampedMotion::acceleration(double t) const { return stateAt(*this, t).a; }

DampedMotion motionFrom(const OscillatorFields& fields) {
    DampedMotion d;
    d.m = fields.text(Field::Parameter2).empty() ? 1.0 : fields.value(Field::Parameter2);
    d.b = fields.value(Field::Damping);
    d.A = fields.value(Field::Amplitude);
    d.delta = fields.value(Field::Phase);
    d.omega = fields.value(Field::Omega);
    return d;
}

}  // namespace orrimax::oscillations
