// The simulator's computing steps: history store, drag landing time, main
// calculation with grid and picture, the motion tables and the colon form.
#include <cmath>

#include "core/numbers/number_text.h"
#include "core/projectile/colon_dots.h"
#include "core/projectile/drag_flight.h"
#include "core/projectile/grid_scale.h"
#include "core/projectile/ideal_flight.h"
#include "core/projectile/result_panels.h"
#include "core/projectile/simulator_model.h"

namespace orrimax::projectile {

void SimulatorModel::storeInputs() { history_.store(N_, inputs()); }

void SimulatorModel::findDragLandingTime() {
    if (!drag_) return;  // the last landing time stays
    const LaunchInputs in = inputs();
    const LandingTerms terms{in.v0, in.theta, std::fabs(in.g), in.yi, in.yL, in.k};
    const LandingResult r = findLandingTime(terms);
    dragStatus_ = r.status;
    dragTime_ = r.time;
}

// The flight under drag has figures to show unless there is no drag or the
// flight never comes down.
bool SimulatorModel::dragAvailable(const LaunchInputs& in) const {
    if (dragStatus_ == LandingStatus::NotReached) return false;
    return !isNoDrag(in.k);
}

void SimulatorModel::applyGridScale() {
    if (extent_) {
        if (const auto scale = gridScaleFor(*extent_)) {
            cellCount_ = scale->cellCount;
            labels_.set(PanelLabel::idealGridSize, scale->label);
        }
    }
    const auto& shown = labels_.text(PanelLabel::idealGridSize);
    labels_.set(PanelLabel::dragGridSize, shown ? *shown : std::string(kGridsizeAtOpen));
}

void SimulatorModel::mainCalculation() {
    drawing_ = std::make_shared<draw::Picture>(500, 500);
    LaunchInputs in = inputs();
    in.g = std::fabs(in.g);
    in.m = std::fabs(in.m);
    const double Td = dragTime_;

    const IdealFlight ideal = computeIdealFlight(in.v0, in.theta, in.yi, in.g, in.yL, in.m);
    mainTime_ = ideal.T;
    if (!ideal.valid()) {
        // Only the user's own change hears of it, once; typing hears of it
        // when the value is entered.
        if (userEvent_ && !impossibleReported_) {
            if (typing_) impossiblePending_ = true;
            else reportImpossible();
        }
        return;
    }
    impossiblePending_ = false;

    double extent = 0;
    if (graphExtent(ideal.X, ideal.Hm, &extent)) extent_ = extent;
    applyGridScale();
    drawGraphFrame(*drawing_, cellCount_);

    const DragMotion motion{in.v0, ideal.thetaR, in.g, in.k, in.yi};
    const GraphScale scale{ideal.X, ideal.Hm};
    if (scale.drawable() && page_ == Page::Graph) {
        FlightCurves c;
        c.scale = scale;
        c.vx0 = ideal.vx0;
        c.vy0 = ideal.vy0;
        c.g = in.g;
        c.yi = in.yi;
        c.T = ideal.T;
        c.idealOn = dragless_;
        c.drag = motion;
        c.dragTime = Td;
        c.dragOn = drag_;
        c.markerOn = canvasTag_ == 1;
        c.pointerColumn = static_cast<double>(mouseX_);
        drawFlightCurves(*drawing_, c);
    }

    const PanelFigures figures = panelFigures(in, ideal, computeDragFigures(motion, Td, in.m), Td);
    const bool available = dragAvailable(in);
    if (drag_) writeDragPanel(labels_, figures, available, PanelForm::Standard);
    if (dragless_) writeIdealPanel(labels_, figures, PanelForm::Standard);
    writeComparisonPanel(labels_, figures, dragless_, drag_, available);

    shownPicture_ = drawing_;
    ++graphRevision_;
}

// The reset of the landing height recalculates, nested, without a second
// message.
void SimulatorModel::reportImpossible() {
    impossibleReported_ = true;
    impossiblePending_ = false;
    messages_.push_back(kImpossibleMessage);
    writeField(LaunchField::Landing, "0");
}

void SimulatorModel::composeColonForm() {
    beginUserEvent();
    const LaunchInputs in = inputs();  // gravity and mass as typed
    const double Td = dragTime_;
    const IdealFlight ideal = computeIdealFlight(in.v0, in.theta, in.yi, in.g, in.yL, in.m);
    if (!ideal.valid()) {
        messages_.push_back(kColonImpossibleMessage);
        return;
    }
    mainTime_ = ideal.T;
    double extent = 0;
    if (graphExtent(ideal.X, ideal.Hm, &extent)) extent_ = extent;
    applyGridScale();

    const DragMotion motion{in.v0, ideal.thetaR, in.g, in.k, in.yi};
    if (drawing_ && page_ == Page::Graph && graphExtent(ideal.X, ideal.Hm, &extent)) {
        ColonDots d;
        d.extent = extent;
        d.vx0 = ideal.vx0;
        d.vy0 = ideal.vy0;
        d.g = in.g;
        d.yi = in.yi;
        d.T = ideal.T;
        d.idealOn = dragless_;
        d.drag = motion;
        d.dragTime = Td;
        d.dragOn = drag_;
        drawColonDots(*drawing_, d);  // shown at the graph's next paint
    }

    const PanelFigures figures = panelFigures(in, ideal, computeDragFigures(motion, Td, in.m), Td);
    const bool available = dragAvailable(in);
    if (drag_) writeDragPanel(labels_, figures, available, PanelForm::Colon);
    if (dragless_) writeIdealPanel(labels_, figures, PanelForm::Colon);
    writeComparisonPanel(labels_, figures, dragless_, drag_, available);
}

void SimulatorModel::setList(MotionList l, const std::vector<MotionRow>& rows) {
    List& list = lists_[index(l)];
    list.rows.clear();
    for (const MotionRow& r : rows) list.rows.push_back({rowCells(r), compactRowCells(r)});
    ++list.revision;
}

void SimulatorModel::fillIdealTable() {
    setList(MotionList::Ideal, idealMotionTable(inputs(), mainTime_, parseNumber(idealStep_)).rows);
}

void SimulatorModel::fillIdealRow() {
    setList(MotionList::IdealAtTime, {idealRowAt(inputs(), parseNumber(idealTime_))});
}

bool SimulatorModel::fillDragTable() {
    if (!drag_) {
        // Typing hears of it when the value is entered, as of a launch with no flight.
        if (typing_) dragEnabledPending_ = true;
        else messages_.push_back(kDragEnabledMessage);
        tickDrag(true);  // its action computes the landing time before the rows are built
    }
    const MotionTable t = dragMotionTable(inputs(), dragTime_, parseNumber(dragStep_));
    setList(MotionList::Drag, t.rows);
    return !t.capped;
}

void SimulatorModel::fillDragRow() {
    setList(MotionList::DragAtTime, {dragRowAt(inputs(), parseNumber(dragTimeField_))});
}

}  // namespace orrimax::projectile
