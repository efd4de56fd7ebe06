#pragma once
// Ideal (drag-free) flight of a point body launched from height yi at speed v0
// and angle theta above the horizontal, under constant downward gravity g,
// ending when it comes down to the landing height yL.
//
//   x(t) = vx0 t,   y(t) = vy0 t - g t^2 / 2 + yi
//   vx0 = v0 cos(theta_r),  vy0 = sin(theta_r) v0,  theta_r = theta pi/180
//   T   = later root of g/2 t^2 - vy0 t - (yi - yL) = 0       (s)
//   X   = v0 cos(theta_r) T                                  (m)
//   Hm  = g/2 t_apex^2 + yi, t_apex through sin(2 theta)     (m)
//   Hmt = vy0 / g                                            (s)
//   Vf  = sqrt((vy0 - T g)^2 + (X/T)^2)                      (m/s)
//   Fke = Vf m Vf / 2                                        (J)
// Double precision throughout, each expression evaluated in the order written
// so that the shown figures match to the last digit.
namespace orrimax::projectile {

struct IdealFlight {
    double thetaR = 0;  // launch angle, rad
    double vx0 = 0;     // m/s
    double vy0 = 0;     // m/s
    double T = 0;       // flight time, s (not a number when the landing height is out of reach)
    double X = 0;       // range, m
    double tApex = 0;   // apex time used for Hm, s (0/0 for a launch speed of 0)
    double Hm = 0;      // maximum height, m
    double Hmt = 0;     // apex time shown in the panels, s
    double Vf = 0;      // landing speed, m/s
    double Fke = 0;     // kinetic energy at landing, J

    // A flight exists when it lasts longer than 0 (a time that is not a number fails).
    bool valid() const { return T > 0; }
};

// Flight time alone: T = (vy0 + sqrt(d)) / (2 (g/2)), d = vy0^2 - 4 (g/2) (-(yi - yL)),
// for a downward launch (vy0 < 0, g not 0) as the same root 2 (yi - yL) / (sqrt(d) - vy0),
// which does not cancel.
// A landing height at the apex has d = 0; a d below 0 by no more than
// kApexTouch units of rounding of its terms, vy0^2 + 2 |g| (|yi| + |yL|),
// is taken as that touch (T = vy0 / g), not as a height out of reach.
inline constexpr double kApexTouch = 8;
double idealFlightTime(double vy0, double yi, double g, double yL);

// All figures; `g` and `m` are used as given (callers pass |g| and |m| where they must).
IdealFlight computeIdealFlight(double v0, double theta, double yi, double g, double yL, double m);

// The graph's extent: X when X > Hm, Hm when Hm > X; none when equal or not numbers.
bool graphExtent(double X, double Hm, double* extent);

}  // namespace orrimax::projectile
