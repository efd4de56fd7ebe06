#include "core/forces/force_solver.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/number_text.h"
#include "core/numbers/quarter_turns.h"

namespace orrimax::forces {

StyleLook lookOf(TextStyle style) {
    return style == TextStyle::Warning ? StyleLook{14, Rgb{255, 0, 0}} : StyleLook{20, Rgb{0, 0, 0}};
}

std::string resultNumber(float value, FigureForm form) {
    if (!std::isfinite(value)) return "--";
    return formatMask(value, form == FigureForm::Fixed ? "-#.00" : "-#.00e");
}

Solution solveSituation(int number, const RowValues& typed, bool friction, FigureForm form) {
    // A row typed as "-0" reads as the float -0 and is zero: divided by it, A's
    // and C's accelerations took the other infinity, so a block of no mass
    // pulled by 10 N read "Not enough tension to cause an acceleration" where
    // a mass of 0 reads "a = --m/s²".
    RowValues rows = typed;
    for (float& value : rows)
        if (value == 0) value = 0.0f;
    if (number >= 1 && number <= 6) return detail::solveLevelAndRamp(number, rows, friction, form);
    if (number >= 7 && number <= kSituationCount) return detail::solvePulleysAndStrings(number, rows, friction, form);
    return {};
}

namespace detail {

double radians(float degrees) { return 0.017453292519943 * static_cast<double>(degrees); }

Direction direction(float degrees) {
    if (const auto q = quarterTurns(degrees)) return {double(quarterCosine(*q)), double(quarterSine(*q))};
    const double turn = radians(std::fmod(degrees, 360.0f));  // fmod is exact
    return {std::cos(turn), std::sin(turn)};
}

int startDirection(double drive, double hold, double scale) {
    // A pull that is not finite (a product past the single-precision range)
    // cannot be weighed against the hold: the masses count as moving, so the
    // acceleration worked from the same forces is not finite either.
    if (!std::isfinite(drive)) return drive < 0 ? -1 : 1;
    const double rounding = 0x1p-21 * scale;
    if (drive - hold > rounding) return 1;
    if (drive + hold < -rounding) return -1;
    return 0;
}

bool realMasses(float m1, float m2) { return m1 >= 0 && m2 >= 0 && m1 + m2 > 0; }

double staticCoefficient(bool friction, float muS, float muK) {
    return friction ? std::max(static_cast<double>(muS), static_cast<double>(muK)) : 0.0;
}

double tension(float m1, float m2, double perKilogram) {
    const double one = static_cast<double>(m1), two = static_cast<double>(m2);
    return one * two / (one + two) * perKilogram;
}

namespace {

constexpr double kDegreesPerRadian = 57.29577951308232;

using D = double;
D w(float v) { return static_cast<double>(v); }
float f(double v) { return static_cast<float>(v); }

Solution result(std::string text) { return {true, TextStyle::Result, std::move(text), {}}; }
Solution warning(std::string text) { return {true, TextStyle::Warning, std::move(text), {}}; }

// Whether some tension at this angle beats µ times the normal force:
// T·(cos φ + µ·sin φ) > µ·m₁g needs a forward part and a positive bracket.
// A bracket within the rounding of the cosine and sine (parts in 1e13 of its
// terms) is 0: at φ = −45º and µ = 1 no tension starts the block, where the
// rounded bracket of 1e-14 would ask for some 10¹⁵ N.
bool tensionCanReach(D c, D s, float mu) {
    const D reach = c + w(mu) * s;
    return c > 0 && reach > 1e-12 * (std::fabs(c) + std::fabs(w(mu) * s));
}

// A: m₁ on level ground pulled by T at φ above the horizontal; a > 0 along the pull.
Solution blockPulled(const RowValues& r, bool friction, FigureForm form) {
    const float m1 = r[0], tension = r[1], phi = r[2], muK = friction ? r[3] : 0.0f, muS = r[4], g = r[5];
    const auto [c, s] = direction(phi);
    const float weight = m1 * g;
    D normal = w(weight) - w(tension) * s;
    bool held = false;
    if (m1 > 0) {
        normal = std::max(normal, 0.0);  // lifted off the ground: no friction
        const D mu = staticCoefficient(friction, muS, muK);
        const D scale = std::fabs(w(tension) * c) + mu * (std::fabs(w(weight)) + std::fabs(w(tension) * s));
        held = friction && startDirection(w(tension) * c, mu * normal, scale) <= 0;
    }
    const float a = f((w(tension) * c - w(muK) * normal) / w(m1));
    Solution out = !held && a >= 0 ? result("a = " + resultNumber(a, form) + "m/s²")
                                   : warning("Not enough tension to cause an acceleration");
    // T·(cos φ + µ·sin φ) = µ·m₁g. No tension at φ meets it where the pull
    // has no forward part (cos φ ≤ 0) or where a harder pull presses the
    // block down at least as much as it pulls it along (the bracket ≤ 0).
    const D staticReach = c + w(muS) * s, kineticReach = c + w(muK) * s;
    out.lines = {tensionCanReach(c, s, muS) ? "Min Tension to overcome static friction: " +
                                                  resultNumber(f(w(muS * m1 * g) / staticReach), form) + " N"
                                            : "No tension at this angle can start the block",
                 tensionCanReach(c, s, muK) ? "Min Tension to move at a constant speed: " +
                                                  resultNumber(f(w(muK * m1 * g) / kineticReach), form) + " N"
                                            : "No tension at this angle can move the block at a constant speed",
                 std::string()};
    return out;
}

// B: a block alone on a ramp at θ; a > 0 down the ramp.
Solution blockOnRamp(const RowValues& r, bool friction, FigureForm form) {
    const float theta = r[0], g = r[1], muK = friction ? r[2] : 0.0f, muS = r[3];
    const Direction ramp = direction(theta);
    const D sinT = ramp.s, cosT = std::max(ramp.c, 0.0);
    // From rest it slides only beyond the static angle, as the first line says.
    const D mu = staticCoefficient(friction, muS, muK);
    const bool held = friction && startDirection(sinT, mu * cosT, std::fabs(sinT) + mu * cosT) <= 0;
    const float a = f(w(g) * (sinT - w(muK) * cosT));
    Solution out = !held && a > 0 ? result("a = " + resultNumber(a, form) + "m/s²")
                                  : warning("Insufficient angle to cause an acceleration");
    const float staticAngle = f(kDegreesPerRadian * std::atan(w(muS)));
    const float kineticAngle = f(kDegreesPerRadian * std::atan(w(muK)));
    out.lines = {"Min Angle to overcome static friction > " + resultNumber(staticAngle, form) + "º",
                 "Min angle to move at a constant speed > " + resultNumber(kineticAngle, form) + " º", std::string()};
    return out;
}

// C and D: m₁ on a ramp at θ, pulled by T at ɸ to the ramp's surface.
// C: a > 0 down the ramp, against the pull. D: a > 0 up the ramp, with it.
Solution blockPulledOnRamp(bool up, const RowValues& r, bool friction, FigureForm form) {
    const float m1 = r[0], theta = r[1], tension = r[2], phi = r[3], g = r[4], muK = friction ? r[5] : 0.0f;
    const float muS = r[6];
    const auto [cosT, sinT] = direction(theta);
    const auto [cosP, sinP] = direction(phi);
    const float weight = m1 * g;
    D normal = w(weight) * cosT - w(tension) * sinP;
    if (m1 > 0) normal = std::max(normal, 0.0);  // pulled off the ramp: no friction
    const D mu = staticCoefficient(friction, muS, muK);
    const D kinetic = w(muK) * normal, hold = mu * normal;
    const D scale = std::fabs(w(weight) * sinT) + std::fabs(w(tension) * cosP) +
                    mu * (std::fabs(w(weight) * cosT) + std::fabs(w(tension) * sinP));
    if (up) {
        if (m1 == 0.0f) return result("a = -- m/s²");
        const D drive = w(-m1 * g) * sinT + w(tension) * cosP;
        // From rest the block starts the way that beats static friction, and
        // kinetic friction then acts against that way; where neither way wins
        // it stays.
        const int way = m1 > 0 ? startDirection(drive, hold, scale) : 1;
        const float a = way == 0 ? 0.0f : f((drive - way * kinetic) / w(m1));
        return result("a = " + resultNumber(a, form) + "m/s²");
    }
    const D drive = w(weight) * sinT - w(tension) * cosP;
    const bool held = m1 > 0 && friction && startDirection(drive, hold, scale) <= 0;
    const float a = f((drive - kinetic) / w(m1));
    return !held && a >= 0 ? result("a = " + resultNumber(a, form) + "m/s²")
                           : warning("Insufficient gravity component to overcome other components");
}

// E: m₁ on a level table, over a pulley to the hanging m₂; a > 0 as m₂ descends.
Solution halfAtwood(const RowValues& r, bool friction, FigureForm form) {
    const float m1 = r[0], m2 = r[1], g = r[2], muK = friction ? r[3] : 0.0f, muS = r[4];
    // From rest m₂ must beat static friction, as the second line says.
    const D hold = staticCoefficient(friction, muS, muK) * w(m1 * g);
    const bool held = realMasses(m1, m2) && friction && startDirection(w(m2 * g), hold, w(m2 * g) + hold) <= 0;
    const float a = f(w(m2 * g - muK * m1 * g) / w(m1 + m2));
    const float t = f(tension(m1, m2, w(g) * (1 + w(muK))));  // m₂(g − a)
    Solution out = held    ? warning("Insufficient mass two to overcome static friction")
                   : a >= 0 ? result("a = " + resultNumber(a, form) + " m/s²\rT = " + resultNumber(t, form) + " N")
                   : 0 > a  ? warning("Insufficient mass two to overcome static friction")
                            : result("a = --");
    out.lines[0] = m1 > 0 && m2 > 0
                       ? "Min coefficient of friction for system to remain at rest: " + resultNumber(f(w(m2) / w(m1)), form)
                       : std::string();
    out.lines[1] = muS > 0 ? "Min mass two to overcome static friction > " + resultNumber(muS * m1, form) + " kg" : std::string();
    return out;
}

// F: m₁ on a ramp at θ₁, over a pulley at the top to the hanging m₂; a > 0 as m₂ descends.
Solution rampHalfAtwoodDown(const RowValues& r, bool friction, FigureForm form) {
    const float m1 = r[0], theta = r[1], m2 = r[2], g = r[3], muK = friction ? r[4] : 0.0f, muS = r[5];
    const auto [c, s] = direction(theta);
    const float pull = m2 * g, weight = m1 * g;
    const bool physical = realMasses(m1, m2);
    // An overhanging ramp holds nothing back.
    const D cf = physical ? std::max(c, 0.0) : c;  // the cosine friction acts with
    const D drive = w(pull) - w(weight) * s;
    // From rest m₂ must beat static friction, as the second line says.
    const D hold = staticCoefficient(friction, muS, muK) * w(weight) * cf;
    const bool held = physical && friction &&
                      startDirection(drive, hold, std::fabs(w(pull)) + std::fabs(w(weight) * s) + hold) <= 0;
    const float a = f((drive - w(m1 * muK * g) * cf) / w(m1 + m2));
    const float t = f(tension(m1, m2, w(g) * (1 + s + w(muK) * cf)));  // m₂(g − a)
    Solution out = held    ? warning("M₂ is too small to overcome the friction or gravity of m₁")
                   : a >= 0 ? result("a = " + resultNumber(a, form) + "m/s²\rT = " + resultNumber(t, form) + " N")
                   : 0 > a  ? warning("M₂ is too small to overcome the friction or gravity of m₁")
                            : result("a = --");
    // Friction holds the masses whichever way they would slip: m₂ falling or m₁ sliding down.
    // Balanced masses need none; on a vertical ramp, with no normal force, no
    // coefficient holds masses that do not balance (not finite: "--").
    const float restFriction =
        physical && drive == 0 ? 0.0f : f((physical ? std::fabs(drive) : drive) / (w(weight) * cf));
    const float restMass = f(w(m1) * s + w(m1 * muS) * cf);
    const float steadyMass = f(w(m1) * s + w(m1 * muK) * cf);
    // Below 0 no mass two does: m₁'s own weight along a ramp falling
    // towards the pulley outpulls friction.
    const bool noRestMass = physical && restMass < 0, noSteadyMass = physical && steadyMass < 0;
    out.lines = {"Min static friction for system to remain at rest > " + resultNumber(restFriction, form),
                 noRestMass ? std::string("No mass two keeps the system at rest")
                            : "Mass two such that the system remains at rest < " + resultNumber(restMass, form) + " kg",
                 noSteadyMass ? std::string("No mass two moves the system at a constant speed")
                              : "Mass two such that the system moves at a consant speed = " +
                                    resultNumber(steadyMass, form) + " kg"};
    return out;
}

}  // namespace

Solution solveLevelAndRamp(int number, const RowValues& rows, bool friction, FigureForm form) {
    switch (number) {
    case 1: return blockPulled(rows, friction, form);
    case 2: return blockOnRamp(rows, friction, form);
    case 3: return blockPulledOnRamp(false, rows, friction, form);
    case 4: return blockPulledOnRamp(true, rows, friction, form);
    case 5: return halfAtwood(rows, friction, form);
    case 6: return rampHalfAtwoodDown(rows, friction, form);
    default: return {};
    }
}

}  // namespace detail
}  // namespace orrimax::forces
