// Situations G to M: pulleys over ramps, the Atwood machine and hanging masses.
#include <algorithm>
#include <cmath>

#include "core/forces/force_solver.h"

namespace orrimax::forces::detail {
namespace {

using D = double;
D w(float v) { return static_cast<double>(v); }
float f(double v) { return static_cast<float>(v); }

std::string motion(float a, float t, FigureForm form) {
    return "a = " + resultNumber(a, form) + "m/s²\rT = " + resultNumber(t, form) + " N";
}
Solution withStyle(std::optional<TextStyle> style, std::string text) { return {true, style, std::move(text), {}}; }

// G: m₁ on a ramp at θ₁, over a pulley at the top to the hanging m₂;
// a > 0 as m₁ slides down and m₂ rises.
Solution rampHalfAtwoodUp(const RowValues& r, bool friction, FigureForm form) {
    const float m1 = r[0], theta = r[1], m2 = r[2], g = r[3], muK = friction ? r[4] : 0.0f, muS = r[5];
    const Direction ramp = direction(theta);
    const D s = ramp.s;
    D c = ramp.c;
    const bool physical = realMasses(m1, m2);
    if (physical) c = std::max(c, 0.0);  // an overhanging ramp holds nothing back
    // From rest m₁ must beat static friction as well as m₂'s weight.
    const D hold = staticCoefficient(friction, muS, muK) * w(m1 * g) * c;
    const D scale = std::fabs(w(m1 * g) * s) + std::fabs(w(m2 * g)) + hold;
    const bool held = physical && friction && startDirection(w(m1 * g) * s - w(m2 * g), hold, scale) <= 0;
    const float a = f((w(m1 * g) * s - w(muK * m1 * g) * c - w(m2 * g)) / w(m1 + m2));
    const float t = m2 * (a + g);
    return !held && a >= 0 ? withStyle(TextStyle::Result, motion(a, t, form))
                           : withStyle(TextStyle::Warning, "M₁ is too small to overcome friction or the weight of m₂");
}

// H and I: m₁ on a ramp at θ₁ and m₂ on a ramp at θ₂, either side of one pulley.
// H: a > 0 as m₁ slides down its ramp. I: a > 0 as m₂ slides down its ramp.
Solution dualRamp(bool massTwoDown, const RowValues& r, bool friction, FigureForm form) {
    const float m1 = r[0], theta1 = r[1], m2 = r[2], theta2 = r[3], g = r[4], muK = friction ? r[5] : 0.0f;
    const float muS = r[6];
    const Direction ramp1 = direction(theta1), ramp2 = direction(theta2);
    const D s1 = ramp1.s, s2 = ramp2.s;
    D c1 = ramp1.c, c2 = ramp2.c;
    const bool physical = realMasses(m1, m2);
    if (physical) {
        c1 = std::max(c1, 0.0);  // an overhanging ramp holds nothing back
        c2 = std::max(c2, 0.0);
    }
    const D drag1 = w(muK * m1 * g) * c1, drag2 = w(muK * m2 * g) * c2;
    const D normal1 = w(m1 * g) * c1, normal2 = w(m2 * g) * c2;
    // Each block's weight along the positive way.
    const D along1 = massTwoDown ? w(-m1 * g) * s1 : w(m1 * g) * s1;
    const D along2 = massTwoDown ? w(m2 * g) * s2 : -(w(m2 * g) * s2);
    // The blocks start the way that beats static friction on both ramps;
    // kinetic friction then acts against that way. Where static friction
    // holds them, the ramps share the pull it holds back in proportion to
    // their normal forces.
    const D hold = staticCoefficient(friction, muS, muK) * (normal1 + normal2);
    const int way = physical ? startDirection(along1 + along2, hold, std::fabs(along1) + std::fabs(along2) + hold) : 1;
    float a = 0.0f;
    float t = 0.0f;
    if (way != 0) {
        a = f((along1 - way * drag1 + along2 - way * drag2) / w(m1 + m2));
        // The string's tension from both blocks' balances, kinetic friction
        // against the way they move.
        const D k = way * w(muK) * (c1 - c2);
        t = f(tension(m1, m2, w(g) * (s1 + s2 + (massTwoDown ? k : -k))));
    } else {
        // At rest: the string's tension from m₁'s own balance.
        D friction1 = 0;  // friction on m₁ against the positive way, N
        if (normal1 + normal2 > 0) friction1 = (along1 + along2) * normal1 / (normal1 + normal2);
        t = massTwoDown ? f(-1.0 * (along1 - friction1)) : f(along1 - friction1);
    }
    // With no mass at all there is nothing to show; the label keeps its look.
    Solution out = m1 > 0 || m2 > 0 ? withStyle(TextStyle::Result, motion(a, t, form)) : withStyle(std::nullopt, "a = --");
    if (!massTwoDown) out.lines = {std::string(), std::string(), std::string()};
    return out;
}

// J and K: the Atwood machine. J: a > 0 as m₁ descends. K: a > 0 as m₂ descends.
Solution atwood(bool massTwoDown, const RowValues& r, FigureForm form) {
    const float m1 = r[0], m2 = r[1], g = r[2];
    const float heavy = massTwoDown ? m2 : m1, light = massTwoDown ? m1 : m2;
    const float a = f(w(heavy * g - light * g) / w(m1 + m2));
    const float t = f(tension(m1, m2, 2 * w(g)));  // light·(a + g)
    Solution out = a >= 0 ? withStyle(TextStyle::Result, motion(a, t, form))
                          : withStyle(TextStyle::Warning, massTwoDown ? "Mass two must be larger than mass one"
                                                                       : "Mass one must be larger than mass two");
    out.lines = {"Tension between m₁ and m₂:  T = " + resultNumber(t, form) + " N", std::string(), std::string()};
    return out;
}

// L: m₁ hanging from one string pulled up with T; a > 0 upwards.
Solution massOnString(const RowValues& r, FigureForm form) {
    const float m1 = r[0], tension = r[1], g = r[2];
    const float a = f(w(tension - m1 * g) / w(m1));
    Solution out = withStyle(TextStyle::Result, m1 > 0 ? motion(a, tension, form) : "a = --");
    out.lines = {std::string(), std::string(), std::string()};
    return out;
}

// Whether strings at θ₁ and θ₂ lie on one line that is not upright: θ₁ + θ₂
// a whole multiple of 180º to within the single-precision rounding of the
// typed angles (30.1º and 149.9º are stored 6e-6º apart), θ₁ not.
bool slantingOnOneLine(float theta1, float theta2) {
    const D sum = w(theta1) + w(theta2);
    const D off = sum - 180.0 * std::nearbyint(sum / 180.0);
    const D upright = std::fmod(w(theta1), 180.0);
    return std::fabs(off) <= 0x1p-23 * (std::fabs(w(theta1)) + std::fabs(w(theta2))) && std::fabs(upright) != 90.0;
}

// M: m₁ at rest from two strings at θ₁ and θ₂ above the horizontal:
// T₁·cosθ₁ = T₂·cosθ₂ and T₁·sinθ₁ + T₂·sinθ₂ = m₁g.
// Strings on one slanting line (30º and −30º, 60º and 120º) hold no mass at
// rest, as two level strings do not: their bracket sinθ₁ + cosθ₁·sinθ₂ /
// cosθ₂ is 0, where the rounded sines and cosines left some 1e-17 and asked
// for some 10¹⁷ N.
//
// An upright string (a whole multiple of 90º that is no level one) has its
// exact cosine 0: beside a slanting string it carries the whole weight and
// the slanting one none, two upright strings share it, and one up against
// one down leaves the tensions open ("--"). Whole turns change nothing: 450º
// is the string at 90º.
Solution twoStrings(const RowValues& r, FigureForm form) {
    const float m1 = r[0], theta1 = r[1], theta2 = r[2], g = r[3];
    const auto [c1, s1] = direction(theta1);
    const auto [c2, s2] = direction(theta2);
    float t1 = 0.0f, t2 = 0.0f;
    if (c2 == 0) {
        // T₁·cosθ₁ = 0: string one carries nothing unless it is upright too.
        t2 = f(w(m1 * g) / (c1 == 0 ? s1 + s2 : s2));
        t1 = c1 == 0 ? t2 : 0.0f;
    } else {
        const D bracket = slantingOnOneLine(theta1, theta2) ? 0.0 : s1 + c1 * s2 / c2;
        t1 = f(w(m1 * g) / bracket);
        t2 = f(w(t1) * c1 / c2);
    }
    Solution out = withStyle(TextStyle::Result, m1 > 0 ? "T₁ = " + resultNumber(t1, form) + "N\rT₂ =" + resultNumber(t2, form) + " N"
                                                       : std::string("T₁ = --\rT₂ = --"));
    out.lines = {std::string(), std::string(), std::string()};
    return out;
}

}  // namespace

Solution solvePulleysAndStrings(int number, const RowValues& rows, bool friction, FigureForm form) {
    switch (number) {
    case 7: return rampHalfAtwoodUp(rows, friction, form);
    case 8: return dualRamp(false, rows, friction, form);
    case 9: return dualRamp(true, rows, friction, form);
    case 10: return atwood(false, rows, form);
    case 11: return atwood(true, rows, form);
    case 12: return massOnString(rows, form);
    case 13: return twoStrings(rows, form);
    default: return {};
    }
}

}  // namespace orrimax::forces::detail
