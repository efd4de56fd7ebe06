#include "core/thermo/body_heat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "core/thermo/debye.h"

namespace orrimax::thermo {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Transition {
    double temp;    // K
    double latent;  // m·L, cal
};

std::array<Transition, 2> transitions(const Body& b) {
    const double m = b.mass;
    return {{{double(b.meltTemp), m * double(b.latentMelt)}, {double(b.vaporTemp), m * double(b.latentVapor)}}};
}

// ln(t2/t1): from the relative change near 1, where it keeps the digits the
// quotient would lose, and from the quotient itself elsewhere: a body from
// 10^20 K down to 373.15 K has a relative change that rounds to −1, whose
// log1p is −inf.
double logRatio(double t1, double t2) {
    const double change = (t2 - t1) / t1;
    return std::fabs(change) < 0.5 ? std::log1p(change) : std::log(t2 / t1);
}

// One phase between two transitions: its heat, entropy and temperature.
class Phase {
public:
    // The phase that heat moving up (or down) from `t` enters.
    Phase(const Body& b, double t, bool up) : b_(b) {
        if (b.debye) return;
        const float c = (up ? t < b.meltTemp : t <= b.meltTemp)   ? b.cSolid
                        : (up ? t < b.vaporTemp : t <= b.vaporTemp) ? b.cLiquid
                                                                   : b.cVapor;
        capacity_ = double(b.mass) * double(c);
    }
    // The heat from t1 to t2, cal.
    double heat(double t1, double t2) const {
        if (std::isinf(t2)) return kInfinity;
        if (b_.debye) return double(b_.mass) * (energy(t2) - energy(t1));
        return capacity_ * (t2 - t1);
    }
    // The entropy from t1 to t2, cal/K.
    double entropy(double t1, double t2) const {
        if (b_.debye) return double(b_.mass) * (debyeEntropy(t2, b_.debyeTemp, b_.molarMass) -
                                                debyeEntropy(t1, b_.debyeTemp, b_.molarMass));
        return capacity_ * logRatio(t1, t2);
    }
    // The entropy of the heat q that takes the phase from t1 to t2, cal/K,
    // formed from the heat: a massive body's temperature may move by less
    // than a double resolves while the heat it takes still counts. Far from
    // t1 the temperatures themselves carry the ratio's digits (logRatio).
    double entropyOfHeat(double t1, double t2, double q) const {
        if (!b_.debye) {
            if (std::fabs(t2 - t1) >= 0.5 * t1) return entropy(t1, t2);
            return capacity_ * std::log1p(q / (capacity_ * t1));
        }
        // Where t2 lies so near t1 that the entropies' difference would lose
        // its digits, the heat over the mean temperature is the closer value.
        if (std::fabs(t2 - t1) > 1e-5 * t1) return entropy(t1, t2);
        return q / (0.5 * (t1 + t2));
    }
    // The temperature that the heat q (signed, short of the phase's end `bound`) leads to from t.
    double after(double t, double q, double bound) const {
        if (!b_.debye) return t + q / capacity_;
        // The Debye specific heat grows with the temperature, so a body at t
        // moves at least q/(m·c(t)) and the step so far brackets the answer.
        const double reach = t + q / (double(b_.mass) * debyeSpecificHeat(t, b_.debyeTemp, b_.molarMass));
        const double low = q > 0 ? t : std::max(bound, 0.0);
        const double high = q > 0 ? std::min(bound, reach) : std::min(t, reach);
        return debyeTemperatureOf(energy(t) + q / double(b_.mass), b_.debyeTemp, b_.molarMass, low, high);
    }

private:
    double energy(double t) const { return debyeEnergy(t, b_.debyeTemp, b_.molarMass); }

    const Body& b_;
    double capacity_ = 0;  // m·c, cal/K
};

}  // namespace

BodyState restingState(double t) { return BodyState{t, 1}; }

double specificHeat(const Body& body, double t) {
    if (body.debye) return debyeSpecificHeat(t, body.debyeTemp, body.molarMass);
    if (t < body.meltTemp) return body.cSolid;
    if (t < body.vaporTemp) return body.cLiquid;
    return body.cVapor;
}

double takeHeat(const Body& body, BodyState& s, double q) {
    const bool up = q > 0;
    const double sign = up ? 1 : -1;
    double left = std::fabs(q);
    double entropy = 0;
    const auto steps = transitions(body);
    // A transition, a phase, a transition, a phase and the last phase at most.
    for (int leg = 0; leg < 6 && left > 0; ++leg) {
        for (const Transition& t : steps) {
            if (s.temp != t.temp || left <= 0) continue;
            // The mass still to turn over at this transition, as heat.
            const double room = (up ? 1 - s.upper : s.upper) * t.latent;
            const double turned = std::min(room, left);
            entropy += sign * turned / t.temp;
            left -= turned;
            s.upper = turned < room ? s.upper + sign * turned / t.latent : (up ? 1 : 0);
        }
        if (left <= 0) break;
        if (!up && s.temp <= 0) break;
        // The end of the phase on the way: the next transition, or 0 K below all.
        double next = up ? kInfinity : 0;
        for (const Transition& t : steps)
            if (up ? (t.temp > s.temp && t.temp < next) : (t.temp < s.temp && t.temp > next)) next = t.temp;
        const Phase phase(body, s.temp, up);
        const double need = std::fabs(phase.heat(s.temp, next));
        if (left < need) {
            const double t = phase.after(s.temp, sign * left, next);
            entropy += phase.entropyOfHeat(s.temp, t, sign * left);
            s.temp = t;
            // A step that rounds onto the transition arrives with none of the mass turned over.
            if (t == next) s.upper = up ? 0 : 1;
            left = 0;
        } else {
            entropy += phase.entropy(s.temp, next);
            left -= need;
            s.temp = next;
            s.upper = up ? 0 : 1;
        }
    }
    return entropy;
}

}  // namespace orrimax::thermo
