#include "core/thermo/heat_exchange.h"

#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::thermo {

namespace {

struct Requirement {
    float value;
    const char* name;  // the field's caption
    const char* unit;
    bool zeroAllowed;
};

std::optional<std::string> bodyProblem(const Body& b, const char* who, bool wholeBody) {
    const std::string prefix = std::string(who) + ": ";
    if (!(b.t0 > 0)) return prefix + "To must be greater than 0 K.";
    if (!wholeBody) return std::nullopt;
    const Requirement phase[] = {
        {b.mass, "m", " g", false},
        {b.resistance, "R", " K-m/W", false},
        {b.latentMelt, "C-melt", " Cal/g", true},
        {b.latentVapor, "C-solidfy", " Cal/g", true},
    };
    const Requirement heats[] = {
        {b.cSolid, "C-Solid", " Cal/gK", false},
        {b.cLiquid, "C-Liquid", " Cal/gK", false},
        {b.cVapor, "C-Vapor", " Cal/gK", false},
    };
    for (const Requirement& r : phase) {
        if (r.zeroAllowed && !(r.value >= 0)) return prefix + r.name + " must not be negative.";
        if (!r.zeroAllowed && !(r.value > 0)) return prefix + r.name + " must be greater than 0" + r.unit + ".";
    }
    // The phases follow one another in this order.
    if (!(b.meltTemp < b.vaporTemp)) return prefix + "Melt Temp must be below Vapor Temp.";
    if (b.debye) {
        if (!(b.debyeTemp > 0)) return prefix + "the Debye temperature must be greater than 0 K.";
        if (!(b.molarMass > 0)) return prefix + "the molar mass must be greater than 0 g/mol.";
        return std::nullopt;
    }
    for (const Requirement& r : heats)
        if (!(r.value > 0)) return prefix + r.name + " must be greater than 0" + r.unit + ".";
    return std::nullopt;
}

// The bodies after the heat `h` (cal) into A, and the entropy each took up
// (cal/K); a bath is left as it is.
struct Trial {
    BodyState a, b;
    double entropyA = 0, entropyB = 0;
};

Trial tryHeat(const StepInputs& in, const RunState& s, double h) {
    Trial t{s.a, s.b};
    t.entropyA = takeHeat(in.a, t.a, h);
    if (in.mode == Mode::Finite) t.entropyB = takeHeat(in.b, t.b, -h);
    return t;
}

// Whether the heat `h` into A has carried the temperatures to or past each other.
bool met(const Trial& t, double h) { return h > 0 ? t.a.temp >= t.b.temp : t.a.temp <= t.b.temp; }

// The heat into A (cal) at which the temperatures first meet, for a step
// whose heat `q` carries them past that point.
double meetingHeat(const StepInputs& in, const RunState& s, double q) {
    // Halve the span to a part in 10^15 of the heat at which they meet; the
    // lower end has not met, and lies that close to the meeting. That heat
    // can lie far below a part in 10^15 of the step's own heat (a Debye solid
    // near 0 K holds almost none), so the span is measured against it.
    double low = 0, high = q;
    while (std::fabs(high - low) > 1e-15 * std::fabs(high)) {
        const double mid = low + (high - low) / 2;
        if (mid == low || mid == high) break;
        (met(tryHeat(in, s, mid), mid) ? high : low) = mid;
    }
    return low;
}

}  // namespace

RunState startState(float tempA, float tempB) {
    RunState s;
    s.a = restingState(tempA);
    s.b = restingState(tempB);
    return s;
}

std::optional<double> exchangeFactor(const Body& body, double t, float dt, float area) {
    const float rc = float(double(body.resistance) * specificHeat(body, t) * double(body.mass) / double(area));
    if (!(rc > 0) || !std::isfinite(rc)) return std::nullopt;
    const double g = double(dt) / double(rc);
    if (!(g > 0) || !std::isfinite(g)) return std::nullopt;
    return g;
}

std::optional<std::string> inputProblem(const StepInputs& in, double tempA, double tempB) {
    if (!(in.dt > 0)) return std::string("The time increment must be greater than 0 s.");
    if (!(in.area > 0)) return std::string("Thermal Contact Area must be greater than 0 m².");
    const bool finite = in.mode == Mode::Finite;
    if (auto p = bodyProblem(in.a, "System (A)", true)) return p;
    if (auto p = bodyProblem(in.b, finite ? "System (B)" : "Heat Bath (B)", finite)) return p;
    if (!exchangeFactor(in.a, tempA, in.dt, in.area))
        return "System (A): the time constant R·c·m/area is out of range at " + toText(float(tempA)) + " K.";
    if (finite && !exchangeFactor(in.b, tempB, in.dt, in.area))
        return "System (B): the time constant R·c·m/area is out of range at " + toText(float(tempB)) + " K.";
    return std::nullopt;
}

StepResult step(const StepInputs& in, RunState& s) {
    const bool finite = in.mode == Mode::Finite;
    // The bath stands at its own temperature now: a To changed during the
    // run, or a B that a finite run had carried elsewhere, counts from this step.
    if (!finite) s.b = restingState(in.b.t0);
    s.time += double(in.dt);
    const double resistance = finite ? double(in.a.resistance) + double(in.b.resistance) : double(in.a.resistance);
    double q = double(in.dt) * double(in.area) * (s.b.temp - s.a.temp) / resistance;
    // The step's own trial is the step, unless it carries the bodies past their meeting.
    Trial t = tryHeat(in, s, q);
    if (q != 0 && met(t, q)) {
        q = meetingHeat(in, s, q);
        t = tryHeat(in, s, q);
    }
    s.entropyA += t.entropyA * kJoulesPerCalorie;
    if (finite) {
        s.entropyB += t.entropyB * kJoulesPerCalorie;
    } else {
        s.entropyB -= q / s.b.temp * kJoulesPerCalorie;
    }
    s.a = t.a;
    if (finite) s.b = t.b;
    s.heatIntoA += q;

    StepResult r;
    r.entropyA = s.entropyA;
    r.entropyB = s.entropyB;
    r.equilibrium = std::fabs(s.a.temp - s.b.temp) < kEquilibriumBand;
    return r;
}

}  // namespace orrimax::thermo
