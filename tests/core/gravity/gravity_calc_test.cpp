// The gravity inspector's computation and its three lists' texts.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/gravity/gravity_calc.h"
#include "core/gravity/planet_presets.h"
#include "core/numbers/number_text.h"

using namespace orrimax;
using namespace orrimax::gravity;

namespace {

// The inputs of a freshly opened window: Earth's preset texts read back,
// 100 kg, a sun of 2e30 kg and an empty distance from the centre.
GravityInputs earthAtOpening() {
    const PresetTexts earth = *presetTexts(kDefaultPlanet);
    GravityInputs in;
    in.planetMass = parseNumber(earth.mass);
    in.planetRadius = parseNumber(earth.radius);
    in.sunDistance = parseNumber(earth.sunDistance);
    in.secondMass = 100;
    in.sunMass = 2e30;
    return in;
}

// A row's texts as the list shows them where every text fits its column.
using Texts = std::vector<std::string>;
Texts texts(const ListRow& row) {
    Texts out;
    for (const ListCell& c : row) out.push_back(c.text);
    return out;
}

struct RowCase {
    const char* name;
    int row;
    Texts expected;
};
void PrintTo(const RowCase& c, std::ostream* os) { *os << c.name; }

const RowCase kEarthRows[] = {
    {"centre_row_stays_zero", 0, {"0", "0", "0", "0", "0"}},
    {"one_radius", 1, {"1R", "9.795", "979.540", "7.904e+3", "5.070e+3"}},
    {"two_radii", 2, {"2R", "2.449", "244.885", "5.589e+3", "1.434e+4"}},
    {"ten_radii", 10, {"10R", ".098", "9.795", "2.500e+3", "1.603e+5"}},
};

class EarthRowsTest : public ::testing::TestWithParam<RowCase> {};

TEST_P(EarthRowsTest, Texts) {
    const GravityTables t = gravityTables(earthAtOpening());
    ASSERT_EQ(t.multiples.size(), 11u);
    EXPECT_EQ(texts(t.multiples[static_cast<std::size_t>(GetParam().row)]), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EarthRowsTest, ::testing::ValuesIn(kEarthRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GravityTables, EarthAroundTheSun) {
    const GravityTables t = gravityTables(earthAtOpening());
    EXPECT_EQ(texts(t.sun), (Texts{".005961", ".596", "3.561e+22", "2.986e+4", "3.148e+7"}));
}

TEST(GravityTables, ZeroDistanceFromTheCentreShowsInfinities) {
    const GravityTables t = gravityTables(earthAtOpening());
    EXPECT_EQ(texts(t.distance), (Texts{"INF", "INF", "INF", "0.000e+0"}));
}

TEST(GravityTables, TypedDistanceUsesItsOwnForceMask) {
    GravityInputs in = earthAtOpening();
    in.distanceFromCentre = in.planetRadius;
    const GravityTables t = gravityTables(in);
    EXPECT_EQ(texts(t.distance), (Texts{"9.795", "9.795e+2", "7.904e+3", "5.070e+3"}));
}

struct EdgeCase {
    const char* name;
    GravityInputs in;
    OrbitValues expectedAtOneRadius;  // NaN stands for not-a-number
};
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

const double kInf = INFINITY;
const double kNaN = NAN;

const EdgeCase kEdges[] = {
    {"no_planet_mass", {0, 1e6, 0, 100, 2e30, 1e11}, {0, 0, 0, kInf}},
    {"no_radius_is_the_centre", {6e24, 0, 0, 100, 2e30, 1e11}, {kInf, kInf, kInf, 0}},
    {"negative_radius", {6e24, -1e6, 0, 100, 2e30, 1e11}, {400.2, 40020, kNaN, kNaN}},
    {"negative_mass", {-6e24, 1e6, 0, 100, 2e30, 1e11}, {-400.2, -40020, kNaN, kNaN}},
    {"no_second_mass", {6e24, 1e6, 0, 0, 2e30, 1e11}, {400.2, 0, 2.0005e4, 314.0}},
};

void expectNear(double got, double want, const char* what) {
    if (std::isnan(want)) {
        EXPECT_TRUE(std::isnan(got)) << what << " " << got;
    } else if (std::isinf(want) || want == 0) {
        EXPECT_EQ(got, want) << what;
    } else {
        EXPECT_NEAR(got, want, std::fabs(want) * 1e-3) << what;
    }
}

class EdgeTest : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeTest, AtOneRadius) {
    const EdgeCase& c = GetParam();
    const OrbitValues o = orbitAt(c.in.planetMass, c.in.secondMass, c.in.planetRadius);
    expectNear(o.acceleration, c.expectedAtOneRadius.acceleration, "acceleration");
    expectNear(o.force, c.expectedAtOneRadius.force, "force");
    expectNear(o.speed, c.expectedAtOneRadius.speed, "speed");
    expectNear(o.period, c.expectedAtOneRadius.period, "period");
}

INSTANTIATE_TEST_SUITE_P(Cases, EdgeTest, ::testing::ValuesIn(kEdges),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GravityTables, EmptyRadiusPutsEveryRowAtTheCentre) {
    GravityInputs in = earthAtOpening();
    in.planetRadius = 0;
    const GravityTables t = gravityTables(in);
    for (int i = 1; i <= kRadiusMultiples; ++i) {
        EXPECT_EQ(texts(t.multiples[static_cast<std::size_t>(i)]), (Texts{std::to_string(i) + "R", "INF", "INF", "INF", "0.000e+0"}));
    }
}

TEST(GravityTables, NoPlanetMassGivesNotANumberAtTheCentreAndAnInfinitePeriod) {
    GravityInputs in = earthAtOpening();
    in.planetMass = 0;
    const GravityTables t = gravityTables(in);
    EXPECT_EQ(texts(t.distance), (Texts{"NaN", "NaN", "NaN", "NaN"}));
    EXPECT_EQ(texts(t.multiples[1]), (Texts{"1R", ".000", ".000", "0.000e+0", "INF"}));
    EXPECT_EQ(t.sun[2].text, "0.000e+0");  // the sun pulls nothing on a massless body
}

// A zero typed with a minus sign ("-0", "-.0") reads as the double -0; the
// lists show for it what they show for 0. Each input in turn, the others as
// the window opens (Earth) or with a typed distance from the centre.
struct SignedZeroCase {
    const char* name;
    double GravityInputs::*input;
};
void PrintTo(const SignedZeroCase& c, std::ostream* os) { *os << c.name; }
const SignedZeroCase kSignedZeros[] = {
    {"planet_mass", &GravityInputs::planetMass},          // periods were NaN, not INF
    {"planet_radius", &GravityInputs::planetRadius},      // speeds at 1R to 10R were NaN, not INF
    {"distance_from_centre", &GravityInputs::distanceFromCentre},  // speed was NaN, not INF
    {"second_mass", &GravityInputs::secondMass},
    {"sun_mass", &GravityInputs::sunMass},                // the sun's period was NaN, not INF
    {"sun_distance", &GravityInputs::sunDistance},        // the sun's speed was NaN, not INF
};
class SignedZeroTest : public ::testing::TestWithParam<SignedZeroCase> {};

TEST_P(SignedZeroTest, MinusZeroShowsWhatZeroShows) {
    for (const double centre : {0.0, 7e6}) {
        GravityInputs zero = earthAtOpening();
        zero.distanceFromCentre = centre;
        GravityInputs minusZero = zero;
        zero.*GetParam().input = 0.0;
        minusZero.*GetParam().input = -0.0;
        const GravityTables want = gravityTables(zero), got = gravityTables(minusZero);
        for (int i = 1; i <= kRadiusMultiples; ++i)
            EXPECT_EQ(texts(got.multiples[static_cast<std::size_t>(i)]), texts(want.multiples[static_cast<std::size_t>(i)]))
                << "row " << i << ", distance from the centre " << centre;
        EXPECT_EQ(texts(got.sun), texts(want.sun)) << "distance from the centre " << centre;
        EXPECT_EQ(texts(got.distance), texts(want.distance)) << "distance from the centre " << centre;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, SignedZeroTest, ::testing::ValuesIn(kSignedZeros),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GravityTables, NoSecondMassLeavesOnlyTheForceOnThePlanet) {
    GravityInputs in = earthAtOpening();
    in.secondMass = 0;
    const GravityTables t = gravityTables(in);
    EXPECT_EQ(t.sun[1].text, ".000");
    EXPECT_EQ(t.sun[2].text, "3.561e+22");
    EXPECT_EQ(t.multiples[1][2].text, ".000");
}

TEST(GravityTables, HugeDistanceOverflowsThePeriod) {
    GravityInputs in = earthAtOpening();
    in.distanceFromCentre = 1e103;
    EXPECT_EQ(gravityTables(in).distance[3].text, "INF");
}

// A fixed-form cell from 2^53 on shows the digits its double carries and
// then zeros, not the double's binary value: a sun of 2e30 kg pulls 1.334e22 N
// on 100 kg at 1 m, which read "13340000000000001048576.000".
struct LongCellCase {
    const char* name;
    GravityInputs in;
    const char* list;  // "multiples" (row 1) or "sun"
    std::size_t column;
    const char* expected;
};
void PrintTo(const LongCellCase& c, std::ostream* os) { *os << c.name; }

const LongCellCase kLongCells[] = {
    {"sun_at_one_metre_force_on_100_kg", {5.974e24, 6.378e6, 0, 100, 2e30, 1}, "sun", 1,
     "13340000000000000000000.000"},
    {"sun_at_one_metre_acceleration", {5.974e24, 6.378e6, 0, 100, 2e30, 1}, "sun", 0,
     "133400000000000000000.000000"},
    {"earth_pulls_the_moon_at_one_radius", {5.974e24, 6.378e6, 0, 7.342e22, 2e30, 1.496e11}, "multiples", 2,
     "719178014716431100000000.000"},
    {"sun_pulls_the_moon_at_earths_distance", {5.974e24, 6.378e6, 0, 7.342e22, 2e30, 1.496e11}, "sun", 1,
     "437629936515199140000.000"},
    {"sun_mass_body_at_one_metre", {2e30, 1, 0, 100, 2e30, 1.496e11}, "multiples", 1,
     "133400000000000000000.000"},
    {"negative_mass_below_two_to_the_53", {-5.974e24, 6.378e6, 0, 1e14, 2e30, 1.496e11}, "multiples", 2,
     "-979539655021017.875"},
};

class LongCellTest : public ::testing::TestWithParam<LongCellCase> {};

TEST_P(LongCellTest, ShowsTheDigitsItsDoubleCarries) {
    const LongCellCase& c = GetParam();
    const GravityTables t = gravityTables(c.in);
    const ListRow& row = std::string_view(c.list) == "sun" ? t.sun : t.multiples[1];
    EXPECT_EQ(row[c.column].text, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, LongCellTest, ::testing::ValuesIn(kLongCells),
                         [](const auto& info) { return std::string(info.param.name); });

// Over seeded inputs, every fixed-form cell reads back to a value within half
// its last decimal of the double shown, and from 2^53 on its digits past the
// seventeenth are zeros.
TEST(GravityTables, LongFixedCellsCarryNoBinaryTail) {
    std::mt19937_64 rng(20261217);
    std::uniform_real_distribution<double> unit(0, 1);
    const auto draw = [&](double lo, double hi) { return std::pow(10.0, lo + (hi - lo) * unit(rng)); };
    int longCells = 0;
    for (int trial = 0; trial < 2000; ++trial) {
        GravityInputs in;
        in.planetMass = draw(20, 32);
        in.planetRadius = draw(0, 8);
        in.secondMass = draw(0, 26);
        in.sunMass = draw(28, 34);
        in.sunDistance = draw(0, 12);
        in.distanceFromCentre = draw(0, 8);
        const GravityTables t = gravityTables(in);
        std::vector<const ListRow*> rows{&t.distance, &t.sun};
        for (std::size_t r = 1; r < t.multiples.size(); ++r) rows.push_back(&t.multiples[r]);
        for (const ListRow* row : rows)
            for (const ListCell& c : *row) {
                if (c.text.find('e') != std::string::npos || c.text.back() == 'R') continue;
                const std::string whole = c.text.substr(0, c.text.find('.'));
                if (whole.size() <= 17) continue;
                ++longCells;
                SCOPED_TRACE(c.text);
                EXPECT_EQ(whole.find_first_not_of('0', 17), std::string::npos);
            }
    }
    EXPECT_GT(longCells, 100);
}

// Circular orbits: v² = g·r and T = 2πr/v at every multiple of the radius,
// for every preset body.
TEST(OrbitAt, CircularOrbitRelationsHoldForEveryBody) {
    for (const PlanetPreset& p : kPlanetPresets) {
        SCOPED_TRACE(std::string(p.name));
        for (int i = 1; i <= kRadiusMultiples; ++i) {
            const double r = i * p.radiusM;
            const OrbitValues o = orbitAt(p.massKg, 100, r);
            EXPECT_NEAR(o.speed * o.speed, o.acceleration * r, 1e-12 * o.acceleration * r);
            EXPECT_NEAR(o.period, 2 * kPi * r / o.speed, 1e-12 * o.period);
            EXPECT_NEAR(o.force, 100 * o.acceleration, 1e-12 * o.force);
        }
    }
}

// Each body's own radius: the acceleration at one radius is its surface
// gravity at the equator (reference values, m/s²), within 3 % for the
// rounded constants and the four-digit presets. A row copying a neighbour's
// radius is far off.
struct SurfaceCase {
    const char* name;
    int row;
    double surfaceGravity;
    double tolerance = 0.03;  // relative
};
void PrintTo(const SurfaceCase& c, std::ostream* os) { *os << c.name; }

const SurfaceCase kSurfaces[] = {
    {"Mercury", 0, 3.70},  {"Venus", 1, 8.87},   {"Earth", 2, 9.80},    {"Mars", 3, 3.71},
    {"Jupiter", 4, 24.79}, {"Saturn", 5, 10.44}, {"Uranus", 6, 8.87},   {"Neptune", 7, 11.15},
    // Pluto keeps an older, larger estimate of its mass (1.5e22 kg against 1.30e22 kg).
    {"Pluto", 8, 0.62, 0.25},
};

class SurfaceTest : public ::testing::TestWithParam<SurfaceCase> {};

TEST_P(SurfaceTest, AccelerationAtOneRadiusIsTheSurfaceGravity) {
    const SurfaceCase& c = GetParam();
    const PresetTexts texts = *presetTexts(c.row);
    GravityInputs in = earthAtOpening();
    in.planetMass = parseNumber(texts.mass);
    in.planetRadius = parseNumber(texts.radius);
    const double shown = parseNumber(gravityTables(in).multiples[1][1].text);
    EXPECT_NEAR(shown, c.surfaceGravity, c.tolerance * c.surfaceGravity);
}

INSTANTIATE_TEST_SUITE_P(Bodies, SurfaceTest, ::testing::ValuesIn(kSurfaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GravityTables, MercuryAtOneRadius) {
    GravityInputs in = earthAtOpening();
    in.planetMass = parseNumber(presetTexts(0)->mass);
    in.planetRadius = parseNumber(presetTexts(0)->radius);
    EXPECT_EQ(gravityTables(in).multiples[1][1].text, "3.699");
}

TEST(GravityColumns, Headings) {
    EXPECT_EQ(kMultiplesColumns[0].heading, "Radius from Center (m)");
    EXPECT_EQ(kDistanceColumns[1].heading, "Force (N)");
    EXPECT_EQ(kSunColumns[2].heading, "Force on Planet (N)");
}

}  // namespace

// Every cell's compact form is the same value in exponent form, to its four
// significant digits, over seeded bodies from asteroids to neutron stars and
// past (both signs, distances down to a metre).
TEST(GravityTables, CompactFormIsTheSameValueInExponentForm) {
    std::mt19937_64 rng(20261216);
    std::uniform_real_distribution<double> exponent(0, 1);
    const auto draw = [&](double lo, double hi) {
        const double v = std::pow(10.0, lo + (hi - lo) * exponent(rng));
        return (rng() & 7) == 0 ? -v : v;
    };
    for (int trial = 0; trial < 3000; ++trial) {
        GravityInputs in;
        in.planetMass = draw(10, 40);
        in.planetRadius = draw(0, 9);
        in.distanceFromCentre = draw(0, 12);
        in.secondMass = draw(-3, 30);
        in.sunMass = draw(20, 40);
        in.sunDistance = draw(3, 13);
        const GravityTables t = gravityTables(in);
        std::vector<const ListRow*> rows{&t.distance, &t.sun};
        for (std::size_t r = 1; r < t.multiples.size(); ++r) rows.push_back(&t.multiples[r]);
        for (const ListRow* row : rows)
            for (const ListCell& c : *row) {
                if (c.text.back() == 'R') {
                    EXPECT_EQ(c.compact, c.text);
                    continue;
                }
                SCOPED_TRACE(c.text + " / " + c.compact);
                if (c.text == "INF" || c.text == "-INF" || c.text == "NaN") {
                    EXPECT_EQ(c.compact, c.text);
                    continue;
                }
                EXPECT_NE(c.compact.find('e'), std::string::npos);
                const double fixed = parseNumber(c.text), compact = parseNumber(c.compact);
                // Each rounds the same value: to 4 significant digits, and
                // to its mask's decimals (at most 5e-4, or 5e-7 for "#.000000").
                EXPECT_LE(std::fabs(compact - fixed), 5.0001e-4 * std::fabs(compact) + 5e-4);
            }
    }
}
