// The landing search of the drag flight for any launch, typed or extreme: it
// ends (at most 64 halvings), and its answer is the crossing it promises. A
// landing lies at or after the peak, the height there is finite and at or
// below the landing height, and one double earlier it is above (or the
// flight only touches the landing height at its peak); a flight that does not
// land has no time; no drag means no search.
#include <cmath>

#include "core/projectile/landing_time.h"
#include "core/projectile/launch_inputs.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
namespace projectile = orrimax::projectile;

namespace {

// Values that decide the interesting cases, so short inputs reach them.
constexpr double kNotable[] = {0,     1,     -1,     0.05,    9.8,     10,     30,     45,    90,
                               1e-9,  1e-300, 1e300, 1e306,   -1e306,  1.7e308, -74.5, 701,  999,
                               1e290, 5e-324, 1e6,   1000000, 100,    1e-5,   -1e-9, 2.5e-7, 3};

double value(FuzzInput& in) {
    const int how = in.pick(4);
    if (how == 0) return in.real();
    if (how == 1) return kNotable[in.pick(static_cast<int>(std::size(kNotable)))];
    // A typed-looking number: a few digits and a power of ten.
    const double mantissa = static_cast<int>(in.byte()) - 128;
    return mantissa * std::pow(10.0, in.pick(40) - 20);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    projectile::LandingTerms t;
    t.v0 = value(in);  // a negative speed launches the other way
    t.theta = value(in);
    t.g = std::fabs(value(in));
    t.yi = value(in);
    t.yL = value(in);
    t.k = value(in);
    if (!std::isfinite(t.v0) || !std::isfinite(t.theta) || !std::isfinite(t.g) || !std::isfinite(t.yi) ||
        !std::isfinite(t.yL) || !std::isfinite(t.k))
        return 0;  // the fields read finite numbers only
    const projectile::LandingResult r = projectile::findLandingTime(t);
    switch (r.status) {
        case projectile::LandingStatus::NoSearch:
            require(projectile::isNoDrag(t.k) && r.time == 0, "no search only without drag, at time 0");
            break;
        case projectile::LandingStatus::NotReached:
            require(!projectile::isNoDrag(t.k) && std::isnan(r.time), "a flight that does not land has no time");
            break;
        case projectile::LandingStatus::Landed: {
            const projectile::LandingHeight D(t);
            const double peak = projectile::landingPeakTime(t);
            require(std::isfinite(r.time) && r.time >= peak, "a landing comes at or after the peak");
            const double at = D(r.time);
            require(std::isfinite(at) && at <= 0, "at the landing the flight is at or below the landing height");
            require(r.time == peak ? at == 0 : D(std::nextafter(r.time, 0.0)) > 0,
                    "just before the landing the flight is above the landing height");
            break;
        }
    }
    return 0;
}
