// Orbit figures: the result lines for the planets and orbits users type, the
// circumference against the exact perimeter, and inputs with no orbit.
#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>

#include "core/orbits/orbit_figures.h"

using namespace orrimax::orbits;

namespace {

// Test names from the rows' names.
const auto caseName = [](const auto& info) {
    std::string s = info.param.name;
    for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return s;
};

struct FiguresCase {
    const char* name;
    double A, B, e;
    double period, circumference, speed, perihelion, aphelion, focus;
    OrbitLines lines;
};

const FiguresCase kFigures[] = {
    {"Earth", 1.0, 0.9999, 0.0167, 1.0, 6.2828, 29804.5, 0.9833, 1.0167, std::sqrt(1 - 0.9999 * 0.9999),
     {"Orbital Period: 1.000 yr", "Circumference: 6.283 AU", "Scale: 2.000 AU", "Average Velocity: 29804 m/s",
      "Perihelion: .98 AU", "Aphelion: 1.02 AU", "Focus Distance: .014 AU"}},
    {"wide A 2 B 1", 2, 1, 0.5, std::sqrt(8.0), 9.6884, 16249, 1, 3, std::sqrt(3.0),
     {"Orbital Period: 2.828 yr", "Circumference: 9.688 AU", "Scale: 4.000 AU", "Average Velocity: 16249 m/s",
      "Perihelion: 1 AU", "Aphelion: 3 AU", "Focus Distance: 1.732 AU"}},
    // The same ellipse typed with B as the major axis: every figure from B.
    {"axes swapped", 1, 2, 0.5, std::sqrt(8.0), 9.6884, 16249, 1, 3, std::sqrt(3.0),
     {"Orbital Period: 2.828 yr", "Circumference: 9.688 AU", "Scale: 4.000 AU", "Average Velocity: 16249 m/s",
      "Perihelion: 1 AU", "Aphelion: 3 AU", "Focus Distance: 1.732 AU"}},
    {"circle", 1, 1, 0, 1, 2 * 3.14159265359, 29806, 1, 1, 0,
     {"Orbital Period: 1.000 yr", "Circumference: 6.283 AU", "Scale: 2.000 AU", "Average Velocity: 29806 m/s",
      "Perihelion: 1 AU", "Aphelion: 1 AU", "Focus Distance: 0 AU"}},
};

class Figures : public ::testing::TestWithParam<FiguresCase> {};

TEST_P(Figures, NumbersAndLines) {
    const FiguresCase& c = GetParam();
    const OrbitNumbers n = orbitNumbers(c.A, c.B, c.e);
    EXPECT_NEAR(n.period, c.period, 1e-9);
    EXPECT_NEAR(n.circumference, c.circumference, 1e-4);
    EXPECT_NEAR(n.speed, c.speed, 1.0);
    EXPECT_NEAR(n.perihelion, c.perihelion, 1e-12);
    EXPECT_NEAR(n.aphelion, c.aphelion, 1e-12);
    EXPECT_NEAR(n.focusDistance, c.focus, 1e-12);
    EXPECT_EQ(orbitLines(c.A, c.B, c.e), c.lines);
}

INSTANTIATE_TEST_SUITE_P(Orbits, Figures, ::testing::ValuesIn(kFigures), caseName);

TEST(Figures, CircleCircumferenceIsTwoPiExactly) {
    EXPECT_EQ(orbitNumbers(1, 1, 0).circumference, 2 * 3.14159265359);
}

TEST(Figures, SpeedIsCircumferenceInMetresOverPeriodInSeconds) {
    const OrbitNumbers n = orbitNumbers(5.2028, 5.1967, 0.0483);
    EXPECT_NEAR(n.speed, n.circumference * 1.49598e11 / (n.period * 365 * 86400), 1e-6);
}

// The exact perimeter of an ellipse, by the trapezoid rule on its periodic
// arc-length integrand (which converges fast for this integrand).
double exactPerimeter(double a, double b) {
    const int n = 200000;
    const double pi = 3.14159265358979323846;
    double sum = 0;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * pi * i / n;
        sum += std::sqrt(a * a * std::sin(t) * std::sin(t) + b * b * std::cos(t) * std::cos(t));
    }
    return sum * 2 * pi / n;
}

struct PerimeterCase {
    const char* name;
    double A, B;
    double relativeError;  // the approximation's error for this flattening, with room for π's digits
};

// Ramanujan's first approximation errs low, by a vanishing amount for nearly
// round orbits and by at most 0.41 % for a flat one (B = 0).
const PerimeterCase kPerimeters[] = {
    {"Earth", 1.0, 0.9999, 1e-11},  {"Mercury", 0.3871, 0.3789, 1e-10}, {"B nine tenths", 1, 0.9, 1e-8},
    {"B half", 2, 1, 1e-5},         {"Haley", 17.8792, 4.5553, 5e-4},   {"B a tenth", 1, 0.1, 3e-3},
    {"flat", 1, 0, 4.2e-3},
};

class Perimeter : public ::testing::TestWithParam<PerimeterCase> {};

TEST_P(Perimeter, WithinTheApproximationsError) {
    const PerimeterCase& c = GetParam();
    const double exact = exactPerimeter(c.A, c.B);
    const double approx = orbitNumbers(c.A, c.B, 0).circumference;
    EXPECT_LE(std::abs(approx - exact) / exact, c.relativeError) << approx << " vs " << exact;
    // Never longer than the true ellipse (the approximation errs low).
    EXPECT_LE(approx, exact * (1 + 1e-11));
}

INSTANTIATE_TEST_SUITE_P(Orbits, Perimeter, ::testing::ValuesIn(kPerimeters), caseName);

struct NoOrbitCase {
    const char* name;
    double A, B, e;
};

const NoOrbitCase kNoOrbit[] = {
    {"A zero", 0, 0.5, 0},        {"A zero B zero", 0, 0, 0},     {"A negative", -1, 0.5, 0.2},
    {"B negative", 2, -1, 0.1},   {"A not a number", NAN, 1, 0},  {"e not a number", 1, 1, NAN},
    {"A too large", 1e300, 1, 0}, {"B infinite", 1, INFINITY, 0},
};

class NoOrbit : public ::testing::TestWithParam<NoOrbitCase> {};

TEST_P(NoOrbit, LinesAreBlankCaptions) {
    const NoOrbitCase& c = GetParam();
    EXPECT_FALSE(hasFigures(c.A, c.B, c.e));
    EXPECT_EQ(orbitLines(c.A, c.B, c.e), OrbitLines{});
}

INSTANTIATE_TEST_SUITE_P(Orbits, NoOrbit, ::testing::ValuesIn(kNoOrbit), caseName);

// The same orbit drawn s times larger: lengths scale by s, the period by s^1.5,
// the speed by s^−0.5, for scales from 1e-150 to 1e150 where A² and A³ alone
// would leave the double range.
TEST(Figures, ScaleWithTheAxesOverRandomScales) {
    std::mt19937_64 rng(4242);
    std::uniform_real_distribution<double> axis(0.1, 10.0), ratio(0.0, 0.99), power(-150.0, 150.0);
    for (int n = 0; n < 500; ++n) {
        const double A = axis(rng), B = A * ratio(rng), s = std::pow(10.0, std::round(power(rng)));
        const OrbitNumbers unit = orbitNumbers(A, B, 0.3), scaled = orbitNumbers(A * s, B * s, 0.3);
        SCOPED_TRACE(std::to_string(A) + ", " + std::to_string(B) + " at scale " + std::to_string(std::log10(s)));
        const auto near = [](double got, double want) { EXPECT_NEAR(got / want, 1.0, 1e-12) << got << " vs " << want; };
        near(scaled.circumference, unit.circumference * s);
        near(scaled.focusDistance, unit.focusDistance * s);
        near(scaled.perihelion, unit.perihelion * s);
        near(scaled.period, unit.period * s * std::sqrt(s));
        near(scaled.speed, unit.speed / std::sqrt(s));
    }
}

// Kepler's third law, written here in SI units: T = 2π √(a³ / GM☉) for the
// major semi-axis a. The figures' period in years of 365 days differs from it
// by one constant factor (their year and AU against GM☉), the same for every
// orbit, whichever of A and B is typed as the major axis; the speed is the
// circumference over that period.
TEST(Figures, PeriodFollowsKeplersThirdLawOverRandomOrbits) {
    constexpr double kGmSun = 1.32712440018e20;  // m³/s²
    constexpr double kMetres = 1.49598e11, kYear = 365 * 86400.0, kTwoPi = 6.283185307179586;
    const auto kepler = [&](double a) {
        const double metres = a * kMetres;
        return kTwoPi * std::sqrt(metres / kGmSun) * std::sqrt(metres) * std::sqrt(metres) / kYear;
    };
    const double factor = orbitNumbers(1, 0.5, 0).period / kepler(1);
    EXPECT_NEAR(factor, 1, 1e-3);  // a year of 365 days against the sidereal year
    std::mt19937_64 rng(1201);
    std::uniform_real_distribution<double> axis(0.01, 100.0), ratio(0.0, 1.0);
    std::bernoulli_distribution swapped(0.5);
    for (int n = 0; n < 1000; ++n) {
        const double major = axis(rng), minor = major * ratio(rng);
        const bool bMajor = swapped(rng);
        const double A = bMajor ? minor : major, B = bMajor ? major : minor;
        const OrbitNumbers o = orbitNumbers(A, B, 0);
        SCOPED_TRACE("A " + std::to_string(A) + ", B " + std::to_string(B));
        EXPECT_NEAR(o.period / kepler(major), factor, 1e-12 * factor);
        EXPECT_NEAR(o.scale, 2 * major, 1e-15 * major);
        EXPECT_NEAR(o.speed, o.circumference * kMetres / (o.period * kYear), 1e-9 * o.speed);
        const OrbitNumbers other = orbitNumbers(B, A, 0);
        EXPECT_EQ(o.period, other.period);
        EXPECT_EQ(o.speed, other.speed);
    }
}

// With the eccentricity of the axes, e = √(1 − m²/M²), the perihelion and
// aphelion lie the focus distance inside and outside the major semi-axis.
TEST(Figures, PerihelionAphelionAndFocusAgreeOverRandomOrbits) {
    std::mt19937_64 rng(1202);
    std::uniform_real_distribution<double> axis(0.01, 100.0), ratio(0.0, 1.0);
    for (int n = 0; n < 1000; ++n) {
        const double M = axis(rng), m = M * ratio(rng);
        const double e = std::sqrt(1 - (m / M) * (m / M));
        const OrbitNumbers o = orbitNumbers(m, M, e);
        EXPECT_NEAR(o.aphelion - M, o.focusDistance, 1e-12 * M);
        EXPECT_NEAR(M - o.perihelion, o.focusDistance, 1e-12 * M);
        EXPECT_NEAR(o.perihelion * o.aphelion, m * m, 1e-12 * M * M);  // b² = r_p · r_a
    }
}

TEST(Figures, FlatAndOverOneEccentricityStillShow) {
    // A line-segment orbit and a typed e above 1 give finite figures; the
    // perihelion then shows as negative, as typed.
    EXPECT_TRUE(hasFigures(1, 0, 0.5));
    EXPECT_EQ(orbitLines(1, 0.5, 1.5).perihelion, "Perihelion: -.5 AU");
}

}  // namespace

// A figure from 2^53 on is a whole number whose double holds some seventeen
// digits; written out in full under a fixed mask it showed its binary value
// as further digits: A typed as 1.23456789e20 AU gave
// "Scale: 246913577999999991808.000 AU" for 2A = 246913578000000000000.
// Each line shows the digits its double carries, then zeros. The expected
// texts are the shortest decimals of the same double operations (Python's
// repr), written out.
struct LongFigureCase {
    const char* name;
    double A, B, e;
    std::string OrbitLines::*line;
    const char* text;
};

const LongFigureCase kLongFigures[] = {
    {"scale of A 1.23456789e20", 1.23456789e20, 1e20, 0.5, &OrbitLines::scale,
     "Scale: 246913578000000000000.000 AU"},
    {"perihelion of A 1.23456789e20", 1.23456789e20, 1e20, 0.5, &OrbitLines::perihelion,
     "Perihelion: 61728394500000000000 AU"},
    {"aphelion of A 1.23456789e20", 1.23456789e20, 1e20, 0.5, &OrbitLines::aphelion,
     "Aphelion: 185185183500000000000 AU"},
    {"focus distance of A 1.23456789e20", 1.23456789e20, 1e20, 0.5, &OrbitLines::focusDistance,
     "Focus Distance: 72398748263975666000 AU"},
    {"circumference of A 1e20, B 6e19", 1e20, 6e19, 0.8, &OrbitLines::circumference,
     "Circumference: 510539727875204640000.000 AU"},
    {"perihelion of A 1e20, e .8", 1e20, 6e19, 0.8, &OrbitLines::perihelion,
     "Perihelion: 19999999999999996000 AU"},
    // Below 2^53 a whole figure is written as before.
    {"focus distance of A 3e15", 3e15, 1.5e15, 0.5, &OrbitLines::focusDistance,
     "Focus Distance: 2598076211353316 AU"},
};

class LongFigures : public ::testing::TestWithParam<LongFigureCase> {};

TEST_P(LongFigures, ShowTheDigitsTheirDoublesCarry) {
    const LongFigureCase& c = GetParam();
    EXPECT_EQ(orbitLines(c.A, c.B, c.e).*c.line, c.text);
}

INSTANTIATE_TEST_SUITE_P(Orbits, LongFigures, ::testing::ValuesIn(kLongFigures), caseName);

// Over random orbits from 1e15 to 1e30 AU, every fixed-form figure from 2^53
// on has only zeros past its seventeenth digit, and reads back as its
// double's value.
TEST(Figures, LongFixedFiguresHaveOnlyCarriedDigitsOverRandomOrbits) {
    std::mt19937_64 rng(1215);
    std::uniform_real_distribution<double> power(15.0, 30.0), ratio(0.0, 1.0), ecc(0.0, 1.0);
    for (int n = 0; n < 2000; ++n) {
        const double A = std::pow(10.0, power(rng)), B = A * ratio(rng), e = ecc(rng);
        const OrbitNumbers o = orbitNumbers(A, B, e);
        const OrbitLines l = orbitLines(A, B, e);
        const std::pair<const std::string*, double> figures[] = {
            {&l.circumference, o.circumference}, {&l.scale, o.scale}, {&l.perihelion, o.perihelion},
            {&l.aphelion, o.aphelion}, {&l.focusDistance, o.focusDistance}};
        for (const auto& [line, value] : figures) {
            if (value < 0x1p53) continue;
            SCOPED_TRACE(*line);
            const std::size_t colon = line->find(": ");
            const std::size_t end = line->find(' ', colon + 2);
            const std::string number = line->substr(colon + 2, end - colon - 2);
            EXPECT_EQ(std::strtod(number.c_str(), nullptr), value);
            std::string digits;
            for (char ch : number.substr(0, number.find('.')))
                if (std::isdigit(static_cast<unsigned char>(ch))) digits += ch;
            digits.erase(0, digits.find_first_not_of('0'));
            if (digits.size() > 17) {
                EXPECT_EQ(digits.find_first_not_of('0', 17), std::string::npos);
            }
        }
    }
}
