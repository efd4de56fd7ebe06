#include "core/thermo/thermo_model.h"

#include <cmath>
#include <utility>

#include "core/numbers/number_text.h"

namespace orrimax::thermo {

namespace {

std::optional<std::string> problemOf(const StepInputs& in, float span, double tempA, double tempB) {
    if (auto p = inputProblem(in, tempA, tempB)) return p;
    if (!(span > 0)) return std::string("Graph time span must be greater than 0 s.");
    return std::nullopt;
}

// A step that changed neither body's temperature nor its phase: the step's
// change is below the resolution of the state (a time constant some 10^13
// times the time step), so no later step will change anything.
bool stalled(const RunState& before, const RunState& after) {
    auto same = [](const BodyState& x, const BodyState& y) { return x.temp == y.temp && x.upper == y.upper; };
    return same(before.a, after.a) && same(before.b, after.b);
}

}  // namespace

ThermoModel::ThermoModel(std::size_t maxSteps) : maxSteps_(maxSteps), a_("400", "2"), b_("50", "10") {}

StepInputs ThermoModel::inputs() const {
    StepInputs in;
    in.a = a_.body();
    in.b = b_.body();
    in.dt = settings_.timeIncrement();
    in.area = settings_.contactArea();
    in.mode = settings_.mode();
    return in;
}

bool ThermoModel::start() {
    const StepInputs in = inputs();
    if (auto p = problemOf(in, settings_.span(), in.a.t0, in.b.t0)) {
        say("The run cannot start. " + *p);
        return false;
    }
    state_ = startState(in.a.t0, in.b.t0);
    clockFiftieths_ = 0;
    rows_.clear();
    points_.clear();
    frame_ = Frame{temperatureTicks(in.a.t0, in.b.t0), timeTicks(settings_.span())};
    ++runNumber_;
    running_ = true;
    return true;
}

int ThermoModel::advance(int steps) {
    int done = 0;
    while (running_ && done < steps) {
        if (!stepOnce()) break;
        ++done;
    }
    return done;
}

std::optional<std::string> ThermoModel::holdReason() const {
    if (!running_) return std::nullopt;
    return problemOf(inputs(), settings_.span(), state_.a.temp, state_.b.temp);
}

std::string ThermoModel::runNote() const {
    const auto reason = holdReason();
    if (!reason) return std::string();
    return "Run held at T = " + toText(float(state_.time)) + " s: " + *reason;
}

bool ThermoModel::stepOnce() {
    const StepInputs in = inputs();
    const float span = settings_.span();
    // Held, not ended: the next usable inputs go on from this state.
    if (problemOf(in, span, state_.a.temp, state_.b.temp)) return false;
    const RunState before = state_;
    const StepResult r = step(in, state_);
    // The clock from the whole fiftieths, not from the sum of the binary
    // increments, which drifts from the decimal it stands for (84 steps of
    // 0.1 s summed to 8.400000125 s, shown as 8.400001 s).
    clockFiftieths_ += settings_.sliderValue();
    state_.time = double(clockFiftieths_) / 50.0;
    // The table, the read-outs and the points show single-precision values;
    // an entropy beyond that range keeps its double in the table, and has no point.
    const TableRow row{float(state_.time), float(state_.a.temp), float(state_.b.temp), narrowToSingle(r.entropyA),
                       narrowToSingle(r.entropyB)};
    rows_.push_back(row);
    headingsShown_ = true;
    lastRow_ = row;
    const StepPoints p = stepPoints(row.time, span, row.tempA, row.tempB, in.a.t0, in.b.t0, float(row.entropyA),
                                    float(row.entropyB));
    points_.insert(points_.end(), p.points.begin(), p.points.begin() + p.count);
    if (r.equilibrium) {
        running_ = false;
    } else if (stalled(before, state_)) {
        running_ = false;
        say("The run stopped at T = " + toText(float(state_.time)) + " s: the temperatures no longer change at this "
            "time step, " + toText(float(std::fabs(state_.a.temp - state_.b.temp))) +
            " K apart. A longer time increment or a smaller R, c or m lets them meet.");
    } else if (rows_.size() >= maxSteps_) {
        running_ = false;
        say("The run was stopped after " + std::to_string(maxSteps_) +
            " steps without reaching equilibrium. Check the masses, heat capacities, resistances and the "
            "contact area.");
    }
    return true;
}

std::string cellText(double value) { return singleText(value); }
std::string compactCellText(double value) {
    return beyondSingle(value) ? formatMask(value, "-#.00000e") : formatMask(float(value), "-#.00000e");
}

// Before the first step the time read-out shows the layout's "Tb = n/a".
std::string ThermoModel::timeText() const { return lastRow_ ? "T = " + toText(lastRow_->time) + " s" : "Tb = n/a"; }
std::string ThermoModel::tempAText() const { return lastRow_ ? "Ta = " + toText(lastRow_->tempA) + " K" : ""; }
std::string ThermoModel::tempBText() const { return lastRow_ ? "Tb = " + toText(lastRow_->tempB) + " K" : ""; }
std::string ThermoModel::tempACompactText() const {
    return lastRow_ ? "Ta = " + compactCellText(lastRow_->tempA) + " K" : "";
}
std::string ThermoModel::tempBCompactText() const {
    return lastRow_ ? "Tb = " + compactCellText(lastRow_->tempB) + " K" : "";
}

std::vector<GraphPoint> ThermoModel::takePoints() { return std::exchange(points_, {}); }

std::vector<std::string> ThermoModel::takeMessages() { return std::exchange(messages_, {}); }

}  // namespace orrimax::thermo
