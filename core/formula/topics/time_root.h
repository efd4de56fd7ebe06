#pragma once
// The time at which a position s = si + v·t + ½·a·t² is reached: the roots
// of ½·a·t² + v·t + (si − s) = 0, and which of them the catalogue shows.
//
// Precision: the fields are single precision; the discriminant
// Δ = v² − 2·a·(si − s) is formed in double precision from them (v² is
// exact there, si − s nearly always), and the roots are taken in the cancellation-free
// form q = −(v + sign(v)·√Δ), roots q/a and 2·(si − s)/q, so the root near 0
// keeps its digits where v² dwarfs 2·a·(si − s) (the textbook (−v ± √Δ)/a
// subtracts two nearly equal numbers there). Each root is within a few
// double-precision rounding steps of the exact root of the single-precision
// fields, except where the two roots (nearly) coincide, where the
// discriminant's own rounding decides.
//
// The clock runs forward from the start, so the shown time is the earliest
// root at or after t = 0: a ball dropped from a height gets its landing time,
// not the same time before the drop. When the position asked for is the
// starting one (one root is the start itself), the other root is shown where
// it lies ahead, since a body that comes back to its start is asked when it
// comes back. When both roots lie before the start, or the equation has no
// real root, the root of the equation's own formula stands. Without
// acceleration the equation is linear: its one time (s − si)/v stands, ahead
// or not (the quadratic's second "root" is infinite, no time at all).
//
// A position typed at the very top (or bottom) of the motion makes Δ exactly
// 0 for the typed decimals: v 1.4, a −1 and s − si 0.98 meet once, at 1.4 s,
// when the body stands still. Their single-precision values leave Δ a few
// roundings off 0, which took the root away (below 0) or split it into two
// a square root of that rounding apart (0.3, −0.9 and 0.05 gave 0.3332328
// for 1/3). Whether Δ is 0 is therefore decided from the decimals the fields
// were typed as (each field's double read back as its shortest decimal, the
// typed number itself for up to 15 significant digits), in exact decimal
// arithmetic; where it is, the time is the double root −v/a. Any other case
// is taken from the single-precision fields as above.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>

#include "core/numbers/exact_decimal.h"

namespace orrimax {

// The two roots, in seconds, of ½·a·t² + v·t + (si − s) = 0: `plus` is
// (−v + √Δ)/a and `minus` (−v − √Δ)/a. No real root gives NaN for both. With
// a = 0 one root is the linear time (s − si)/v and the other infinite.
struct PositionTimes {
    double plus = 0, minus = 0;
};

inline PositionTimes positionTimes(float v, float a, float si, float s) {
    const double gap = static_cast<double>(si) - static_cast<double>(s);
    const double vd = v, ad = a;
    const double disc = vd * vd - 2.0 * ad * gap;
    if (!(disc >= 0)) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return {nan, nan};
    }
    const double q = -(vd + std::copysign(std::sqrt(disc), vd));
    if (q == 0) {
        // v = 0 and a·(si − s) = 0: at the start itself, or (a = 0) never.
        const double t = gap == 0 ? 0.0 : std::numeric_limits<double>::quiet_NaN();
        return {t, t};
    }
    const double far = q / ad, near = 2.0 * gap / q;
    // q carries −√Δ when v ≥ 0 and +√Δ when v < 0.
    return std::signbit(vd) ? PositionTimes{far, near} : PositionTimes{near, far};
}

// The shortest decimal that reads back to `value` (finite), exactly.
inline std::optional<numbers::ExactDecimal> typedDecimal(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    if (written.ec != std::errc()) return std::nullopt;
    return numbers::ExactDecimal::read(std::string_view(text, static_cast<std::size_t>(written.ptr - text)));
}

// Whether v² − 2·a·(si − s) is exactly 0 for the decimals the fields were
// typed as; false where they are not all decimals short enough to multiply
// exactly. The same radicand gives the speed at a displacement, v_f² =
// v² − 2·a·(si − s), which is exactly 0 at the top where this holds.
inline bool typedDiscriminantIsZero(double v, double a, double si, double s) {
    const auto dv = typedDecimal(v), da = typedDecimal(a), dsi = typedDecimal(si), ds = typedDecimal(s);
    if (!dv || !da || !dsi || !ds) return false;
    const auto square = product(*dv, *dv);
    const auto gap = difference(*dsi, *ds);
    const auto twice = numbers::ExactDecimal::fraction(2, 1);
    if (!square || !gap || !twice) return false;
    const auto scaled = product(*twice, *da);
    const auto term = scaled ? product(*scaled, *gap) : std::nullopt;
    const auto disc = term ? difference(*square, *term) : std::nullopt;
    return disc && disc->zero();
}

// `written`: the root the shown time falls back on; `other`: the second
// root; `atStart`: the position asked for equals the starting position.
inline double timeAhead(double written, double other, bool atStart) {
    if (atStart) {
        // The roots are 0 and the time of the return.
        const double back = std::max(written, other);
        return back > 0 ? back : 0.0;
    }
    const bool writtenAhead = written >= 0, otherAhead = other >= 0;
    if (writtenAhead && otherAhead) return std::min(written, other);
    if (otherAhead) return other;
    return written;
}

// The time shown for position s: the linear time without acceleration,
// the double root −v/a where the typed decimals (`typedV`, `typedA`,
// `typedSi`, `typedS`: the fields as parsed, in double precision) make Δ
// exactly 0 with the body moving, otherwise the first root ahead, falling
// back on the equation's own root, (−v + √Δ)/a where `ownRootIsPlus`,
// (−v − √Δ)/a where not.
inline double shownPositionTime(float v, float a, float si, float s, bool ownRootIsPlus, double typedV,
                                double typedA, double typedSi, double typedS) {
    if (a == 0.0f) return (static_cast<double>(s) - si) / v;
    if (v != 0.0f && typedDiscriminantIsZero(typedV, typedA, typedSi, typedS)) return -static_cast<double>(v) / a;
    const PositionTimes times = positionTimes(v, a, si, s);
    return ownRootIsPlus ? timeAhead(times.plus, times.minus, s == si)
                         : timeAhead(times.minus, times.plus, s == si);
}

}  // namespace orrimax
