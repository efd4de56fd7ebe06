#include "core/projectile/drag_flight.h"

#include <cmath>

namespace orrimax::projectile {

double dragRise(double u) { return -std::expm1(-u); }

double dragSag(double u) {
    // Beyond |u| = 1/2 the difference loses at most two bits; within it the
    // series, each term at most a sixth of the one before, loses none.
    if (!(std::fabs(u) < 0.5)) return std::expm1(-u) + u;
    double term = u * u / 2;
    double sum = term;
    for (int n = 3; n < 30; ++n) {
        term *= -u / n;
        const double next = sum + term;
        if (next == sum) break;
        sum = next;
    }
    return sum;
}

double DragMotion::expTerm(double t) const { return std::exp((-1 * k) * t); }

double DragMotion::x(double t) const { return (v0 / k) * dragRise(k * t) * std::cos(thetaR); }

double DragMotion::y(double t) const {
    const double u = k * t;
    return (v0 / k) * dragRise(u) * std::sin(thetaR) - (g / (k * k)) * dragSag(u) + yi;
}

double DragMotion::vx(double t) const { return v0 * std::cos(thetaR) * expTerm(t); }

double DragMotion::vy(double t) const { return expTerm(t) * v0 * std::sin(thetaR) - dragRise(k * t) / k * g; }

double dragApexTime(double vy0, double g, double k) {
    return std::fabs(std::log(g / (k * (vy0 + g / k))) / k);
}

DragFigures computeDragFigures(const DragMotion& mo, double landingTime, double m) {
    DragFigures f;
    const double vy0 = std::sin(mo.thetaR) * mo.v0;
    const double vx0 = mo.v0 * std::cos(mo.thetaR);
    f.Hmt = dragApexTime(vy0, mo.g, mo.k);
    const double e = mo.expTerm(landingTime);
    f.vy = mo.vy(landingTime);
    f.X = mo.x(landingTime);
    f.Vf = std::sqrt(vx0 * vx0 * e * e + f.vy * f.vy);
    // Squares beyond the double range (vx0^2 INF times E^2 0 is not a
    // number): the landing speed is within it.
    if (!std::isfinite(f.Vf) && std::isfinite(vx0 * e) && std::isfinite(f.vy)) f.Vf = std::hypot(vx0 * e, f.vy);
    f.Fke = 0.5 * m * f.Vf * f.Vf;
    f.Hm = mo.y(f.Hmt);
    return f;
}

}  // namespace orrimax::projectile
