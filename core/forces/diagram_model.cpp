/*
 * Keeps the row texts and a table of values per situation, and turns each change into fresh result
 * texts. Changing the situation runs setUp first, which points the model at it, and then refresh,
 * which refills the rows from the table. Both write rows through editRow, which stores the parsed
 * value and calls solve. The accessors answer with empty text or a default while no situation is
 * on show.
 */
#include "core/forces/diagram_model.h"

#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::forces {
namespace {

bool validRow(int row) { return row >= 0 && row < kRowCount; }
// Checks nothing: callers bring the index into range first, as a negative one would become huge.
std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

DiagramModel::DiagramModel() = default;

void DiagramModel::open() {
    setUp(*situationByNumber(1));
    refresh();
}

void DiagramModel::choose(std::string_view caption) {
    if (const Situation* s = situationByCaption(caption)) setUp(*s);
    refresh();
}

void DiagramModel::setUp(const Situation& s) {
    // Must come before editRow, which files the value under the situation on show. Gravity thus
    // returns to 9.8 at each set-up, whatever was remembered, and refresh reads that back.
    situation_ = &s;
    // A selection the new situation hides falls back to its first row, so
    // the sweep never drives a row nobody can see.
    if (selectedRow_ >= s.rowCount) selectedRow_ = 0;
    editRow(s.gravityRow, "9.8");
    scene_ = s.sceneFor(friction_);
}

void DiagramModel::refresh() {
    // A solve leaves lines it does not set as they were, so the previous situation's lines would
    // otherwise stay.
    for (std::string& l : lines_) l.clear();
    for (std::string& l : linesCompact_) l.clear();
    if (!situation_) return;
    // The shortest text that reads back to the stored value: the refill stores
    // what it shows, so a rounded text would change the value (16777216, not 16777220).
    for (int i = 0; i < kRowCount; ++i) editRow(i, typedText(values_[at(situation_->number - 1)][at(i)]));
    solve();
}

void DiagramModel::editRow(int row, std::string_view text) {
    if (!validRow(row)) return;
    texts_[at(row)] = std::string(text);
    if (!situation_) return;
    // Situation numbers start at 1, so situation 1 uses table row 0.
    values_[at(situation_->number - 1)][at(row)] = parseNumberF(text);
    solve();
}

void DiagramModel::setFriction(bool on) {
    friction_ = on;
    // Before open() only the switch is kept; setUp later picks the scene by it.
    if (!situation_) return;
    scene_ = situation_->sceneFor(on);
    solve();
}

// Works from the row texts, not the table, so solves in the middle of a refill mix new rows with
// old ones; the last one sees them all refilled.
void DiagramModel::solve() {
    if (!situation_) return;
    RowValues rows{};
    for (int i = 0; i < kRowCount; ++i) rows[at(i)] = parseNumberF(texts_[at(i)]);
    const Solution s = solveSituation(situation_->number, rows, friction_);
    if (!s.solved) return;
    // Same rows and switch, so the compact texts differ only in how numbers are written.
    const Solution compact = solveSituation(situation_->number, rows, friction_, FigureForm::Exponent);
    if (s.style) mainStyle_ = *s.style;
    mainText_ = s.mainText;
    mainCompact_ = compact.mainText;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (s.lines[i]) lines_[i] = *s.lines[i];
        if (compact.lines[i]) linesCompact_[i] = *compact.lines[i];
    }
}

bool DiagramModel::selectRow(int row) {
    if (!rowShown(row)) return false;
    selectedRow_ = row;
    // Never reset, so after a fallback to row 0 the range caption names that row.
    rowChosen_ = true;
    return true;
}

bool DiagramModel::sweep(int position, const SweepRange& range) {
    if (!rowShown(selectedRow_)) return false;
    const float value = range.valueAt(position);
    if (!std::isfinite(value)) return false;
    // Going through the text keeps the stored value equal to what the row shows.
    editRow(selectedRow_, toText(value));
    return true;
}

std::string_view DiagramModel::title() const { return situation_ ? situation_->title : std::string_view(); }

// Also guards the null situation, so callers may dereference it once this holds.
bool DiagramModel::rowShown(int row) const { return situation_ && row >= 0 && row < situation_->rowCount; }

std::string_view DiagramModel::rowName(int row) const {
    return rowShown(row) ? situation_->rows[at(row)].name : std::string_view();
}

std::string_view DiagramModel::rowUnit(int row) const {
    return rowShown(row) ? situation_->rows[at(row)].unit : std::string_view();
}

std::string_view DiagramModel::rowText(int row) const {
    // Hidden rows answer too. The view lasts only until the row's text is next written.
    return validRow(row) ? std::string_view(texts_[at(row)]) : std::string_view();
}

float DiagramModel::storedValue(int number, int row) const {
    if (number < 1 || number > kSituationCount || !validRow(row)) return 0.0f;
    return values_[at(number - 1)][at(row)];
}

std::string_view DiagramModel::equation(EquationLabel label) const {
    if (!situation_ || label < kMassOneX || label > kMassTwoY) return {};
    return situation_->equation(label, friction_);
}

std::string_view DiagramModel::line(int index) const {
    return index >= 0 && index < 3 ? std::string_view(lines_[at(index)]) : std::string_view();
}

std::string_view DiagramModel::compactLine(int index) const {
    return index >= 0 && index < 3 ? std::string_view(linesCompact_[at(index)]) : std::string_view();
}

std::string DiagramModel::rangeCaption() const {
    if (!rowChosen_ || !rowShown(selectedRow_)) return "Dynamic Range";
    return "Dynamic Range of " + std::string(rowName(selectedRow_));
}

std::string_view DiagramModel::rangeUnit() const {
    if (!rowChosen_ || !rowShown(selectedRow_)) return "m";
    return rowUnit(selectedRow_);
}

}  // namespace orrimax::forces
