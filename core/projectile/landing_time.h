#pragma once
// Landing time of the flight under linear drag.
//
// The height of the drag flight above the landing height at time t (s):
//   D(t) = ((v0/k)(1 - E) s + (g/(k k))((1 - k t) - E) + yi) - yL     m
//   E = e^((-1 k) t),  s = sin(theta pi/180)
// with 1 - E and (1 - k t) - E taken whole, as drag_flight.h does.
// g (m/s^2) is a magnitude; v0 (m/s), theta (degrees) and k (1/s) keep
// their signs (a negative speed launches the other way, as the ideal flight
// and the drag figures take it, so the landing belongs to the flight shown).
// Its slope D'(t) = v0 s E - (g/k)(1 - E) is a linear function of E, which
// is monotone in t, so it changes sign at most once: D rises to its peak, at
// t_p = ln(1 + k v0 s / g) / k where v0 s > 0 (at t_p = 0
// otherwise), and falls after it.
//
// The landing time is where the flight comes down through the landing
// height: the last time at which D is 0 or above, the one zero of D after the
// peak. A flight launched below the landing height lands where it comes back
// down through it, as the ideal flight's later root does. The time is found
// by bisection on [t_p, infinity) over the bit patterns of the times, so it
// takes at most 64 evaluations and ends on the double next to the crossing:
// far finer than the shown millisecond.
//
// Not reached (no landing): a flight that never comes down (zero gravity, a
// negative drag constant stronger than gravity), one whose peak stays below
// the landing height, and one whose height overflows (the exponential of a
// negative drag constant) or is not a number before it comes down.
#include <cmath>

#include "core/projectile/drag_flight.h"

namespace orrimax::projectile {

// The terms of D(t) for one launch (g already a magnitude).
struct LandingTerms {
    double v0 = 0;     // m/s, with its sign
    double theta = 0;  // degrees
    double g = 0;      // m/s^2
    double yi = 0;     // m
    double yL = 0;     // m
    double k = 0;      // 1/s, not 0
};

// D(t), evaluated in the order written above; the constant factors are
// formed once.
class LandingHeight {
public:
    explicit LandingHeight(const LandingTerms& t);
    double operator()(double t) const {
        const double u = k_ * t;
        return (v0k_ * dragRise(u) * s_ - gk2_ * dragSag(u) + yi_) - yL_;
    }

private:
    double k_, v0k_, s_, gk2_, yi_, yL_;
};

enum class LandingStatus {
    Landed,      // `time` is the landing time
    NoSearch,    // no drag (k reads 0); `time` is 0
    NotReached,  // the flight never comes down to the landing height; `time` is not a number
};

struct LandingResult {
    LandingStatus status = LandingStatus::NoSearch;
    double time = 0;  // s
};

// The time of the peak of D: 0 where the flight does not rise, infinite where
// it rises without end.
double landingPeakTime(const LandingTerms& terms);

LandingResult findLandingTime(const LandingTerms& terms);

}  // namespace orrimax::projectile
