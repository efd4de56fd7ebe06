#include "core/projectile/drag_flight.h"

#include <cmath>

namespace orrimax::projectile {

double DragMotion::expTerm(double t) const { return std::exp((-1 * k) * t); }

double DragMotion::x(double t) const { return (v0 / k) * (1 - expTerm(t)) * std::cos(thetaR); }

double DragMotion::y(double t) const {
    const double e = expTerm(t);
    return (v0 / k) * (1 - e) * std::sin(thetaR) + (g / (k * k)) * ((1 - k * t) - e) + yi;
}

double DragMotion::vx(double t) const { return v0 * std::cos(thetaR) * expTerm(t); }

double DragMotion::vy(double t) const {
    const double e = expTerm(t);
    return e * v0 * std::sin(thetaR) + (e - 1) / k * g;
}

double dragApexTime(double vy0, double g, double k) {
    return std::fabs(std::log(g / (k * (vy0 + g / k))) / k);
}

DragFigures computeDragFigures(const DragMotion& mo, double landingTime, double m) {
    DragFigures f;
    const double vy0 = std::sin(mo.thetaR) * mo.v0;
    const double vx0 = mo.v0 * std::cos(mo.thetaR);
    f.Hmt = dragApexTime(vy0, mo.g, mo.k);
    const double e = mo.expTerm(landingTime);
    f.vy = e * mo.v0 * std::sin(mo.thetaR) + (e - 1) / mo.k * mo.g;
    f.X = (mo.v0 / mo.k) * (1 - e) * std::cos(mo.thetaR);
    f.Vf = std::sqrt(vx0 * vx0 * e * e + f.vy * f.vy);
    f.Fke = 0.5 * m * f.Vf * f.Vf;
    const double ea = mo.expTerm(f.Hmt);
    f.Hm = (mo.v0 / mo.k) * (1 - ea) * std::sin(mo.thetaR) + mo.yi +
           (mo.g / (mo.k * mo.k)) * ((1 - mo.k * f.Hmt) - ea);
    return f;
}

}  // namespace orrimax::projectile
