// A body's way through its phases as heat goes in and out: heat that reaches
// a transition stops the temperature there and goes into the phase change,
// the latent heat counts in full however the heat is split, and the entropy
// taken up is ∫c dT/T over each phase plus q/T at each transition.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "core/thermo/body_heat.h"
#include "tests/core/thermo/calorimetry.h"

using namespace orrimax::thermo;
namespace cal = orrimax::thermo::calorimetry;

namespace {

struct StopCase {
    const char* name;
    float start;
    double heat;         // cal into the body
    double temp, upper;  // where it ends
};

class StopsAtTheTransition : public ::testing::TestWithParam<StopCase> {};

// 2 g of water: 1.01 cal/K as ice, 2 cal/K as liquid, 159.694 cal to melt,
// 1078.8 cal to boil.
TEST_P(StopsAtTheTransition, AndTheRestGoesIntoThePhaseChange) {
    const StopCase& k = GetParam();
    const Body w = cal::water(k.start, 2);
    BodyState s = restingState(k.start);
    takeHeat(w, s, k.heat);
    // Up to the single precision of the inputs.
    EXPECT_NEAR(s.temp, k.temp, 1e-7);
    EXPECT_NEAR(s.upper, k.upper, 1e-7);
}

INSTANTIATE_TEST_SUITE_P(
    Table, StopsAtTheTransition,
    ::testing::Values(
        // 20.2 cal bring the ice to 273.15 K; 50 cal more melt 50/159.694 of it.
        StopCase{"IceMeltsPartly", 253.15f, 70.2, 273.15f, 50 / 159.694},
        // Exactly the latent heat: all liquid, still at 273.15 K.
        StopCase{"IceMeltsWhole", 253.15f, 20.2 + 159.694, 273.15f, 1},
        // Beyond it: the rest warms the liquid, 10 cal by 5 K.
        StopCase{"IceMeltsAndWarms", 253.15f, 20.2 + 159.694 + 10, 273.15f + 5.0, 1},
        // Liquid at 283.15 K gives 20 cal to reach 273.15 K, then 30 cal freeze.
        StopCase{"WaterFreezesPartly", 283.15f, -50, 273.15f, 1 - 30 / 159.694},
        // Steam at 380 K gives 2·0.497·6.85 cal, then condenses with the rest.
        StopCase{"SteamCondensesPartly", 380.0f, -20, 373.15f, 1 - (20 - 2 * 0.497 * (380.0 - 373.15)) / 1078.8}),
    [](const auto& info) { return std::string(info.param.name); });

// Heat split into seeded random portions, in and out, leaves the body where
// the whole heat at once leaves it; the heat content moves by exactly the heat
// and the entropy taken up is the change of the entropy as a closed form.
TEST(TakeHeat, PortionsAddUpToTheWholeInEveryPhase) {
    std::mt19937 rng(4401);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int run = 0; run < 300; ++run) {
        Body b = cal::body(float(uniform(150, 500)), float(uniform(0.5, 50)), float(uniform(0.2, 1.2)),
                           float(uniform(0.2, 1.2)), float(uniform(0.2, 1.2)), float(uniform(0, 100)),
                           float(uniform(0, 600)), 273.15f, 373.15f, 4);
        if (run % 3 == 0) {
            b.debye = true;
            b.debyeTemp = float(uniform(80, 450));
            b.molarMass = float(uniform(20, 210));
        }
        const BodyState start = restingState(b.t0);
        BodyState whole = start;
        const double total = uniform(-3, 3) * b.mass * 200;
        // Leave out heats whose portions would take the body near 0 K.
        BodyState lowest = start;
        takeHeat(b, lowest, std::min(1.2 * total, -0.2 * total));
        if (lowest.temp < 20) continue;
        const double wholeEntropy = takeHeat(b, whole, total);
        BodyState parts = start;
        double partsEntropy = 0, given = 0;
        const int count = 1 + int(uniform(0, 40));
        for (int i = 0; i < count; ++i) {
            // Portions that wander about the total on their way.
            const double target = i + 1 == count ? total : total * uniform(-0.2, 1.2);
            const double q = target - given;
            given += q;
            partsEntropy += takeHeat(b, parts, q);
        }
        const double scale = b.mass * 600;
        EXPECT_NEAR(parts.temp, whole.temp, 1e-9 * whole.temp) << "run " << run;
        EXPECT_NEAR(cal::enthalpy(b, parts.temp, parts.upper), cal::enthalpy(b, whole.temp, whole.upper), 1e-9 * scale)
            << "run " << run;
        EXPECT_NEAR(cal::enthalpy(b, whole.temp, whole.upper) - cal::enthalpy(b, b.t0), total, 1e-9 * scale)
            << "run " << run;
        const double entropyChange = cal::entropy(b, whole.temp, whole.upper) - cal::entropy(b, b.t0);
        EXPECT_NEAR(wholeEntropy, entropyChange, 1e-9 * scale / 273) << "run " << run;
        EXPECT_NEAR(partsEntropy, entropyChange, 1e-9 * scale / 273) << "run " << run;
    }
}

// Heat just short of a transition whose last temperature step rounds onto the
// transition temperature: the body arrives there with none of its mass
// turned over, and the next heat goes into the phase change, not past it.
TEST(TakeHeat, ArrivingOnATransitionByRoundingKeepsItsLatentHeat) {
    struct Arrival {
        const char* name;
        float t0;
        double before;   // cal taken first (to pass a transition above)
        double heat;     // cal whose step ends a rounding short of Tm = 1 K
        double further;  // cal taken afterwards in the same direction
        double upper;    // the fraction above Tm it then ends with
    };
    // 1 g of specific heat 1 cal/(g·K): melting at 1 K takes 80 cal, boiling at 2 K 540 cal.
    const Arrival cases[] = {
        {"WarmingSolid", 0.9375f, 0, 0.0625 - std::ldexp(1.0, -57), 10, 10.0 / 80},
        {"CoolingLiquidThatCondensed", 3.0f, -(1 + 540), -(1 - std::ldexp(1.0, -53)), -10, 1 - 10.0 / 80},
    };
    for (const Arrival& k : cases) {
        const Body b = cal::body(k.t0, 1, 1, 1, 1, 80, 540, 1, 2, 4);
        BodyState s = restingState(k.t0);
        takeHeat(b, s, k.before);
        takeHeat(b, s, k.heat);
        EXPECT_EQ(s.temp, 1.0) << k.name;
        EXPECT_NEAR(cal::enthalpy(b, s.temp, s.upper) - cal::enthalpy(b, b.t0), k.before + k.heat, 1e-12) << k.name;
        takeHeat(b, s, k.further);
        EXPECT_EQ(s.temp, 1.0) << k.name;
        EXPECT_NEAR(s.upper, k.upper, 1e-12) << k.name;
    }
}

// A body far hotter than its transitions that cools through the whole of
// its vapour phase onto the boiling temperature Tv, and half-way through
// condensing: its entropy is m·cV·ln(Tv/T0) plus the latent part, the
// closed form at the state it ends in. Tv/T0 lies below a double's rounding
// of 1 from about 10^16 K on, where (Tv − T0)/T0 rounds to −1: its log1p
// read −inf from 10^19 K (2 g of water-like vapour from 10^20 K showed an
// entropy of −inf), and a part in 30 of the ratio was lost at 10^17 K.
// Named starts and seeded random ones from 10^3 to 10^38 K.
TEST(TakeHeat, CoolingThroughAWholePhaseFromFarAboveCountsItsEntropy) {
    std::vector<float> starts = {1e3f, 1e12f, 1e15f, 1e17f, 1e19f, 1e20f, 1e25f, 3.4e38f};
    std::mt19937 rng(5107);
    for (int i = 0; i < 200; ++i)
        starts.push_back(float(std::pow(10.0, std::uniform_real_distribution<double>(3, 38.5)(rng))));
    for (float t0 : starts) {
        const Body b = cal::water(t0, 2);
        BodyState s = restingState(t0);
        const double vapour = double(b.mass) * double(b.cVapor) * (double(t0) - double(b.vaporTemp));
        const double entropy = takeHeat(b, s, -(vapour + 0.5 * double(b.mass) * double(b.latentVapor)));
        ASSERT_EQ(s.temp, double(b.vaporTemp)) << t0;
        const double expected = cal::entropy(b, s.temp, s.upper) - cal::entropy(b, t0);
        EXPECT_NEAR(entropy, expected, 1e-12 * std::fabs(expected)) << "from " << t0 << " K";
    }
}

// The same bodies cooled in two portions that end within the vapour phase,
// first near T1 = 2·10^4 K + 10^-12·T0, then near T1/2. A temperature far
// above 10^16 K holds T1 only to some parts in 10^4, and the entropy of each
// portion is that of the temperatures the body passes, so the two add up to
// the closed form from T0 to where it ends. The first portion's entropy read
// from the heat had lost the ratio's digits: 2 g of aluminium from 10^20 K
// into a bath at 10^4 K ended 0.14% out, at −66.37682 J/K for −66.28203.
TEST(TakeHeat, CoolingWithinAPhaseFromFarAboveCountsItsEntropy) {
    std::vector<float> starts = {1e5f, 1e12f, 1e16f, 1e18f, 1e20f, 1e25f, 3.4e38f};
    std::mt19937 rng(5108);
    for (int i = 0; i < 200; ++i)
        starts.push_back(float(std::pow(10.0, std::uniform_real_distribution<double>(5, 38.5)(rng))));
    for (float t0 : starts) {
        const Body b = cal::water(t0, 2);
        const double capacity = double(b.mass) * double(b.cVapor);
        BodyState s = restingState(t0);
        const double t1 = 2e4 + 1e-12 * double(t0);
        double entropy = takeHeat(b, s, -capacity * (double(t0) - t1));
        ASSERT_GT(s.temp, double(b.vaporTemp)) << t0;
        entropy += takeHeat(b, s, -capacity * 0.5 * s.temp);
        ASSERT_GT(s.temp, double(b.vaporTemp)) << t0;
        const double expected = cal::entropy(b, s.temp, s.upper) - cal::entropy(b, t0);
        EXPECT_NEAR(entropy, expected, 1e-12 * std::fabs(expected)) << "from " << t0 << " K";
    }
}

TEST(SpecificHeat, TakesThePhaseAboveOnATransitionOrTheDebyeLaw) {
    Body b = cal::water(300, 1);
    EXPECT_EQ(specificHeat(b, 250), 0.505f);
    EXPECT_EQ(specificHeat(b, 273.15f), 1.0f);
    EXPECT_EQ(specificHeat(b, 300), 1.0f);
    EXPECT_EQ(specificHeat(b, 373.15f), 0.497f);
    b.debye = true;
    b.debyeTemp = 310;
    b.molarMass = 63.546f;
    EXPECT_EQ(specificHeat(b, 100), debyeSpecificHeat(100, 310, 63.546f));
}

}  // namespace
