#pragma once
// One step of the heat exchange between body A (the system) and body B (an
// infinite heat bath or a second finite system) through a contact area.
//
// Units: temperatures K, masses g, specific heats cal/(g·K), latent heats
// cal/g, heat cal, contact area m², time s, entropies shown in J/K
// (1 cal = 4.184 J). A resistance R is that of a body's side of the contact
// per unit area: a contact of area a passes a·ΔT/R calories per second.
//
// One heat flow per step, the same out of one body and into the other:
//   finite mode:  Q = Δt·a·(T_B − T_A)/(R_A + R_B)   (the resistances in series)
//   bath mode:    Q = Δt·a·(T_B − T_A)/R_A           (the bath keeps its
//                 temperature right up to the contact, at the bath's side
//                 nothing resists)
// Q (cal, into A) moves each body along its path of phases
// (core/thermo/body_heat.h): a step that reaches a transition stops the
// temperature there and the rest of its heat goes into the phase change, so
// the latent heat is exchanged in full whatever the time step. The step never
// carries the bodies past the point where they meet: Q is cut to the least
// heat at which their temperatures become equal. So every closed run ends at
// the calorimetric state (the heat A takes is the heat B gives) whatever the
// materials and the time step, and a bath run ends with A at the bath's
// temperature, having taken or given the whole heat in between.
//
// Entropies since the start of the run:
//   each finite body: m·∫c dT/T over each phase it passes, plus L·Δm/T_tr
//                     for the mass Δm that changes phase at each transition;
//   the bath:         −Q/T_bath summed over the steps.
// Each step moves heat from the warmer body to the colder one without passing
// it, so the total entropy never decreases.
//
// Precision: the inputs are single precision; what is formed from them is
// double precision (core/thermo/body_heat.h). The run's state (temperatures, phase
// fractions, the heat booked into A, the entropies, the clock) and
// everything computed from it are double precision: a step's change near room
// temperature is far below a single-precision step of the temperature long
// before the bodies meet, and a state held in single precision would stop
// short of equilibrium.
#include <optional>
#include <string>

#include "core/thermo/body_heat.h"
#include "core/thermo/debye.h"

namespace orrimax::thermo {

enum class Mode { Bath = 0, Finite = 1 };

// The run ends once |T_A − T_B| falls below this, in K.
inline constexpr double kEquilibriumBand = 0.01;

struct StepInputs {
    Body a, b;
    float dt = 0;    // s
    float area = 0;  // m²
    Mode mode = Mode::Bath;
};

// The run's state between steps.
struct RunState {
    BodyState a, b;
    double time = 0;                    // s
    double heatIntoA = 0;               // cal, since the start of the run
    double entropyA = 0, entropyB = 0;  // J/K, since the start of the run
};

struct StepResult {
    double entropyA = 0, entropyB = 0;  // J/K
    bool equilibrium = false;           // |T_A − T_B| < kEquilibriumBand
};

// The state at the start of a run from the bodies' initial temperatures.
RunState startState(float tempA, float tempB);

// A body's own exchange factor g = Δt/RC, RC = R·c·m/area, at temperature
// `t`; empty when RC or g is not a positive finite number.
std::optional<double> exchangeFactor(const Body& body, double t, float dt, float area);

// Why these inputs cannot run (a message for the user), or nothing. Checks
// what the step needs: positive time step, contact area, masses, resistances,
// specific heats (or Debye temperature and molar mass), initial
// temperatures, finite time constants, non-negative latent heats and a
// melting temperature below the vaporisation temperature; B's properties only
// in finite mode.
std::optional<std::string> inputProblem(const StepInputs& in, double tempA, double tempB);

// Advances `state` by one step. The inputs must have passed inputProblem.
StepResult step(const StepInputs& in, RunState& state);

}  // namespace orrimax::thermo
