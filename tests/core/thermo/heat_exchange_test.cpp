// The heat-exchange step against calorimetry written in the test
// (tests/core/thermo/calorimetry.h): Newton cooling toward a bath, unlike
// bodies that end at their common temperature, runs that end in the same
// state at every time step of the slider with and without phase changes,
// entropies that never fall, the cut at the meeting point and the checks that
// refuse inputs a run cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/thermo/heat_exchange.h"
#include "tests/core/thermo/calorimetry.h"

using namespace orrimax::thermo;
namespace cal = orrimax::thermo::calorimetry;

namespace {

constexpr double kJ = 4.184;  // J/cal

Body copper(float t0, float mass) { return cal::body(t0, mass, 0.092f, 0.092f, 0.092f, 49.028f, 1147, 1356, 2840, 0.00623f); }
Body aluminium(float t0, float mass) { return cal::body(t0, mass, 0.215f, 0.215f, 0.215f, 92.79f, 2582, 933.47f, 2792, 0.0109f); }
Body lead(float t0, float mass) { return cal::body(t0, mass, 0.031f, 0.031f, 0.031f, 5.54f, 206.16f, 600.61f, 2022, 0.0686f); }

StepInputs inputs(const Body& a, const Body& b, Mode mode, float dt = 0.1f, float area = 0.15f) {
    return StepInputs{.a = a, .b = b, .dt = dt, .area = area, .mode = mode};
}

struct RunEnd {
    RunState state;
    StepResult last;
    long steps = 0;
    bool ended = false;
    double entropyDrop = 0;  // the largest fall of S_A + S_B from one step to the next, J/K
};

RunEnd run(const StepInputs& in, long limit = 10'000'000) {
    RunEnd end;
    end.state = startState(in.a.t0, in.b.t0);
    double total = 0;
    while (end.steps < limit && !end.ended) {
        end.last = step(in, end.state);
        ++end.steps;
        const double now = end.last.entropyA + end.last.entropyB;
        end.entropyDrop = std::max(end.entropyDrop, total - now);
        total = now;
        end.ended = end.last.equilibrium;
    }
    return end;
}

// Rounding only: a part in 10^12 of the entropies.
double roundingOf(const RunEnd& e) { return 1e-12 * (1 + std::fabs(e.state.entropyA) + std::fabs(e.state.entropyB)); }

// The heat that a change of 0.01 K, the run's stop band, stands for in a body.
double bandHeat(const Body& b) {
    const double c = b.debye ? 3 * kGasConstant / kJ / b.molarMass : std::max({b.cSolid, b.cLiquid, b.cVapor});
    return b.mass * c * kEquilibriumBand;
}

struct CoolingCase {
    const char* name;
    float tempA, bath, mass, c, resistance, area, dt;
};

class NewtonCooling : public ::testing::TestWithParam<CoolingCase> {};

// Without phase changes, A relaxes toward the bath as exp(−t/RC),
// RC = R·c·m/area: the run ends when |TA − TB| first falls below 0.01 K, at
// t = RC·ln(ΔT0/0.01).
TEST_P(NewtonCooling, EquilibriumTimeMatchesTheTimeConstant) {
    const CoolingCase& k = GetParam();
    const StepInputs in = inputs(cal::plain(k.tempA, k.mass, k.c, k.resistance), cal::plain(k.bath, 1, 1, 1), Mode::Bath,
                                 k.dt, k.area);
    const RunEnd end = run(in);
    ASSERT_TRUE(end.ended);
    const double rc = double(k.resistance) * k.c * k.mass / k.area;
    const double expected = rc * std::log(std::fabs(double(k.tempA) - k.bath) / kEquilibriumBand);
    EXPECT_NEAR(end.state.time, expected, 0.01 * expected);
    EXPECT_EQ(end.state.b.temp, k.bath);
    // The heat booked into A is what A's temperature change takes, m·c·ΔT.
    const double taken = double(k.mass) * k.c * (end.state.a.temp - k.tempA);
    EXPECT_NEAR(end.state.heatIntoA, taken, 1e-9 * std::fabs(taken));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NewtonCooling,
    ::testing::Values(CoolingCase{"WaterCoolsDefaultStep", 350, 300, 2, 1.0f, 4, 0.15f, 0.1f},
                      CoolingCase{"WaterWarmsDefaultStep", 280, 360, 2, 1.0f, 4, 0.15f, 0.1f},
                      CoolingCase{"CopperLongTimeConstant", 600, 200, 40000, 0.092f, 0.00623f, 0.15f, 1.0f},
                      CoolingCase{"LeadLargeArea", 500, 320, 10000, 0.031f, 0.0686f, 1.0f, 0.1f},
                      CoolingCase{"LargeDifferenceMaxStep", 2000, 50, 30, 1.0f, 4, 0.15f, 1.0f},
                      // A step's change falls below a single-precision step of
                      // the temperature some 0.2 K before the bath's.
                      CoolingCase{"HundredGramsOfWaterIntoABath", 350, 300, 100, 1.0f, 4, 0.15f, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

// Closed runs of two unlike bodies end, on their own stop test, within the
// stop band of the temperature at which the heat A takes is the heat B gives;
// the heat booked into A is what A's state shows, and B's gives it.
void expectCalorimetric(const StepInputs& in, const RunEnd& end, const std::string& what) {
    ASSERT_TRUE(end.ended) << what;
    const double common = cal::commonTemperature(in.a, in.b);
    EXPECT_NEAR(end.state.a.temp, common, kEquilibriumBand) << what;
    EXPECT_NEAR(end.state.b.temp, common, kEquilibriumBand) << what;
    const double intoA = cal::enthalpy(in.a, end.state.a.temp, end.state.a.upper) - cal::enthalpy(in.a, in.a.t0);
    const double outOfB = cal::enthalpy(in.b, in.b.t0) - cal::enthalpy(in.b, end.state.b.temp, end.state.b.upper);
    const double scale = 1e-9 * (1 + std::fabs(cal::enthalpy(in.a, in.a.t0)) + std::fabs(cal::enthalpy(in.b, in.b.t0)));
    EXPECT_NEAR(end.state.heatIntoA, intoA, scale) << what;
    EXPECT_NEAR(end.state.heatIntoA, outOfB, scale) << what;
    EXPECT_LE(end.entropyDrop, roundingOf(end)) << what;
}

struct MixingCase {
    const char* name;
    Body a, b;
    float dt;
};

class Mixing : public ::testing::TestWithParam<MixingCase> {};

TEST_P(Mixing, EndsAtTheCalorimetricTemperature) {
    const MixingCase& k = GetParam();
    const StepInputs in = inputs(k.a, k.b, Mode::Finite, k.dt);
    expectCalorimetric(in, run(in), k.name);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Mixing,
    ::testing::Values(
        // 9.2 cal/K of copper and 100 cal/K of water: (9.2·400 + 100·300)/109.2 K.
        MixingCase{"HotCopperIntoWater", copper(400, 100), cal::water(300, 100), 0.1f},
        MixingCase{"HotWaterIntoCopper", cal::water(350, 10), copper(300, 10), 0.1f},
        MixingCase{"AluminiumAndLead", aluminium(800, 5), lead(400, 30), 1.0f},
        MixingCase{"SteamOntoIce", cal::water(420, 3), cal::water(200, 10), 0.5f},
        MixingCase{"LeadMeltsOnHotAluminium", aluminium(900, 40), lead(500, 10), 0.02f},
        MixingCase{"HundredGramsOfWaterEach", cal::water(350, 100), cal::water(300, 100), 1.0f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Mixing, HotCopperIntoWaterEndsNearItsWorkedValue) {
    const RunEnd end = run(inputs(copper(400, 100), cal::water(300, 100), Mode::Finite));
    ASSERT_TRUE(end.ended);
    EXPECT_NEAR(end.state.a.temp, (9.2 * 400 + 100 * 300) / 109.2, 0.011);
}

// Seeded random pairs of unlike materials, masses, temperatures, areas and
// time steps, phase changes included: every run ends on its own stop test at
// the common temperature, conserving the heat, with no fall of entropy.
TEST(MixingProperty, UnlikeBodiesEndAtTheCalorimetricTemperature) {
    std::mt19937 rng(44);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto anyBody = [&](float t0, float mass) {
        switch (std::uniform_int_distribution<int>(0, 4)(rng)) {
            case 0: return cal::water(t0, mass);
            case 1: return copper(t0, mass);
            case 2: return aluminium(t0, mass);
            case 3: return lead(t0, mass);
            default: {
                Body b = copper(t0, mass);  // a solid by the Debye law
                b.debye = true;
                b.debyeTemp = float(uniform(80, 450));
                b.molarMass = float(uniform(20, 210));
                return b;
            }
        }
    };
    for (int i = 0; i < 80; ++i) {
        const Body a = anyBody(float(uniform(150, 700)), float(uniform(1, 30)));
        const Body b = anyBody(float(uniform(150, 700)), float(uniform(1, 30)));
        const float dt = float(std::uniform_int_distribution<int>(1, 50)(rng)) / 50.0f;
        const StepInputs in = inputs(a, b, Mode::Finite, dt, float(uniform(0.15, 2)));
        expectCalorimetric(in, run(in), "run " + std::to_string(i));
    }
}

// A run's end state for each time step of the slider (1 to 50, Δt = n/50 s).
struct SliderRuns {
    std::vector<RunEnd> ends;
};
SliderRuns everyTimeStep(StepInputs in) {
    SliderRuns out;
    for (int n = 1; n <= 50; ++n) {
        in.dt = float(double(n) / 50.0);
        out.ends.push_back(run(in));
    }
    return out;
}

// Both modes, with and without phase changes: at every time step the run
// ends in one state, the latent heats exchanged in full. Finite: both bodies
// at the common temperature and each holding the same heat as at the finest
// step, up to what the stop band stands for. Bath: A at the bath's
// temperature, its entropy what its change of state takes, the bath's −Q/T.
void expectOneEndState(const Body& a, const Body& b, const std::string& what) {
    for (Mode mode : {Mode::Finite, Mode::Bath}) {
        const StepInputs in = inputs(a, b, mode);
        const SliderRuns runs = everyTimeStep(in);
        const RunEnd& finest = runs.ends.front();
        const double band = 2 * (bandHeat(a) + (mode == Mode::Finite ? bandHeat(b) : 0));
        for (std::size_t n = 0; n < runs.ends.size(); ++n) {
            const RunEnd& e = runs.ends[n];
            const std::string where = what + (mode == Mode::Finite ? ", finite" : ", bath") + ", slider " +
                                      std::to_string(n + 1);
            ASSERT_TRUE(e.ended) << where;
            EXPECT_LE(e.entropyDrop, roundingOf(e)) << where;
            const double heldA = cal::enthalpy(a, e.state.a.temp, e.state.a.upper);
            EXPECT_NEAR(heldA, cal::enthalpy(a, finest.state.a.temp, finest.state.a.upper), band) << where;
            const double entropyA = (cal::entropy(a, e.state.a.temp, e.state.a.upper) - cal::entropy(a, a.t0)) * kJ;
            EXPECT_NEAR(e.state.entropyA, entropyA, 1e-9 * (1 + std::fabs(entropyA))) << where;
            if (mode == Mode::Finite) {
                expectCalorimetric(in, e, where);
                const double heldB = cal::enthalpy(b, e.state.b.temp, e.state.b.upper);
                EXPECT_NEAR(heldB, cal::enthalpy(b, finest.state.b.temp, finest.state.b.upper), band) << where;
                const double entropyB = (cal::entropy(b, e.state.b.temp, e.state.b.upper) - cal::entropy(b, b.t0)) * kJ;
                EXPECT_NEAR(e.state.entropyB, entropyB, 1e-9 * (1 + std::fabs(entropyB))) << where;
            } else {
                EXPECT_NEAR(e.state.a.temp, b.t0, kEquilibriumBand) << where;
                // All the heat between A's start and the bath's temperature.
                const double heat = cal::enthalpy(a, b.t0, a.t0 < b.t0 ? 0 : 1) - cal::enthalpy(a, a.t0);
                EXPECT_NEAR(e.state.heatIntoA, heat, bandHeat(a)) << where;
                EXPECT_NEAR(e.state.entropyB, -e.state.heatIntoA / b.t0 * kJ, 1e-9 * (1 + std::fabs(e.state.entropyB)))
                    << where;
                EXPECT_GT(e.state.entropyA + e.state.entropyB, 0) << where;
            }
        }
    }
}

// The window's default bodies: 2 g of steam at 400 K and 10 g of ice at 50 K.
TEST(EveryTimeStep, EndsInOneStateForTheDefaultBodies) {
    expectOneEndState(cal::water(400, 2), cal::water(50, 10), "defaults");
}

TEST(EveryTimeStep, EndsInOneStateForSeededRandomBodies) {
    std::mt19937 rng(4404);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int i = 0; i < 4; ++i) {
        // Water from ice to steam: both transitions within reach.
        expectOneEndState(cal::water(float(uniform(200, 450)), float(uniform(0.5, 3))),
                          cal::water(float(uniform(200, 450)), float(uniform(0.5, 3))), "phases " + std::to_string(i));
        // Liquid water and solid lead: no transition within reach.
        expectOneEndState(cal::water(float(uniform(280, 365)), float(uniform(0.5, 3))),
                          lead(float(uniform(280, 365)), float(uniform(5, 40))), "no phases " + std::to_string(i));
    }
}

// 100 g of ice at 250 K in a 300 K bath: it warms, melts and warms again.
// Its entropy is m·(cS·ln(273.15/250) + Lm/273.15 + cL·ln(300/273.15)), the
// bath's −Q/300 with Q = m·(cS·23.15 + Lm + cL·26.85).
TEST(Entropy, IceMeltingInABathCountsTheLatentHeat) {
    const StepInputs in = inputs(cal::water(250, 100), cal::water(300, 1), Mode::Bath, 1.0f);
    const RunEnd end = run(in);
    ASSERT_TRUE(end.ended);
    const double tm = 273.15f;
    const double cS = 0.505f, cL = 1.0, lm = 79.847f;
    const double system = 100 * (cS * std::log(tm / 250) + lm / tm + cL * std::log(300 / tm)) * kJ;
    const double heat = 100 * (cS * (tm - 250) + lm + cL * (300 - tm));
    // A ends within 0.01 K of the bath: 100 cal/K · 0.01 K short of all the heat.
    EXPECT_NEAR(end.state.entropyA, system, 1.0 * kJ / 300);
    EXPECT_NEAR(end.state.entropyB, -heat / 300 * kJ, 1.0 * kJ / 300);
    EXPECT_NEAR(system - heat / 300 * kJ, 15.1, 0.05);
    EXPECT_LE(end.entropyDrop, roundingOf(end));
}

// A second system far more massive than the first (a lake of 10^10 to 10^20
// g) takes the heat Q_B at very nearly its own temperature: its entropy is
// Q_B/T_B0 to a part in 10^8 (the next term of m·c·ln(1 + Q_B/(m·c·T_B0)) is
// Q_B/(2·m·c·T_B0) of it). Its temperature moves by less than a double can
// resolve at each step, so the entropy must come from the heat. Seeded random
// pairs, B of one specific heat or a Debye solid; the total never falls.
TEST(Entropy, AMassiveSecondSystemTakesTheEntropyOfItsHeat) {
    std::mt19937 rng(1713);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    for (int i = 0; i < 8; ++i) {
        const float tA = float(uniform(200, 450));
        const float tB = float(uniform(200, 450));
        const float massB = float(std::pow(10.0, uniform(10, 20)));
        Body b = cal::plain(tB, massB, float(uniform(0.05, 1)), 4);
        if (i % 2) {
            b.debye = true;
            b.debyeTemp = float(uniform(80, 450));
            b.molarMass = float(uniform(20, 210));
        }
        const StepInputs in = inputs(cal::water(tA, float(uniform(1, 10))), b, Mode::Finite);
        const RunEnd end = run(in);
        ASSERT_TRUE(end.ended) << i;
        const double heatB = -end.state.heatIntoA;
        const double expected = heatB / double(tB) * kJ;
        EXPECT_NEAR(end.state.entropyB, expected, 1e-8 * std::fabs(expected)) << i << ": " << tA << " K into " << massB
                                                                               << " g at " << tB << " K";
        EXPECT_GE(end.state.entropyA + end.state.entropyB, 0) << i;
        EXPECT_LE(end.entropyDrop, roundingOf(end)) << i;
    }
}

// The run's clock counts every step: 2,000,000 steps of 0.1 s are 200,000 s.
TEST(Clock, CountsEveryStepOfALongRun) {
    const StepInputs in = inputs(cal::plain(350, 3e7f, 0.505f, 4), cal::plain(300, 1, 1, 1), Mode::Bath);
    RunState s = startState(350, 300);
    for (int i = 0; i < 2'000'000; ++i) step(in, s);
    EXPECT_NEAR(s.time, 200'000, 0.01);
    EXPECT_LT(s.a.temp, 350.0);  // and the temperature still moves
}

// A step that would carry a body past a transition stops it there: 2 g of
// steam at 380 K against a 300 K bath, one step of 20 cal, cools to 373.15 K
// and the rest of the heat condenses part of it.
TEST(Transition, StopsTheStepThatReachesIt) {
    const StepInputs in = inputs(cal::water(380, 2), cal::water(300, 1), Mode::Bath, 1.0f, 1.0f);
    RunState s = startState(380, 300);
    step(in, s);
    EXPECT_EQ(s.a.temp, double(373.15f));
    const double sensible = 2 * double(0.497f) * (380 - double(373.15f));
    EXPECT_NEAR(s.a.upper, 1 - (20 - sensible) / (2 * double(539.4f)), 1e-12);
    EXPECT_NEAR(s.heatIntoA, -20, 1e-12);
}

// In bath mode every step takes the bath at the temperature its To gives
// now, whatever temperature the run left B at: a To changed during the run,
// or the temperature a finite run had carried B to before the mode was
// switched to the bath. 2 g of c = 1 cal/(g·K) at 300 K, R = 4, 0.15 m²,
// 0.1 s: the step exchanges 0.1·0.15·(To − 300)/4 cal with the bath and the
// bath's entropy is minus that over To.
TEST(Bath, EachStepTakesTheBathAtItsToNow) {
    struct Case {
        const char* name;
        double left;  // the temperature the run had left B at, K
        float to;     // the bath's To now, K
    };
    const Case cases[] = {
        {"ToRaisedDuringTheRun", 50, 400},     // A takes 0.375 cal, not −0.9375 from the old 50 K
        {"ToLoweredDuringTheRun", 400, 50},    // A gives 0.9375 cal, not takes 0.375
        {"AfterAFiniteRunWarmedB", 90, 50},    // A gives 0.9375 cal, not 0.7875 to B's 90 K
        {"AfterAFiniteRunCooledB", 320, 350},  // A takes 0.1875 cal, not 0.075
    };
    for (const Case& k : cases) {
        const StepInputs in = inputs(cal::plain(300, 2, 1, 4), cal::plain(k.to, 10, 1, 4), Mode::Bath);
        RunState s = startState(300, float(k.left));
        s.b.temp = k.left;
        step(in, s);
        const double q = double(0.1f) * double(0.15f) * (double(k.to) - 300) / 4;
        EXPECT_NEAR(s.heatIntoA, q, 1e-12) << k.name;
        EXPECT_NEAR(s.a.temp, 300 + q / 2, 1e-12) << k.name;
        EXPECT_NEAR(s.entropyB, -q / double(k.to) * kJ, 1e-15) << k.name;
        EXPECT_EQ(s.b.temp, double(k.to)) << k.name;
    }
}

// A time step far beyond the time constant: A moves to the bath in one step and
// stops there, never past it.
TEST(Cut, LargeStepDoesNotOvershootTheBath) {
    const StepInputs in = inputs(cal::plain(400, 0.01f, 0.01f, 0.01f), cal::plain(300, 1, 1, 1), Mode::Bath, 1.0f);
    RunState s = startState(400, 300);
    const StepResult r = step(in, s);
    // The step's 1500 cal would carry A 1.5·10^7 K: met to a part in 10^15.
    EXPECT_NEAR(s.a.temp, 300.0, 1e-6);
    EXPECT_GE(s.a.temp, 300.0);
    EXPECT_TRUE(r.equilibrium);
}

TEST(Cut, TwoFastBodiesMeetWithoutCrossing) {
    const StepInputs in = inputs(cal::plain(400, 0.01f, 0.01f, 0.01f), cal::plain(300, 0.03f, 0.01f, 0.01f),
                                 Mode::Finite, 1.0f);
    RunState s = startState(400, 300);
    const StepResult r = step(in, s);
    EXPECT_GE(s.a.temp, s.b.temp);
    EXPECT_NEAR(s.a.temp, 325.0, 1e-9);  // (1·400 + 3·300) / 4
    EXPECT_NEAR(s.b.temp, 325.0, 1e-9);
    EXPECT_TRUE(r.equilibrium);
}

// Ice at 250 K and water at 300 K that meet at 273.15 K: the cut stops where
// the water reaches it, so the ice melts only by what the water gave.
TEST(Cut, StopsWhereBothFirstStandOnOneTransition) {
    const Body ice = cal::water(250, 10), liquid = cal::water(300, 10);
    const StepInputs in = inputs(ice, liquid, Mode::Finite, 1.0f, 1e6f);
    RunState s = startState(250, 300);
    EXPECT_TRUE(step(in, s).equilibrium);
    const double tm = 273.15f;
    EXPECT_NEAR(s.a.temp, tm, 1e-9);
    EXPECT_NEAR(s.b.temp, tm, 1e-9);
    // 10 g of water from 300 K give 268.5 cal; 116.9 of them warm the ice.
    const double melted = 10 * (300 - tm) - 10 * double(0.505f) * (tm - 250);
    EXPECT_NEAR(s.a.upper, melted / (10 * double(79.847f)), 1e-9);
    EXPECT_EQ(s.b.upper, 1.0);
}

// A Debye solid of a few milligrams near 0 K holds almost no heat (copper
// at 0.03 K: some 10^-17 cal per milligram), far below a part in 10^15 of
// what one step of a fast contact would pass. The cut still finds where the
// bodies meet, so the run ends on its own stop test, with the heat booked
// into A what the Debye energy of its state shows, and never past the other
// body. Named rows, then seeded random runs in both modes.
struct ColdCase {
    const char* name;
    Body a, b;
    Mode mode;
    float dt, area;
};

void PrintTo(const ColdCase& k, std::ostream* os) { *os << k.name; }

Body debyeSolid(Body b, float theta, float molarMass) {
    b.debye = true;
    b.debyeTemp = theta;
    b.molarMass = molarMass;
    return b;
}

// The heat a Debye body takes from t0 to t (no transition on the way), cal.
double debyeHeat(const Body& b, double t0, double t) {
    return double(b.mass) * (debyeEnergy(t, b.debyeTemp, b.molarMass) - debyeEnergy(t0, b.debyeTemp, b.molarMass));
}

void expectColdRunMeets(const ColdCase& k) {
    const StepInputs in = inputs(k.a, k.b, k.mode, k.dt, k.area);
    const RunEnd end = run(in, 20'000);
    ASSERT_TRUE(end.ended) << k.name << ": ended " << std::fabs(end.state.a.temp - end.state.b.temp) << " K apart";
    const double intoA = debyeHeat(k.a, k.a.t0, end.state.a.temp);
    EXPECT_NEAR(end.state.heatIntoA, intoA, 1e-9 * std::fabs(intoA)) << k.name;
    const bool aWarmer = k.a.t0 > k.b.t0;
    EXPECT_EQ(end.state.a.temp >= end.state.b.temp, aWarmer) << k.name;
    if (k.mode == Mode::Finite) {
        const double outOfB = -debyeHeat(k.b, k.b.t0, end.state.b.temp);
        EXPECT_NEAR(end.state.heatIntoA, outOfB, 1e-9 * std::fabs(outOfB)) << k.name;
    }
    EXPECT_LE(end.entropyDrop, roundingOf(end)) << k.name;
}

class ColdContact : public ::testing::TestWithParam<ColdCase> {};

TEST_P(ColdContact, MeetsWhereTheHeatToMeetIsFarBelowTheStepsHeat) { expectColdRunMeets(GetParam()); }

INSTANTIATE_TEST_SUITE_P(
    Table, ColdContact,
    ::testing::Values(
        // 1.62 mg of aluminium at 91.97 K into a 16.71 mK bath of lead: the run
        // stopped at 45.13 mK, 28.4 mK from the bath, as if no step could move it.
        ColdCase{"MilligramOfAluminiumIntoAMillikelvinBath", debyeSolid(aluminium(91.97f, 0.00162f), 380, 26.982f),
                 debyeSolid(lead(0.01671f, 48.2f), 86, 207.2f), Mode::Bath, 0.82f, 0.401f},
        ColdCase{"TwoMilligramsOfCopperMeet", debyeSolid(copper(0.02695f, 0.159f), 310, 63.546f),
                 debyeSolid(copper(0.1088f, 0.00113f), 310, 63.546f), Mode::Finite, 0.86f, 5.93f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ColdContactProperty, SeededRandomMilligramSolidsNearZeroKelvinMeet) {
    std::mt19937 rng(2928);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto logUniform = [&](double lo, double hi) { return std::pow(10.0, uniform(std::log10(lo), std::log10(hi))); };
    struct Solid {
        Body (*make)(float, float);
        float theta, molarMass;
    };
    const Solid solids[] = {{aluminium, 380, 26.982f}, {copper, 310, 63.546f}, {lead, 86, 207.2f}};
    auto anySolid = [&](double t0, double mass) {
        const Solid& s = solids[std::uniform_int_distribution<int>(0, 2)(rng)];
        return debyeSolid(s.make(float(t0), float(mass)), s.theta, s.molarMass);
    };
    for (int i = 0; i < 60; ++i) {
        const Mode mode = i % 2 ? Mode::Finite : Mode::Bath;
        const Body a = anySolid(logUniform(0.02, 100), logUniform(1e-3, 1e-2));
        const Body b = anySolid(logUniform(0.01, 0.06), mode == Mode::Bath ? 10 : logUniform(1e-3, 1e-2));
        const float dt = float(std::uniform_int_distribution<int>(1, 50)(rng)) / 50.0f;
        const std::string name = "run " + std::to_string(i);
        expectColdRunMeets(ColdCase{name.c_str(), a, b, mode, dt, float(logUniform(0.15, 10))});
    }
}

TEST(EqualTemperatures, EndTheRunAtTheFirstStep) {
    for (Mode mode : {Mode::Bath, Mode::Finite}) {
        const StepInputs in = inputs(cal::plain(300, 2, 0.5f, 4), cal::plain(300, 2, 0.5f, 4), mode);
        RunState s = startState(300, 300);
        EXPECT_TRUE(step(in, s).equilibrium);
        EXPECT_EQ(s.a.temp, 300.0);
    }
}

struct ProblemCase {
    const char* name;
    void (*spoil)(StepInputs&);
    const char* message;  // empty: the inputs can run
};

class Problems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(Problems, AreNamedBeforeTheRun) {
    StepInputs in = inputs(cal::plain(400, 2, 0.5f, 4), cal::plain(50, 10, 0.5f, 4), Mode::Finite);
    GetParam().spoil(in);
    const auto p = inputProblem(in, in.a.t0, in.b.t0);
    if (*GetParam().message == '\0') {
        EXPECT_FALSE(p.has_value()) << *p;
    } else {
        ASSERT_TRUE(p.has_value());
        EXPECT_EQ(*p, GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Problems,
    ::testing::Values(
        ProblemCase{"Usable", [](StepInputs&) {}, ""},
        ProblemCase{"ZeroArea", [](StepInputs& i) { i.area = 0; }, "Thermal Contact Area must be greater than 0 m²."},
        ProblemCase{"NegativeArea", [](StepInputs& i) { i.area = -1; }, "Thermal Contact Area must be greater than 0 m²."},
        ProblemCase{"ZeroMassA", [](StepInputs& i) { i.a.mass = 0; }, "System (A): m must be greater than 0 g."},
        ProblemCase{"NegativeResistanceB", [](StepInputs& i) { i.b.resistance = -4; },
                    "System (B): R must be greater than 0 K-m/W."},
        ProblemCase{"ZeroTemperature", [](StepInputs& i) { i.a.t0 = 0; }, "System (A): To must be greater than 0 K."},
        ProblemCase{"ZeroHeatCapacity", [](StepInputs& i) { i.a.cVapor = 0; },
                    "System (A): C-Vapor must be greater than 0 Cal/gK."},
        ProblemCase{"NegativeLatentHeat", [](StepInputs& i) { i.b.latentMelt = -1; },
                    "System (B): C-melt must not be negative."},
        ProblemCase{"MeltingAboveVaporisation",
                    [](StepInputs& i) {
                        i.b.meltTemp = 400;
                        i.b.vaporTemp = 373.15f;
                    },
                    "System (B): Melt Temp must be below Vapor Temp."},
        ProblemCase{"DebyeWithoutTheta", [](StepInputs& i) { i.a.debye = true; },
                    "System (A): the Debye temperature must be greater than 0 K."},
        ProblemCase{"DebyeWithoutMolarMass",
                    [](StepInputs& i) {
                        i.a.debye = true;
                        i.a.debyeTemp = 380;
                    },
                    "System (A): the molar mass must be greater than 0 g/mol."},
        ProblemCase{"DebyeNeedsNoPhaseHeats",
                    [](StepInputs& i) {
                        i.a.debye = true;
                        i.a.debyeTemp = 380;
                        i.a.molarMass = 27;
                        i.a.cSolid = 0;
                    },
                    ""},
        ProblemCase{"TimeConstantOverflows", [](StepInputs& i) { i.a.mass = 3e38f; },
                    "System (A): the time constant R·c·m/area is out of range at 400 K."},
        ProblemCase{"BathNeedsOnlyItsTemperature",
                    [](StepInputs& i) {
                        i.mode = Mode::Bath;
                        i.b.mass = 0;
                        i.b.resistance = 0;
                        i.b.meltTemp = 1e6f;
                    },
                    ""},
        ProblemCase{"BathAtZeroKelvin",
                    [](StepInputs& i) {
                        i.mode = Mode::Bath;
                        i.b.t0 = 0;
                    },
                    "Heat Bath (B): To must be greater than 0 K."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
