// The force-diagram solver: every situation's worked values, warnings,
// further lines, and rows the situation does not use.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <string>

#include "core/forces/force_solver.h"

namespace orrimax::forces {
namespace {

using Line = std::optional<std::string>;
const Line kUntouched = std::nullopt;
const std::string kEmptied;

struct Case {
    const char* name;
    int situation;
    RowValues rows;
    bool friction;
    std::optional<TextStyle> style;  // nullopt: the label keeps its look
    std::string main;
    Line line1, line2, line3;
};

constexpr auto R = TextStyle::Result;
constexpr auto W = TextStyle::Warning;

const Case kCases[] = {
    // A: block pulled on level ground. Rows m₁, T, φ, µk, µs, g.
    {"A_withFriction", 1, {10, 50, 30, 0.2f, 0.3f, 9.8f, 0}, true, R, "a = 2.87m/s²",
     "Min Tension to overcome static friction: 28.94 N", "Min Tension to move at a constant speed: 20.29 N", kEmptied},
    {"A_withoutFriction", 1, {10, 50, 30, 0.2f, 0.3f, 9.8f, 0}, false, R, "a = 4.33m/s²",
     "Min Tension to overcome static friction: 28.94 N", "Min Tension to move at a constant speed: .00 N", kEmptied},
    {"A_freshWindow", 1, {0, 0, 0, 0, 0, 9.8f, 0}, true, W, "Not enough tension to cause an acceleration",
     "Min Tension to overcome static friction: .00 N", "Min Tension to move at a constant speed: .00 N", kEmptied},
    {"A_noTensionWithFriction", 1, {10, 0, 30, 0.2f, 0.3f, 9.8f, 0}, true, W,
     "Not enough tension to cause an acceleration", "Min Tension to overcome static friction: 28.94 N",
     "Min Tension to move at a constant speed: 20.29 N", kEmptied},
    {"A_noTensionWithoutFriction", 1, {10, 0, 30, 0.2f, 0.3f, 9.8f, 0}, false, R, "a = .00m/s²",
     "Min Tension to overcome static friction: 28.94 N", "Min Tension to move at a constant speed: .00 N", kEmptied},
    {"A_masslessBlockShowsDashes", 1, {0, 50, 30, 0, 0, 9.8f, 0}, true, R, "a = --m/s²",
     "Min Tension to overcome static friction: .00 N", "Min Tension to move at a constant speed: .00 N", kEmptied},
    // 25 N pulls harder than kinetic friction (20.29 N) but not than static
    // friction (28.94 N): the block at rest stays there.
    {"A_heldByStaticFriction", 1, {10, 25, 30, 0.2f, 0.3f, 9.8f, 0}, true, W,
     "Not enough tension to cause an acceleration", "Min Tension to overcome static friction: 28.94 N",
     "Min Tension to move at a constant speed: 20.29 N", kEmptied},
    {"A_unusedRowSix", 1, {10, 50, 30, 0.2f, 0.3f, 9.8f, -77}, true, R, "a = 2.87m/s²",
     "Min Tension to overcome static friction: 28.94 N", "Min Tension to move at a constant speed: 20.29 N", kEmptied},
    // B: block alone on a ramp. Rows θ, g, µk, µs.
    {"B_slides", 2, {30, 9.8f, 0.2f, 0.3f, 0, 0, 0}, true, R, "a = 3.20m/s²",
     "Min Angle to overcome static friction > 16.70º", "Min angle to move at a constant speed > 11.31 º", kEmptied},
    {"B_tooShallow", 2, {10, 9.8f, 0.2f, 0.3f, 0, 0, 0}, true, W, "Insufficient angle to cause an acceleration",
     "Min Angle to overcome static friction > 16.70º", "Min angle to move at a constant speed > 11.31 º", kEmptied},
    {"B_levelFailsStrictTest", 2, {0, 9.8f, 0.2f, 0.3f, 0, 0, 0}, false, W,
     "Insufficient angle to cause an acceleration", "Min Angle to overcome static friction > 16.70º",
     "Min angle to move at a constant speed > .00 º", kEmptied},
    {"B_fortyFiveWithUnitFriction", 2, {45, 9.8f, 1, 1, 0, 0, 0}, true, W,
     "Insufficient angle to cause an acceleration", "Min Angle to overcome static friction > 45.00º",
     "Min angle to move at a constant speed > 45.00 º", kEmptied},
    // Steeper than the kinetic angle, shallower than the static one.
    {"B_heldByStaticFriction", 2, {15, 9.8f, 0.2f, 0.3f, 0, 0, 0}, true, W,
     "Insufficient angle to cause an acceleration", "Min Angle to overcome static friction > 16.70º",
     "Min angle to move at a constant speed > 11.31 º", kEmptied},
    {"B_unusedRows", 2, {30, 9.8f, 0.2f, 0.3f, 5, 6, 7}, true, R, "a = 3.20m/s²",
     "Min Angle to overcome static friction > 16.70º", "Min angle to move at a constant speed > 11.31 º", kEmptied},
    // C: pulled up a ramp, a > 0 down the ramp. Rows m₁, θ, T, ɸ, g, µk, µs.
    {"C_withFriction", 3, {10, 30, 20, 0, 9.8f, 0.2f, 0.3f}, true, R, "a = 1.20m/s²", kUntouched, kUntouched,
     kUntouched},
    {"C_withoutFriction", 3, {10, 30, 20, 0, 9.8f, 0.2f, 0.3f}, false, R, "a = 2.90m/s²", kUntouched, kUntouched,
     kUntouched},
    {"C_pullTooStrong", 3, {10, 30, 100, 0, 9.8f, 0.2f, 0.3f}, true, W,
     "Insufficient gravity component to overcome other components", kUntouched, kUntouched, kUntouched},
    {"C_staticRowUnused", 3, {10, 30, 20, 0, 9.8f, 0.2f, 40}, true, R, "a = 1.20m/s²", kUntouched, kUntouched,
     kUntouched},
    // D: pulled down a ramp, a > 0 up the ramp.
    {"D_upTheRamp", 4, {10, 30, 100, 0, 9.8f, 0.2f, 0.3f}, true, R, "a = 3.40m/s²", kUntouched, kUntouched,
     kUntouched},
    // The pull loses: the block slides down, friction against it, up the ramp.
    {"D_negativeKeepsSign", 4, {10, 30, 20, 0, 9.8f, 0.2f, 0.3f}, true, R, "a = -1.20m/s²", kUntouched, kUntouched,
     kUntouched},
    {"D_slidesDownWithoutFriction", 4, {10, 30, 20, 0, 9.8f, 0.2f, 0.3f}, false, R, "a = -2.90m/s²", kUntouched,
     kUntouched, kUntouched},
    // Neither way wins against 16.97 N of friction: the block stays.
    {"D_heldByFriction", 4, {10, 30, 40, 0, 9.8f, 0.2f, 0.3f}, true, R, "a = .00m/s²", kUntouched, kUntouched,
     kUntouched},
    {"D_noMass", 4, {0, 30, 100, 0, 9.8f, 0.2f, 0.3f}, true, R, "a = -- m/s²", kUntouched, kUntouched, kUntouched},
    {"D_negativeMassComputed", 4, {-1, 30, 100, 0, 9.8f, 0.2f, 0.3f}, true, R, "a = -106.60m/s²", kUntouched,
     kUntouched, kUntouched},
    {"D_staticRowUnused", 4, {10, 30, 100, 0, 9.8f, 0.2f, 9}, true, R, "a = 3.40m/s²", kUntouched, kUntouched,
     kUntouched},
    // E: half-Atwood on a level table. Rows m₁, m₂, g, µk, µs.
    {"E_withFriction", 5, {10, 5, 9.8f, 0.2f, 0.3f, 0, 0}, true, R, "a = 1.96 m/s²\rT = 39.20 N",
     "Min coefficient of friction for system to remain at rest: .50",
     "Min mass two to overcome static friction > 3.00 kg", kUntouched},
    {"E_withoutFriction", 5, {10, 5, 9.8f, 0.2f, 0.3f, 0, 0}, false, R, "a = 3.27 m/s²\rT = 32.67 N",
     "Min coefficient of friction for system to remain at rest: .50",
     "Min mass two to overcome static friction > 3.00 kg", kUntouched},
    {"E_massTwoTooSmall", 5, {10, 1, 9.8f, 0.2f, 0.3f, 0, 0}, true, W,
     "Insufficient mass two to overcome static friction",
     "Min coefficient of friction for system to remain at rest: .10",
     "Min mass two to overcome static friction > 3.00 kg", kUntouched},
    // 2.5 kg outpulls kinetic friction (2 kg) but not static friction (3 kg).
    {"E_heldByStaticFriction", 5, {10, 2.5f, 9.8f, 0.2f, 0.3f, 0, 0}, true, W,
     "Insufficient mass two to overcome static friction",
     "Min coefficient of friction for system to remain at rest: .25",
     "Min mass two to overcome static friction > 3.00 kg", kUntouched},
    {"E_noStaticFriction", 5, {10, 5, 9.8f, 0.2f, 0, 0, 0}, true, R, "a = 1.96 m/s²\rT = 39.20 N",
     "Min coefficient of friction for system to remain at rest: .50", kEmptied, kUntouched},
    {"E_noMassOne", 5, {0, 5, 9.8f, 0.2f, 0.3f, 0, 0}, true, R, "a = 9.80 m/s²\rT = .00 N", kEmptied,
     "Min mass two to overcome static friction > .00 kg", kUntouched},
    {"E_noMassAtAll", 5, {0, 0, 9.8f, 0.2f, 0.3f, 0, 0}, true, R, "a = --", kEmptied,
     "Min mass two to overcome static friction > .00 kg", kUntouched},
    {"E_unusedRows", 5, {10, 5, 9.8f, 0.2f, 0.3f, 8, 9}, true, R, "a = 1.96 m/s²\rT = 39.20 N",
     "Min coefficient of friction for system to remain at rest: .50",
     "Min mass two to overcome static friction > 3.00 kg", kUntouched},
    // F: half-Atwood from a ramp, a > 0 as m₂ descends. Rows m₁, θ₁, m₂, g, µk, µs.
    {"F_withFriction", 6, {10, 30, 8, 9.8f, 0.2f, 0.3f, 0}, true, R, "a = .69m/s²\rT = 72.88 N",
     "Min static friction for system to remain at rest > .35",
     "Mass two such that the system remains at rest < 7.60 kg",
     "Mass two such that the system moves at a consant speed = 6.73 kg"},
    {"F_withoutFriction", 6, {10, 30, 8, 9.8f, 0.2f, 0.3f, 0}, false, R, "a = 1.63m/s²\rT = 65.33 N",
     "Min static friction for system to remain at rest > .35",
     "Mass two such that the system remains at rest < 7.60 kg",
     "Mass two such that the system moves at a consant speed = 5.00 kg"},
    {"F_massTwoTooSmall", 6, {10, 30, 2, 9.8f, 0.2f, 0.3f, 0}, true, W,
     "M₂ is too small to overcome the friction or gravity of m₁",
     "Min static friction for system to remain at rest > -.35",
     "Mass two such that the system remains at rest < 7.60 kg",
     "Mass two such that the system moves at a consant speed = 6.73 kg"},
    {"F_heldByStaticFriction", 6, {10, 30, 7, 9.8f, 0.2f, 0.3f, 0}, true, W,
     "M₂ is too small to overcome the friction or gravity of m₁",
     "Min static friction for system to remain at rest > .23",
     "Mass two such that the system remains at rest < 7.60 kg",
     "Mass two such that the system moves at a consant speed = 6.73 kg"},
    {"F_noMassAtAll", 6, {0, 30, 0, 9.8f, 0.2f, 0.3f, 0}, true, R, "a = --",
     "Min static friction for system to remain at rest > --", "Mass two such that the system remains at rest < .00 kg",
     "Mass two such that the system moves at a consant speed = .00 kg"},
    // G: ramp half-Atwood, a > 0 as m₁ slides down. Rows m₁, θ₁, m₂, g, µk, µs.
    {"G_withoutFriction", 7, {10, 30, 2, 9.8f, 0.2f, 0.3f, 0}, false, R, "a = 2.45m/s²\rT = 24.50 N", kUntouched,
     kUntouched, kUntouched},
    {"G_withFriction", 7, {10, 30, 2, 9.8f, 0.2f, 0.3f, 0}, true, R, "a = 1.04m/s²\rT = 21.67 N", kUntouched,
     kUntouched, kUntouched},
    {"G_staticRowUnused", 7, {10, 30, 2, 9.8f, 0.2f, 0.9f, 0}, true, R, "a = 1.04m/s²\rT = 21.67 N", kUntouched,
     kUntouched, kUntouched},
    {"G_massOneTooSmall", 7, {1, 30, 2, 9.8f, 0.2f, 0.3f, 0}, true, W,
     "M₁ is too small to overcome friction or the weight of m₂", kUntouched, kUntouched, kUntouched},
    {"G_noMassAtAll", 7, {0, 30, 0, 9.8f, 0.2f, 0.3f, 0}, true, W,
     "M₁ is too small to overcome friction or the weight of m₂", kUntouched, kUntouched, kUntouched},
    // H: two ramps, a > 0 as m₁ slides down. Rows m₁, θ₁, m₂, θ₂, g, µk, µs.
    // m₂ slides down its ramp, friction against that: up both ramps.
    {"H_movesBackwards", 8, {1, 10, 5, 60, 9.8f, 0.1f, 0.3f}, true, R, "a = -6.22m/s²\rT = 8.89 N", kEmptied,
     kEmptied, kEmptied},
    // Neither way beats friction: at rest, the string holding 5.38 N.
    {"H_heldByFriction", 8, {8.97f, 2.7f, 1.34f, 25, 9.8f, 0.2f, 0.55f}, true, R, "a = .00m/s²\rT = 5.38 N",
     kEmptied, kEmptied, kEmptied},
    {"H_slidesWithoutFriction", 8, {8.97f, 2.7f, 1.34f, 25, 9.8f, 0.2f, 0.55f}, false, R, "a = -.14m/s²\rT = 5.37 N",
     kEmptied, kEmptied, kEmptied},
    {"H_noMassKeepsLook", 8, {0, 10, 0, 60, 9.8f, 0.1f, 0.3f}, true, std::nullopt, "a = --", kEmptied, kEmptied,
     kEmptied},
    {"H_staticRowUnused", 8, {1, 10, 5, 60, 9.8f, 0.1f, 4}, true, R, "a = -6.22m/s²\rT = 8.89 N", kEmptied, kEmptied,
     kEmptied},
    // I: two ramps, a > 0 as m₂ slides down.
    {"I_withoutFriction", 9, {2, 30, 10, 45, 9.8f, 0.1f, 0}, false, R, "a = 4.96m/s²\rT = 19.72 N", kUntouched,
     kUntouched, kUntouched},
    {"I_withFriction", 9, {2, 30, 10, 45, 9.8f, 0.1f, 0}, true, R, "a = 4.24m/s²\rT = 19.98 N", kUntouched,
     kUntouched, kUntouched},
    {"I_heldByFriction", 9, {2, 30, 1, 30, 9.8f, 0.5f, 0}, true, R, "a = .00m/s²\rT = 6.53 N", kUntouched, kUntouched,
     kUntouched},
    // m₁ slides down its ramp and pulls m₂ up: friction against that.
    {"I_movesBackwards", 9, {10, 60, 2, 30, 9.8f, 0.1f, 0}, true, R, "a = -5.71m/s²\rT = 22.91 N", kUntouched,
     kUntouched, kUntouched},
    {"I_noMassKeepsLook", 9, {0, 30, 0, 45, 9.8f, 0.1f, 0}, true, std::nullopt, "a = --", kUntouched, kUntouched,
     kUntouched},
    // J: Atwood, a > 0 as m₁ descends. Rows m₁, m₂, g.
    {"J_massOneHeavier", 10, {3, 1, 9.8f, 0, 0, 0, 0}, true, R, "a = 4.90m/s²\rT = 14.70 N",
     "Tension between m₁ and m₂:  T = 14.70 N", kEmptied, kEmptied},
    {"J_massTwoHeavier", 10, {1, 3, 9.8f, 0, 0, 0, 0}, true, W, "Mass one must be larger than mass two",
     "Tension between m₁ and m₂:  T = 14.70 N", kEmptied, kEmptied},
    {"J_balanced", 10, {2, 2, 9.8f, 0, 0, 0, 0}, true, R, "a = .00m/s²\rT = 19.60 N",
     "Tension between m₁ and m₂:  T = 19.60 N", kEmptied, kEmptied},
    {"J_noMassAtAll", 10, {0, 0, 9.8f, 0, 0, 0, 0}, true, W, "Mass one must be larger than mass two",
     "Tension between m₁ and m₂:  T = -- N", kEmptied, kEmptied},
    {"J_unusedRows", 10, {3, 1, 9.8f, 4, 5, 6, 7}, false, R, "a = 4.90m/s²\rT = 14.70 N",
     "Tension between m₁ and m₂:  T = 14.70 N", kEmptied, kEmptied},
    // K: Atwood, a > 0 as m₂ descends.
    {"K_massTwoHeavier", 11, {1, 3, 9.8f, 0, 0, 0, 0}, true, R, "a = 4.90m/s²\rT = 14.70 N",
     "Tension between m₁ and m₂:  T = 14.70 N", kEmptied, kEmptied},
    {"K_massOneHeavier", 11, {3, 1, 9.8f, 0, 0, 0, 0}, true, W, "Mass two must be larger than mass one",
     "Tension between m₁ and m₂:  T = 14.70 N", kEmptied, kEmptied},
    // L: mass on a string. Rows m₁, T, g.
    {"L_pulledUp", 12, {2, 30, 9.8f, 0, 0, 0, 0}, true, R, "a = 5.20m/s²\rT = 30.00 N", kEmptied, kEmptied, kEmptied},
    {"L_falling", 12, {2, 10, 9.8f, 0, 0, 0, 0}, true, R, "a = -4.80m/s²\rT = 10.00 N", kEmptied, kEmptied,
     kEmptied},
    {"L_noMass", 12, {0, 10, 9.8f, 0, 0, 0, 0}, true, R, "a = --", kEmptied, kEmptied, kEmptied},
    {"L_unusedRows", 12, {2, 30, 9.8f, 1, 2, 3, 4}, false, R, "a = 5.20m/s²\rT = 30.00 N", kEmptied, kEmptied,
     kEmptied},
    // M: two angled strings. Rows m₁, θ₁, θ₂, g.
    {"M_symmetric", 13, {2, 30, 30, 9.8f, 0, 0, 0}, true, R, "T₁ = 19.60N\rT₂ =19.60 N", kEmptied, kEmptied,
     kEmptied},
    {"M_steeperSecond", 13, {2, 30, 60, 9.8f, 0, 0, 0}, true, R, "T₁ = 9.80N\rT₂ =16.97 N", kEmptied, kEmptied,
     kEmptied},
    {"M_noMass", 13, {0, 30, 60, 9.8f, 0, 0, 0}, true, R, "T₁ = --\rT₂ = --", kEmptied, kEmptied, kEmptied},
    {"M_levelStringsShowDashes", 13, {2, 0, 0, 9.8f, 0, 0, 0}, true, R, "T₁ = --N\rT₂ =-- N", kEmptied, kEmptied,
     kEmptied},
    {"M_unusedRows", 13, {2, 30, 60, 9.8f, 5, 6, 7}, false, R, "T₁ = 9.80N\rT₂ =16.97 N", kEmptied, kEmptied,
     kEmptied},
};

class SolverCase : public testing::TestWithParam<Case> {};

TEST_P(SolverCase, ShowsTheWorkedResult) {
    const Case& c = GetParam();
    const Solution s = solveSituation(c.situation, c.rows, c.friction);
    ASSERT_TRUE(s.solved);
    EXPECT_EQ(s.style, c.style);
    EXPECT_EQ(s.mainText, c.main);
    EXPECT_EQ(s.lines[0], c.line1);
    EXPECT_EQ(s.lines[1], c.line2);
    EXPECT_EQ(s.lines[2], c.line3);
}

INSTANTIATE_TEST_SUITE_P(AllSituations, SolverCase, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(Solver, NumbersOutsideOneToThirteenWriteNothing) {
    for (int n : {0, -1, 14, 1000}) EXPECT_FALSE(solveSituation(n, RowValues{1, 1, 1, 1, 1, 1, 1}, true).solved) << n;
}

// The friction switch only matters where a kinetic coefficient is read.
TEST(Solver, FrictionSwitchChangesNothingInJToM) {
    const RowValues rows{3, 40, 25, 9.8f, 0.4f, 0.5f, 0.6f};
    for (int n = 10; n <= 13; ++n) {
        const Solution on = solveSituation(n, rows, true), off = solveSituation(n, rows, false);
        EXPECT_EQ(on.mainText, off.mainText) << n;
        EXPECT_EQ(on.lines, off.lines) << n;
    }
}

TEST(Solver, WithoutFrictionTheKineticRowHasNoEffect) {
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        RowValues rows{4, 20, 3, 35, 9.8f, 0.1f, 0.2f};
        const Solution before = solveSituation(n, rows, false);
        const int kinetic = situationByNumber(n)->rowCount - (n == 1 ? 3 : 2);  // A keeps µk in row 3
        rows[static_cast<std::size_t>(kinetic)] = 0.9f;
        const Solution after = solveSituation(n, rows, false);
        EXPECT_EQ(before.mainText, after.mainText) << n;
    }
}

// Degenerate inputs (no mass, no angle, negative values) never show a
// spelling of infinity or not-a-number.
TEST(Solver, DegenerateInputsNeverShowNonFiniteSpellings) {
    const RowValues degenerate[] = {
        {0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 9.8f, 9.8f, 9.8f}, {-1, 1, 0, 0, 0, 9.8f, 0}, {1, -1, 0, 90, 9.8f, 0, 0},
        {0, 90, 0, 90, 0, 1, 1}, {1e30f, 1e30f, 1e30f, 1e30f, 1e30f, 1e30f, 1e30f},
    };
    for (int n = 1; n <= kSituationCount; ++n) {
        for (const RowValues& rows : degenerate) {
            for (bool friction : {true, false}) {
                const Solution s = solveSituation(n, rows, friction);
                std::string all = s.mainText;
                for (const auto& l : s.lines) all += l.value_or("");
                for (const char* bad : {"nan", "NaN", "inf", "INF"})
                    EXPECT_EQ(all.find(bad), std::string::npos) << n << ": " << all;
            }
        }
    }
}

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

// Over random positive inputs for the situations that show an acceleration of
// either sign, against the forces along the way of motion computed here in
// double precision: friction never drives the masses; they move the way the
// other forces pull when those beat kinetic friction, with friction against
// them, and stay at rest otherwise; the tension satisfies m₂'s own balance.
TEST(FrictionProperty, NeverDrivesMotion) {
    std::mt19937 rng(72);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const double g = 9.8, rad = 0.017453292519943;
    int checked = 0, atRest = 0, backwards = 0;
    for (int n = 0; n < 3000; ++n) {
        const int situation = n % 3 == 0 ? 4 : n % 3 == 1 ? 8 : 9;
        RowValues rows{};
        double drive = 0, kinetic = 0, mass = 0;
        double m1 = 0, m2 = 0, w1 = 0, w2 = 0, k1 = 0, k2 = 0;  // H and I: each block's weight along its ramp and its friction
        const double muK = uniform(0, 1);
        if (situation == 4) {  // D: rows m₁, θ, T, ɸ, g, µk
            m1 = uniform(0.5, 20);
            const double theta = uniform(0, 80), t = uniform(0, 300), phi = uniform(0, 60);
            rows = {float(m1), float(theta), float(t), float(phi), float(g), float(muK), 0};
            drive = t * std::cos(phi * rad) - m1 * g * std::sin(theta * rad);
            kinetic = muK * std::max(m1 * g * std::cos(theta * rad) - t * std::sin(phi * rad), 0.0);
            mass = m1;
        } else {  // H and I: rows m₁, θ₁, m₂, θ₂, g, µk
            m1 = uniform(0.2, 20);
            m2 = uniform(0.2, 20);
            const double theta1 = uniform(0, 85), theta2 = uniform(0, 85);
            rows = {float(m1), float(theta1), float(m2), float(theta2), float(g), float(muK), 0};
            w1 = m1 * g * std::sin(theta1 * rad);
            w2 = m2 * g * std::sin(theta2 * rad);
            k1 = muK * m1 * g * std::cos(theta1 * rad);
            k2 = muK * m2 * g * std::cos(theta2 * rad);
            drive = situation == 8 ? w1 - w2 : w2 - w1;
            kinetic = k1 + k2;
            mass = m1 + m2;
        }
        // Leave out inputs on the edge between moving and resting.
        if (std::fabs(std::fabs(drive) - kinetic) < 1e-3 * (std::fabs(drive) + kinetic + 1)) continue;
        ++checked;
        const int way = drive > kinetic ? 1 : drive < -kinetic ? -1 : 0;
        atRest += way == 0;
        backwards += way < 0;
        const double a = way == 0 ? 0 : (drive - way * kinetic) / mass;
        const Solution s = solveSituation(situation, rows, true);
        const Shown shown = shownNumbers(s.mainText);
        ASSERT_FALSE(std::isnan(shown.a)) << s.mainText;
        EXPECT_NEAR(shown.a, a, 0.006 + 1e-4 * std::fabs(a)) << "situation " << situation << ", n " << n;
        EXPECT_GE(shown.a * drive, 0.0) << "friction drives the masses: situation " << situation << ", n " << n;
        if (situation == 4) continue;
        // m₂'s balance along its ramp, H: up it is positive, I: down it is.
        const double t = shown.t;
        const double tol = 0.006 * (1 + m2) + 1e-4 * (std::fabs(t) + w2 + k2);
        if (way == 0) {
            EXPECT_LE(std::fabs(t - w2), k2 + tol) << "m₂ slips at rest: n " << n;
            EXPECT_LE(std::fabs(w1 - t), k1 + tol) << "m₁ slips at rest: n " << n;
        } else if (situation == 8) {
            EXPECT_NEAR(m2 * a, t - w2 - way * k2, tol) << "n " << n;
        } else {
            EXPECT_NEAR(m2 * a, w2 - t - way * k2, tol) << "n " << n;
        }
    }
    // The draw covered all three outcomes.
    EXPECT_GT(checked, 2500);
    EXPECT_GT(atRest, 100);
    EXPECT_GT(backwards, 300);
}

// A, B, E and F, which name the static limit in their further lines: a
// result shows only when the pull from rest beats it, and never more than
// what the pull less kinetic friction gives.
TEST(FrictionProperty, StartsOnlyPastTheStaticLimit) {
    std::mt19937 rng(73);
    auto uniform = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    const double g = 9.8, rad = 0.017453292519943;
    for (int n = 0; n < 2000; ++n) {
        const int situation = std::array{1, 2, 5, 6}[std::size_t(n % 4)];
        const double muK = uniform(0, 0.8), muS = uniform(0, 1);
        const double m1 = uniform(0.5, 20), m2 = uniform(0.5, 20), angle = uniform(0, 80), t = uniform(0, 200);
        RowValues rows{};
        double drive = 0, normal = 0, mass = m1;
        switch (situation) {
            case 1:  // A: rows m₁, T, φ, µk, µs, g
                rows = {float(m1), float(t), float(angle), float(muK), float(muS), float(g), 0};
                drive = t * std::cos(angle * rad);
                normal = std::max(m1 * g - t * std::sin(angle * rad), 0.0);
                break;
            case 2:  // B: rows θ, g, µk, µs, per unit mass
                rows = {float(angle), float(g), float(muK), float(muS), 0, 0, 0};
                drive = g * std::sin(angle * rad);
                normal = g * std::cos(angle * rad);
                mass = 1;
                break;
            case 5:  // E: rows m₁, m₂, g, µk, µs
                rows = {float(m1), float(m2), float(g), float(muK), float(muS), 0, 0};
                drive = m2 * g;
                normal = m1 * g;
                mass = m1 + m2;
                break;
            default:  // F: rows m₁, θ₁, m₂, g, µk, µs
                rows = {float(m1), float(angle), float(m2), float(g), float(muK), float(muS), 0};
                drive = m2 * g - m1 * g * std::sin(angle * rad);
                normal = m1 * g * std::cos(angle * rad);
                mass = m1 + m2;
        }
        const double hold = std::max(muS, muK) * normal;
        if (std::fabs(drive - hold) < 1e-3 * (std::fabs(drive) + hold + 1)) continue;
        const Solution s = solveSituation(situation, rows, true);
        const bool moves = drive > hold;
        EXPECT_EQ(s.style, moves ? TextStyle::Result : TextStyle::Warning) << "situation " << situation << ": " << s.mainText;
        if (moves) {
            const double a = (drive - muK * normal) / mass;
            EXPECT_NEAR(shownNumbers(s.mainText).a, a, 0.006 + 1e-4 * a) << "situation " << situation;
        }
    }
}

TEST(Solver, StylesHaveTheirLooks) {
    EXPECT_EQ(lookOf(TextStyle::Result).points, 20);
    EXPECT_EQ(lookOf(TextStyle::Result).colour, (Rgb{0, 0, 0}));
    EXPECT_EQ(lookOf(TextStyle::Warning).points, 14);
    EXPECT_EQ(lookOf(TextStyle::Warning).colour, (Rgb{255, 0, 0}));
}

}  // namespace
}  // namespace orrimax::forces
