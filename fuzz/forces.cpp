// The force-diagram model driven through any sequence of its events: toolbar
// captions (the thirteen situations and others), rows typed with hostile
// numbers and raw bytes, the friction switch, rows taking the focus (shown
// and hidden ones), the range sweep at any position over any range; and the
// solver on its own with any seven values. Its promises: the results and the
// further lines spell their numbers ("--" for none, never "nan" or "inf");
// the values the model writes into rows are finite and read back as
// themselves; the step text spells its number; only a shown row is selected;
// and friction never drives the masses: where the solver shows an
// acceleration, it has the sign of the other forces' pull.
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/forces/diagram_model.h"
#include "core/forces/force_solver.h"
#include "core/numbers/number_text.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
using orrimax::fuzz::contains;
namespace fo = orrimax::forces;

namespace {

constexpr float kNotable[] = {0,     -0.0f, 1,      2,      3,      9.8f,    10,     30,    45,     60,
                              90,    180,   -30,    0.2f,   0.3f,   0.55f,   1e-45f, 1e-38f, 3.4e38f, -3.4e38f,
                              1e20f, 1e-20f, 8.97f, 2.7f,   1.34f,  25,      100,    0.1f,  360,    1e6f};
const char* const kCaptions[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "", "N", "a", "AB"};

std::string typed(FuzzInput& in) { return in.typedNumber<float>(kNotable, 9); }

float anyFloat(FuzzInput& in) {
    if (in.byte() & 1) return kNotable[in.pick(static_cast<int>(std::size(kNotable)))];
    return float(in.real());
}

int anyInt(FuzzInput& in) {
    switch (in.pick(3)) {
        case 0: return in.pick(140) - 20;
        case 1: return in.byte() % 2 ? INT_MAX : INT_MIN;
        default: return in.pick(9) - 1;
    }
}


bool spelled(std::string_view s) { return !contains(s, "nan") && !contains(s, "inf") && !contains(s, "NaN") && !contains(s, "INF"); }

void checkSolution(const fo::Solution& s) {
    require(spelled(s.mainText), "a result spells its numbers");
    for (const auto& line : s.lines) require(!line || spelled(*line), "a further line spells its numbers");
}

// The acceleration a result shows ("a = " and a number), or NaN.
double shownAcceleration(const std::string& text) {
    const std::size_t at = text.find("a = ");
    if (at == std::string::npos) return NAN;
    const char* start = text.c_str() + at + 4;
    if (*start == '-' && start[1] == '-') return NAN;  // "--"
    return orrimax::parseNumber(start);
}

// D, H and I show an acceleration of either sign: with positive masses, g and
// µk it has the sign of the pull of everything but friction, or is 0. The
// angles are read as the solver reads them (whole turns off, quarter turns
// exact): the radians of a huge angle taken whole carry no direction.
void checkFriction(int situation, const fo::RowValues& r, bool friction) {
    auto cosD = [](float degrees) { return fo::detail::direction(degrees).c; };
    auto sinD = [](float degrees) { return fo::detail::direction(degrees).s; };
    double drive = 0;
    if (situation == 4) {
        if (!(r[0] > 0 && r[4] > 0 && r[5] >= 0)) return;
        drive = double(r[2]) * cosD(r[3]) - double(r[0]) * r[4] * sinD(r[1]);
    } else {
        if (!(r[0] > 0 && r[2] > 0 && r[4] > 0 && r[5] >= 0)) return;
        const double w1 = double(r[0]) * r[4] * sinD(r[1]), w2 = double(r[2]) * r[4] * sinD(r[3]);
        drive = situation == 8 ? w1 - w2 : w2 - w1;
    }
    if (!std::isfinite(drive)) return;
    const double a = shownAcceleration(fo::solveSituation(situation, r, friction).mainText);
    // The shown value is rounded to hundredths: a pull that small may show as 0.
    if (std::isnan(a) || std::fabs(drive) < 1e-3) return;
    require(a == 0 || (a > 0) == (drive > 0), "friction never drives the masses");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);

    // The solver on its own, any situation number, any seven values.
    fo::RowValues values{};
    for (float& v : values) v = anyFloat(in);
    const bool friction = in.byte() & 1;
    const int situation = anyInt(in);
    const fo::Solution alone = fo::solveSituation(situation, values, friction);
    require(alone.solved == (situation >= 1 && situation <= fo::kSituationCount), "only the thirteen situations solve");
    checkSolution(alone);
    for (int s : {4, 8, 9}) checkFriction(s, values, friction);

    // The window's model through a sequence of events.
    fo::DiagramModel m;
    m.open();
    const int events = in.pick(40);
    for (int e = 0; e < events && !in.empty(); ++e) {
        switch (in.pick(6)) {
            case 0: m.choose(kCaptions[in.pick(static_cast<int>(std::size(kCaptions)))]); break;
            case 1:
            case 2: m.editRow(anyInt(in), typed(in)); break;
            case 3: m.setFriction(in.byte() & 1); break;
            case 4: m.selectRow(anyInt(in)); break;
            default: {
                const fo::SweepRange range = fo::SweepRange::fromTexts(typed(in), typed(in));
                require(spelled(fo::stepText(range)), "the step text spells its number");
                const int selected = m.selectedRow();
                const std::string before(m.rowText(selected));
                if (m.sweep(anyInt(in), range)) {
                    const std::string written(m.rowText(selected));
                    require(spelled(written), "the sweep writes a number");
                    const float stored = m.storedValue(m.situation()->number, selected);
                    require(std::isfinite(stored) && orrimax::parseNumberF(written) == stored,
                            "a swept value reads back as itself");
                }
                break;
            }
        }
        require(spelled(m.mainText()), "the main result spells its numbers");
        for (int line = 0; line < 3; ++line) require(spelled(m.line(line)), "a further line spells its numbers");
        require(m.rowShown(m.selectedRow()) || m.selectedRow() == 0, "only a shown row is selected");
        for (int row = 0; row < fo::kRowCount; ++row) {
            require(std::isfinite(m.storedValue(m.situation()->number, row)), "a remembered value is finite");
        }
    }
    return 0;
}
