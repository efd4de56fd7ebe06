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

constexpr const char* kReadoutMask = "-#.0##";
constexpr const char* kReadoutCompactMask = "-#.0##e";

}  // namespace

GraphReadout readoutAt(const OscillatorFields& fields, int spanRow, int X, CurveChoice curves,
                       const GraphReadout& previous) {
    GraphReadout r = previous;
    double t = 0;
    if (spanRow >= 0 && spanRow < int(kTimeSpans.size())) {
        t = (X / 500.0) * kTimeSpans[std::size_t(spanRow)].seconds;
        r.time = "t = " + shown(t, kReadoutMask) + " s";
        r.timeCompact = "t = " + shown(t, kReadoutCompactMask) + " s";
    }
    const DampedMotion motion = motionFrom(fields);
    const auto line = [](bool on, const char* name, double value, const char* unit, const char* mask) {
        return on ? name + shown(value, mask) + unit : std::string(name) + "n/a";
    };
    const double x = motion.position(t), v = motion.velocity(t), a = motion.acceleration(t);
    r.x = line(curves.position, "x = ", x, " m", kReadoutMask);
    r.v = line(curves.velocity, "v = ", v, " m/s", kReadoutMask);
    r.a = line(curves.acceleration, "a = ", a, " m/s²", kReadoutMask);
    r.xCompact = line(curves.position, "x = ", x, " m", kReadoutCompactMask);
    r.vCompact = line(curves.velocity, "v = ", v, " m/s", kReadoutCompactMask);
    r.aCompact = line(curves.acceleration, "a = ", a, " m/s²", kReadoutCompactMask);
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
    const auto F = [](double v, const char* mask = "#.0##") {
        if (std::isinf(v)) return derivedText(v);  // "∞": the period of a standing oscillator
        return shown(v, mask);
    };
    const auto C = [&F](double v) { return F(v, "#.0##e"); };
    const OscillatorKind& kind = chosenKind(fields);
    const std::string unit1 = std::string(" ") + kind.unit1, unit2 = std::string(" ") + kind.unit2,
                      dampingUnit = std::string(" ") + kind.dampingUnit;
    p.amplitude = "A: " + F(A) + " m";
    p.omega = "ω: " + F(omega) + " rads/s";
    p.frequency = "f: " + F(f) + " Hz";
    p.phase = "δ: " + F(delta) + " rads";
    p.parameter1 = "k: " + F(k) + unit1;
    p.parameter2 = "M: " + F(m) + unit2;
    p.damping = "b: " + F(b) + dampingUnit;
    p.period = "L: " + F(T) + " s";
    p.amplitudeCompact = "A: " + C(A) + " m";
    p.omegaCompact = "ω: " + C(omega) + " rads/s";
    p.frequencyCompact = "f: " + C(f) + " Hz";
    p.phaseCompact = "δ: " + C(delta) + " rads";
    p.parameter1Compact = "k: " + C(k) + unit1;
    p.parameter2Compact = "M: " + C(m) + unit2;
    p.dampingCompact = "b: " + C(b) + dampingUnit;
    p.periodCompact = "L: " + C(T) + " s";
    if (m > 0 && k > 0) {
        const double e = initialEnergy(fields);
        p.energy = "Eo:" + F(e) + " " + kind.energyUnit;
        p.energyCompact = "Eo:" + C(e) + " " + kind.energyUnit;
    }
    return p;
}

}  // namespace orrimax::oscillations
