#include "core/projectile/simulator_model.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/numbers/number_text.h"
#include "core/projectile/grid_scale.h"
#include "core/projectile/ideal_flight.h"
#include "core/projectile/planet_presets.h"
#include "core/projectile/pointer_readout.h"

namespace orrimax::projectile {

namespace {

// How each launch field's text change is handled.
struct FieldHandling {
    LaunchField field;
    bool ignoresEmpty;        // an empty text runs nothing
    bool refillsTable;        // the recalculation refills the table on show
    bool setsMask;            // the drag constant takes its input mask
    bool rebuildsIdealTable;  // afterwards the ideal table is rebuilt whatever the page
};
constexpr FieldHandling kFieldHandling[] = {
    {LaunchField::InitialVelocity, true, true, false, true},
    {LaunchField::Theta, true, true, false, false},
    {LaunchField::VerticalDistance, true, true, false, false},
    // Typed gravity refills the table on show as every other launch field
    // does: the table and its row belong to the gravity in the field.
    {LaunchField::Gravity, true, true, false, false},
    {LaunchField::Landing, true, true, false, false},
    {LaunchField::Mass, false, true, false, false},
    {LaunchField::KConstant, true, true, true, false},
};

// The three sliders: the field each writes, and whether it then runs the
// recalculation once more itself (without the table refill).
struct SliderBinding {
    int slider;
    LaunchField field;
    int maximum;
    bool recalculatesAfter;
};
constexpr SliderBinding kSliders[] = {
    {1, LaunchField::InitialVelocity, 250, true},
    {2, LaunchField::Theta, 90, true},
    {3, LaunchField::VerticalDistance, 250, false},
};

// What choosing a segment of the page selector does.
enum class Fill { None, IdealTable, DragTable };
struct SegmentAction {
    int segment;
    Page page;
    bool needsDrag;  // the rest happens only while drag is on
    bool recomputes;
    Fill fill;  // emptied before the recomputation, filled after it
};
constexpr SegmentAction kSegments[] = {
    {0, Page::Graph, false, true, Fill::None},
    {1, Page::IdealTable, false, true, Fill::IdealTable},
    {2, Page::DragTable, true, true, Fill::DragTable},
    {3, Page::Help, false, false, Fill::None},
};

// The order in which a recalled history slot is written back.
constexpr LaunchField kRecallOrder[] = {LaunchField::InitialVelocity, LaunchField::Theta,  LaunchField::Gravity,
                                        LaunchField::VerticalDistance, LaunchField::Landing, LaunchField::Mass,
                                        LaunchField::KConstant};

}  // namespace

SimulatorModel::SimulatorModel() : cellCount_(kCellCountAtOpen) {}

void SimulatorModel::open() {
    beginQuietEvent();
    selectPlanet(kEarthRow);  // writes "9.8" over "9.8": no change
    segment_ = 0;
    mainCalculation();  // the graph canvas opens: the first drawing, without the marker
    canvasTag_ = 1;
    N_ = 1;
    blueblack_ = 0;
}

std::string& SimulatorModel::textOf(LaunchField f) {
    return texts_.*(kLaunchFields[static_cast<std::size_t>(f)].text);
}

const std::string& SimulatorModel::fieldText(LaunchField f) const {
    return texts_.*(kLaunchFields[static_cast<std::size_t>(f)].text);
}

const std::string& SimulatorModel::tableFieldText(TableField f) const {
    switch (f) {
        case TableField::IdealStep: return idealStep_;
        case TableField::IdealTime: return idealTime_;
        case TableField::DragStep: return dragStep_;
        case TableField::DragTime: return dragTimeField_;
    }
    return idealStep_;
}

std::vector<std::string> SimulatorModel::takeMessages() {
    std::vector<std::string> out;
    out.swap(messages_);
    return out;
}

void SimulatorModel::editLaunchField(LaunchField f, std::string text) {
    beginUserEvent();
    typing_ = true;
    // A gravity changed without a key (pasted, cut or undone through the Edit
    // menu) is no planet's either: the planet menu turns to "Custom" as it
    // does for a key, unless the text is the shown planet's own value.
    if (f == LaunchField::Gravity && planetRow_ >= 0 && planetRow_ != kCustomRow &&
        text != kPlanetPresets[static_cast<std::size_t>(planetRow_)].gravityText)
        selectPlanet(kCustomRow);
    writeField(f, std::move(text));
}

void SimulatorModel::enterLaunchField() {
    beginUserEvent();
    if (dragEnabledPending_) {
        dragEnabledPending_ = false;
        messages_.push_back(kDragEnabledMessage);
    }
    if (noCurvePending_) {
        noCurvePending_ = false;
        if (!dragless_ && !drag_) tellNoCurve();
    }
    if (!impossiblePending_) return;
    impossiblePending_ = false;
    const LaunchInputs in = inputs();
    if (!computeIdealFlight(in.v0, in.theta, in.yi, std::fabs(in.g), in.yL, std::fabs(in.m)).valid()) reportImpossible();
}

void SimulatorModel::writeField(LaunchField f, std::string text) {
    std::string& current = textOf(f);
    if (current == text) return;
    current = std::move(text);
    onLaunchTextChanged(f);
}

void SimulatorModel::onLaunchTextChanged(LaunchField f) {
    const FieldHandling& h = kFieldHandling[static_cast<std::size_t>(f)];
    if (h.ignoresEmpty && textOf(f).empty()) return;
    recalculate(h.refillsTable, h.setsMask);
    if (h.rebuildsIdealTable) fillIdealTable();
}

// Once for one change, however many recalculations it runs (a slider step
// writes its field as well; an entered value may reset the landing height).
void SimulatorModel::tellNoCurve() {
    if (std::find(messages_.begin(), messages_.end(), kNoCurveMessage) == messages_.end())
        messages_.push_back(kNoCurveMessage);
}

void SimulatorModel::recalculate(bool refillTable, bool setsMask) {
    // Typing hears of it when the value is entered, as of a launch with no flight.
    if (!dragless_ && !drag_) {
        if (typing_) noCurvePending_ = true;
        else tellNoCurve();
    }
    if (setsMask) kMasked_ = true;
    storeInputs();
    findDragLandingTime();
    mainCalculation();
    if (refillTable) refillTableOnShow();
    ++N_;
}

void SimulatorModel::refillTableOnShow() {
    if (page_ == Page::IdealTable) {
        fillIdealTable();
        fillIdealRow();
    } else if (page_ == Page::DragTable) {
        fillDragTable();
        fillDragRow();
    }
}

void SimulatorModel::moveSlider(int slider, int value) {
    beginUserEvent();
    for (const SliderBinding& s : kSliders) {
        if (s.slider != slider) continue;
        writeField(s.field, std::to_string(std::clamp(value, 0, s.maximum)));
        if (s.recalculatesAfter) recalculate(false, false);
    }
}

void SimulatorModel::pressGravity() {
    beginUserEvent();
    recalculate(true, false);
}

void SimulatorModel::keyInGravity() {
    beginUserEvent();
    typing_ = true;  // a key on its way into the field
    selectPlanet(kCustomRow);
}

void SimulatorModel::choosePlanet(int row) {
    beginUserEvent();
    selectPlanet(row);
}

void SimulatorModel::selectPlanet(int row) {
    if (row < 0 || row >= static_cast<int>(kPlanetCount) || row == planetRow_) return;
    planetRow_ = row;
    planetChanged();
}

void SimulatorModel::planetChanged() {
    const PlanetPreset& p = kPlanetPresets[static_cast<std::size_t>(planetRow_)];
    if (!p.gravityText.empty()) writeField(LaunchField::Gravity, std::string(p.gravityText));
    refillTableOnShow();
}

void SimulatorModel::setDrag(bool on) {
    beginUserEvent();
    tickDrag(on);
}

void SimulatorModel::tickDrag(bool on) {
    if (drag_ == on) return;
    drag_ = on;
    curveSwitchChanged();
}

void SimulatorModel::setIdeal(bool on) {
    beginUserEvent();
    if (dragless_ == on) return;
    dragless_ = on;
    curveSwitchChanged();
}

void SimulatorModel::curveSwitchChanged() { recomputeAndStore(); }

void SimulatorModel::recomputeAndStore() {
    findDragLandingTime();
    mainCalculation();
    storeInputs();
}

void SimulatorModel::clickDisclosure() {
    beginUserEvent();
    dragOptionsShown_ = !dragOptionsShown_;
}

void SimulatorModel::chooseSegment(int index) {
    beginUserEvent();
    for (const SegmentAction& a : kSegments) {
        if (a.segment != index) continue;
        segment_ = index;
        page_ = a.page;
        if (a.needsDrag && !drag_) return;
        if (a.fill == Fill::IdealTable) setList(MotionList::Ideal, {});
        if (a.fill == Fill::DragTable) setList(MotionList::Drag, {});
        if (a.recomputes) recomputeAndStore();
        // The table, and the row at the typed time once it has been shown,
        // follow the launch as it stands now, however it was changed while
        // the page was away.
        if (a.fill == Fill::IdealTable) {
            fillIdealTable();
            if (!listRows(MotionList::IdealAtTime).empty()) fillIdealRow();
        }
        if (a.fill == Fill::DragTable) {
            fillDragTable();
            if (!listRows(MotionList::DragAtTime).empty()) fillDragRow();
        }
    }
}

void SimulatorModel::clickTrackButton() {
    beginUserEvent();
    if (trackCaption_ == "Track Drag") {
        trackCaption_ = "Track Ideal";
        blueblack_ = 1;
    } else if (trackCaption_ == "Track Ideal") {
        trackCaption_ = "Track Drag";
        blueblack_ = 0;
    }
}

void SimulatorModel::recallHistory() {
    beginUserEvent();
    if (drag_) {
        dragAlert_ = 1;
        tickDrag(false);
    }
    ++N_;
    if (N_ == InputHistory::kSlots) N_ = 0;
    const std::int64_t slot = N_;
    if (history_.slot(slot)) {
        // Each value is read just before its own write: the recalculation that
        // a write runs may store into this very slot.
        for (LaunchField f : kRecallOrder)
            writeField(f, formatMask(history_.slot(slot)->*kLaunchFields[static_cast<std::size_t>(f)].value, "-0.0##"));
    }
    findDragLandingTime();
    mainCalculation();
    if (dragAlert_ == 1) {
        dragAlert_ = 0;
        tickDrag(true);
    }
}

void SimulatorModel::pointerEntered() {
    beginQuietEvent();
    canvasTag_ = 1;
}

void SimulatorModel::pointerMoved(std::int64_t x, std::int64_t y) {
    beginQuietEvent();
    // No pointer reports a position beyond 32 bits; clamped there, the
    // read-out's 500 - y stays in range.
    x = std::clamp<std::int64_t>(x, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    y = std::clamp<std::int64_t>(y, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    pointerXText_ = std::to_string(x);
    pointerYText_ = std::to_string(500 - y);
    const ReadoutResult r = pointerReadout(inputs(), mainTime_, blueblack_, x, labels_);
    if (r.colourSet) readoutColour_ = r.colour;
    mouseX_ = x;
    mouseY_ = y;
    mainCalculation();
}

void SimulatorModel::pointerLeft() {
    beginQuietEvent();
    clearReadout(labels_);
    canvasTag_ = 0;
    mainCalculation();
}

void SimulatorModel::generateIdealTable() {
    beginUserEvent();
    setList(MotionList::Ideal, {});
    fillIdealTable();
}

void SimulatorModel::clearIdealTable() {
    beginUserEvent();
    setList(MotionList::Ideal, {});
}

void SimulatorModel::generateDragTable() {
    beginUserEvent();
    setList(MotionList::Drag, {});
    recomputeAndStore();
    if (!fillDragTable()) messages_.push_back(kMaxRowsMessage);
}

void SimulatorModel::clearDragTable() {
    beginUserEvent();
    setList(MotionList::Drag, {});
}

void SimulatorModel::editTableField(TableField f, std::string text) {
    beginUserEvent();
    switch (f) {
        case TableField::IdealStep: idealStep_ = std::move(text); break;
        case TableField::DragStep: dragStep_ = std::move(text); break;
        case TableField::IdealTime:
            idealTime_ = std::move(text);
            fillIdealRow();
            break;
        case TableField::DragTime:
            dragTimeField_ = std::move(text);
            fillDragRow();
            break;
    }
}

void SimulatorModel::selectHelpSlide(int row) {
    beginUserEvent();
    help_.select(row);
}

void SimulatorModel::nextHelpSlide() {
    beginUserEvent();
    help_.forward();
}

void SimulatorModel::previousHelpSlide() {
    beginUserEvent();
    help_.back();
}

std::string SimulatorModel::dragTimeText() const { return toText(dragTime_); }
std::string SimulatorModel::extentText() const { return extent_ ? toText(*extent_) : std::string(); }
std::string SimulatorModel::cellCountText() const { return toText(cellCount_); }
std::string SimulatorModel::runCountText() const { return std::to_string(N_); }

}  // namespace orrimax::projectile
