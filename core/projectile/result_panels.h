#pragma once
// Texts of the three result pages (Ideal, Drag, Comparison). Each text is a
// prefix, the figure under a pattern mask, a unit suffix and, for the rows so
// marked, a carriage return (character 13). Degrees show as " º" (U+00BA).
// The launch components on the Ideal and Drag pages are those of the flights:
// Vxi = cos(theta pi/180) v0, Vyi likewise with sin. Differences on the
// Comparison page are ideal minus drag.
//
// A launch whose vertical speed is not above 0 shows the launch height as the
// maximum height and 0 s as its time, for both flights and on every page; one
// that climbs shows its apex, also at an angle below 0 (-350º, or a negative
// speed at a downward angle). The Ideal page's Hm line ends without a carriage
// return for an angle below 0.
//
// The main calculation writes the standard form; the colon-form composer
// writes the Ideal and Drag pages with "Vi: ", "A: " and so on. A flight under
// drag that has no landing time (no drag, or it never comes down) shows its
// figures as unavailable ("N/A") instead of numbers.
#include "core/projectile/drag_flight.h"
#include "core/projectile/ideal_flight.h"
#include "core/projectile/launch_inputs.h"
#include "core/projectile/panel_labels.h"

namespace orrimax::projectile {

inline constexpr const char* kUnavailable = "N/A";

// Every figure the pages show.
struct PanelFigures {
    double v0 = 0, vxi = 0, vyi = 0, g = 0, theta = 0;                 // launch
    double T = 0, X = 0, Hm = 0, Hmt = 0, Vf = 0, Fke = 0;             // ideal flight
    double Td = 0, Xd = 0, Hmd = 0, Hmtd = 0, Vfd = 0, Fked = 0;       // flight under drag
    double dT = 0, dX = 0, dHmt = 0, dHm = 0, dVf = 0;                 // ideal minus drag
};

// `in` carries g and m as the caller uses them (|g| and |m| for the main calculation).
PanelFigures panelFigures(const LaunchInputs& in, const IdealFlight& ideal, const DragFigures& drag,
                          double dragTime);

enum class PanelForm { Standard, Colon };

void writeDragPanel(LabelBoard& board, const PanelFigures& f, bool dragAvailable, PanelForm form);
void writeIdealPanel(LabelBoard& board, const PanelFigures& f, PanelForm form);
// Ideal rows while the ideal flight is on, drag rows while drag is on,
// differences while both are; otherwise a row's bare prefix, or an empty difference.
void writeComparisonPanel(LabelBoard& board, const PanelFigures& f, bool idealOn, bool dragOn,
                          bool dragAvailable);

}  // namespace orrimax::projectile
