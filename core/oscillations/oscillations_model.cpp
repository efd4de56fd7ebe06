/*
 * Holds the window's settings and refreshes what depends on them: a new span or zoom goes through
 * analyze, which rewrites the panel and counts a repaint, while a curve switch only counts one.
 * graphInputs and pointAt read the fields at the moment of the call; the panel keeps the texts of
 * the last analyze.
 */
#include "core/oscillations/oscillations_model.h"

#include "core/numbers/number_text.h"

namespace orrimax::oscillations {

void OscillationsModel::open() {
    // The fields come first because chooseSpan runs analyze, which takes the panel's units from
    // the chosen row.
    fields_.open();
    chooseSpan(0);
    // The zoom box and the factor agree from the start.
    zoomText_ = kOpeningZoom;
    zoom_ = parseNumber(zoomText_) / 100;
}

void OscillationsModel::chooseSpan(int row) {
    // An unknown row leaves span, ticks and panel as they were.
    if (row < 0 || row >= int(kTimeSpans.size())) return;
    spanRow_ = row;
    ticks_ = kTimeSpans[std::size_t(row)].ticks;
    analyze();
}

void OscillationsModel::setZoomText(std::string_view text) {
    zoomText_ = text;
    zoom_ = parseNumber(text) / 100;
    analyze();
}

void OscillationsModel::analyze() {
    ++repaints_;
    panel_ = dataPanelFor(fields_, panel_);
}

void OscillationsModel::showCurve(Curve curve, bool shown) {
    switch (curve) {
        case Curve::Position: curves_.position = shown; break;
        case Curve::Velocity: curves_.velocity = shown; break;
        case Curve::Acceleration: curves_.acceleration = shown; break;
    }
    ++repaints_;
}

// The old read-out goes in as well, so its time text can be kept when no span is chosen.
void OscillationsModel::pointAt(int x) { readout_ = readoutAt(fields_, spanRow_, x, curves_, readout_); }

void OscillationsModel::togglePage() {
    // The caption names the page the button leads to, so it changes together with page_.
    if (page_ == GraphPage::Graph) {
        pageButton_ = "Show Graph";
        page_ = GraphPage::Formulas;
    } else {
        pageButton_ = "More Info";
        page_ = GraphPage::Graph;
    }
}

void OscillationsModel::setExtraAmplitudeSlider(int value) { amp22_ = toText(double(value)); }

GraphInputs OscillationsModel::graphInputs() const {
    GraphInputs in;
    in.motion = motionFrom(fields_);
    in.spanRow = spanRow_;
    in.zoom = zoom_;
    in.showPosition = curves_.position;
    in.showVelocity = curves_.velocity;
    in.showAcceleration = curves_.acceleration;
    in.extraWaves = {ExtraWave{parseNumber(amp22_), parseNumber(freq22_)},
                     ExtraWave{parseNumber(amp33_), parseNumber(freq33_)}};
    return in;
}

}  // namespace orrimax::oscillations
