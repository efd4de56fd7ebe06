#include "core/projectile/ideal_flight.h"

#include <cfloat>
#include <cmath>
#include <initializer_list>

#include "core/projectile/launch_inputs.h"

namespace orrimax::projectile {

namespace {

// The flight time where vy0^2 or 2 g (yi - yL) lies beyond the double range
// while the time itself need not (a launch from 1e308 m lasts 4.5e153 s):
// the same two roots, worked in long double, whose range holds those squares.
double farFlightTime(double vy0, double yi, double g, double yL) {
    const long double v = vy0, h = static_cast<long double>(yi) - static_cast<long double>(yL), gl = g;
    const long double d = v * v + 2 * gl * h;
    if (vy0 < 0 && g != 0) return static_cast<double>((2 * h) / (std::sqrt(d) - v));
    return static_cast<double>((v + std::sqrt(d)) / gl);
}

bool allFinite(std::initializer_list<double> values) {
    for (double v : values)
        if (!std::isfinite(v)) return false;
    return true;
}

}  // namespace

double idealFlightTime(double vy0, double yi, double g, double yL) {
    double d = vy0 * vy0 - (4 * (0.5 * g)) * (-1 * (yi - yL));
    if (!std::isfinite(d) && g != 0 && allFinite({vy0, yi, g, yL})) return farFlightTime(vy0, yi, g, yL);
    // A landing height at the apex makes d exactly 0, but the typed decimals
    // and the sine reach d rounded, often a few units in the last place below
    // 0 (20 m/s at 30º under g = 10 to a landing height of 5 m). A d that
    // small beside its terms is that touch; the flight ends at the apex.
    const double terms = vy0 * vy0 + 2 * std::fabs(g) * (std::fabs(yi) + std::fabs(yL));
    if (d < 0 && -d <= kApexTouch * DBL_EPSILON * terms) d = 0;
    // A downward launch has vy0 + sqrt(d) cancel: at 3e8 m/s and -27.9º from
    // 1e6 m the sum kept 7 digits of 16, and from 1 mm at 1e7 m/s straight
    // down it came to 0, a flight reported as impossible. The same root as
    // the product of the roots over the other one, -2 (yi - yL) / g, has no
    // cancellation there. Without gravity there is no second root.
    if (vy0 < 0 && g != 0) return (2 * (yi - yL)) / (std::sqrt(d) - vy0);
    return (vy0 + std::sqrt(d)) / (2 * (0.5 * g));
}

IdealFlight computeIdealFlight(double v0, double theta, double yi, double g, double yL, double m) {
    IdealFlight f;
    f.thetaR = kDegToRad * theta;
    f.vy0 = std::sin(f.thetaR) * v0;
    f.vx0 = v0 * std::cos(f.thetaR);
    f.T = idealFlightTime(f.vy0, yi, g, yL);
    f.X = v0 * std::cos(f.thetaR) * f.T;
    // Through sin(2 theta) on purpose: a launch speed of 0 gives 0/0 here.
    f.tApex = ((v0 * v0 / g) * std::sin((theta * 2) * kDegToRad) / f.vx0) / 2;
    // v0 v0 beyond the double range, the apex time within it: the same
    // quotient with the second factor v0 taken last.
    if (std::isinf(f.tApex) && std::isinf(v0 * v0) && g != 0)
        f.tApex = (((v0 / g) * std::sin((theta * 2) * kDegToRad) / f.vx0) * v0) / 2;
    f.Hm = (0.5 * g) * f.tApex * f.tApex + yi;
    f.Hmt = f.vy0 / g;
    const double vyLanding = f.vy0 - f.T * g;
    double vxMean = f.X / f.T;
    // A range beyond the double range still has its horizontal speed.
    if (std::isinf(vxMean) && std::isfinite(f.vx0)) vxMean = f.vx0;
    f.Vf = std::sqrt(vyLanding * vyLanding + vxMean * vxMean);
    // Squares beyond the double range: the landing speed is within it.
    if (std::isinf(f.Vf)) f.Vf = std::hypot(vyLanding, vxMean);
    f.Fke = f.Vf * m * f.Vf * 0.5;
    return f;
}

bool graphExtent(double X, double Hm, double* extent) {
    if (X > Hm) {
        *extent = X;
        return true;
    }
    if (Hm > X) {
        *extent = Hm;
        return true;
    }
    return false;
}

}  // namespace orrimax::projectile
