#include "core/projectile/march_clock.h"

#include <cmath>
#include <limits>

namespace orrimax::projectile {

namespace {

// How many whole increments `inc` fit in `room`, rounded down, kept small
// enough to be safe against the rounding of the estimate.
std::uint64_t safeCount(double room, double inc) {
    const double q = std::floor(room / inc) - 2;
    if (!(q > 0)) return 0;
    if (q >= 9.0e15) return 9'000'000'000'000'000ULL;
    return static_cast<std::uint64_t>(q);
}

}  // namespace

MarchPoint MarchClock::walk(MarchPoint p, std::uint64_t nLimit, double tLimit) const {
    // Every iteration either takes one exact step or jumps past at least one
    // step; the number of binades between dt and any double is below 2100, and
    // each binade needs only a handful of single steps at its ends.
    while (p.n < nLimit && p.x < tLimit) {
        const double inc = (p.x + dt_) - p.x;  // exact: both lie in one binade
        if (!(inc > 0)) break;                 // the step no longer moves the clock
        const double next = p.x + inc;
        if (p.x == 0 || (next + dt_) - next != inc) {  // start, or a tie: one step
            p.x = next;
            ++p.n;
            continue;
        }
        int e = 0;
        std::frexp(p.x, &e);  // p.x in [2^(e-1), 2^e)
        const double top = std::ldexp(1.0, e);
        // Steps whose unrounded sum stays below the binade's top share `inc`.
        std::uint64_t j = safeCount(top - p.x - dt_, inc);
        if (tLimit < top) {
            const std::uint64_t jt = safeCount(tLimit - p.x, inc);
            if (jt < j) j = jt;
        }
        if (nLimit - p.n < j) j = nLimit - p.n;
        if (j == 0) {
            p.x = p.x + dt_;
            ++p.n;
            continue;
        }
        // j * inc is a multiple of u below 2^53 u, so both operations are exact.
        p.x = p.x + static_cast<double>(j) * inc;
        p.n += j;
    }
    return p;
}

MarchPoint MarchClock::advanceTo(MarchPoint from, std::uint64_t n) const {
    return walk(from, n, std::numeric_limits<double>::infinity());
}

MarchPoint MarchClock::seek(MarchPoint from, double t, std::uint64_t limit) const {
    return walk(from, limit, t);
}

}  // namespace orrimax::projectile
