#pragma once
// Flight under linear drag: besides gravity the body is slowed by -k times its
// velocity (k per unit mass, 1/s; the mass does not enter the motion).
//
//   u = k t,  E(t) = e^(-u)
//   x(t)  = (v0/k) (1 - E) cos(theta_r)                                  m
//   y(t)  = (v0/k) (1 - E) sin(theta_r) + (g/(k k)) ((1 - u) - E) + yi    m
//   vx(t) = vx0 E                                                        m/s
//   vy(t) = E v0 sin(theta_r) + (E - 1)/k g                              m/s
// 1 - E and E - 1 + u are taken whole (dragRise, dragSag), not as
// differences of rounded terms: written as differences they lose the
// digits that a weak drag (small k t) leaves, and the error, some g/k^2
// times the rounding, reached the shown digits for k of 10^-4 1/s and less.
// Figures (double precision, evaluated in the order written):
//   Hmt_d = |ln(g / (k (vy0 + g/k))) / k|        apex time, s
//   X_d   = x(T_d)                               range, m
//   vy_d  = vy(T_d)                              vertical landing velocity, m/s
//   Vf_d  = sqrt(vx0 vx0 E E + vy_d vy_d)        landing speed, m/s
//   Hm_d  = y(Hmt_d)                             maximum height, m
//   Fke_d = m/2 Vf_d Vf_d                        kinetic energy at landing, J
// T_d, the landing time, comes from the landing search (landing_time.h).
namespace orrimax::projectile {

// 1 - e^(-u), to the last digit for every u.
double dragRise(double u);
// e^(-u) - 1 + u (the fall that drag takes off, in units of g/k^2), to the
// last digit for every u: by its series u^2/2 - u^3/6 + ... where |u| is small.
double dragSag(double u);

struct DragMotion {
    double v0 = 0;      // m/s
    double thetaR = 0;  // rad
    double g = 0;       // m/s^2
    double k = 0;       // 1/s
    double yi = 0;      // m

    double expTerm(double t) const;  // e^((-1 k) t)
    double x(double t) const;
    double y(double t) const;
    double vx(double t) const;
    double vy(double t) const;
};

struct DragFigures {
    double Hmt = 0;  // s
    double X = 0;    // m
    double vy = 0;   // m/s
    double Vf = 0;   // m/s
    double Hm = 0;   // m
    double Fke = 0;  // J
};

// Apex time alone (needs k, vy0 and g only).
double dragApexTime(double vy0, double g, double k);

// All figures for landing time `landingTime`, mass `m`.
DragFigures computeDragFigures(const DragMotion& motion, double landingTime, double m);

}  // namespace orrimax::projectile
