// The gravity inspector's computation and its three lists' texts.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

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

struct RowCase {
    const char* name;
    int row;
    ListRow expected;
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
    EXPECT_EQ(t.multiples[static_cast<std::size_t>(GetParam().row)], GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, EarthRowsTest, ::testing::ValuesIn(kEarthRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GravityTables, EarthAroundTheSun) {
    const GravityTables t = gravityTables(earthAtOpening());
    EXPECT_EQ(t.sun, (ListRow{".005961", ".596", "3.561e+22", "2.986e+4", "3.148e+7"}));
}

TEST(GravityTables, ZeroDistanceFromTheCentreShowsInfinities) {
    const GravityTables t = gravityTables(earthAtOpening());
    EXPECT_EQ(t.distance, (ListRow{"INF", "INF", "INF", "0.000e+0"}));
}

TEST(GravityTables, TypedDistanceUsesItsOwnForceMask) {
    GravityInputs in = earthAtOpening();
    in.distanceFromCentre = in.planetRadius;
    const GravityTables t = gravityTables(in);
    EXPECT_EQ(t.distance, (ListRow{"9.795", "9.795e+2", "7.904e+3", "5.070e+3"}));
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
        EXPECT_EQ(t.multiples[static_cast<std::size_t>(i)],
                  (ListRow{std::to_string(i) + "R", "INF", "INF", "INF", "0.000e+0"}));
    }
}

TEST(GravityTables, NoPlanetMassGivesNotANumberAtTheCentreAndAnInfinitePeriod) {
    GravityInputs in = earthAtOpening();
    in.planetMass = 0;
    const GravityTables t = gravityTables(in);
    EXPECT_EQ(t.distance, (ListRow{"NaN", "NaN", "NaN", "NaN"}));
    EXPECT_EQ(t.multiples[1], (ListRow{"1R", ".000", ".000", "0.000e+0", "INF"}));
    EXPECT_EQ(t.sun[2], "0.000e+0");  // the sun pulls nothing on a massless body
}

TEST(GravityTables, NoSecondMassLeavesOnlyTheForceOnThePlanet) {
    GravityInputs in = earthAtOpening();
    in.secondMass = 0;
    const GravityTables t = gravityTables(in);
    EXPECT_EQ(t.sun[1], ".000");
    EXPECT_EQ(t.sun[2], "3.561e+22");
    EXPECT_EQ(t.multiples[1][2], ".000");
}

TEST(GravityTables, HugeDistanceOverflowsThePeriod) {
    GravityInputs in = earthAtOpening();
    in.distanceFromCentre = 1e103;
    EXPECT_EQ(gravityTables(in).distance[3], "INF");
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
    const double shown = parseNumber(gravityTables(in).multiples[1][1]);
    EXPECT_NEAR(shown, c.surfaceGravity, c.tolerance * c.surfaceGravity);
}

INSTANTIATE_TEST_SUITE_P(Bodies, SurfaceTest, ::testing::ValuesIn(kSurfaces),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GravityTables, MercuryAtOneRadius) {
    GravityInputs in = earthAtOpening();
    in.planetMass = parseNumber(presetTexts(0)->mass);
    in.planetRadius = parseNumber(presetTexts(0)->radius);
    EXPECT_EQ(gravityTables(in).multiples[1][1], "3.699");
}

TEST(GravityColumns, Headings) {
    EXPECT_EQ(kMultiplesColumns[0].heading, "Radius from Center (m)");
    EXPECT_EQ(kDistanceColumns[1].heading, "Force (N)");
    EXPECT_EQ(kSunColumns[2].heading, "Force on Planet (N)");
}

}  // namespace
