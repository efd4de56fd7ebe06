// The heat-exchange step against closed forms: Newton cooling toward a bath,
// mixing of two finite bodies, the length of a phase-change hold, the clamp of
// the exchange factor and the checks that refuse inputs a run cannot use.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "core/thermo/heat_exchange.h"

using namespace orrimax::thermo;

namespace {

// A body whose transitions lie far outside the run, so no hold happens.
Body plainBody(float t0, float mass, float c, float resistance) {
    Body b;
    b.t0 = t0;
    b.mass = mass;
    b.resistance = resistance;
    b.cSolid = b.cLiquid = b.cVapor = c;
    b.latentMelt = 80;
    b.latentVapor = 540;
    b.meltTemp = 1;
    b.vaporTemp = 100000;
    return b;
}

struct RunEnd {
    RunState state;
    StepResult last;
    long steps = 0;
};

RunEnd runToEquilibrium(const StepInputs& in, long limit = 10'000'000) {
    RunEnd end;
    end.state = startState(in.a.t0, in.b.t0);
    while (end.steps < limit) {
        end.last = step(in, end.state);
        ++end.steps;
        if (end.last.equilibrium) break;
    }
    return end;
}

struct CoolingCase {
    const char* name;
    float tempA, bath, mass, c, resistance, area, dt;
};

class NewtonCooling : public ::testing::TestWithParam<CoolingCase> {};

// Without holds, A relaxes toward the bath as exp(−t/RC), RC = R·c·m/area: the
// run ends when |TA − TB| first falls below 0.01 K, at t = RC·ln(ΔT0/0.01).
TEST_P(NewtonCooling, EquilibriumTimeMatchesTheTimeConstant) {
    const CoolingCase& k = GetParam();
    StepInputs in;
    in.a = plainBody(k.tempA, k.mass, k.c, k.resistance);
    in.b = plainBody(k.bath, 1, 1, 1);
    in.dt = k.dt;
    in.area = k.area;
    in.mode = Mode::Bath;
    const RunEnd end = runToEquilibrium(in);
    ASSERT_TRUE(end.last.equilibrium);
    const double rc = double(k.resistance) * k.c * k.mass / k.area;
    const double expected = rc * std::log(std::fabs(double(k.tempA) - k.bath) / kEquilibriumBand);
    EXPECT_NEAR(end.state.time, expected, 0.01 * expected);
    EXPECT_EQ(end.state.tempB, k.bath);
    // The heat booked into A is what A's temperature change takes, m·c·ΔT.
    const double taken = double(k.mass) * k.c * (end.state.tempA - k.tempA);
    EXPECT_NEAR(end.state.heatIntoA, taken, 0.001 * std::fabs(taken));
}

INSTANTIATE_TEST_SUITE_P(
    Table, NewtonCooling,
    ::testing::Values(CoolingCase{"WaterCoolsDefaultStep", 350, 300, 2, 0.505f, 4, 0.15f, 0.1f},
                      CoolingCase{"WaterWarmsDefaultStep", 280, 360, 2, 0.505f, 4, 0.15f, 0.1f},
                      CoolingCase{"CopperLongTimeConstant", 600, 200, 2, 0.092f, 385, 0.15f, 1.0f},
                      CoolingCase{"LeadLargeArea", 500, 320, 10, 0.035f, 35, 1.0f, 0.1f},
                      CoolingCase{"LargeDifferenceMaxStep", 2000, 50, 30, 1.0f, 4, 0.15f, 1.0f},
                      // A step's change falls below a single-precision step of
                      // the temperature some 0.2 K before the bath's.
                      CoolingCase{"HundredGramsOfWaterIntoABath", 350, 300, 100, 0.505f, 4, 0.15f, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

struct MixingCase {
    const char* name;
    float tempA, massA, cA, tempB, massB, cB, resistance, dt;
};

class Mixing : public ::testing::TestWithParam<MixingCase> {};

// Two finite bodies with equal resistances end at the calorimetric temperature
// (cA·mA·TA0 + cB·mB·TB0) / (cA·mA + cB·mB), whatever the time step, on their
// own equilibrium test; the heat booked into A is what each body's
// temperature change takes, m·c·ΔT.
TEST_P(Mixing, EndsAtTheCalorimetricTemperature) {
    const MixingCase& k = GetParam();
    StepInputs in;
    in.a = plainBody(k.tempA, k.massA, k.cA, k.resistance);
    in.b = plainBody(k.tempB, k.massB, k.cB, k.resistance);
    in.dt = k.dt;
    in.area = 0.15f;
    in.mode = Mode::Finite;
    const RunEnd end = runToEquilibrium(in);
    ASSERT_TRUE(end.last.equilibrium);
    const double ca = double(k.cA) * k.massA, cb = double(k.cB) * k.massB;
    const double final = (ca * k.tempA + cb * k.tempB) / (ca + cb);
    EXPECT_NEAR(end.state.tempA, final, kEquilibriumBand);
    EXPECT_NEAR(end.state.tempB, final, kEquilibriumBand);
    const double intoA = ca * (end.state.tempA - k.tempA), outOfB = -cb * (end.state.tempB - k.tempB);
    EXPECT_NEAR(end.state.heatIntoA, intoA, 0.001 * std::fabs(intoA));
    EXPECT_NEAR(end.state.heatIntoA, outOfB, 0.001 * std::fabs(outOfB));
}

INSTANTIATE_TEST_SUITE_P(
    Table, Mixing,
    ::testing::Values(MixingCase{"HotSmallIntoColdLarge", 360, 2, 0.505f, 300, 10, 0.505f, 4, 0.1f},
                      MixingCase{"ColdSmallIntoHotLarge", 290, 2, 0.505f, 370, 10, 0.505f, 4, 0.1f},
                      MixingCase{"LargestStep", 360, 2, 0.505f, 300, 10, 0.505f, 4, 1.0f},
                      MixingCase{"UnlikeHeatCapacities", 800, 5, 0.092f, 400, 3, 0.242f, 35, 1.0f},
                      MixingCase{"FactorsClampedTogether", 500, 0.5f, 0.035f, 300, 0.2f, 0.035f, 35, 1.0f},
                      // Held in single precision these two stopped at 325.103 and 324.897 K.
                      MixingCase{"HundredGramsOfWaterEach", 350, 100, 0.505f, 300, 100, 0.505f, 4, 0.1f}),
    [](const auto& info) { return std::string(info.param.name); });

// Closed runs of two bodies of one material, each drawn at random within one
// phase (no transition within reach): every run ends on its own equilibrium
// test, never on a step that changes nothing, within 0.01 K of the
// calorimetric temperature, and the heat booked into A is what each body's
// temperature change takes.
TEST(MixingProperty, LikeBodiesEndAtTheCalorimetricTemperature) {
    struct Phase {
        float c, resistance, low, high;  // cal/(g·K), K·m/W, the span of temperatures drawn, K
    };
    const Phase phases[] = {
        {0.505f, 4, 275, 371},   // liquid water
        {0.242f, 220, 150, 930}, // aluminium, solid
        {0.092f, 385, 150, 1350},// copper, solid
        {0.035f, 35, 150, 598},  // lead, solid
    };
    std::mt19937 rng(30);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    int runs = 0;
    while (runs < 60) {
        const Phase& ph = phases[std::uniform_int_distribution<int>(0, 3)(rng)];
        StepInputs in;
        in.a = plainBody(float(uniform(ph.low, ph.high)), float(uniform(1, 500)), ph.c, ph.resistance);
        in.b = plainBody(float(uniform(ph.low, ph.high)), float(uniform(1, 500)), ph.c, ph.resistance);
        in.dt = float(std::uniform_int_distribution<int>(1, 50)(rng)) / 50.0f;
        in.area = float(uniform(0.05, 2));
        in.mode = Mode::Finite;
        const double gap = std::fabs(double(in.a.t0) - in.b.t0);
        if (gap < 0.1) continue;
        // Leave out runs that would take more than a few million steps.
        const double perStep = in.dt * in.area / ph.resistance / ph.c * (1 / double(in.a.mass) + 1 / double(in.b.mass));
        if (std::log(gap / kEquilibriumBand) / perStep > 3e6) continue;
        ++runs;
        RunState s = startState(in.a.t0, in.b.t0);
        bool ended = false;
        for (long i = 0; i < 10'000'000 && !ended; ++i) {
            const RunState before = s;
            ended = step(in, s).equilibrium;
            if (!ended) {
                ASSERT_TRUE(s.tempA != before.tempA || s.tempB != before.tempB) << "stalled, run " << runs;
            }
        }
        ASSERT_TRUE(ended) << "run " << runs;
        const double ca = double(in.a.mass * ph.c), cb = double(in.b.mass * ph.c);
        const double final = (ca * in.a.t0 + cb * in.b.t0) / (ca + cb);
        EXPECT_NEAR(s.tempA, final, kEquilibriumBand) << "run " << runs;
        EXPECT_NEAR(s.tempB, final, kEquilibriumBand) << "run " << runs;
        const double intoA = ca * (s.tempA - in.a.t0), outOfB = -cb * (s.tempB - in.b.t0);
        EXPECT_NEAR(s.heatIntoA, intoA, 0.001 * std::fabs(intoA)) << "run " << runs;
        EXPECT_NEAR(s.heatIntoA, outOfB, 0.001 * std::fabs(outOfB)) << "run " << runs;
    }
}

// The run's clock counts every step: 2,000,000 steps of 0.1 s are 200,000 s.
TEST(Clock, CountsEveryStepOfALongRun) {
    StepInputs in;
    in.a = plainBody(350, 3e7f, 0.505f, 4);  // a time constant of some 10^9 s
    in.b = plainBody(300, 1, 1, 1);
    in.dt = 0.1f;
    in.area = 0.15f;
    in.mode = Mode::Bath;
    RunState s = startState(350, 300);
    for (int i = 0; i < 2'000'000; ++i) step(in, s);
    EXPECT_NEAR(s.time, 200'000, 0.01);
    EXPECT_LT(s.tempA, 350.0);  // and the temperature still moves
}

struct HoldCase {
    const char* name;
    Mode mode;
    float tempA, tempB;  // initial temperatures
    bool holdInA;        // else the hold is B's (finite mode)
    bool melting;        // else vaporisation
};

class Holds : public ::testing::TestWithParam<HoldCase> {};

// While held, the body keeps its temperature and the heat through the contact,
// Δt·area/R·|ΔT| per step (cal), fills the latent heat m·L: the hold lasts
// ceil(m·L / that heat) steps, then the temperature moves on.
TEST_P(Holds, LastUntilTheLatentHeatIsSpent) {
    const HoldCase& k = GetParam();
    StepInputs in;
    // The body that is not held is so large that its temperature stays put.
    in.a = plainBody(k.tempA, k.holdInA ? 2.0f : 1e6f, 0.5f, 4);
    in.b = plainBody(k.tempB, 1000, 1.0f, 4);
    Body& held = k.holdInA ? in.a : in.b;
    held.meltTemp = 273.15f;
    held.vaporTemp = 373.15f;
    held.mass = k.holdInA ? 2.0f : 3.0f;
    held.latentMelt = 79.847f;
    held.latentVapor = 598.139f;
    in.dt = 0.1f;
    in.area = 0.15f;
    in.mode = k.mode;
    RunState s = startState(in.a.t0, in.b.t0);
    const float heldTemp = k.holdInA ? in.a.t0 : in.b.t0;
    const double heatPerStep = double(in.dt) * in.area / in.a.resistance * std::fabs(double(in.a.t0) - in.b.t0);
    const double latent = double(held.mass) * (k.melting ? held.latentMelt : held.latentVapor);
    const long expected = long(std::ceil(latent / heatPerStep));
    long heldSteps = 0;
    for (long i = 0; i < 100000; ++i) {
        step(in, s);
        const double now = k.holdInA ? s.tempA : s.tempB;
        if (now != heldTemp) break;
        ++heldSteps;
    }
    EXPECT_EQ(heldSteps, expected);
    const double spent = k.holdInA ? (k.melting ? s.heldMeltA : s.heldVaporA) : (k.melting ? s.heldMeltB : s.heldVaporB);
    EXPECT_GE(spent, latent);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Holds,
    ::testing::Values(HoldCase{"BathCondensesSteam", Mode::Bath, 373.5f, 300, true, false},
                      HoldCase{"BathFreezesWater", Mode::Bath, 273.4f, 200, true, true},
                      HoldCase{"BathMeltsIce", Mode::Bath, 272.6f, 330, true, true},
                      HoldCase{"BathBoilsWater", Mode::Bath, 372.7f, 450, true, false},
                      HoldCase{"FiniteBodyBMelts", Mode::Finite, 330, 272.8f, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Hold, IsSkippedWhenAStepJumpsOverTheTransition) {
    StepInputs in;
    in.a = plainBody(380, 2, 0.5f, 4);
    in.a.vaporTemp = 373.15f;
    in.b = plainBody(300, 1, 1, 1);
    in.dt = 1.0f;
    in.area = 1.0f;  // RC = 4 s: the first step moves A by 20 K
    in.mode = Mode::Bath;
    RunState s = startState(in.a.t0, in.b.t0);
    step(in, s);
    step(in, s);
    EXPECT_LT(s.tempA, 372.0f);
    EXPECT_EQ(s.heldVaporA, 0.0f);
}

struct SpecificHeatCase {
    const char* name;
    float temp;
    bool debye;
    float expected;
};

class SpecificHeat : public ::testing::TestWithParam<SpecificHeatCase> {};

TEST_P(SpecificHeat, ByPhaseOrDebyeLaw) {
    Body b = plainBody(300, 1, 0, 1);
    b.cSolid = 1.0f;
    b.cLiquid = 0.505f;
    b.cVapor = 0.497f;
    b.meltTemp = 273.15f;
    b.vaporTemp = 373.15f;
    b.debye = GetParam().debye;
    b.debyeTemp = 380;
    EXPECT_FLOAT_EQ(specificHeat(b, GetParam().temp), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpecificHeat,
    ::testing::Values(SpecificHeatCase{"Solid", 250, false, 1.0f}, SpecificHeatCase{"AtMeltingTakesLiquid", 273.15f, false, 0.505f},
                      SpecificHeatCase{"Liquid", 300, false, 0.505f}, SpecificHeatCase{"AtBoilingTakesVapour", 373.15f, false, 0.497f},
                      SpecificHeatCase{"Vapour", 400, false, 0.497f},
                      // 233.78184814453124 · (190/380)³
                      SpecificHeatCase{"DebyeAtHalfTheta", 190, true, 29.222731f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DebyeFactor, IsTwoPointFourPiToTheFourthFromSinglePrecisionPi) {
    const float pi = 3.1415927f;
    const float pi4 = pi * pi * pi * pi;
    EXPECT_EQ(kDebyeFactor, 2.4 * double(pi4));
}

// A time step far beyond the time constant: A moves to the bath in one step and
// stops there, never past it.
TEST(Clamp, LargeStepDoesNotOvershootTheBath) {
    StepInputs in;
    in.a = plainBody(400, 0.01f, 0.01f, 0.01f);  // RC ≈ 7e-6 s
    in.b = plainBody(300, 1, 1, 1);
    in.dt = 1.0f;
    in.area = 0.15f;
    in.mode = Mode::Bath;
    RunState s = startState(400, 300);
    const StepResult r = step(in, s);
    EXPECT_EQ(s.tempA, 300.0f);
    EXPECT_TRUE(r.equilibrium);
}

TEST(Clamp, TwoFastBodiesMeetWithoutCrossing) {
    StepInputs in;
    in.a = plainBody(400, 0.01f, 0.01f, 0.01f);
    in.b = plainBody(300, 0.03f, 0.01f, 0.01f);
    in.dt = 1.0f;
    in.area = 0.15f;
    in.mode = Mode::Finite;
    RunState s = startState(400, 300);
    for (int i = 0; i < 5; ++i) {
        step(in, s);
        EXPECT_GE(s.tempA, s.tempB);
        EXPECT_LE(s.tempA, 400.0f);
        EXPECT_GE(s.tempB, 300.0f);
    }
    EXPECT_NEAR(s.tempA, 325.0f, 0.01f);  // (1·400 + 3·300) / 4
}

TEST(Entropy, BathLosesWhatTheSystemGainsOverItsTemperature) {
    StepInputs in;
    in.a = plainBody(300, 2, 0.5f, 4);
    in.b = plainBody(350, 1, 1, 1);
    in.dt = 0.1f;
    in.area = 0.15f;
    in.mode = Mode::Bath;
    const RunEnd end = runToEquilibrium(in);
    const double heat = 2 * 0.5 * 50.0;  // cal into A
    EXPECT_NEAR(end.last.entropyB, -heat / 350 * kJoulesPerCalorie, 0.01);
    EXPECT_NEAR(end.last.entropyA, 2 * 0.5 * std::log(350.0 / 300) * kJoulesPerCalorie, 0.01);
    EXPECT_GT(end.last.entropyA + end.last.entropyB, 0.0f);  // the second law
}

TEST(EqualTemperatures, EndTheRunAtTheFirstStep) {
    for (Mode mode : {Mode::Bath, Mode::Finite}) {
        StepInputs in;
        in.a = plainBody(300, 2, 0.5f, 4);
        in.b = plainBody(300, 2, 0.5f, 4);
        in.dt = 0.1f;
        in.area = 0.15f;
        in.mode = mode;
        RunState s = startState(300, 300);
        EXPECT_TRUE(step(in, s).equilibrium);
        EXPECT_EQ(s.tempA, 300.0f);
    }
}

struct ProblemCase {
    const char* name;
    void (*spoil)(StepInputs&);
    const char* message;  // empty: the inputs can run
};

class Problems : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(Problems, AreNamedBeforeTheRun) {
    StepInputs in;
    in.a = plainBody(400, 2, 0.5f, 4);
    in.b = plainBody(50, 10, 0.5f, 4);
    in.dt = 0.1f;
    in.area = 0.15f;
    in.mode = Mode::Finite;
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
        ProblemCase{"DebyeWithoutTheta", [](StepInputs& i) { i.a.debye = true; },
                    "System (A): the Debye temperature must be greater than 0 K."},
        ProblemCase{"DebyeNeedsNoPhaseHeats",
                    [](StepInputs& i) {
                        i.a.debye = true;
                        i.a.debyeTemp = 380;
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
