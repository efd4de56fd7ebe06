#pragma once
// Relativistic effects between three reference planes.
//
// Each plane i moves at βi (a fraction of c, signed: positive to the right)
// relative to an outside observer, and carries an object with rest length
// L0 (m), rest mass m0 (kg) and proper time t0 (s). For every ordered pair
// (observer i, observed j) the tool shows, in double precision:
//   u = (wj − wi) / (1 − wi·wj / c²)     wi = c·βi, wj = c·βj   (m/s)
//   f = sqrt(1 − u²/c²)                   (1/γ), taken from βi and βj
//                                         without cancellation (lorentz_factor.h)
//   speed = u / c,  L = f·L0,  m = m0 / f,  t = t0 / f   (observed plane's rest values)
// For two planes moving the same way, both at 0.5 c or more, wj − wi and
// 1 − wi·wj/c² cancel; there the speed is taken from the distances below c,
// κ = 1 − |β| (lorentz_factor.h): u/c = ±(κi − κj) / (κi + κj − κi·κj).
// u is the velocity of plane j in plane i's rest frame: the addition of
// velocities of the help pages, applied to the outside observer's βj seen
// from a frame moving at βi. It is signed from the observer's frame, so the
// two groups of a pair show the same magnitude with opposite signs.
// c = 299792458 m/s. With |βi|, |βj| < 1 the denominator stays positive
// and |u| < c, up to rounding next to c.
//
// Texts: "v: " + speed + " c", "L: " + L + " m", "m: " + m + " kg",
// "t: " + t + " s", numbers under the mask "#.0##" (signed, "INF"/"NaN" for
// non-finite values; a whole number from 2^53 on as the shortest decimal
// that reads back to it, then its zeros, not the double's binary digits).
// A length, mass or time of zero or not-a-number shows its prefix alone;
// the speed always shows its number.
//
// A plane whose velocity has a magnitude of 1 c or more is refused as a whole.
#include <array>
#include <string>
#include <string_view>
#include <variant>

namespace orrimax::relativity {

inline constexpr double kSpeedOfLight = 299792458.0;  // m/s
inline constexpr int kPlaneCount = 3;
inline constexpr int kGroupCount = 6;

inline constexpr std::string_view kFasterThanLight =
    "Faster than light travel is not permitted, use only numbers below 1.0 c";

// One plane's four field texts, as typed.
struct PlaneTexts {
    std::string velocity;  // fraction of c
    std::string length;    // m
    std::string mass;      // kg
    std::string time;      // s
};
using PlaneInputs = std::array<PlaneTexts, kPlaneCount>;

// The four texts of one result group.
struct GroupTexts {
    std::string speed, length, mass, time;
    // The same texts with each number in exponent form under "#.0##e"
    // ("L: 4.706e+299 m"), for a label too narrow for the fixed form.
    std::string speedCompact = {}, lengthCompact = {}, massCompact = {}, timeCompact = {};
};

// One result group: who observes whom, its caption and its labels' names.
struct ObservationGroup {
    int observer;  // plane index 0..2
    int observed;  // plane index 0..2, whose rest values are shown
    std::string_view caption;
    std::string_view speedLabel, lengthLabel, massLabel, timeLabel;
};
// In the order the results are written: planes 1 and 2, then 1 and 3, then 2 and 3.
extern const std::array<ObservationGroup, kGroupCount> kObservationGroups;

// The 24 result texts, one GroupTexts per row of kObservationGroups.
using GroupResults = std::array<GroupTexts, kGroupCount>;
// The refusal, with the message to show.
struct Refusal {
    std::string message;
};
using RelativityOutcome = std::variant<Refusal, GroupResults>;

// The texts every result label shows before the first calculation.
GroupTexts emptyGroupTexts();

// Velocity in m/s of the observed plane in the observer's rest frame, from
// both planes' velocities in m/s relative to the outside observer.
double relativeVelocity(double wObserver, double wObserved);

// The calculation behind Calculate: the twelve texts in, a refusal or the 24 texts out.
RelativityOutcome relativityMethod(const PlaneInputs& planes);

// Whether a velocity (fraction of c) may be used: its magnitude is below 1.
bool isBelowLight(double beta);

}  // namespace orrimax::relativity
