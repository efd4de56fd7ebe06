#pragma once
// Landing time of the flight under linear drag.
//
// The landing time is defined by a march: from the launch, time x advances in
// fixed steps dt (x = x + dt, double precision) and stops at the first step
// whose height above the landing height,
//   D(x) = ((v0/k)(1 - E) s + (g/(k k))((1 - k x) - E) + yi) - yL,
//   E = e^((-1 k) x),  s = sin(0.0174532925 theta),
// is zero, negative or not a number. The result is therefore the first
// multiple of dt (as the march accumulates it) at or after the true crossing,
// never less than one step. v0 and g are magnitudes, theta and k keep their
// signs; the step comes from the launch speed by decades (kLandingBands).
//
// findLandingTime gives the march's result without taking every step: D is
// monotone or rises then falls, so after the first few steps there is a single
// crossing, found by bisection on the march's own D; the march's clock
// (march_clock.h) then names the grid points around it exactly, and the
// neighbouring points are tested with the march's own arithmetic. Where D lies
// so close to 0 that rounding may decide its sign (a launch from the landing
// height, a flight that grazes it, a drag constant so small that g/k^2 swamps
// the flight), it steps one by one as the march does, up to a budget of some
// hundred thousand steps; only beyond that budget can the two differ.
//
// Overflow: the exponential or the products can overflow late in a flight, and
// then the height is +inf, -inf or not a number from there on, whatever the
// flight does. The search treats the first overflowed time like a stop when it
// looks for the crossing, and past it follows the march through the infinite
// heights to the step where it ends; an error bound that itself overflows
// gives no certainty about a sign.
//
// Bounds: the march stops after kMaxLandingSteps steps. A march that reaches
// the bound, or whose height becomes not a number before it comes down (the
// exponentials overflow), never lands: the result is "not reached".
#include <cmath>
#include <cstdint>

namespace orrimax::projectile {

// One row of the step table: speeds s with lower < s <= upper take `step`.
struct LandingBand {
    double lower;  // m/s, excluded
    double upper;  // m/s, included
    double step;   // s
};
inline constexpr LandingBand kLandingBands[] = {
    {10000, 1000000, 0.1},
    {1000, 10000, 0.01},
    {100, 1000, 0.001},
    {10, 100, 0.0001},
    {0, 10, 0.00001},
};

inline constexpr std::uint64_t kMaxLandingSteps = 1'000'000'000;

// The step for launch speed |v0|; 0 when the speed lies in no band (0, above
// 1,000,000 m/s, or not a number) and no search runs.
double landingStep(double speed);

// The terms of D(x) for one launch (v0 and g already magnitudes).
struct LandingTerms {
    double v0 = 0;     // m/s
    double theta = 0;  // degrees
    double g = 0;      // m/s^2
    double yi = 0;     // m
    double yL = 0;     // m
    double k = 0;      // 1/s, not 0
};

// One evaluation of D: the height, and whether one of its two time-dependent
// terms overflowed. The terms only grow in size with time, so once a term has
// overflowed it stays so, and the height stays infinite or not a number.
struct HeightSample {
    double height;
    bool overflowed;
};

// D(x), evaluated exactly as the march does; its constant factors are formed
// once, with the same operations, so they are the same to the last bit.
class LandingHeight {
public:
    explicit LandingHeight(const LandingTerms& t);
    double operator()(double x) const { return sample(x).height; }
    HeightSample sample(double x) const {
        const double e = std::exp(negK_ * x);
        const double drift = v0k_ * (1 - e) * s_;
        const double fall = gk2_ * ((1 - k_ * x) - e);
        return {drift + fall + yi_ - yL_, !std::isfinite(drift) || !std::isfinite(fall)};
    }

private:
    double k_, negK_, v0k_, s_, gk2_, yi_, yL_;
};

enum class LandingStatus {
    Landed,      // the march came down: `time` is the landing time
    NoSearch,    // no search: no drag (k reads 0) or a speed in no band; `time` is 0
    NotReached,  // the flight never comes down within the bound; `time` is not a number
};

struct LandingResult {
    LandingStatus status = LandingStatus::NoSearch;
    double time = 0;          // s
    std::uint64_t steps = 0;  // steps the march takes (0 without a search)
};

// The landing search; `speed` picks the step (the launch speed's magnitude).
// `maxSteps` lowers the bound for tests.
LandingResult findLandingTime(const LandingTerms& terms, double speed,
                              std::uint64_t maxSteps = kMaxLandingSteps);

// The same by marching every step: the reference for tests and benchmarks.
// `maxSteps` lowers the bound for tests.
LandingResult marchLandingTime(const LandingTerms& terms, double speed,
                               std::uint64_t maxSteps = kMaxLandingSteps);

}  // namespace orrimax::projectile
