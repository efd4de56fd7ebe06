// The landing search of the drag flight against its definition, the march
// that takes every step: for any launch, typed or extreme, both give the same
// status, the same step count and the same time to the last bit. The march's
// bound is kept low so that each run stays quick, and below the search's own
// budget of single steps, where the two must agree everywhere.
#include <cmath>

#include "core/projectile/landing_time.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;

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
    orrimax::projectile::LandingTerms t;
    t.v0 = std::fabs(value(in));
    t.theta = value(in);
    t.g = std::fabs(value(in));
    t.yi = value(in);
    t.yL = value(in);
    t.k = value(in);
    const std::uint64_t maxSteps = 1 + static_cast<std::uint64_t>(in.byte()) * 256 + in.byte();  // up to 65536
    if (!std::isfinite(t.v0) || !std::isfinite(t.theta) || !std::isfinite(t.g) || !std::isfinite(t.yi) ||
        !std::isfinite(t.yL) || !std::isfinite(t.k))
        return 0;  // the fields read finite numbers only
    const orrimax::projectile::LandingResult march = orrimax::projectile::marchLandingTime(t, t.v0, maxSteps);
    const orrimax::projectile::LandingResult search = orrimax::projectile::findLandingTime(t, t.v0, maxSteps);
    require(search.status == march.status, "the search ends as the march does");
    require(search.steps == march.steps, "the search takes the march's step count");
    if (march.status == orrimax::projectile::LandingStatus::Landed) require(search.time == march.time, "the same landing time");
    return 0;
}
