#pragma once
// What the oscillations window shows, as a model the window renders: the
// oscillator's fields, the time span and zoom of the graph, the curves shown,
// the pointer read-out, the data panel and the page of the middle column.
//
// The zoom is a factor (1 = 100 %) read from the zoom box's text in percent.
// Analyze (also a new span or zoom) repaints the graph and rewrites the data
// panel; a curve switched on or off repaints the graph alone; editing a field
// changes neither until then.
#include <array>
#include <string>
#include <string_view>

#include "core/oscillations/oscillation_graph.h"
#include "core/oscillations/oscillation_panels.h"
#include "core/oscillations/oscillator_fields.h"

namespace orrimax::oscillations {

// Rows of the zoom box, in percent.
inline constexpr std::array<const char*, 8> kZoomRows{"25", "50", "100", "250", "500", "1000", "2000", "5000"};
inline constexpr const char* kOpeningZoom = "100";

enum class GraphPage { Graph = 0, Formulas = 1 };
enum class Curve { Position, Velocity, Acceleration };

class OscillationsModel {
public:
    // The window opens: chooser rows with the spring chosen, the 2π span and
    // a zoom of 100 %.
    void open();

    OscillatorFields& fields() { return fields_; }
    const OscillatorFields& fields() const { return fields_; }

    void chooseSpan(int row);
    void setZoomText(std::string_view text);
    void analyze();
    void showCurve(Curve curve, bool shown);
    void pointAt(int x);
    void togglePage();

    // The hidden second-wave page: its amplitude slider writes its value.
    void setExtraAmplitudeSlider(int value);

    int spanRow() const { return spanRow_; }
    const std::array<const char*, 9>& ticks() const { return ticks_; }
    double zoom() const { return zoom_; }
    const std::string& zoomText() const { return zoomText_; }
    CurveChoice curves() const { return curves_; }
    const GraphReadout& readout() const { return readout_; }
    const DataPanel& panel() const { return panel_; }
    GraphPage page() const { return page_; }
    const std::string& pageButtonCaption() const { return pageButton_; }
    const std::string& extraAmplitudeText() const { return amp22_; }
    // Bumped at every repaint request.
    int repaints() const { return repaints_; }

    GraphInputs graphInputs() const;
    draw::Picture graph() const { return oscillationGraph(graphInputs()); }

private:
    OscillatorFields fields_;
    int spanRow_ = -1;
    std::array<const char*, 9> ticks_ = kTimeSpans[0].ticks;
    double zoom_ = 0;
    std::string zoomText_;
    CurveChoice curves_;
    GraphReadout readout_;
    DataPanel panel_;
    GraphPage page_ = GraphPage::Graph;
    std::string pageButton_ = "More Info";
    std::string amp22_, freq22_, amp33_, freq33_;
    int repaints_ = 0;
};

}  // namespace orrimax::oscillations
