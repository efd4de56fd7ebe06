#include "core/projectile/landing_time.h"

#include <cmath>
#include <limits>

#include "core/projectile/launch_inputs.h"
#include "core/projectile/march_clock.h"

namespace orrimax::projectile {

namespace {

constexpr std::uint64_t kFirstSteps = 16;  // taken one by one before the search
// Single steps allowed, in all, where rounding may decide the sign of D: a few
// microseconds of stepping each thousand.
constexpr std::uint64_t kStepBudget = 120'000;

bool stops(double height) { return !(height > 0); }  // zero, negative or not a number

// A march that stops on a height that is not finite stopped because the
// exponentials overflowed, not because the flight came down.
LandingResult landed(MarchPoint p, double height) {
    if (!std::isfinite(height)) return {LandingStatus::NotReached, std::nan(""), p.n};
    return {LandingStatus::Landed, p.x, p.n};
}

LandingResult notReached(std::uint64_t steps) {
    return {LandingStatus::NotReached, std::nan(""), steps};
}

// Whether height d at time x is positive beyond doubt: heights within a safe
// multiple of the rounding error of D's terms may carry the wrong sign. Once
// the terms overflow the height is infinite or not a number and has no doubt.
// The bound is formed term by term already scaled down, so it overflows only
// where a term itself does; then nothing about the sign is certain.
bool surelyFlying(const LandingTerms& t, double x, double d) {
    constexpr double u = 32 * std::numeric_limits<double>::epsilon();
    const double e = std::exp((-1 * t.k) * x);
    const double doubt = u * std::fabs(t.v0 / t.k) * (1 + e) +
                         u * std::fabs(t.g / (t.k * t.k)) * (1 + std::fabs(t.k * x) + e) +
                         u * std::fabs(t.yi) + u * std::fabs(t.yL);
    if (!std::isfinite(doubt)) return false;
    return d > doubt;
}

// Where the search looks for the crossing: a stop, or the first overflow, after
// which the height no longer follows the flight.
bool stopsOrOverflows(const HeightSample& s) { return stops(s.height) || s.overflowed; }

// The march from `from`, a step whose terms have overflowed but whose height
// is +inf, so the march goes on. From here every height is +inf, -inf or not a
// number, and once one stops every later one does: bisection over the step
// count, on the march's own times, finds the first that stops exactly.
LandingResult throughOverflow(const MarchClock& clock, const LandingHeight& height, MarchPoint from,
                              std::uint64_t maxSteps) {
    const MarchPoint last = clock.advanceTo(from, maxSteps);
    if (last.n < maxSteps || !stops(height(last.x))) return notReached(last.n);
    std::uint64_t flying = from.n;
    std::uint64_t stopped = last.n;
    while (stopped - flying > 1) {
        const std::uint64_t mid = flying + (stopped - flying) / 2;
        (stops(height(clock.advanceTo(from, mid).x)) ? stopped : flying) = mid;
    }
    const MarchPoint end = clock.advanceTo(from, stopped);
    return landed(end, height(end.x));
}

}  // namespace

double landingStep(double speed) {
    for (const LandingBand& b : kLandingBands)
        if (speed > b.lower && speed <= b.upper) return b.step;
    return 0;
}

LandingHeight::LandingHeight(const LandingTerms& t)
    : k_(t.k),
      negK_(-1 * t.k),
      v0k_(t.v0 / t.k),
      s_(std::sin(kDegLanding * t.theta)),
      gk2_(t.g / (t.k * t.k)),
      yi_(t.yi),
      yL_(t.yL) {}

LandingResult marchLandingTime(const LandingTerms& terms, double speed, std::uint64_t maxSteps) {
    const double dt = landingStep(speed);
    if (isNoDrag(terms.k) || dt == 0 || maxSteps == 0) return {};
    const LandingHeight height(terms);
    double x = 0;
    std::uint64_t n = 0;
    double d = 0;
    do {
        x = x + dt;
        ++n;
        d = height(x);
    } while (d > 0 && n < maxSteps);
    if (d > 0) return notReached(n);
    return landed({n, x}, d);
}

LandingResult findLandingTime(const LandingTerms& terms, double speed, std::uint64_t maxSteps) {
    const double dt = landingStep(speed);
    if (isNoDrag(terms.k) || dt == 0 || maxSteps == 0) return {};
    const MarchClock clock(dt);
    const LandingHeight height(terms);

    // The first steps one by one, and on while the height is too close to 0
    // to trust its sign (a launch from the landing height).
    std::uint64_t budget = kStepBudget;
    MarchPoint p;
    double d = 0;
    do {
        p.x = p.x + dt;
        ++p.n;
        --budget;
        const HeightSample s = height.sample(p.x);
        d = s.height;
        if (stops(d)) return landed(p, d);
        if (p.n >= maxSteps) return notReached(p.n);
        if (s.overflowed) return throughOverflow(clock, height, p, maxSteps);
    } while (p.n < kFirstSteps || (!surelyFlying(terms, p.x, d) && budget > 0));

    // The height is positive here. It is monotone, or rises then falls, so the
    // times where it is positive form one interval, cut short where the terms
    // overflow: past the last allowed step it either still flies (never lands)
    // or has come down or overflowed somewhere between.
    const MarchPoint last = clock.advanceTo(p, maxSteps);
    if (last.n < maxSteps || !stopsOrOverflows(height.sample(last.x))) return notReached(last.n);

    // Bisection to within a quarter step of the crossing.
    double lo = p.x;
    double hi = last.x;
    while (hi - lo > dt * 0.25) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        (stopsOrOverflows(height.sample(mid)) ? hi : lo) = mid;
    }

    // A grid point a few steps before the crossing whose height is surely
    // positive, so no earlier step of the march can have stopped; further back
    // where the flight only grazes the landing height.
    MarchPoint q = p;
    for (double back = 4; back < 1e18; back *= 4) {
        const double from = lo - back * dt;
        if (from <= p.x) break;
        MarchPoint c = clock.seek(p, from, maxSteps);
        if (surelyFlying(terms, c.x, height(c.x))) {
            q = c;
            break;
        }
    }

    // The march's own steps from there to the first that stops.
    for (; budget > 0; --budget) {
        if (q.n >= maxSteps) return notReached(q.n);
        q.x = q.x + dt;
        ++q.n;
        const HeightSample s = height.sample(q.x);
        if (stops(s.height)) return landed(q, s.height);
        if (s.overflowed) return throughOverflow(clock, height, q, maxSteps);
    }
    // Only a flight whose height stays within rounding noise of the landing
    // height for very many steps gets here (a drag constant so small that
    // g/k^2 swamps the flight): take the first stop after the bisection's last
    // flying time, which is a step or two on.
    q = clock.seek(q, lo, maxSteps);
    for (int i = 0; i < 64; ++i) {
        const HeightSample s = height.sample(q.x);
        if (stops(s.height)) return landed(q, s.height);
        if (s.overflowed) return throughOverflow(clock, height, q, maxSteps);
        if (q.n >= maxSteps) break;
        q.x = q.x + dt;
        ++q.n;
    }
    return notReached(q.n);
}

}  // namespace orrimax::projectile
