// The thermodynamics tool without its window, driven through any sequence of
// its events with hostile settings: typed property fields (hostile numbers
// and raw bytes), media, the Debye switches, the mode and graph buttons, the
// slider at any position, the span and contact fields, Start, runs of steps,
// Stop. Its promises: a run never takes more steps than its cap, a step
// advances the clock, the run's state stays finite, the read-outs, the notes
// and the messages spell their numbers (never "nan" or "inf"), the frame's
// labels hold numbers, and the graph points of a step lie at finite places.
#include <cmath>
#include <string>

#include "core/thermo/materials.h"
#include "core/thermo/thermo_model.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
using orrimax::fuzz::contains;
namespace th = orrimax::thermo;

namespace {

constexpr std::size_t kCap = 3000;  // steps a run may take here

constexpr double kNotable[] = {0,     -0.0,   1,      2,     400,    50,      273.15, 373.15, 1e-45, 1e-38,
                               3.4e38, 1e39,  -1,     1e-20, 1e20,   0.15,    1e30,   5e-324, 1e308, 0.02,
                               272.6, 373.5, 274.15, 933.47, 1e-7,   100000,  -273.15, 4,     1e9,   0.5};

std::string typed(FuzzInput& in) { return in.typedNumber<double>(kNotable); }


void requireSpelled(const std::string& s, const char* what) {
    require(!contains(s, "nan") && !contains(s, "inf") && !contains(s, "NaN") && !contains(s, "INF"), what);
}

void check(th::ThermoModel& m, std::size_t rowsBefore) {
    const th::RunState& s = m.state();
    require(std::isfinite(s.a.temp) && std::isfinite(s.b.temp) && std::isfinite(s.a.upper) &&
                std::isfinite(s.b.upper) && std::isfinite(s.time) && std::isfinite(s.heatIntoA),
            "the run's state stays finite");
    require(m.rows().size() <= kCap, "a run never takes more steps than its cap");
    require(m.rows().size() >= rowsBefore || m.rows().empty(), "the table only grows until the next Start");
    requireSpelled(m.timeText(), "the time read-out spells its number");
    requireSpelled(m.tempAText(), "A's read-out spells its number");
    requireSpelled(m.tempBText(), "B's read-out spells its number");
    requireSpelled(m.runNote(), "the note of a held run spells its numbers");
    for (const std::string& message : m.takeMessages()) requireSpelled(message, "a message spells its numbers");
    for (const auto* axis : {&m.frame().temperature, &m.frame().time})
        for (const th::AxisTick& tick : *axis) requireSpelled(tick.text, "a frame label holds a number");
    for (const th::GraphPoint& p : m.takePoints())
        require(std::isfinite(p.x) && std::isfinite(p.y), "a step's graph points lie at finite places");
    if (!m.rows().empty()) {
        const th::TableRow& row = m.rows().back();
        require(std::isfinite(row.time) && std::isfinite(row.tempA) && std::isfinite(row.tempB),
                "the table's times and temperatures are finite");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    th::ThermoModel m(kCap);
    const int events = in.pick(40);
    for (int e = 0; e < events && !in.empty(); ++e) {
        const std::size_t rowsBefore = m.rows().size();
        const th::BodyId body = in.byte() & 1 ? th::BodyId::B : th::BodyId::A;
        switch (in.pick(12)) {
            case 0:
            case 1:
            case 2: m.body(body).edit(th::Field(in.pick(int(th::kFieldCount))), typed(in)); break;
            case 3: m.body(body).chooseMedium(int(in.byte()) - 2); break;
            case 4: m.body(body).setDebyeTicked(in.byte() & 1); break;
            case 5:
                switch (in.pick(5)) {
                    case 0: m.settings().modeNext(); break;
                    case 1: m.settings().modePrevious(); break;
                    case 2: m.settings().chooseMode(int(in.byte()) - 1); break;
                    case 3: m.settings().graphNext(); break;
                    default: m.settings().chooseGraph(int(in.byte()) - 1); break;
                }
                break;
            case 6: m.settings().moveSlider(int(in.byte()) - 20); break;
            case 7: m.settings().editSpan(typed(in)); break;
            case 8: m.settings().editContact(typed(in)); break;
            case 9: m.start(); break;
            case 10: {
                const double time = m.state().time;
                const std::size_t rows = m.rows().size();
                const bool held = m.holdReason().has_value();
                const int ran = m.advance(1 + in.pick(600));
                require(ran >= 0 && m.rows().size() == rows + std::size_t(ran), "each step adds one row");
                require(ran == 0 || m.state().time > time, "a step advances the clock");
                require(!held || ran == 0, "a held run takes no step");
                break;
            }
            default: m.stop(); break;
        }
        check(m, rowsBefore);
    }
    return 0;
}
