#include "core/oscillations/damped_motion.h"

#include <cmath>

namespace orrimax::oscillations {

namespace {

// x, v and a at one time.
struct State {
    double x, v, a;
};

// e^(r·t), with e^(r·0) = 1 also for an infinite rate.
double growth(double r, double t) { return t == 0 ? 1.0 : std::exp(r * t); }

// rate · e for a term whose factor e is a decay: 0 where e has run out of
// the double range, also beside a rate that has overflowed (γ² beyond 1e308
// met e^(−γt) = 0 as ∞ · 0, and a heavily damped oscillator at rest showed
// an acceleration of no number).
double decayed(double rate, double e) { return e == 0 ? 0.0 : rate * e; }

// √|a² − b²| for |a| ≥ |b|, formed without squaring a or b, which may overflow.
double rootOfDifference(double a, double b) {
    a = std::fabs(a);
    if (a == 0) return 0;
    const double q = std::fabs(b) / a;
    return a * std::sqrt((1 - q) * (1 + q));
}

State stateAt(const DampedMotion& d, double t) {
    const double gamma = d.b / (2 * d.m);
    // A mass of 0 leaves the motion undefined: no number, shown as such.
    if (!std::isfinite(gamma)) return {NAN, NAN, NAN};
    const double w = std::fabs(d.omega), g = std::fabs(gamma);
    if (w > g) {
        const double wd = std::copysign(rootOfDifference(w, g), d.omega);
        const double e = d.A * growth(-gamma, t);
        const double theta = wd * t + d.delta;
        const double c = std::cos(theta), s = std::sin(theta);
        return {e * c, -gamma * e * c - wd * e * s, decayed((gamma - wd) * (gamma + wd) * c + 2 * gamma * wd * s, e)};
    }
    if (w == g) {
        const double x = d.A * std::cos(d.delta) * growth(-gamma, t);
        return {x, -gamma * x, decayed(gamma * gamma, x)};
    }
    // Overdamped.
    const double kappa = rootOfDifference(g, w);
    // r₁·r₂ = ω²: the root of larger size is formed directly and the other as
    // the quotient, so neither loses its digits when ω is small beside γ.
    double r1, r2;
    if (gamma > 0) {
        r2 = -(gamma + kappa);
        r1 = w / r2 * w;
    } else {
        r1 = kappa - gamma;
        r2 = w / r1 * w;
    }
    const double c1 = d.A * (std::cos(d.delta) - std::sin(d.delta)) / 2;
    const double c2 = d.A * (std::cos(d.delta) + std::sin(d.delta)) / 2;
    const double e1 = c1 * growth(r1, t), e2 = c2 * growth(r2, t);
    return {e1 + e2, r1 * e1 + r2 * e2, decayed(r1 * r1, e1) + decayed(r2 * r2, e2)};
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
