#pragma once
// One step of the heat exchange between body A (the system) and body B (an
// infinite heat bath or a second finite system) through a contact area.
//
// Units: temperatures K, masses g, specific heats cal/(g·K), latent heats
// cal/g, thermal resistance K·m/W, contact area m², time s.
//
// Each body relaxes toward the other with its own time constant
//     RC = R·c·m / area,   g = Δt / RC,   T := T + g·(T_other − T)
// where c is the body's specific heat at its current temperature: the solid
// value below its melting temperature, the liquid value from the melting
// temperature up to (not including) the vaporisation temperature, the vapour
// value from there on. With the Debye switch in force, c = K·(T/Θ)³ with
// K = 2.4·π⁴ (π⁴ formed in single precision).
//
// The step is explicit, so the factors are clamped: against a bath g_A ≤ 1,
// so A moves at most all the way to the bath's temperature in one step; with
// two finite bodies both move from the temperatures at the start of the step
// and g_A + g_B ≤ 1 (both scaled down together), so they may meet but never
// cross. The difference then shrinks by (1 − g_A − g_B) per step, and with
// equal resistances the heat A gives is the heat B takes, so two bodies end at
// the calorimetric temperature whatever the time step.
//
// Phase-change holds: a body within 1 K of its melting or vaporisation
// temperature keeps its temperature while the heat that flows through the
// contact in that step, m_A·c_A·g_A·|ΔT| (cal), is added to that transition's
// accumulator, until the accumulator reaches the latent heat m·L (cal).
// Each transition is held at most once per run.
//
// Entropies, shown in J/K (1 cal = 4.184 J):
//   body A and a finite body B:  S = m·c·ln(T/T0)
//   an infinite bath:            S = −Q_A/T_B0, with Q_A the heat that has
//                                flowed into A since the start of the run.
//
// Precision: the inputs are single precision, and products of inputs alone
// are formed in single precision. The run's state (temperatures, the heat
// held at each transition, the heat booked into A, the clock) and everything
// computed from it (the updates, the entropies) are double precision: a
// step's change near room temperature is far below a single-precision step of
// the temperature long before the bodies meet, and a state held in single
// precision would stop short of equilibrium.
#include <optional>
#include <string>

namespace orrimax::thermo {

enum class Mode { Bath = 0, Finite = 1 };

// 2.4·π⁴ with π⁴ from π = 3.1415927 by three single-precision products.
inline constexpr double kDebyeFactor = 233.78184814453124;
inline constexpr double kJoulesPerCalorie = 4.184;
// The run ends once |T_A − T_B| falls below this, in K.
inline constexpr double kEquilibriumBand = 0.01;
// A body within this many kelvin of a transition temperature is held there.
inline constexpr double kHoldBand = 1.0;

struct Body {
    float t0 = 0;           // initial temperature, K
    float mass = 0;         // g
    float resistance = 0;   // K·m/W
    float cSolid = 0;       // cal/(g·K)
    float cLiquid = 0;      // cal/(g·K)
    float cVapor = 0;       // cal/(g·K)
    float latentMelt = 0;   // cal/g
    float latentVapor = 0;  // cal/g
    float meltTemp = 0;     // K
    float vaporTemp = 0;    // K
    bool debye = false;     // the Debye law replaces the phase values
    float debyeTemp = 0;    // Θ, K
};

struct StepInputs {
    Body a, b;
    float dt = 0;    // s
    float area = 0;  // m²
    Mode mode = Mode::Bath;
};

// The run's state between steps.
struct RunState {
    double tempA = 0, tempB = 0;  // K
    double time = 0;              // s
    // Heat taken up or given off while held (cal), and the latent heats (cal).
    double heldVaporA = 0, heldMeltA = 0, heldVaporB = 0, heldMeltB = 0;
    double budgetVaporA = 0, budgetMeltA = 0, budgetVaporB = 0, budgetMeltB = 0;
    double heatIntoA = 0;  // cal, since the start of the run
};

struct StepResult {
    double entropyA = 0, entropyB = 0;  // J/K
    bool equilibrium = false;           // |T_A − T_B| < kEquilibriumBand
};

// The state at the start of a run from the bodies' initial temperatures.
RunState startState(float tempA, float tempB);

// The body's specific heat at temperature `t`, cal/(g·K).
float specificHeat(const Body& body, double t);

// The exchange factor g = Δt/RC of a body at temperature `t` before the
// step's clamp; empty when RC or g is not a positive finite number.
std::optional<double> exchangeFactor(const Body& body, double t, float dt, float area);

// Why these inputs cannot run (a message for the user), or nothing. Checks
// what the step needs: positive time step, contact area, masses, resistances,
// specific heats (or Debye temperature), initial temperatures, finite time
// constants and non-negative latent heats; B's properties only in finite mode.
std::optional<std::string> inputProblem(const StepInputs& in, double tempA, double tempB);

// Advances `state` by one step. The inputs must have passed inputProblem.
StepResult step(const StepInputs& in, RunState& state);

}  // namespace orrimax::thermo
