#include "core/oscillations/damped_motion.h"

#include <cmath>

namespace orrimax::oscillations {

double DampedMotion::position(double t) const {
    const double e = std::exp(-t * b / (2 * m));
    return A * e * std::cos(omega * t + delta);
}

double DampedMotion::velocity(double t) const {
    const double e = std::exp(-t * b / (2 * m));
    const double theta = omega * t + delta;
    return -(b / (2 * m)) * A * e * std::cos(theta) - omega * A * e * std::sin(theta);
}

double DampedMotion::acceleration(double t) const {
    const double e = std::exp(-t * b / (2 * m));
    const double theta = omega * t + delta;
    return A * e * ((b * b / (4 * m * m) - omega * omega) * std::cos(theta) + (b / m) * omega * std::sin(theta));
}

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
