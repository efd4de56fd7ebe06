#pragma once
// The texts around the graph: the pointer read-out under it and the data
// panel beside it.
//
// Read-out at canvas column X (0..499): the time t = (X / 500)·S, S the span
// in seconds, and the position x (m), velocity v (m/s) and acceleration
// a (m/s²) of the damped motion at t, with the amplitude as typed; each value
// only while its curve is shown, "n/a" otherwise. Mask "-#.0##".
//
// Data panel: the inputs with their units, mask "#.0##", and, when the
// second and the first parameter are both above 0, the energy of the state
// the graph starts from, x0 = x(0) and v0 = v(0) of the damped motion:
//   spring    E0 = ½·k·x0² + ½·m·v0²            J
//   pendulum  E0 = ½·(g/L)·x0² + ½·v0²           J/kg (per kilogram of bob,
//             the small-swing pendulum, x0 the arc from the lowest point)
// The period line shows seconds; the units of the first two parameters and
// of the damping constant follow the oscillator chosen (N/m, kg and kg/s for
// a spring; m/s², m and m/s for a pendulum, whose length stands in the mass's
// place in the decay rate b/2m).
#include <optional>
#include <string>

#include "core/oscillations/oscillator_fields.h"

namespace orrimax::oscillations {

struct CurveChoice {
    bool position = true, velocity = true, acceleration = true;
};

struct GraphReadout {
    std::string time = "t =", x = "X:", v = "V:", a = "A:";
    // The same lines with each number in exponent form under "-#.0##e"
    // ("x = 1.5e+9 m"), for a label too narrow for the fixed form.
    std::string timeCompact = "t =", xCompact = "X:", vCompact = "V:", aCompact = "A:";
};

// The read-out for a pointer at column X; the time label keeps `previous`'s
// text when no span row is chosen (t = 0 is used then).
GraphReadout readoutAt(const OscillatorFields& fields, int spanRow, int X, CurveChoice curves,
                       const GraphReadout& previous);

struct DataPanel {
    std::string amplitude = "A:", omega = "ω:", frequency = "f:", phase = "δ:", parameter1 = "k:",
                parameter2 = "M:", damping = "b:", period = "L:", energy = "Eo:", wavelength = "λo:",
                speed = "V:";
    // The same lines with each number in exponent form under "#.0##e"
    // ("A: 1.0e+20 m"), for a label too narrow for the fixed form.
    std::string amplitudeCompact = "A:", omegaCompact = "ω:", frequencyCompact = "f:", phaseCompact = "δ:",
                parameter1Compact = "k:", parameter2Compact = "M:", dampingCompact = "b:", periodCompact = "L:",
                energyCompact = "Eo:";
};

// The initial energy above for the oscillator chosen (J, or J/kg for the pendulum).
double initialEnergy(const OscillatorFields& fields);

// The panel after an Analyze; `energy` keeps `previous`'s text unless both
// parameters are above 0.
DataPanel dataPanelFor(const OscillatorFields& fields, const DataPanel& previous);

}  // namespace orrimax::oscillations
