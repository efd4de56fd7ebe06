#pragma once
// Flight under linear drag: besides gravity the body is slowed by -k times its
// velocity (k per unit mass, 1/s; the mass does not enter the motion).
//
//   E(t)  = e^((-1 k) t)
//   x(t)  = (v0/k) (1 - E) cos(theta_r)                                  m
//   y(t)  = (v0/k) (1 - E) sin(theta_r) + (g/(k k)) ((1 - k t) - E) + yi  m
//   vx(t) = vx0 E                                                        m/s
//   vy(t) = E v0 sin(theta_r) + (E - 1)/k g                              m/s
// Figures (double precision, evaluated in the order written):
//   Hmt_d = |ln(g / (k (vy0 + g/k))) / k|        apex time, s
//   X_d   = x(T_d)                               range, m
//   vy_d  = vy(T_d)                              vertical landing velocity, m/s
//   Vf_d  = sqrt(vx0 vx0 E E + vy_d vy_d)        landing speed, m/s
//   Hm_d  = y(Hmt_d)                             maximum height, m
//   Fke_d = m/2 Vf_d Vf_d                        kinetic energy at landing, J
// T_d, the landing time, comes from the landing search (landing_time.h).
namespace orrimax::projectile {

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
