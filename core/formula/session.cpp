#include "core/formula/session.h"

#include "core/formula/rounding.h"
#include "core/numbers/number_text.h"

namespace orrimax::formula {

namespace {
constexpr int kFirstTopic = 0;
constexpr int kLastTopic = kTopicCount - 1;
}  // namespace

FormulaSession::FormulaSession() {
    for (int i = 0; i < kFieldCount; ++i) {
        fields_[static_cast<std::size_t>(i)].marker = kMarkerAtCreation[i];
        fields_[static_cast<std::size_t>(i)].background = kRowAtCreation[i];
    }
}

const FormulaSession::Row& FormulaSession::rowAt(int row) const {
    static const Row kNoRow = [] {
        Row r;
        r.shown = false;
        return r;
    }();
    return validRow(row) ? fields_[static_cast<std::size_t>(row)] : kNoRow;
}

void FormulaSession::applySettings(const FormulaSettings& settings) {
    roundingType_ = settings.roundingType;
    calcMode_ = settings.calcMode;
    checkUpdates_ = settings.checkUpdates;
}

void FormulaSession::open() {
    for (auto& values : store_) values.fill(0.0f);
    unknown_.fill(-1);
    unknown_[0] = 5;
    selectTopic(kFirstTopic);
    selectEquation(0);
    // Only now: the start-up solves of the first topic write no result.
    launchComplete_ = true;
}

// --- Lists ---------------------------------------------------------------

void FormulaSession::selectTopic(int row) {
    const Topic* topic = topicAt(row);
    if (!topic) return;  // no topic: the equation list keeps its rows
    topicRow_ = row;
    equationRows_ = topic->equations;
    equationRow_ = -1;
    selectEquation(0);
}

void FormulaSession::selectEquation(int row) {
    if (row < -1 || row >= static_cast<int>(equationRows_.size())) return;
    equationRow_ = row;
    // Restore the stored values; in live calculation each restored text is
    // stored back and solved as it is written.
    for (int i = 0; i < kFieldCount; ++i)
        setFieldText(i, restoredText(store_[static_cast<std::size_t>(key())][static_cast<std::size_t>(i)]));
    changeEventFlag_ = true;
    redirector();
    changeEventFlag_ = false;
    // The strip waits for a click or key in a value field to bind again.
    slider_.controlsEnabled = false;
    slider_.varName = "--";
    slider_.unitName = "--";
}

KeyOutcome FormulaSession::topicListKey(NavKey key) {
    KeyOutcome out{.handled = true};
    switch (key) {
    case NavKey::Right:
        selectEquation(0);
        out.focus = FocusTarget::EquationList;
        break;
    case NavKey::Up:
        if (topicRow_ > kFirstTopic) selectTopic(topicRow_ - 1);
        break;
    case NavKey::Down:
        if (topicRow_ < kLastTopic) selectTopic(topicRow_ + 1);
        break;
    default: break;
    }
    return out;
}

KeyOutcome FormulaSession::equationListKey(NavKey key) {
    KeyOutcome out{.handled = true};
    switch (key) {
    case NavKey::Left: out.focus = FocusTarget::TopicList; break;
    case NavKey::Right:
        out.focus = FocusTarget::Field;
        out.focusRow = 0;
        out.selectAllRow = 0;  // entered by the keyboard: typing replaces the value
        break;
    case NavKey::Up:
        if (equationRow_ > 0) selectEquation(equationRow_ - 1);
        break;
    case NavKey::Down:
        if (equationRow_ < static_cast<int>(equationRows_.size()) - 1) selectEquation(equationRow_ + 1);
        break;
    default: break;
    }
    return out;
}

// --- Value rows ------------------------------------------------------------

void FormulaSession::editField(int row, std::string_view text) {
    if (validRow(row)) setFieldText(row, text);
}

KeyOutcome FormulaSession::fieldKeyDown(int row, NavKey key) {
    KeyOutcome out;
    if (!validRow(row)) return out;
    switch (key) {
    case NavKey::Left:
        out = {.handled = true, .focus = FocusTarget::EquationList};
        break;
    case NavKey::Return:
    case NavKey::Enter:
    case NavKey::Down:
        // No wrap-around: the last shown field keeps the key.
        if (row < kFieldCount - 1 && rowShown(row + 1))
            out = {.handled = true, .focus = FocusTarget::Field, .focusRow = row + 1, .selectAllRow = row + 1};
        break;
    case NavKey::Up:
        if (row > 0) out = {.handled = true, .focus = FocusTarget::Field, .focusRow = row - 1, .selectAllRow = row - 1};
        break;
    default: break;
    }
    return out;
}

void FormulaSession::fieldClicked(int row) {
    if (!validRow(row)) return;
    fieldInputSelection_ = row;
    fieldInputMethod();
    const int unknownRow = unknownOf(key()) - 1;
    for (int e = 0; e < kFieldCount; ++e) {
        if (e == unknownRow) {
            if (live()) colourMarker(e, kMarkerUnknown);
        } else {
            colourMarker(e, e == fieldInputSelection_ ? kMarkerSlider : kMarkerPlain);
        }
    }
}

void FormulaSession::fieldKeyReleased(int row) {
    if (!validRow(row)) return;
    fieldInputSelection_ = row;
    fieldInputMethod();
    for (int e = 0; e < kFieldCount; ++e) colourMarker(e, e == row ? kMarkerSlider : kMarkerPlain);
    if (live()) colourMarker(unknownOf(key()) - 1, kMarkerUnknown);
}

void FormulaSession::rowClicked(int row) {
    if (!validRow(row)) return;
    const int k = key();
    for (int i = 0; i < kFieldCount; ++i) {
        if (i != row) {
            colourRow(i, kRowPlain, kMarkerPlain);
        } else {
            if (live()) fields_[static_cast<std::size_t>(i)].background = kRowUnknown;
            colourMarker(i, kMarkerUnknown);
        }
    }
    unknown_[static_cast<std::size_t>(k)] = row + 1;
    if (live()) {
        colourMarker(fieldInputSelection_, kMarkerSlider);
        colourMarker(row, kMarkerUnknown);
    }
    // The value the field shows before it is solved.
    store_[static_cast<std::size_t>(k)][static_cast<std::size_t>(row)] = parseNumberF(fieldText(row));
    redirector();
    if (!live()) colourMarker(row, kMarkerUnknown);
}

// --- Store ---------------------------------------------------------------------

int FormulaSession::unknownOf(int key) const {
    return key >= 0 && key < kKeyCount ? unknown_[static_cast<std::size_t>(key)] : -1;
}

float FormulaSession::storedValue(int key, int row) const {
    if (key < 0 || key >= kKeyCount || !validRow(row)) return 0.0f;
    return store_[static_cast<std::size_t>(key)][static_cast<std::size_t>(row)];
}

// --- Menu commands -------------------------------------------------------------

void FormulaSession::liveCalculation() {
    const bool wasClassic = !live();
    calcMode_ = 0;
    if (!wasClassic || !launchComplete_) return;
    // What the fields show was typed, cleared, swept or solved in classic
    // calculation and not stored. Live calculation keeps what it shows: the
    // values are stored as an edit would store them and solved once, so the
    // result matches them and leaving the equation loses none of them.
    const auto k = static_cast<std::size_t>(key());
    for (int i = 0; i < kFieldCount; ++i) store_[k][static_cast<std::size_t>(i)] = parseNumberF(fieldText(i));
    redirector();
}

void FormulaSession::classicCalculation() {
    calcMode_ = 1;
    greyAllMarkers();
}

void FormulaSession::selectField(int index) {
    // The items of hidden fields are hidden too, but a shortcut may still arrive.
    if (!validRow(index) || index >= rowsShown_) return;
    const int k = key();
    for (int i = 0; i < kFieldCount; ++i) {
        if (i == index) {
            if (live()) fields_[static_cast<std::size_t>(i)].background = kRowUnknown;
            colourMarker(i, kMarkerUnknown);
        } else {
            colourRow(i, kRowPlain, kMarkerPlain);
        }
    }
    unknown_[static_cast<std::size_t>(k)] = index + 1;
    colourMarker(fieldInputSelection_, kMarkerSlider);
    if (!live()) redirector();  // live: the next edit solves for it
    colourMarker(index, kMarkerUnknown);
}

void FormulaSession::clearFormula() {
    for (int i = 0; i < kFieldCount; ++i) setFieldText(i, "0");
}

// --- Colours ---------------------------------------------------------------------

void FormulaSession::colourMarker(int row, Rgb colour) {
    if (validRow(row)) fields_[static_cast<std::size_t>(row)].marker = colour;
}

void FormulaSession::colourRow(int row, Rgb background, Rgb marker) {
    if (!validRow(row)) return;
    fields_[static_cast<std::size_t>(row)].background = background;
    fields_[static_cast<std::size_t>(row)].marker = marker;
}

void FormulaSession::greyAllMarkers() {
    for (int i = 0; i < kFieldCount; ++i) colourMarker(i, kMarkerPlain);
}

}  // namespace orrimax::formula
