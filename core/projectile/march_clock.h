#pragma once
// The clock of a fixed-step march: x_0 = 0, x_{n+1} = x_n + dt, each sum
// rounded to double precision. After many steps x_n drifts from n*dt by the
// accumulated rounding, so a search that wants the march's own times must
// reproduce that sum. It can do so without taking every step: inside one
// binade [2^e, 2^(e+1)) every double is a multiple of the same ulp u, and
// x + dt rounds to x + round_u(dt), the same increment at every step. The one
// exception is a tie (dt mod u == u/2), where rounding to even makes the first
// increment differ and every later one equal. So the clock checks that two
// successive increments agree and then jumps the whole run at once, exactly.
#include <cstdint>

namespace orrimax::projectile {

struct MarchPoint {
    std::uint64_t n = 0;  // steps taken
    double x = 0;         // accumulated time after n steps, s
};

class MarchClock {
public:
    explicit MarchClock(double dt) : dt_(dt) {}

    double step() const { return dt_; }

    // The same point after `n` steps in total (n >= from.n).
    MarchPoint advanceTo(MarchPoint from, std::uint64_t n) const;

    // The first point at or after `from` whose time is >= t, but never beyond
    // `limit` steps.
    MarchPoint seek(MarchPoint from, double t, std::uint64_t limit) const;

private:
    // Jumps forward over equal increments, stopping before step `nLimit` and
    // before the time reaches `tLimit`; single steps where a jump is not safe.
    MarchPoint walk(MarchPoint p, std::uint64_t nLimit, double tLimit) const;

    double dt_;
};

}  // namespace orrimax::projectile
