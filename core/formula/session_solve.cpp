// The solve path of the formula engine: a change of a field's text, the
// dispatch to the selected topic, the equation's layout and the write of the
// rounded result.
#include "core/formula/rounding.h"
#include "core/formula/session.h"
#include "core/numbers/number_text.h"

namespace orrimax::formula {

namespace {
// A written result is itself a text change that solves again; the second
// solve writes the same text and the chain ends. The limit only guards
// against a chain that would not settle.
constexpr int kMaxNesting = 16;
}  // namespace

void FormulaSession::setFieldText(int row, std::string_view text) {
    Row& field = fields_[static_cast<std::size_t>(row)];
    if (field.text == text) return;  // the same text is no change
    field.text = text;
    if (nesting_ >= kMaxNesting) return;
    ++nesting_;
    fieldTextChanged(row);
    --nesting_;
}

void FormulaSession::fieldTextChanged(int row) {
    if (!live()) {
        greyAllMarkers();
        return;
    }
    store_[static_cast<std::size_t>(key())][static_cast<std::size_t>(row)] = parseNumberF(fieldText(row));
    redirector();
}

void FormulaSession::redirector() {
    if (const Topic* topic = topicAt(topicRow_)) runTopic(*topic);
}

void FormulaSession::runTopic(const Topic& topic) {
    const auto k = static_cast<std::size_t>(key());
    const Equation* eq = equationAt(topicRow_, equationRow_);
    float result = 0.0f;
    if (eq && eq->solvable()) {
        picture_ = eq->picture;
        if (unknown_[k] == -1) unknown_[k] = eq->defaultUnknown;
        if (changeEventFlag_) layOut(*eq);
        // Read after the layout filled in any constant, so that this solve
        // already uses it.
        FieldValues values;
        for (int i = 0; i < kFieldCount; ++i) values.read(i, fieldText(i));
        result = eq->resultFor(unknown_[k], values);
    }
    if (topic.quietUntilLaunched && !launchComplete_) return;
    roundingMethod(result);
}

void FormulaSession::layOut(const Equation& eq) {
    fieldNum(eq.rowCount);
    for (const Prefill& p : eq.prefills) {
        if (validRow(p.row) && parseNumber(fieldText(p.row)) == 0.0) setFieldText(p.row, p.text);
    }
    title_ = eq.title;
    description_ = eq.description;
    for (int r = 0; r < kFieldCount; ++r) {
        const FieldRow& data = eq.rows[static_cast<std::size_t>(r)];
        Row& row = fields_[static_cast<std::size_t>(r)];
        if (!data.keepsLabels) {
            row.label = data.label;
            row.unit = data.unit;
        }
        row.abbreviation = data.abbreviation;
        row.meaning = data.meaning;
    }
}

void FormulaSession::fieldNum(int rows) {
    for (int i = 0; i < kFieldCount; ++i) fields_[static_cast<std::size_t>(i)].shown = i < rows;
    rowsShown_ = rows;
    const auto k = static_cast<std::size_t>(key());
    if (unknown_[k] == -1) unknown_[k] = rows;
    const int unknownRow = unknown_[k] - 1;
    for (int j = 0; j < kFieldCount; ++j) {
        if (j == unknownRow) {
            if (live()) fields_[static_cast<std::size_t>(j)].background = kRowUnknown;
            colourMarker(j, kMarkerUnknown);
        } else {
            colourRow(j, kRowPlain, kMarkerPlain);
        }
    }
}

void FormulaSession::roundingMethod(float result) {
    const int unknown = unknownOf(key());
    if (unknown < 1 || unknown > kFieldCount) return;  // no unknown chosen for this key
    if (auto text = roundedText(result, roundingType_)) setFieldText(unknown - 1, *text);
}

}  // namespace orrimax::formula
