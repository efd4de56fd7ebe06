#include "core/relativity/relativity_calc.h"

#include <cmath>

#include "core/numbers/number_text.h"
#include "core/relativity/lorentz_factor.h"

namespace orrimax::relativity {
namespace {

constexpr std::string_view kMask = "#.0##";
constexpr std::string_view kCompactMask = "#.0##e";

// "L: 60.0 m"; the prefix alone for zero or not-a-number.
std::string quantityText(std::string_view prefix, double value, std::string_view unit,
                         std::string_view mask = kMask) {
    std::string text(prefix);
    if (value == 0.0 || std::isnan(value)) return text;
    return text + formatMaskCarried(value, mask) + std::string(unit);
}

// u / c of plane b seen from plane a. Two planes moving the same way next to
// c differ in the last digits of their doubles, so wb − wa and 1 − βa·βb
// cancel to a few digits (.99999999999999 and .999999999999999 read .822 c
// for .818 c); there both are taken from the distances below c:
//   βb − βa = ±(κa − κb),   1 − βa·βb = κa + κb − κa·κb,
// the denominator written alike for both orders, so the two groups of a pair
// stay exactly opposite.
double observedSpeed(const PlaneVelocity& a, const PlaneVelocity& b) {
    const bool sameWay = (a.beta > 0 && b.beta > 0) || (a.beta < 0 && b.beta < 0);
    if (sameWay && std::fabs(a.beta) >= 0.5 && std::fabs(b.beta) >= 0.5) {
        const double apart = a.complement + b.complement - a.complement * b.complement;
        return std::copysign(1.0, a.beta) * (a.complement - b.complement) / apart;
    }
    return relativeVelocity(kSpeedOfLight * a.beta, kSpeedOfLight * b.beta) / kSpeedOfLight;
}

}  // namespace

const std::array<ObservationGroup, kGroupCount> kObservationGroups{{
    {0, 1, "Plane #1 observes plane #2 as", "p1p2v1", "p1p2L1", "p1p2m1", "p1p2t1"},
    {1, 0, "Plane #2 observes plane #1 as", "p2p1v1", "p2p1L1", "p2p1m1", "p2p1t1"},
    {0, 2, "Plane #1 observes plane #3 as", "p1p3v1", "p1p3l1", "p1p3m1", "p1p3t1"},
    {2, 0, "Plane #3 observes plane #1 as", "bp3p1v1", "bp3p1l1", "bp3p1m1", "bp3p1t1"},
    {1, 2, "Plane #2 observes plane #3 as", "bp2p3v1", "bp2p3l1", "bp2p3m1", "bp2p3t1"},
    {2, 1, "Plane #3 observes plane #2 as", "bp3p2v1", "bp3p2l1", "bp3p2m1", "bp3p2t1"},
}};

GroupTexts emptyGroupTexts() { return {"v: ", "L: ", "m: ", "t: ", "v: ", "L: ", "m: ", "t: "}; }

bool isBelowLight(double beta) { return std::fabs(beta) < 1.0; }

double relativeVelocity(double wObserver, double wObserved) {
    const double numerator = wObserved - wObserver;
    const double c2 = kSpeedOfLight * kSpeedOfLight;
    const double denominator = 1.0 - (wObserver * wObserved) / c2;
    return numerator / denominator;
}

RelativityOutcome relativityMethod(const PlaneInputs& planes) {
    std::array<PlaneVelocity, kPlaneCount> velocity{};
    for (std::size_t i = 0; i < velocity.size(); ++i) velocity[i] = planeVelocity(planes[i].velocity);
    for (const PlaneVelocity& v : velocity) {
        if (!isBelowLight(v.beta)) return Refusal{std::string(kFasterThanLight)};
    }

    GroupResults results;
    for (std::size_t g = 0; g < kObservationGroups.size(); ++g) {
        const ObservationGroup& group = kObservationGroups[g];
        const auto a = static_cast<std::size_t>(group.observer);
        const auto b = static_cast<std::size_t>(group.observed);
        const double f = contractionFactor(velocity[a], velocity[b]);
        const PlaneTexts& rest = planes[b];
        const double speed = observedSpeed(velocity[a], velocity[b]);
        const double length = f * parseNumber(rest.length), mass = parseNumber(rest.mass) / f,
                     time = parseNumber(rest.time) / f;
        results[g].speed = "v: " + formatMask(speed, kMask) + " c";
        results[g].length = quantityText("L: ", length, " m");
        results[g].mass = quantityText("m: ", mass, " kg");
        results[g].time = quantityText("t: ", time, " s");
        results[g].speedCompact = "v: " + formatMask(speed, kCompactMask) + " c";
        results[g].lengthCompact = quantityText("L: ", length, " m", kCompactMask);
        results[g].massCompact = quantityText("m: ", mass, " kg", kCompactMask);
        results[g].timeCompact = quantityText("t: ", time, " s", kCompactMask);
    }
    return results;
}

}  // namespace orrimax::relativity
