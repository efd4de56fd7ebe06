#include "core/thermo/heat_exchange.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::thermo {

namespace {

double toward(double t, double other, double g) { return t + g * (other - t); }

// Within the hold band of a transition whose latent heat is not yet spent.
bool holds(double t, float transition, double budget, double held) {
    return std::fabs(t - double(transition)) < kHoldBand && budget > held;
}

double entropyOf(float mass, float c, double t, float t0) {
    return double(mass * c) * std::log(t / double(t0)) * kJoulesPerCalorie;
}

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
    if (b.debye) {
        if (!(b.debyeTemp > 0)) return prefix + "the Debye temperature must be greater than 0 K.";
        return std::nullopt;
    }
    for (const Requirement& r : heats)
        if (!(r.value > 0)) return prefix + r.name + " must be greater than 0" + r.unit + ".";
    return std::nullopt;
}

}  // namespace

RunState startState(float tempA, float tempB) {
    RunState s;
    s.tempA = tempA;
    s.tempB = tempB;
    return s;
}

float specificHeat(const Body& body, double t) {
    if (body.debye) {
        const double r = t / double(body.debyeTemp);
        return float(kDebyeFactor * (r * r * r));
    }
    // A temperature exactly at a transition takes the phase above it.
    if (t < body.meltTemp) return body.cSolid;
    if (t < body.vaporTemp) return body.cLiquid;
    return body.cVapor;
}

std::optional<double> exchangeFactor(const Body& body, double t, float dt, float area) {
    const float rc = float(double(body.resistance * specificHeat(body, t) * body.mass) / double(area));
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
    const Body& a = in.a;
    const Body& b = in.b;
    const float cA = specificHeat(a, s.tempA);
    const float cB = specificHeat(b, s.tempB);
    s.time += double(in.dt);
    double gA = exchangeFactor(a, s.tempA, in.dt, in.area).value_or(0.0);
    double gB = exchangeFactor(b, s.tempB, in.dt, in.area).value_or(0.0);
    const bool finite = in.mode == Mode::Finite;
    if (!finite) gA = std::min(gA, 1.0);
    if (finite && gA + gB > 1.0) {
        // Both move toward each other at once: together they may close the gap, never cross it.
        const double sum = gA + gB;
        gA /= sum;
        gB /= sum;
    }
    // Heat through the contact in this step for a difference dT, in cal.
    const float heatCapacityA = a.mass * cA;
    auto heatFor = [&](double dT) { return double(heatCapacityA) * gA * dT; };
    s.budgetVaporA = a.latentVapor * a.mass;
    s.budgetMeltA = a.mass * a.latentMelt;

    const bool aHotter = a.t0 > b.t0;
    const double hotMinusCold = aHotter ? s.tempA - s.tempB : s.tempB - s.tempA;
    const double heat = heatFor(hotMinusCold);
    s.heatIntoA += heatFor(s.tempB - s.tempA);

    if (!finite) {
        // Cooling meets vaporisation first, warming meets melting first.
        if (aHotter && holds(s.tempA, a.vaporTemp, s.budgetVaporA, s.heldVaporA)) s.heldVaporA += heat;
        else if (holds(s.tempA, a.meltTemp, s.budgetMeltA, s.heldMeltA)) s.heldMeltA += heat;
        else if (!aHotter && holds(s.tempA, a.vaporTemp, s.budgetVaporA, s.heldVaporA)) s.heldVaporA += heat;
        else s.tempA = toward(s.tempA, s.tempB, gA);
        s.tempB = b.t0;
    } else {
        s.budgetVaporB = b.latentVapor * b.mass;
        s.budgetMeltB = b.mass * b.latentMelt;
        if (a.t0 != b.t0) {
            // Both bodies exchange from the temperatures at the start of the step.
            const double tempA = s.tempA;
            const double tempB = s.tempB;
            if (holds(tempA, a.vaporTemp, s.budgetVaporA, s.heldVaporA)) s.heldVaporA += heat;
            else if (holds(tempA, a.meltTemp, s.budgetMeltA, s.heldMeltA)) s.heldMeltA += heat;
            else s.tempA = toward(tempA, tempB, gA);
            if (holds(tempB, b.meltTemp, s.budgetMeltB, s.heldMeltB)) s.heldMeltB += heat;
            else if (holds(tempB, b.vaporTemp, s.budgetVaporB, s.heldVaporB)) s.heldVaporB += heat;
            else s.tempB = toward(tempB, tempA, gB);
        }
    }

    StepResult r;
    r.entropyA = entropyOf(a.mass, cA, s.tempA, a.t0);
    r.entropyB = in.mode == Mode::Finite ? entropyOf(b.mass, cB, s.tempB, b.t0)
                                         : -s.heatIntoA / double(b.t0) * kJoulesPerCalorie;
    r.equilibrium = std::fabs(s.tempA - s.tempB) < kEquilibriumBand;
    return r;
}

}  // namespace orrimax::thermo
