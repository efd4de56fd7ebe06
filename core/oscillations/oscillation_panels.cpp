/*
 * Turns the oscillator's fields into the label texts for the pointer read-out and the data panel.
 * Both start from a copy of the previous texts and overwrite just the lines they have a value for,
 * so a skipped line keeps its old wording. Numbers come from motionFrom and the fields' unrounded
 * values, and each is formatted twice, in fixed and in exponent form. The energy line takes its
 * starting position and velocity from the same damped motion that the read-out evaluates.
 */
#include "core/oscillations/oscillation_panels.h"

#include <cmath>
#include <vector>

#include "core/numbers/number_text.h"
#include "core/oscillations/damped_motion.h"
#include "core/oscillations/oscillation_graph.h"

namespace orrimax::oscillations {

namespace {

std::string shown(double value, const char* mask) {
    // A value with no number (a mass typed as 0) shows as "--".
    if (!nonFiniteText(value).empty()) return "--";
    // A fixed form from 2^53 on: the digits the double carries, then zeros.
    return formatMaskCarried(value, mask);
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
    // Only the two time lines can survive from the previous read-out; the six value lines below
    // are rewritten on each call.
    GraphReadout r = previous;
    double t = 0;
    if (spanRow >= 0 && spanRow < int(kTimeSpans.size())) {
        // Dividing by 500.0 keeps the fraction that an integer division would drop: column 250 of
        // the 2π span gives 0.5 · 6.283 = 3.142 s, the time at which the curve samples that
        // column.
        t = (X / 500.0) * kTimeSpans[std::size_t(spanRow)].seconds;
        r.time = "t = " + shown(t, kReadoutMask) + " s";
        r.timeCompact = "t = " + shown(t, kReadoutCompactMask) + " s";
    }
    // The amplitude is the typed one, not the 0.3 of it that the curves draw, so a curve at height
    // 3 reads as 10 here.
    const DampedMotion motion = motionFrom(fields);
    // The "n/a" branch builds a std::string first because two plain character pointers cannot be
    // added.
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

// For the pendulum the second parameter is a divisor, so it must not be 0. Damping gives the
// motion a starting velocity even at phase 0: with k 10, m 5, b 2 and A 10, γ = 2 / 10 = 0.2, so
// x0 = 10 and v0 = −2, and the energy is 500 + 10 = 510 J.
double initialEnergy(const OscillatorFields& fields) {
    const OscillatorKind& kind = chosenKind(fields);
    const double p1 = fields.value(Field::Parameter1), p2 = fields.value(Field::Parameter2);
    const DampedMotion motion = motionFrom(fields);
    const double x0 = motion.position(0), v0 = motion.velocity(0);
    if (kind.energyPerKilogram) return 0.5 * (p1 / p2) * x0 * x0 + 0.5 * v0 * v0;
    return 0.5 * p1 * x0 * x0 + 0.5 * p2 * v0 * v0;
}

DataPanel dataPanelFor(const OscillatorFields& fields, const DataPanel& previous) {
    // The wavelength and speed lines pass through unchanged, as no entry below writes them.
    DataPanel p = previous;
    const double m = fields.value(Field::Parameter2), b = fields.value(Field::Damping);
    const double A = fields.value(Field::Amplitude), f = fields.value(Field::Frequency);
    const double delta = fields.value(Field::Phase), omega = fields.value(Field::Omega);
    const double k = fields.value(Field::Parameter1), T = fields.value(Field::Period);
    const auto F = [](double v, const char* mask) {
        // Infinity is handled before shown so that it keeps its sign and symbol; ω 0 gives f 0 and
        // T = 1 / f = ∞.
        if (std::isinf(v)) return derivedText(v);  // "∞": the period of a standing oscillator
        return shown(v, mask);
    };
    const OscillatorKind& kind = chosenKind(fields);
    // Each line in its fixed form and, for a label too narrow for that, in
    // exponent form.
    struct Line {
        // Pointers to members say which two strings of the panel a line fills, so one loop can
        // write them all.
        std::string DataPanel::*fixed;
        std::string DataPanel::*compact;
        const char* caption;
        double value;
        std::string unit;
    };
    std::vector<Line> lines = {
        {&DataPanel::amplitude, &DataPanel::amplitudeCompact, "A: ", A, " m"},
        {&DataPanel::omega, &DataPanel::omegaCompact, "ω: ", omega, " rads/s"},
        {&DataPanel::frequency, &DataPanel::frequencyCompact, "f: ", f, " Hz"},
        {&DataPanel::phase, &DataPanel::phaseCompact, "δ: ", delta, " rads"},
        {&DataPanel::parameter1, &DataPanel::parameter1Compact, "k: ", k, std::string(" ") + kind.unit1},
        {&DataPanel::parameter2, &DataPanel::parameter2Compact, "M: ", m, std::string(" ") + kind.unit2},
        {&DataPanel::damping, &DataPanel::dampingCompact, "b: ", b, std::string(" ") + kind.dampingUnit},
        {&DataPanel::period, &DataPanel::periodCompact, "L: ", T, " s"},
    };
    // An empty second parameter reads as 0 here, unlike the 1 that motionFrom puts in its place,
    // so it adds no energy line. The test also keeps initialEnergy from dividing by 0.
    if (m > 0 && k > 0)
        lines.push_back({&DataPanel::energy, &DataPanel::energyCompact, "Eo:", initialEnergy(fields),
                         std::string(" ") + kind.energyUnit});
    for (const Line& l : lines) {
        p.*l.fixed = l.caption + F(l.value, "#.0##") + l.unit;
        p.*l.compact = l.caption + F(l.value, "#.0##e") + l.unit;
    }
    return p;
}

}  // namespace orrimax::oscillations
