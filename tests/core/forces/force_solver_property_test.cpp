// The force-diagram solver against Newton's laws: seeded random situations
// worked here from their free bodies in double precision (the start past
// static friction, kinetic friction against the motion, tensions from each
// mass's own balance, thresholds, hanging masses and quarter turns).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "core/forces/force_solver.h"
#include "core/numbers/number_text.h"

namespace orrimax::forces {
namespace {

// The numbers a result shows after "a = " and "T = " (NaN where it has none).
struct Shown {
    double a = NAN, t = NAN;
};
Shown shownNumbers(const std::string& text) {
    Shown out;
    auto after = [&](const char* key) {
        const std::size_t at = text.find(key);
        return at == std::string::npos ? NAN : std::strtod(text.c_str() + at + std::strlen(key), nullptr);
    };
    out.a = after("a = ");
    out.t = after("T = ");
    return out;
}

// The free-body picture of a situation with a µs row, computed here in double
// precision from the rows as the solver reads them: the net force along the
// way the situation counts as positive without friction, the normal force
// that friction acts on, and the mass it moves.
struct FreeBody {
    double drive = 0, normal = 0, mass = 0;
    bool eitherWay = false;  // D, H and I show a of either sign
    // H and I: each block's weight along its ramp and its normal force.
    double along1 = 0, along2 = 0, normal1 = 0, normal2 = 0;
};

constexpr double kG = 9.8, kRad = 0.017453292519943;

struct Drawn {
    int situation = 0;
    RowValues rows{};
    double m1 = 0, m2 = 0, muK = 0, muS = 0;
    bool friction = true;
};

// Random positive masses, ramps of 0º to 80º, pulls of either sign of angle;
// or, with `quarterTurns`, every ramp and pull a whole multiple of 90º.
Drawn draw(std::mt19937& rng, int situation, bool quarterTurns = false) {
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto single = [](double v) { return static_cast<float>(v); };
    Drawn d;
    d.situation = situation;
    d.friction = uniform(0, 1) < 0.85;
    const float m1 = single(uniform(0.5, 20)), m2 = single(uniform(0.5, 20));
    const float muK = single(uniform(0, 0.8)), muS = single(uniform(0, 1.2));
    float ramp = single(uniform(0, 80)), ramp2 = single(uniform(0, 80)), pull = single(uniform(-40, 70));
    if (quarterTurns) {
        auto quarter = [&] { return 90.0f * float(std::uniform_int_distribution<int>(-4, 5)(rng)); };
        ramp = quarter();
        ramp2 = quarter();
        pull = quarter();
    }
    const float t = single(uniform(0, 300)), g = 9.8f;
    switch (situation) {
        case 1: d.rows = {m1, t, pull, muK, muS, g, 0}; break;
        case 2: d.rows = {ramp, g, muK, muS, 0, 0, 0}; break;
        case 3:
        case 4: d.rows = {m1, ramp, t, pull, g, muK, muS}; break;
        case 5: d.rows = {m1, m2, g, muK, muS, 0, 0}; break;
        case 6:
        case 7: d.rows = {m1, ramp, m2, g, muK, muS, 0}; break;
        default: d.rows = {m1, ramp, m2, ramp2, g, muK, muS};
    }
    d.m1 = m1;
    d.m2 = m2;
    d.muK = muK;
    d.muS = muS;
    return d;
}

// Sine and cosine of an angle in degrees, exact at whole multiples of 90º.
double sinD(float deg) {
    if (std::fmod(deg, 90.0f) == 0) return std::array{0, 1, 0, -1}[std::size_t(std::lround(deg / 90) % 4 + 4) % 4];
    return std::sin(kRad * deg);
}
double cosD(float deg) { return std::fmod(deg, 90.0f) == 0 ? sinD(deg + 90) : std::cos(kRad * deg); }

FreeBody freeBody(const Drawn& d) {
    const RowValues& r = d.rows;
    const double m1 = d.m1, m2 = d.m2;
    FreeBody b;
    switch (d.situation) {
        case 1:  // pulled along level ground by T at φ
            b.drive = r[1] * cosD(r[2]);
            b.normal = std::max(m1 * kG - r[1] * sinD(r[2]), 0.0);
            b.mass = m1;
            break;
        case 2:  // alone on a ramp, per kilogram
            b.drive = kG * sinD(r[0]);
            b.normal = kG * std::max(cosD(r[0]), 0.0);  // an overhang holds nothing
            b.mass = 1;
            break;
        case 3:  // on a ramp against a pull T at ɸ; C counts down the ramp, D up it
        case 4:
            b.drive = m1 * kG * sinD(r[1]) - r[2] * cosD(r[3]);
            if (d.situation == 4) b.drive = -b.drive;
            b.normal = std::max(m1 * kG * cosD(r[1]) - r[2] * sinD(r[3]), 0.0);
            b.mass = m1;
            b.eitherWay = d.situation == 4;
            break;
        case 5:  // on a table, m₂ hanging over its edge
            b.drive = m2 * kG;
            b.normal = m1 * kG;
            b.mass = m1 + m2;
            break;
        case 6:  // on a ramp, m₂ hanging over its top; F counts m₂ falling, G m₁ sliding down
        case 7:
            b.drive = m2 * kG - m1 * kG * sinD(r[1]);
            if (d.situation == 7) b.drive = -b.drive;
            b.normal = m1 * kG * std::max(cosD(r[1]), 0.0);
            b.mass = m1 + m2;
            break;
        default: {  // a block on each of two ramps; H counts m₁ sliding down, I m₂
            const double w1 = m1 * kG * sinD(r[1]), w2 = m2 * kG * sinD(r[3]);
            b.along1 = d.situation == 8 ? w1 : -w1;
            b.along2 = d.situation == 8 ? -w2 : w2;
            b.normal1 = m1 * kG * std::max(cosD(r[1]), 0.0);
            b.normal2 = m2 * kG * std::max(cosD(r[3]), 0.0);
            b.drive = b.along1 + b.along2;
            b.normal = b.normal1 + b.normal2;
            b.mass = m1 + m2;
            b.eitherWay = true;
        }
    }
    return b;
}

double lineNumber(const std::optional<std::string>& line);

// Newton's laws for one drawn situation of A to I: from rest the masses start
// exactly when the drive along a way exceeds static friction µs·N (the
// larger coefficient where µk exceeds µs; nothing holds them without
// friction), then accelerate by the drive less kinetic friction; situations
// that count one way only warn otherwise. Where a string joins two masses,
// its tension satisfies m₂'s own balance, and at rest neither block slips.
// Answers the way the masses move, or 2 for inputs left out on the edge
// between moving and resting.
int checkNewton(const Drawn& d, const std::string& label) {
    const FreeBody b = freeBody(d);
    const double muK = d.friction ? d.muK : 0.0, muS = d.friction ? std::max(d.muS, d.muK) : 0.0;
    const double hold = muS * b.normal;
    if (std::fabs(std::fabs(b.drive) - hold) < 1e-3 * (std::fabs(b.drive) + hold + 1)) return 2;
    const int way = b.drive > hold ? 1 : b.drive < -hold ? -1 : 0;
    const double a = way == 0 ? 0.0 : (b.drive - way * muK * b.normal) / b.mass;
    const Solution s = solveSituation(d.situation, d.rows, d.friction);
    const std::string where = "situation " + std::to_string(d.situation) + ", " + label + ": " + s.mainText;
    if (!b.eitherWay) {
        EXPECT_EQ(s.style, way > 0 ? TextStyle::Result : TextStyle::Warning) << where;
        if (way <= 0) return way;
    }
    EXPECT_EQ(s.style, TextStyle::Result) << where;
    const Shown shown = shownNumbers(s.mainText);
    EXPECT_NEAR(shown.a, a, 0.006 + 1e-4 * std::fabs(a)) << where;
    if (d.situation < 5) return way;
    // m₂'s own balance: hanging in E and F (positive falling), in G
    // (positive rising); on its ramp in H (positive up it) and I (down it).
    const double m2 = d.m2, t = shown.t;
    const double k2 = muK * b.normal2, tol = 0.006 * (1 + m2) + 1e-4 * (std::fabs(t) + std::fabs(b.along2) + k2);
    switch (d.situation) {
        case 5:
        case 6: EXPECT_NEAR(m2 * a, m2 * kG - t, tol) << where; break;
        case 7: EXPECT_NEAR(m2 * a, t - m2 * kG, tol) << where; break;
        default:
            if (way == 0) {
                const double pull2 = d.situation == 8 ? t + b.along2 : b.along2 - t;  // along the positive way
                EXPECT_LE(std::fabs(pull2), muS * b.normal2 + tol) << "m₂ slips at rest: " << where;
                EXPECT_LE(std::fabs(b.drive - pull2), muS * b.normal1 + tol) << "m₁ slips at rest: " << where;
            } else {
                const double pull2 = d.situation == 8 ? t + b.along2 : b.along2 - t;
                EXPECT_NEAR(m2 * a, pull2 - way * k2, tol) << where;
            }
    }
    return way;
}

TEST(FrictionProperty, StartsPastStaticFrictionAndObeysNewton) {
    std::mt19937 rng(72);
    int checked = 0, held = 0, backwards = 0;
    for (int n = 0; n < 9000; ++n) {
        const int way = checkNewton(draw(rng, 1 + n % 9), "draw " + std::to_string(n));
        if (way == 2) continue;
        ++checked;
        held += way == 0;
        backwards += way < 0;
    }
    // The draw covered every outcome.
    EXPECT_GT(checked, 8500);
    EXPECT_GT(held, 1000);
    EXPECT_GT(backwards, 1000);
}

// A situation of two masses with one of them 0 kg is the other block alone:
// on a ramp, static friction holds it or it slides down, kinetic friction
// against the way it moves. With m₂ = 0 in I, a block on a 40º ramp with µk
// 0.5 showed a = -10.05 m/s², faster than falling freely, where it slides at
// 2.55 m/s² (as with m₂ = 1 mg), and on a 10º ramp with µs 0.6 H showed
// -6.53 m/s² for a block static friction holds. Seeded draws of E to I with
// m₁ or m₂ at 0, against the free body.
TEST(FrictionProperty, OneMassOfNothingObeysNewton) {
    std::mt19937 rng(57);
    int checked = 0, held = 0;
    for (int n = 0; n < 6000; ++n) {
        Drawn d = draw(rng, 5 + n % 5);
        const bool noMassOne = n % 2 == 0;
        const std::size_t massTwoRow = d.situation == 5 ? 1 : 2;
        (noMassOne ? d.m1 : d.m2) = 0;
        d.rows[noMassOne ? 0 : massTwoRow] = 0;
        const int way = checkNewton(d, std::string(noMassOne ? "m₁" : "m₂") + " = 0, draw " + std::to_string(n));
        checked += way != 2;
        held += way == 0;
    }
    EXPECT_GT(checked, 5500);
    EXPECT_GT(held, 1000);
}

// Exactly on the static threshold as typed, the masses stay at rest; a
// hundredth past it, they move. Over seeded random masses (tenths of a kg)
// and µs (hundredths, µk half of it), the pull is typed as the exact decimal
// µs·N on level ground or with the ramps at whole multiples of 90º: A's
// tension µs·m₁g at φ = 0, C's pull down the level ramp (ɸ = 180º) and D's
// along it, E's and F's m₂ = µs·m₁ (F level), H's m₁ = µs·m₂ on an upright
// and a level ramp and I's the other way round. Rounded, the typed product
// pulled harder than the rounded friction in about half the draws (E with
// m₁ = 1, µs = 0.11 and m₂ = 0.11 fell at 0.49 m/s²).
TEST(FrictionProperty, ExactlyOnTheStaticThresholdStaysAtRest) {
    std::mt19937 rng(29);
    auto decimal = [](long units, int places) {
        std::string digits = std::to_string(units);
        if (int(digits.size()) <= places) digits.insert(0, std::size_t(places + 1) - digits.size(), '0');
        return parseNumberF(digits.insert(digits.size() - std::size_t(places), "."));
    };
    int moved = 0;
    for (int n = 0; n < 4000; ++n) {
        const long tenths = 1 + long(rng() % 500), hundredths = 1 + long(rng() % 99);
        const float m = decimal(tenths, 1), muS = decimal(hundredths, 2), muK = decimal(hundredths / 2, 2);
        const float g = 9.8f;
        // The threshold in thousandths (µs·m) and in ten-thousandths (µs·m·g, g = 98 tenths).
        const long product = tenths * hundredths, force = product * 98;
        const int situation = std::array{1, 3, 4, 5, 6, 8, 9}[std::size_t(n % 7)];
        auto rows = [&](bool past) -> RowValues {
            const float mass = decimal(product + (past ? 10 : 0), 3), pull = decimal(force + (past ? 100 : 0), 4);
            switch (situation) {
                case 1: return {m, pull, 0, muK, muS, g, 0};
                case 3: return {m, 0, pull, 180, g, muK, muS};
                case 4: return {m, 0, pull, 0, g, muK, muS};
                case 5: return {m, mass, g, muK, muS, 0, 0};
                case 6: return {m, 0, mass, g, muK, muS, 0};
                case 8: return {mass, 90, m, 0, g, muK, muS};
                default: return {m, 0, mass, 90, g, muK, muS};
            }
        };
        const std::string where = "situation " + std::to_string(situation) + ", m " + std::to_string(m) + ", µs " +
                                  std::to_string(muS) + ": ";
        const Solution at = solveSituation(situation, rows(false), true);
        const Solution past = solveSituation(situation, rows(true), true);
        if (situation == 4 || situation >= 8) {  // the acceleration shown whatever its sign
            EXPECT_EQ(at.mainText.rfind("a = .00m/s²", 0), 0u) << where << at.mainText;
            EXPECT_NE(past.mainText.rfind("a = .00m/s²", 0), 0u) << where << past.mainText;
        } else {
            EXPECT_EQ(at.style, TextStyle::Warning) << where << at.mainText;
            EXPECT_EQ(past.style, TextStyle::Result) << where << past.mainText;
        }
        moved += past.style == TextStyle::Result;
    }
    EXPECT_EQ(moved, 4000);
}

// Ramps and pulls at whole multiples of 90º (level, vertical, upside down,
// whole turns either way) obey Newton's laws with exact cosines and sines;
// F's coefficient to stay at rest is the free body's own: none (shown "--")
// where the ramp gives no normal force and the masses do not balance.
TEST(QuarterTurnProperty, ExactRampsAndPullsObeyNewton) {
    std::mt19937 rng(91);
    int checked = 0, vertical = 0;
    for (int n = 0; n < 9000; ++n) {
        const Drawn d = draw(rng, 1 + n % 9, true);
        const std::string label = "quarter-turn draw " + std::to_string(n);
        checked += checkNewton(d, label) != 2;
        if (d.situation != 6) continue;
        const FreeBody b = freeBody(d);
        const Solution s = solveSituation(6, d.rows, d.friction);
        const std::string line = s.lines[0].value_or("");
        if (b.normal == 0) {
            ++vertical;
            EXPECT_EQ(line, b.drive == 0 ? "Min static friction for system to remain at rest > .00"
                                         : "Min static friction for system to remain at rest > --")
                << label << ", θ₁ " << d.rows[1];
        } else {
            EXPECT_NEAR(lineNumber(s.lines[0]), std::fabs(b.drive) / b.normal, 0.006) << label;
        }
    }
    EXPECT_GT(checked, 7000);
    EXPECT_GT(vertical, 300);
}

// The number a further line ends with (NaN where it shows none).
double lineNumber(const std::optional<std::string>& line) {
    if (!line) return NAN;
    const std::size_t at = line->find_first_of(":<>=");
    if (at == std::string::npos) return NAN;
    const char* p = line->c_str() + at + 1;
    char* end = nullptr;
    const double v = std::strtod(p, &end);
    return end == p ? NAN : v;
}

bool starts(const Solution& s) { return s.style == TextStyle::Result; }

// The threshold lines of A, B, E and F over random positive masses and
// coefficients, at any angle of pull and ramps either way: no line shows a
// negative value; each threshold is the one of the free-body balance, and the
// solver itself starts the masses just past it and holds them just short of
// it; where a line says no value exists, none does.
TEST(ThresholdProperty, LinesAreTheSolversOwnLimitsAndNeverNegative) {
    std::mt19937 rng(73);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto single = [](double v) { return static_cast<float>(v); };
    for (int n = 0; n < 4000; ++n) {
        const int situation = std::array{1, 2, 5, 6}[std::size_t(n % 4)];
        const float m1 = single(uniform(0.5, 20)), m2 = single(uniform(0.5, 20));
        const float muS = single(uniform(0.02, 1.2)), muK = single(uniform(0, 1) * muS);
        const std::string where = "situation " + std::to_string(situation) + ", draw " + std::to_string(n);
        auto solve = [&](RowValues rows) { return solveSituation(situation, rows, true); };
        Solution at;  // the lines checked for their sign
        if (situation == 1) {  // rows m₁, T, φ, µk, µs, g
            const float phi = single(uniform(-90, 180));
            const double c = std::cos(kRad * phi), s = std::sin(kRad * phi);
            at = solve({m1, 10, phi, muK, muS, 9.8f, 0});
            for (std::size_t k = 0; k < 2; ++k) {
                const double mu = k == 0 ? muS : muK, reach = c + mu * s;
                if (std::fabs(reach) < 1e-4 || std::fabs(c) < 1e-4) continue;
                if (c > 0 && reach > 0) {
                    const double least = mu * m1 * kG / reach;
                    EXPECT_NEAR(lineNumber(at.lines[k]), least, 0.006 + 1e-5 * least) << where;
                    if (k == 0 && least > 1e-3) {
                        EXPECT_TRUE(starts(solve({m1, single(least * 1.001), phi, muK, muS, 9.8f, 0}))) << where;
                        EXPECT_FALSE(starts(solve({m1, single(least * 0.999), phi, muK, muS, 9.8f, 0}))) << where;
                    }
                } else {
                    EXPECT_EQ(at.lines[k]->rfind("No tension at this angle can ", 0), 0u) << where << ": " << *at.lines[k];
                    if (k == 0) {
                        for (float t : {1.0f, 1e3f, 1e6f})
                            EXPECT_FALSE(starts(solve({m1, t, phi, muK, muS, 9.8f, 0}))) << where << ", T " << t;
                    }
                }
            }
        } else if (situation == 2) {  // rows θ, g, µk, µs
            at = solve({10, 9.8f, muK, muS, 0, 0, 0});
            const double angle = std::atan(double(muS)) / kRad;
            EXPECT_NEAR(lineNumber(at.lines[0]), angle, 0.006) << where;
            EXPECT_TRUE(starts(solve({single(angle + 0.05), 9.8f, muK, muS, 0, 0, 0}))) << where;
            EXPECT_FALSE(starts(solve({single(angle - 0.05), 9.8f, muK, muS, 0, 0, 0}))) << where;
        } else if (situation == 5) {  // rows m₁, m₂, g, µk, µs
            at = solve({m1, m2, 9.8f, muK, muS, 0, 0});
            EXPECT_NEAR(lineNumber(at.lines[0]), double(m2) / m1, 0.006) << where;
            const double least = double(muS) * m1;
            EXPECT_NEAR(lineNumber(at.lines[1]), least, 0.006) << where;
            EXPECT_TRUE(starts(solve({m1, single(least * 1.001), 9.8f, muK, muS, 0, 0}))) << where;
            EXPECT_FALSE(starts(solve({m1, single(least * 0.999), 9.8f, muK, muS, 0, 0}))) << where;
        } else {  // F: rows m₁, θ₁, m₂, g, µk, µs
            const float theta = single(uniform(-60, 85));
            const double s = std::sin(kRad * theta), c = std::cos(kRad * theta);
            at = solve({m1, theta, m2, 9.8f, muK, muS, 0});
            // The coefficient that just holds the masses, whichever way they would slip.
            const double holding = std::fabs(m2 - m1 * s) / (m1 * c);
            EXPECT_NEAR(lineNumber(at.lines[0]), holding, 0.006 + 1e-5 * holding) << where;
            if (holding > 1e-3 && m2 > m1 * s) {
                EXPECT_FALSE(starts(solve({m1, theta, m2, 9.8f, 0, single(holding * 1.001), 0}))) << where;
                EXPECT_TRUE(starts(solve({m1, theta, m2, 9.8f, 0, single(holding * 0.999), 0}))) << where;
            }
            const double most = m1 * (s + muS * c), steady = m1 * (s + muK * c);
            if (most >= 0) {
                EXPECT_NEAR(lineNumber(at.lines[1]), most, 0.006 + 1e-5 * most) << where;
                EXPECT_TRUE(starts(solve({m1, theta, single(most * 1.001 + 1e-4), 9.8f, muK, muS, 0}))) << where;
            } else {
                EXPECT_EQ(at.lines[1], "No mass two keeps the system at rest") << where;
                EXPECT_TRUE(starts(solve({m1, theta, 0.001f, 9.8f, muK, muS, 0}))) << where;
            }
            if (steady >= 0) {
                EXPECT_NEAR(lineNumber(at.lines[2]), steady, 0.006 + 1e-5 * steady) << where;
            } else {
                EXPECT_EQ(at.lines[2], "No mass two moves the system at a constant speed") << where;
            }
        }
        for (const auto& line : at.lines) EXPECT_FALSE(lineNumber(line) < 0) << where << ": " << line.value_or("");
    }
}

// A string between a heavy and a light mass (one of 1 t to 1000 t, the other
// of 50 g to 50 kg, either way round) keeps its tension's digits: the
// acceleration lies near ±g there, and its rounding must not show in the
// tension. The tension is worked here from m₁'s own balance in long double
// with the free body's exact acceleration, for E, F and H to K.
TEST(TensionProperty, HeavyAgainstLightMassKeepsTheTension) {
    std::mt19937 rng(46);
    auto uniform = [&](long double lo, long double hi) {
        return std::uniform_real_distribution<long double>(lo, hi)(rng);
    };
    using LD = long double;
    const LD g = 9.8f;
    int shown = 0;
    for (int n = 0; n < 6000; ++n) {
        const int situation = std::array{5, 6, 8, 9, 10, 11}[std::size_t(n % 6)];
        const float heavy = float(std::pow(10.0L, uniform(3, 6))), light = float(std::pow(10.0L, uniform(-1.3L, 1.7L)));
        const bool swap = uniform(0, 1) < 0.5;
        const float m1 = swap ? light : heavy, m2 = swap ? heavy : light;
        const float muK = float(uniform(0, 0.8L)), theta1 = float(uniform(0, 80)), theta2 = float(uniform(0, 80));
        const bool friction = uniform(0, 1) < 0.7;
        const LD k = friction ? LD(muK) : 0, M1 = m1, M2 = m2;
        const LD s1 = sinD(theta1), c1 = cosD(theta1), s2 = sinD(theta2), c2 = cosD(theta2);
        RowValues rows{};
        LD a = 0, t = 0;
        switch (situation) {
            case 5:  // m₁ on the table: T − µk·m₁g = m₁a
                rows = {m1, m2, 9.8f, muK, 0, 0, 0};
                a = (M2 * g - k * M1 * g) / (M1 + M2);
                t = M1 * (a + k * g);
                break;
            case 6:  // m₁ drawn up its ramp: T − m₁g·sinθ₁ − µk·m₁g·cosθ₁ = m₁a
                rows = {m1, theta1, m2, 9.8f, muK, 0, 0};
                a = (M2 * g - M1 * g * s1 - k * M1 * g * c1) / (M1 + M2);
                t = M1 * (a + g * s1 + k * g * c1);
                break;
            case 8:  // H, the way they move w: m₁g·sinθ₁ − w·µk·m₁g·cosθ₁ − T = m₁a
            case 9: {  // I: T − m₁g·sinθ₁ − w·µk·m₁g·cosθ₁ = m₁a, m₁ pulled up
                rows = {m1, theta1, m2, theta2, 9.8f, muK, 0};
                const LD drive = situation == 8 ? M1 * g * s1 - M2 * g * s2 : M2 * g * s2 - M1 * g * s1;
                const LD w = drive > 0 ? 1 : -1;
                if (std::fabs(drive) <= k * g * (M1 * c1 + M2 * c2) * 1.0001L) continue;  // friction holds them
                a = (drive - w * k * g * (M1 * c1 + M2 * c2)) / (M1 + M2);
                t = situation == 8 ? M1 * (g * s1 - w * k * g * c1 - a) : M1 * (a + g * s1 + w * k * g * c1);
                break;
            }
            default:  // J: m₁g − T = m₁a as m₁ descends; K: T − m₁g = m₁a as m₁ rises
                rows = {m1, m2, 9.8f, 0, 0, 0, 0};
                a = (situation == 10 ? M1 - M2 : M2 - M1) * g / (M1 + M2);
                t = situation == 10 ? M1 * (g - a) : M1 * (g + a);
        }
        const Solution sol = solveSituation(situation, rows, friction);
        const std::string where = "situation " + std::to_string(situation) + ", draw " + std::to_string(n) +
                                  ", m₁ " + std::to_string(m1) + ", m₂ " + std::to_string(m2) + ": " + sol.mainText;
        // Single precision and the mask "-#.00" round the tension once each.
        const double tol = 0.0051 + 1.2e-7 * double(std::fabs(t));
        if (situation >= 10) {
            EXPECT_NEAR(shownNumbers(sol.lines[0].value_or("")).t, double(t), tol) << where;
        }
        if (sol.style != TextStyle::Result) continue;
        ++shown;
        EXPECT_NEAR(shownNumbers(sol.mainText).t, double(t), tol) << where;
    }
    EXPECT_GT(shown, 3000);
}

// A mass hanging from one string (L) and from two (M), over seeded random
// masses, tensions, angles and g: the shown figures satisfy the free body's
// own balances. L: m₁a = T − m₁g. M, at rest: the strings' horizontal pulls
// cancel (T₁·cosθ₁ = T₂·cosθ₂) and their vertical pulls carry the weight
// (T₁·sinθ₁ + T₂·sinθ₂ = m₁g). Each figure is rounded to two decimals.
TEST(HangingProperty, ShownFiguresBalanceTheFreeBody) {
    std::mt19937 rng(58);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto after = [](const std::string& text, const char* key) {
        const std::size_t at = text.find(key);
        return at == std::string::npos ? NAN : std::strtod(text.c_str() + at + std::strlen(key), nullptr);
    };
    for (int n = 0; n < 4000; ++n) {
        const float m1 = float(uniform(0.05, 200)), g = std::array{9.8f, 9.81f, 1.62f, 24.8f}[std::size_t(n % 4)];
        const double m = m1, weight = m * double(g);
        const std::string where = "draw " + std::to_string(n) + ", m₁ " + std::to_string(m1);
        if (n % 2 == 0) {
            const float tension = float(uniform(0, 3000));
            const Solution sol = solveSituation(12, {m1, tension, g, 0, 0, 0, 0}, true);
            const Shown shown = shownNumbers(sol.mainText);
            EXPECT_NEAR(m * shown.a, double(tension) - weight, 0.0051 * m + 1e-6 * (tension + weight)) << where;
            EXPECT_NEAR(shown.t, double(tension), 0.0051 + 1e-7 * tension) << where;
        } else {
            const float theta1 = float(uniform(5, 85)), theta2 = float(uniform(5, 85));
            const Solution sol = solveSituation(13, {m1, theta1, theta2, g, 0, 0, 0}, false);
            const double t1 = after(sol.mainText, "T₁ = "), t2 = after(sol.mainText, "T₂ =");
            const double c1 = cosD(theta1), s1 = sinD(theta1), c2 = cosD(theta2), s2 = sinD(theta2);
            const double slack = 1e-6 * (t1 + t2);
            EXPECT_NEAR(t1 * c1, t2 * c2, 0.0051 * (c1 + c2) + slack) << where << ": " << sol.mainText;
            EXPECT_NEAR(t1 * s1 + t2 * s2, weight, 0.0051 * (s1 + s2) + slack + 1e-6 * weight) << where << ": " << sol.mainText;
        }
    }
}

// M with the two strings on one slanting line, over seeded random angles
// typed to hundredths of a degree (θ₂ written as 180k − θ₁ in decimals) and
// masses: no finite tensions hold the mass, so both read "--". Turned one
// degree off the line, the same strings give finite tensions again.
TEST(HangingProperty, StringsOnOneSlantingLineHoldNoMass) {
    std::mt19937 rng(61);
    int checked = 0;
    for (int n = 0; n < 3000; ++n) {
        const long hundredths1 = long(rng() % 72000) - 36000;  // −360º to 360º
        if (hundredths1 % 9000 == 0 && (hundredths1 / 9000) % 2 != 0) continue;  // upright
        const long hundredths2 = 18000 * (long(rng() % 4) - 1) - hundredths1;
        auto typed = [](long h) {
            const std::string sign = h < 0 ? "-" : "";
            const long a = std::labs(h);
            return sign + std::to_string(a / 100) + "." + (a % 100 < 10 ? "0" : "") + std::to_string(a % 100);
        };
        const float theta1 = parseNumberF(typed(hundredths1)), theta2 = parseNumberF(typed(hundredths2));
        const float m1 = float(std::uniform_real_distribution<double>(0.01, 500)(rng));
        const std::string where = typed(hundredths1) + "º and " + typed(hundredths2) + "º";
        EXPECT_EQ(solveSituation(13, {m1, theta1, theta2, 9.8f, 0, 0, 0}, true).mainText, "T₁ = --N\rT₂ =-- N") << where;
        const std::string off = solveSituation(13, {m1, theta1, theta2 + 1, 9.8f, 0, 0, 0}, true).mainText;
        EXPECT_EQ(off.find("--"), std::string::npos) << where << " plus 1º: " << off;
        ++checked;
    }
    EXPECT_GT(checked, 2900);
}

// M with upright, level and downright strings (whole multiples of 90º, typed
// up to a turn either way) beside each other or beside a slanting string
// (5º to 85º, also a whole turn on), over seeded random masses from 50 g to
// 10¹² kg: the shown tensions are those of the balances T₁·cosθ₁ = T₂·cosθ₂
// and T₁·sinθ₁ + T₂·sinθ₂ = m₁g with the quarter turns' exact cosines and
// sines, T₁ = m₁g·cosθ₂ / sin(θ₁ + θ₂) and T₂ = m₁g·cosθ₁ / sin(θ₁ + θ₂). Two
// upright strings share the weight; strings whose tensions the balances
// leave open (sin(θ₁ + θ₂) = 0: level, on one line, or one up and one down)
// read "--".
TEST(HangingProperty, QuarterTurnStringsBalanceExactly) {
    std::mt19937 rng(67);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto after = [](const std::string& text, const char* key) {
        const std::size_t at = text.find(key);
        return at == std::string::npos ? std::string() : text.substr(at + std::strlen(key));
    };
    struct Angle {
        float typed;
        long double c, s;  // exact at quarter turns
    };
    auto drawAngle = [&]() {
        const float turn = 360.0f * float(long(rng() % 3) - 1);
        if (rng() % 5 < 3) {
            const int q = int(rng() % 4);
            return Angle{turn + 90.0f * float(q), std::array{1.0L, 0.0L, -1.0L, 0.0L}[std::size_t(q)],
                         std::array{0.0L, 1.0L, 0.0L, -1.0L}[std::size_t(q)]};
        }
        const float typed = turn + float(uniform(5, 85));
        // The angle as typed and stored; taking the whole turn off is exact.
        const long double radians = 3.14159265358979323846264338327950288L / 180 * (long double)(typed - turn);
        return Angle{typed, std::cos(radians), std::sin(radians)};
    };
    int finite = 0, open = 0;
    for (int n = 0; n < 4000; ++n) {
        const Angle one = drawAngle(), two = drawAngle();
        const float m1 = float(std::pow(10.0, uniform(-1.3, 12))), g = std::array{9.8f, 1.62f, 24.8f}[std::size_t(n % 3)];
        const long double weight = static_cast<long double>(m1 * g);
        const std::string text = solveSituation(13, {m1, one.typed, two.typed, g, 0, 0, 0}, true).mainText;
        const std::string where = "draw " + std::to_string(n) + ": m₁ " + std::to_string(m1) + ", θ₁ " +
                                  std::to_string(one.typed) + ", θ₂ " + std::to_string(two.typed) + ": " + text;
        const long double sum = one.s * two.c + one.c * two.s;  // sin(θ₁ + θ₂)
        long double t1 = 0, t2 = 0;
        if (one.c == 0 && two.c == 0 && one.s == two.s) {
            t1 = t2 = weight / (one.s + two.s);
        } else if (std::fabs(sum) < 1e-9L) {
            EXPECT_EQ(text, "T₁ = --N\rT₂ =-- N") << where;
            ++open;
            continue;
        } else {
            t1 = weight * two.c / sum;
            t2 = weight * one.c / sum;
        }
        const double shown1 = parseNumber(after(text, "T₁ = ")), shown2 = parseNumber(after(text, "T₂ ="));
        EXPECT_NEAR(shown1, double(t1), 0.0051 + 3e-7 * double(std::fabs(t1))) << where;
        EXPECT_NEAR(shown2, double(t2), 0.0051 + 3e-7 * double(std::fabs(t2))) << where;
        ++finite;
    }
    EXPECT_GT(finite, 3000);
    EXPECT_GT(open, 100);
}

}  // namespace
}  // namespace orrimax::forces
