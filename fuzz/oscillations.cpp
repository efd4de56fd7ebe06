// The oscillations window's model driven through any sequence of its events:
// the oscillator chosen (rows inside and outside the chooser), the eight
// fields typed (hostile numbers and raw bytes), spans, zoom texts, Analyze,
// the curves switched, the pointer at any column, the pages and the hidden
// amplitude slider. Its promises: every cascade ends within a bounded number
// of writes; ω, f and T show a number in the mask's form, "∞" or nothing,
// unless the user typed that text there; the read-out and the data panel
// spell their numbers ("--" for none); the graph is a bounded list of
// finite drawing items; the motion starts at A·cos δ whatever its damping.
#include <climits>
#include <cmath>
#include <string>

#include "core/oscillations/damped_motion.h"
#include "core/oscillations/oscillations_model.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
using orrimax::fuzz::contains;
namespace osc = orrimax::oscillations;

namespace {

constexpr double kNotable[] = {0,     -0.0,  1,     2,      5,     10,    0.25,  100,    0.235, 9.8,
                               1e308, -1e308, 1e-308, 5e-324, 1e300, 1e-300, 6.283185307179586, -2, 45, 1e16,
                               0.5,   3.1416, 1e154, 1e-154, 2e8,   25,    0.0001, 1e-9, 7,     4};

std::string typed(FuzzInput& in) { return in.typedNumber<double>(kNotable); }

int anyInt(FuzzInput& in) {
    switch (in.pick(4)) {
        case 0: return in.pick(600) - 50;
        case 1: return in.byte() % 2 ? INT_MAX : INT_MIN;
        case 2: return in.pick(6) - 1;
        default: return static_cast<int>(in.byte() << 24 | in.byte() << 16 | in.byte() << 8 | in.byte());
    }
}


bool spelled(const std::string& s) {
    return !contains(s, "nan") && !contains(s, "inf") && !contains(s, "NaN") && !contains(s, "INF");
}

// The text each field was last given by the user: shown as typed.
std::string typedText[osc::kFieldCount];

void check(osc::OscillationsModel& m) {
    const osc::OscillatorFields& f = m.fields();
    require(f.cascadeWrites() <= 64, "every cascade ends within a bounded number of writes");
    for (osc::Field field : {osc::Field::Omega, osc::Field::Frequency, osc::Field::Period}) {
        const std::string& t = f.text(field);
        const std::size_t i = std::size_t(field);
        require(spelled(t) || t == typedText[i], "a derived field shows a number, ∞ or nothing");
    }
    const osc::GraphReadout& r = m.readout();
    require(spelled(r.time) && spelled(r.x) && spelled(r.v) && spelled(r.a), "the read-out spells its numbers");
    const osc::DataPanel& p = m.panel();
    for (const std::string* line : {&p.amplitude, &p.omega, &p.frequency, &p.phase, &p.parameter1, &p.parameter2,
                                    &p.damping, &p.period, &p.energy})
        require(spelled(*line), "the data panel spells its numbers");
}

void checkGraph(const osc::OscillationsModel& m) {
    const orrimax::draw::Picture pic = m.graph();
    // Background, centre line, ten grid lines, the frame; three curves and
    // two traces of one segment per column.
    require(pic.items().size() <= 13 + 5 * (osc::kGraphWidth + 1), "the graph's items are bounded");
    for (const orrimax::draw::Item& d : pic.items())
        require(std::isfinite(d.from.x) && std::isfinite(d.from.y) && std::isfinite(d.to.x) && std::isfinite(d.to.y) &&
                    std::isfinite(d.size.w) && std::isfinite(d.size.h),
                "every drawn coordinate is finite");
    // Whatever its damping, the motion starts at x(0) = A·cos δ.
    const osc::DampedMotion d = osc::motionFrom(m.fields());
    if (d.m > 0 && std::isfinite(d.m) && std::isfinite(d.b) && std::isfinite(d.omega) && std::isfinite(d.delta) &&
        std::fabs(d.A) <= 1e300 && std::isfinite(d.b / (2 * d.m))) {
        const double start = d.A * std::cos(d.delta), x = d.position(0);
        require(std::fabs(x - start) <= 1e-12 * std::fabs(d.A) + 1e-300, "the motion starts at A·cos δ");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    for (std::string& t : typedText) t.clear();
    osc::OscillationsModel m;
    if (in.byte() % 8 != 0) m.open();
    const int events = in.pick(48);
    for (int e = 0; e < events && !in.empty(); ++e) {
        switch (in.pick(10)) {
            case 0:
            case 1:
            case 2:
            case 3: {
                const auto field = osc::Field(in.pick(int(osc::kFieldCount)));
                const std::string text = typed(in);
                // Typed a keystroke at a time, as a user does.
                const bool keystrokes = in.byte() & 1;
                for (std::size_t n = keystrokes ? 1 : text.size(); n <= text.size(); ++n)
                    m.fields().edit(field, text.substr(0, n));
                if (text.empty()) m.fields().edit(field, text);  // emptied: one edit either way
                typedText[std::size_t(field)] = text;
                break;
            }
            case 4: m.fields().choose(anyInt(in)); break;
            case 5: m.chooseSpan(anyInt(in)); break;
            case 6: m.setZoomText(typed(in)); break;
            case 7: m.analyze(); break;
            case 8: m.showCurve(osc::Curve(in.pick(3)), in.byte() & 1); break;
            default:
                if (in.byte() & 1) m.pointAt(anyInt(in));
                else m.togglePage();
                break;
        }
        check(m);
    }
    checkGraph(m);
    return 0;
}
