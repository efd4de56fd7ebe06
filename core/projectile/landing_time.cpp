#include "core/projectile/landing_time.h"

#include <bit>
#include <cstdint>
#include <limits>

#include "core/projectile/launch_inputs.h"

namespace orrimax::projectile {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

LandingResult notReached() { return {LandingStatus::NotReached, std::nan("")}; }

// The time halfway between two non-negative times by their bit patterns,
// which order as the times do: every halving drops one bit of their
// difference, whatever their magnitudes.
double midway(double lo, double hi) {
    const auto a = std::bit_cast<std::uint64_t>(lo);
    const auto b = std::bit_cast<std::uint64_t>(hi);
    return std::bit_cast<double>(a + (b - a) / 2);
}

}  // namespace

LandingHeight::LandingHeight(const LandingTerms& t)
    : k_(t.k),
      v0k_(t.v0 / t.k),
      s_(std::sin(kDegToRad * t.theta)),
      gk2_(t.g / (t.k * t.k)),
      yi_(t.yi),
      yL_(t.yL) {}

double landingPeakTime(const LandingTerms& t) {
    const double vs = t.v0 * std::sin(kDegToRad * t.theta);  // launch's upward speed, m/s
    if (!(vs > 0)) return 0;
    if (!(t.g > 0)) return kInfinity;  // nothing pulls it down
    // D' = 0 where E = g / (g + k v0 s); beyond reach where g + k v0 s <= 0
    // (a negative drag constant that outpulls gravity).
    const double u = t.k * vs / t.g;
    if (!(u > -1)) return kInfinity;
    // Positive for either sign of k; fabs keeps an underflowed 0 from being -0.
    return std::fabs(std::log1p(u) / t.k);
}

LandingResult findLandingTime(const LandingTerms& terms) {
    if (isNoDrag(terms.k)) return {};
    const double peak = landingPeakTime(terms);
    if (!std::isfinite(peak)) return notReached();
    const LandingHeight height(terms);
    const double top = height(peak);
    if (top == 0) return {LandingStatus::Landed, peak};  // it only touches the landing height
    if (!(top > 0)) return notReached();

    // D is positive at `lo` and zero, negative or not a number at `hi`.
    double lo = peak;
    double hi = kInfinity;
    for (double mid = midway(lo, hi); mid != lo && mid != hi; mid = midway(lo, hi))
        (height(mid) > 0 ? lo : hi) = mid;
    // A height that overflowed, or is not a number, ended the flight's
    // arithmetic rather than the flight.
    if (!std::isfinite(height(hi))) return notReached();
    return {LandingStatus::Landed, hi};
}

}  // namespace orrimax::projectile
