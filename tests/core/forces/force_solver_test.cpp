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
    // 25 N pulls harder than kinetic friction (20.29 N) but not than static
    // friction (28.94 N): the block at rest stays there.
    {"A_heldByStaticFriction", 1, {10, 25, 30, 0.2f, 0.3f, 9.8f, 0}, true, W,
     "Not enough tension to cause an acceleration", "Min Tension to overcome static friction: 28.94 N",
     "Min Tension to move at a constant speed: 20.29 N", kEmptied},
    // Pushed down at 50º below the horizontal: with µs = 1 the pull adds more
    // to static friction than it pulls along, so no tension starts the block.
    {"A_noTensionCanStartIt", 1, {10, 50, -50, 0.5f, 1, 9.8f, 0}, true, W,
     "Not enough tension to cause an acceleration", "No tension at this angle can start the block",
     "Min Tension to move at a constant speed: 188.63 N", kEmptied},
    {"A_noTensionCanKeepItMoving", 1, {10, 500, -70, 0.5f, 1, 9.8f, 0}, true, W,
     "Not enough tension to cause an acceleration", "No tension at this angle can start the block",
     "No tension at this angle can move the block at a constant speed", kEmptied},
    // Pulling backwards never moves it forwards, friction or none.
    {"A_pullBackwardsWithoutFriction", 1, {10, 50, 120, 0.2f, 0.3f, 9.8f, 0}, false, W,
     "Not enough tension to cause an acceleration", "No tension at this angle can start the block",
     "No tension at this angle can move the block at a constant speed", kEmptied},
    // Exactly on the edge: at 45º below the horizontal with µ = 1 a harder
    // pull presses the block down as much as it pulls it along, so no
    // tension starts it or keeps it moving (not some 10¹⁵ N).
    {"A_edgeOfFrictionNoTension", 1, {10, 50, -45, 1, 1, 9.8f, 0}, true, W,
     "Not enough tension to cause an acceleration", "No tension at this angle can start the block",
     "No tension at this angle can move the block at a constant speed", kEmptied},
    {"A_edgeOfFrictionWholeTurnsOn", 1, {10, 50, 315, 1, 1, 9.8f, 0}, true, W,
     "Not enough tension to cause an acceleration", "No tension at this angle can start the block",
     "No tension at this angle can move the block at a constant speed", kEmptied},
    // A pull straight up or down has no forward part: no tension moves the
    // block along the ground, also where it lifts it off (150 N > m₁g).
    {"A_straightUpLiftsButDoesNotPull", 1, {10, 150, 90, 0.5f, 0.5f, 9.8f, 0}, true, W,
     "Not enough tension to cause an acceleration", "No tension at this angle can start the block",
     "No tension at this angle can move the block at a constant speed", kEmptied},
    {"A_straightDownWithoutFriction", 1, {10, 50, -90, 0, 0, 9.8f, 0}, false, R, "a = .00m/s²",
     "No tension at this angle can start the block",
     "No tension at this angle can move the block at a constant speed", kEmptied},
    {"A_straightUpAfterWholeTurns", 1, {10, 50, 450, 0, 0, 9.8f, 0}, false, R, "a = .00m/s²",
     "No tension at this angle can start the block",
     "No tension at this angle can move the block at a constant speed", kEmptied},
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
    // 29 N down the ramp beats kinetic friction (16.97 N) but not static
    // friction (33.95 N): the block at rest stays there.
    {"C_heldByStaticFriction", 3, {10, 30, 20, 0, 9.8f, 0.2f, 0.4f}, true, W,
     "Insufficient gravity component to overcome other components", kUntouched, kUntouched, kUntouched},
    {"C_staticIgnoredWithoutFriction", 3, {10, 30, 20, 0, 9.8f, 0.2f, 0.4f}, false, R, "a = 2.90m/s²", kUntouched,
     kUntouched, kUntouched},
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
    // 11 N up the ramp beats kinetic friction (8.49 N) but not static
    // friction (25.46 N).
    {"D_heldByStaticFriction", 4, {10, 30, 60, 0, 9.8f, 0.1f, 0.3f}, true, R, "a = .00m/s²", kUntouched, kUntouched,
     kUntouched},
    {"D_startsPastStaticFriction", 4, {10, 30, 80, 0, 9.8f, 0.1f, 0.3f}, true, R, "a = 2.25m/s²", kUntouched,
     kUntouched, kUntouched},
    {"D_staticIgnoredWithoutFriction", 4, {10, 30, 60, 0, 9.8f, 0.1f, 0.3f}, false, R, "a = 1.10m/s²", kUntouched,
     kUntouched, kUntouched},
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
    // An 80 t weight hanging from a 2 kg block: T = m₁m₂g(1 + µk) ÷ (m₁ + m₂), 23.52 N (not 23.56 N).
    {"E_heavyHangingMass", 5, {2, 80000, 9.8f, 0.2f, 0.3f, 0, 0}, true, R, "a = 9.80 m/s²\rT = 23.52 N",
     "Min coefficient of friction for system to remain at rest: 40000.00",
     "Min mass two to overcome static friction > .60 kg", kUntouched},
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
    // A 60 t weight drawing a 2 kg block up the ramp: T = m₁m₂g(1 + sinθ₁ + µk·cosθ₁) ÷ (m₁ + m₂), 32.79 N.
    {"F_heavyHangingMass", 6, {2, 30, 60000, 9.8f, 0.2f, 0.3f, 0}, true, R, "a = 9.80m/s²\rT = 32.79 N",
     "Min static friction for system to remain at rest > 34640.44",
     "Mass two such that the system remains at rest < 1.52 kg",
     "Mass two such that the system moves at a consant speed = 1.35 kg"},
    {"F_withoutFriction", 6, {10, 30, 8, 9.8f, 0.2f, 0.3f, 0}, false, R, "a = 1.63m/s²\rT = 65.33 N",
     "Min static friction for system to remain at rest > .35",
     "Mass two such that the system remains at rest < 7.60 kg",
     "Mass two such that the system moves at a consant speed = 5.00 kg"},
    // m₁ would slide down and pull m₂ up: holding it takes µs ≥ .35 as well.
    {"F_massTwoTooSmall", 6, {10, 30, 2, 9.8f, 0.2f, 0.3f, 0}, true, W,
     "M₂ is too small to overcome the friction or gravity of m₁",
     "Min static friction for system to remain at rest > .35",
     "Mass two such that the system remains at rest < 7.60 kg",
     "Mass two such that the system moves at a consant speed = 6.73 kg"},
    {"F_heldByStaticFriction", 6, {10, 30, 7, 9.8f, 0.2f, 0.3f, 0}, true, W,
     "M₂ is too small to overcome the friction or gravity of m₁",
     "Min static friction for system to remain at rest > .23",
     "Mass two such that the system remains at rest < 7.60 kg",
     "Mass two such that the system moves at a consant speed = 6.73 kg"},
    // The ramp falls towards the pulley: m₁'s own weight outpulls friction,
    // so no mass two holds the system or lets it move steadily.
    {"F_rampFallingTowardsThePulley", 6, {10, -30, 2, 9.8f, 0.2f, 0.3f, 0}, true, R, "a = 4.30m/s²\rT = 11.00 N",
     "Min static friction for system to remain at rest > .81", "No mass two keeps the system at rest",
     "No mass two moves the system at a constant speed"},
    // A vertical ramp has no normal force, so no coefficient holds masses
    // that do not balance (the line read some 10¹¹ from the cosine of the
    // radians of 90º); balanced ones need none.
    {"F_verticalRampNoCoefficientHolds", 6, {3.8f, 90, 3.81f, 9.8f, 0.47f, 0.25f, 0}, true, R,
     "a = .01m/s²\rT = 37.29 N", "Min static friction for system to remain at rest > --",
     "Mass two such that the system remains at rest < 3.80 kg",
     "Mass two such that the system moves at a consant speed = 3.80 kg"},
    {"F_verticalRampBalancedNeedsNone", 6, {24.6f, 90, 24.6f, 9.8f, 0.43f, 0.85f, 0}, false, R,
     "a = .00m/s²\rT = 241.08 N", "Min static friction for system to remain at rest > .00",
     "Mass two such that the system remains at rest < 24.60 kg",
     "Mass two such that the system moves at a consant speed = 24.60 kg"},
    {"F_noMassAtAll", 6, {0, 30, 0, 9.8f, 0.2f, 0.3f, 0}, true, R, "a = --",
     "Min static friction for system to remain at rest > --", "Mass two such that the system remains at rest < .00 kg",
     "Mass two such that the system moves at a consant speed = .00 kg"},
    // With nothing hanging, m₁ alone on a 30º ramp needs µs ≥ tan 30º to stay
    // (the line read -.58), and nothing pulls it up.
    {"F_noMassTwo", 6, {1, 30, 0, 9.8f, 0.2f, 0.6f, 0}, true, W,
     "M₂ is too small to overcome the friction or gravity of m₁", "Min static friction for system to remain at rest > .58",
     "Mass two such that the system remains at rest < 1.02 kg",
     "Mass two such that the system moves at a consant speed = .67 kg"},
    // G: ramp half-Atwood, a > 0 as m₁ slides down. Rows m₁, θ₁, m₂, g, µk, µs.
    {"G_withoutFriction", 7, {10, 30, 2, 9.8f, 0.2f, 0.3f, 0}, false, R, "a = 2.45m/s²\rT = 24.50 N", kUntouched,
     kUntouched, kUntouched},
    {"G_withFriction", 7, {10, 30, 2, 9.8f, 0.2f, 0.3f, 0}, true, R, "a = 1.04m/s²\rT = 21.67 N", kUntouched,
     kUntouched, kUntouched},
    // 29.4 N down the ramp beats kinetic friction (16.97 N) but not static
    // friction (33.95 N).
    {"G_heldByStaticFriction", 7, {10, 30, 2, 9.8f, 0.2f, 0.4f, 0}, true, W,
     "M₁ is too small to overcome friction or the weight of m₂", kUntouched, kUntouched, kUntouched},
    {"G_staticIgnoredWithoutFriction", 7, {10, 30, 2, 9.8f, 0.2f, 0.4f, 0}, false, R, "a = 2.45m/s²\rT = 24.50 N",
     kUntouched, kUntouched, kUntouched},
    {"G_massOneTooSmall", 7, {1, 30, 2, 9.8f, 0.2f, 0.3f, 0}, true, W,
     "M₁ is too small to overcome friction or the weight of m₂", kUntouched, kUntouched, kUntouched},
    {"G_noMassAtAll", 7, {0, 30, 0, 9.8f, 0.2f, 0.3f, 0}, true, W,
     "M₁ is too small to overcome friction or the weight of m₂", kUntouched, kUntouched, kUntouched},
    // m₁ alone on a 30º ramp with µs 0.6 > tan 30º stays at rest (it slid at 3.20 m/s²).
    {"G_noMassTwoHeldByStaticFriction", 7, {1, 30, 0, 9.8f, 0.2f, 0.6f, 0}, true, W,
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
    // 40.73 N towards m₂ against 44.40 N of static friction: at rest.
    {"H_heldByStaticFriction", 8, {1, 10, 5, 60, 9.8f, 0.1f, 1.3f}, true, R, "a = .00m/s²\rT = 13.21 N", kEmptied,
     kEmptied, kEmptied},
    // m₂ alone on a 10º ramp with µs 0.6: at rest (it showed -6.53 m/s²,
    // friction driving it down the ramp).
    {"H_noMassOneHeldByStaticFriction", 8, {0, 10, 1, 10, 9.8f, 0.5f, 0.6f}, true, R, "a = .00m/s²\rT = .00 N",
     kEmptied, kEmptied, kEmptied},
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
    // 75.07 N towards m₁ against 79.17 N of static friction: at rest.
    {"I_heldByStaticFriction", 9, {10, 60, 2, 30, 9.8f, 0.1f, 1.2f}, true, R, "a = .00m/s²\rT = 29.11 N", kUntouched,
     kUntouched, kUntouched},
    // m₁ alone slides down its 40º ramp at g(sin 40º − 0.5 cos 40º), where it
    // showed -10.05 m/s², faster than falling freely.
    {"I_noMassTwoSlidesAgainstFriction", 9, {1, 40, 0, 10, 9.8f, 0.5f, 0.6f}, true, R, "a = -2.55m/s²\rT = .00 N",
     kUntouched, kUntouched, kUntouched},
    {"I_noMassKeepsLook", 9, {0, 30, 0, 45, 9.8f, 0.1f, 0}, true, std::nullopt, "a = --", kUntouched, kUntouched,
     kUntouched},
    // J: Atwood, a > 0 as m₁ descends. Rows m₁, m₂, g.
    {"J_massOneHeavier", 10, {3, 1, 9.8f, 0, 0, 0, 0}, true, R, "a = 4.90m/s²\rT = 14.70 N",
     "Tension between m₁ and m₂:  T = 14.70 N", kEmptied, kEmptied},
    {"J_massTwoHeavier", 10, {1, 3, 9.8f, 0, 0, 0, 0}, true, W, "Mass one must be larger than mass two",
     "Tension between m₁ and m₂:  T = 14.70 N", kEmptied, kEmptied},
    {"J_balanced", 10, {2, 2, 9.8f, 0, 0, 0, 0}, true, R, "a = .00m/s²\rT = 19.60 N",
     "Tension between m₁ and m₂:  T = 19.60 N", kEmptied, kEmptied},
    // A heavy m₂ against a light m₁: the tension is 2·m₁m₂g ÷ (m₁ + m₂), 58.80 N
    // (not 58.75 N), whichever way the machine turns.
    {"J_heavyMassTwo", 10, {3, 100000, 9.8f, 0, 0, 0, 0}, true, W, "Mass one must be larger than mass two",
     "Tension between m₁ and m₂:  T = 58.80 N", kEmptied, kEmptied},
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
    // Strings on one slanting line, mirrored (30º and −30º) or side by side
    // (60º and 120º, 0º and 180º): no finite tensions hold the mass, as with
    // two level strings, where the rounded sines and cosines gave some 10¹⁷ N.
    // Typed 30.1º and 149.9º lie on one line too, though stored 6e-6º apart.
    {"M_mirroredStringsShowDashes", 13, {2, 30, -30, 9.8f, 0, 0, 0}, true, R, "T₁ = --N\rT₂ =-- N", kEmptied,
     kEmptied, kEmptied},
    {"M_sideBySideStringsShowDashes", 13, {2, 60, 120, 9.8f, 0, 0, 0}, true, R, "T₁ = --N\rT₂ =-- N", kEmptied,
     kEmptied, kEmptied},
    {"M_levelSideBySideShowDashes", 13, {2, 360, 180, 9.8f, 0, 0, 0}, true, R, "T₁ = --N\rT₂ =-- N", kEmptied,
     kEmptied, kEmptied},
    {"M_typedDecimalsOnOneLineShowDashes", 13, {2, 30.1f, 149.9f, 9.8f, 0, 0, 0}, true, R, "T₁ = --N\rT₂ =-- N",
     kEmptied, kEmptied, kEmptied},
    // Two upright strings share the weight, as before.
    {"M_uprightStringsShareTheWeight", 13, {2, 90, 90, 9.8f, 0, 0, 0}, true, R, "T₁ = 9.80N\rT₂ =9.80 N", kEmptied,
     kEmptied, kEmptied},
    {"M_mirroredAfterWholeTurnsShowDashes", 13, {2, 3630, -30, 9.8f, 0, 0, 0}, true, R, "T₁ = --N\rT₂ =-- N",
     kEmptied, kEmptied, kEmptied},
    {"M_wholeTurnsChangeNothing", 13, {2, 390, 780, 9.8f, 0, 0, 0}, true, R, "T₁ = 9.80N\rT₂ =16.97 N", kEmptied,
     kEmptied, kEmptied},
    // An upright string typed a whole turn on (450º) is the string at 90º;
    // one straight down (270º, as −90º) against one straight up leaves the
    // tensions open. An upright string beside a slanting one carries the
    // whole weight and the slanting one none, however heavy the mass.
    {"M_uprightAfterAWholeTurnSharesTheWeight", 13, {2, 450, 90, 9.8f, 0, 0, 0}, true, R, "T₁ = 9.80N\rT₂ =9.80 N",
     kEmptied, kEmptied, kEmptied},
    {"M_upAndDownStringsShowDashes", 13, {2, 90, 270, 9.8f, 0, 0, 0}, true, R, "T₁ = --N\rT₂ =-- N", kEmptied,
     kEmptied, kEmptied},
    {"M_uprightFirstCarriesTheWeight", 13, {1e12f, 90, 0, 9.8f, 0, 0, 0}, true, R,
     "T₁ = 9800000000000.00N\rT₂ =.00 N", kEmptied, kEmptied, kEmptied},
    {"M_uprightSecondCarriesTheWeight", 13, {1e11f, 30, 90, 9.8f, 0, 0, 0}, true, R,
     "T₁ = .00N\rT₂ =980000000000.00 N", kEmptied, kEmptied, kEmptied},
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

// Forces past the single-precision range (m₁g of a 4e37 kg block, m₂g of
// 1e38 kg) cannot be weighed against static friction: the acceleration is
// not a finite number and reads "--", where the pull and its hold, both
// infinite or undefined, had counted as held (a = .00, or E's warning that
// a 1e38 kg weight cannot overcome the friction on 1 kg).
TEST(Solver, ForcesPastTheSinglePrecisionRangeGiveNoAcceleration) {
    struct Overflow {
        const char* name;
        int situation;
        RowValues rows;
        std::string main;
    };
    const Overflow cases[] = {
        {"D_heavyBlockOnARamp", 4, {4e37f, 30, 5, 10, 9.8f, 0.2f, 0.3f}, "a = --m/s²"},
        {"D_heavyBlockOnLevelGround", 4, {4e37f, 0, 5, 10, 9.8f, 0.2f, 0.3f}, "a = --m/s²"},
        {"D_largestGravity", 4, {10, 30, 50, 10, 3.4e38f, 0.2f, 0.3f}, "a = --m/s²"},
        {"E_heavyHangingMass", 5, {1, 1e38f, 9.8f, 0.2f, 0.3f, 0, 0}, "a = -- m/s²\rT = 11.76 N"},
        {"H_heavyBlocks", 8, {2e20f, 60, 1e20f, 10, 1e20f, 0.01f, 0.01f}, "a = --m/s²\rT = -- N"},
        {"I_heavyBlocks", 9, {1e20f, 10, 2e20f, 60, 1e20f, 0.01f, 0.01f}, "a = --m/s²\rT = -- N"},
        // A finite pull against an infinite hold is held, as before.
        {"A_heavyBlockHeld", 1, {4e37f, 50, 30, 0.2f, 0.3f, 9.8f, 0}, "Not enough tension to cause an acceleration"},
    };
    for (const Overflow& c : cases) EXPECT_EQ(solveSituation(c.situation, c.rows, true).mainText, c.main) << c.name;
}

TEST(Solver, StylesHaveTheirLooks) {
    EXPECT_EQ(lookOf(TextStyle::Result).points, 20);
    EXPECT_EQ(lookOf(TextStyle::Result).colour, (Rgb{0, 0, 0}));
    EXPECT_EQ(lookOf(TextStyle::Warning).points, 14);
    EXPECT_EQ(lookOf(TextStyle::Warning).colour, (Rgb{255, 0, 0}));
}

}  // namespace
}  // namespace orrimax::forces
