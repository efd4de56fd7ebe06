#pragma once
// The thermodynamics tool without its window: the two bodies' inputs, the run
// settings and the heat-exchange run, with the run table's rows, the graph
// pictures' frames and points, the read-outs and the messages for the user.
// The window drives it from a timer in batches of steps; tests step it
// directly.
//
// Start checks the inputs and refuses, with a message, a run that could not
// end; each step reads the inputs afresh (an edit during a run counts from
// the next step). While an edit leaves the inputs unusable (a field emptied
// on the way to a new value) the run is held where it stands, with a note
// that says why, and goes on from there once they are usable again. A step that changes nothing (its change lies below the
// resolution of the temperatures) ends the run with a message, and a run that
// has not reached equilibrium after kMaxSteps steps is stopped with a message,
// which also bounds the table. The run's state is double precision; the table,
// the read-outs and the graph points show it in single precision.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/thermo/body_setup.h"
#include "core/thermo/heat_exchange.h"
#include "core/thermo/run_graph.h"
#include "core/thermo/run_settings.h"

namespace orrimax::thermo {

inline constexpr std::size_t kMaxSteps = 1'000'000;

// One row of the run table: time s, temperatures K, entropies J/K. The
// entropies are narrowed to single precision where they fit; one beyond the
// float range (a bath near 0 K that takes some heat) keeps its double.
struct TableRow {
    float time, tempA, tempB;
    double entropyA, entropyB;
};
// A table cell's value: a float's default conversion, and a value beyond the
// float range in the same form, seven significant digits ("7.284611e+43").
std::string cellText(double value);
// A table cell's value in exponent form to six significant digits, for a
// cell too narrow for its default conversion: the widest that conversion
// writes, a negative value in exponent form with a two-digit power of ten
// ("-6.464364e+19" J/K), is wider than its column, which cut it to
// "-6.464364e+…"; this form is one digit shorter ("-6.46436e+19").
std::string compactCellText(double value);
inline constexpr std::array<const char*, 5> kTableHeadings = {
    "Time (S)", "System Temp (K)", "Bath Temp (K)", "System Entropy (J/K)", "Bath Entropy (J/K)"};

enum class BodyId { A, B };

class ThermoModel {
public:
    // `maxSteps` bounds a run and so the table's rows.
    explicit ThermoModel(std::size_t maxSteps = kMaxSteps);

    BodySetup& body(BodyId id) { return id == BodyId::A ? a_ : b_; }
    const BodySetup& body(BodyId id) const { return id == BodyId::A ? a_ : b_; }
    RunSettings& settings() { return settings_; }
    const RunSettings& settings() const { return settings_; }

    // The inputs of a step as the controls show them now.
    StepInputs inputs() const;

    // Begins a run from the two "To:" fields (again, if one is going).
    // Returns false, with a message, when the inputs cannot run.
    bool start();
    void stop() { running_ = false; }
    bool running() const { return running_; }
    // Runs up to `steps` steps while the run goes on; returns how many ran
    // (none while the run is held).
    int advance(int steps);
    // Why a run that goes on cannot take its next step now, or nothing.
    std::optional<std::string> holdReason() const;
    // The window's line about the run: "Run held at T = 12.5 s: " and the
    // reason while the run is held, empty otherwise.
    std::string runNote() const;
    // Counts the runs started, so a view knows when to begin afresh.
    std::uint64_t runNumber() const { return runNumber_; }
    const RunState& state() const { return state_; }

    // The run table, one row per step; empty headings until the first step.
    const std::vector<TableRow>& rows() const { return rows_; }
    bool headingsShown() const { return headingsShown_; }

    // The read-outs under the graph: elapsed time, A's and B's temperature.
    // They keep the last step's values until the next step, also across Start.
    std::string timeText() const;
    std::string tempAText() const;
    std::string tempBText() const;
    // The temperatures' read-outs with the value as compactCellText writes
    // it ("Tb = 5.74817e+24 K"), for a label too narrow for the default
    // conversion's widest form even at its smallest size.
    std::string tempACompactText() const;
    std::string tempBCompactText() const;

    // The labelled axes drawn into this run's pictures.
    const Frame& frame() const { return frame_; }
    // The points added since the last call, in drawing order.
    std::vector<GraphPoint> takePoints();

    std::vector<std::string> takeMessages();

private:
    bool stepOnce();
    void say(std::string text) { messages_.push_back(std::move(text)); }

    std::size_t maxSteps_;
    BodySetup a_;
    BodySetup b_;
    RunSettings settings_;

    bool running_ = false;
    std::uint64_t runNumber_ = 0;
    RunState state_;
    // The run's clock in fiftieths of a second: each step adds the slider's
    // value, so the clock is the exact sum of the increments as set.
    std::int64_t clockFiftieths_ = 0;
    std::vector<TableRow> rows_;
    bool headingsShown_ = false;
    std::optional<TableRow> lastRow_;
    Frame frame_;
    std::vector<GraphPoint> points_;
    std::vector<std::string> messages_;
};

}  // namespace orrimax::thermo
