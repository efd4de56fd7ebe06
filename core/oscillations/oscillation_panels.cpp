#include "core/oscillations/oscillation_panels.h"

#include <cmath>

#include "core/numbers/number_text.h"
#include "core/oscillations/damped_motion.h"
#include "core/oscillations/oscillation_graph.h"

namespace orrimax::oscillations {

namespace {

std::string shown(double value, const char* mask) {
    // A value with no number (a mass typed as 0) shows as "--".
    if (!nonFiniteText(value).empty()) return "--";
    return formatMask(value, mask);
}

// The chosen oscillator's units and energy; a spring's before the chooser has rows.
const OscillatorKind& chosenKind(const OscillatorFields& fields) {
    return kOscillatorKinds[fields.chosenRow() == 1 ? 1 : 0];
}

}  // namespace

GraphReadout readoutAt(const OscillatorFields& fields, int spanRow, int X, CurveChoice curves,
                       const GraphReadout& previous) {
    GraphReadout r = previous;
    double t = 0;
    if (spanRow >= 0 && spanRow < int(kTimeSpans.size())) {
        t = (X / 500.0) * kTimeSpans[std::size_t(spanRow)].seconds;
        r.time = "t = " + shown(t, "-#.0##") + " s";
    }
    const DampedMotion motion = motionFrom(fields);
    r.x = curves.position ? "x = " + shown(motion.position(t), "-#.0##") + " m" : "x = n/a";
    r.v = curves.velocity ? "v = " + shown(motion.velocity(t), "-#.0##") + " m/s" : "v = n/a";
    r.a = curves.acceleration ? "a = " + shown(motion.acceleration(t), "-#.0##") + " m/s²" : "a = n/a";
    return r;
}

double initialEnergy(const OscillatorFields& fields) {
    const OscillatorKind& kind = chosenKind(fields);
    const double p1 = fields.value(Field::Parameter1), p2 = fields.value(Field::Parameter2);
    const DampedMotion motion = motionFrom(fields);
    const double x0 = motion.position(0), v0 = motion.velocity(0);
    if (kind.energyPerKilogram) return 0.5 * (p1 / p2) * x0 * x0 + 0.5 * v0 * v0;
    return 0.5 * p1 * x0 * x0 + 0.5 * p2 * v0 * v0;
}

DataPanel dataPanelFor(const OscillatorFields& fields, const DataPanel& previous) {
    DataPanel p = previous;
    const double m = fields.value(Field::Parameter2), b = fields.value(Field::Damping);
    const double A = fields.value(Field::Amplitude), f = fields.value(Field::Frequency);
    const double delta = fields.value(Field::Phase), omega = fields.value(Field::Omega);
    const double k = fields.value(Field::Parameter1), T = fields.value(Field::Period);
    const auto F = [](double v) {
        if (std::isinf(v)) return derivedText(v);  // "∞": the period of a standing oscillator
        return shown(v, "#.0##");
    };
    const OscillatorKind& kind = chosenKind(fields);
    p.amplitude = "A: " + F(A) + " m";
    p.omega = "ω: " + F(omega) + " rads/s";
    p.frequency = "f: " + F(f) + " Hz";
    p.phase = "δ: " + F(delta) + " rads";
    p.parameter1 = "k: " + F(k) + " " + kind.unit1;
    p.parameter2 = "M: " + F(m) + " " + kind.unit2;
    p.damping = "b: " + F(b) + " " + kind.dampingUnit;
    p.period = "L: " + F(T) + " s";
    if (m > 0 && k > 0) p.energy = "Eo:" + F(initialEnergy(fields)) + " " + kind.energyUnit;
    return p;
}

}  // namespace orrimax::oscillations
