// The force-diagram solver: every situation's worked values, warnings,
// further lines, and rows the situation does not use.
#include <gtest/gtest.h>

#include <optional>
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
    {"D_negativeKeepsSign", 4, {10, 30, 20, 0, 9.8f, 0.2f, 0.3f}, true, R, "a = -4.60m/s²", kUntouched, kUntouched,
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
    {"H_movesBackwards", 8, {1, 10, 5, 60, 9.8f, 0.1f, 0.3f}, true, R, "a = -7.36m/s²\rT = 8.09 N", kEmptied,
     kEmptied, kEmptied},
    {"H_noMassKeepsLook", 8, {0, 10, 0, 60, 9.8f, 0.1f, 0.3f}, true, std::nullopt, "a = --", kEmptied, kEmptied,
     kEmptied},
    {"H_staticRowUnused", 8, {1, 10, 5, 60, 9.8f, 0.1f, 4}, true, R, "a = -7.36m/s²\rT = 8.09 N", kEmptied, kEmptied,
     kEmptied},
    // I: two ramps, a > 0 as m₂ slides down.
    {"I_withoutFriction", 9, {2, 30, 10, 45, 9.8f, 0.1f, 0}, false, R, "a = 4.96m/s²\rT = 19.72 N", kUntouched,
     kUntouched, kUntouched},
    {"I_withFriction", 9, {2, 30, 10, 45, 9.8f, 0.1f, 0}, true, R, "a = 4.24m/s²\rT = 19.98 N", kUntouched,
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

TEST(Solver, StylesHaveTheirLooks) {
    EXPECT_EQ(lookOf(TextStyle::Result).points, 20);
    EXPECT_EQ(lookOf(TextStyle::Result).colour, (Rgb{0, 0, 0}));
    EXPECT_EQ(lookOf(TextStyle::Warning).points, 14);
    EXPECT_EQ(lookOf(TextStyle::Warning).colour, (Rgb{255, 0, 0}));
}

}  // namespace
}  // namespace orrimax::forces
