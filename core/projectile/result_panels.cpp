/*
 * Turns the results of a flight without drag and a flight under drag into the label texts of the
 * drag, ideal and comparison pages. panelFigures runs first and gathers the launch inputs, both
 * flights' results and their differences into one PanelFigures. The three write functions then
 * walk constant tables whose rows pair a label with a prefix, a figure, a mask and a unit, and put
 * the texts on the LabelBoard. Each text goes in twice, in fixed form and with its number in
 * exponent form. A write covers every row of its table, so no label of that page keeps the text of
 * an earlier calculation.
 */
#include "core/projectile/result_panels.h"

#include <cmath>
#include <string>

#include "core/numbers/number_text.h"

namespace orrimax::projectile {

namespace {

constexpr const char* kCr = "\r";

enum class Cr { Yes, No, UnlessDownward };  // UnlessDownward: a CR only for theta >= 0

// One label's recipe. The figure is a pointer to member, so the tables can be compile-time
// constants while the values come from whichever PanelFigures is passed to writeRows.
struct PanelRow {
    PanelLabel label;
    const char* prefix;
    double PanelFigures::*figure;
    const char* mask;
    const char* suffix;
    Cr cr;
    bool dragFlight;  // the figure belongs to the flight under drag
};

using F = PanelFigures;
using L = PanelLabel;

constexpr PanelRow kDragRows[] = {
    {L::draginitialvelocity, "Vi = ", &F::v0, "0.00", " m/s", Cr::Yes, false},
    {L::dragvxvelocity, "Vxi = ", &F::vxi, "0.00", " m/s", Cr::Yes, false},
    {L::dragvyvelocity, "Vyi = ", &F::vyi, "0.00", " m/s", Cr::Yes, false},
    {L::dgravity, "g = ", &F::g, "0.00", " m/s²", Cr::Yes, false},
    {L::dangle, "θ = ", &F::theta, "0.00", " º", Cr::Yes, false},
    {L::timedrag, "T = ", &F::Td, "0.000", " s", Cr::Yes, true},
    {L::draggingdistance, "X = ", &F::Xd, "0.00", " m", Cr::Yes, true},
    {L::dragfinalvelocity, "Vf = ", &F::Vfd, "0.00", " m/s", Cr::Yes, true},
    {L::dragheighttime, "Hmt = ", &F::Hmtd, "0.0##", " s", Cr::No, true},
    {L::dragfke, "Fke = ", &F::Fked, "0.00", " J", Cr::Yes, true},
    {L::dragheightmax, "Hm = ", &F::Hmd, "0.0##", " m", Cr::No, true},
};

// No row here depends on the flight under drag, so each one shows its number whatever
// dragAvailable says.
constexpr PanelRow kIdealRows[] = {
    {L::initialvelocityd, "Vi = ", &F::v0, "0.00", " m/s", Cr::Yes, false},
    {L::vhorizontalcomponentd, "Vxi = ", &F::vxi, "-0.00", " m/s", Cr::Yes, false},
    {L::vverticalcomponentd, "Vyi = ", &F::vyi, "-0.00", " m/s", Cr::Yes, false},
    {L::finalvelocityd, "Vf = ", &F::Vf, "0.00", " m/s", Cr::Yes, false},
    {L::gravityd, "g = ", &F::g, "0.00", " m/s²", Cr::Yes, false},
    {L::thetad, "θ = ", &F::theta, "0.00", " º", Cr::Yes, false},
    {L::timed, "T = ", &F::T, "0.000", " s", Cr::Yes, false},
    {L::distanced, "X = ", &F::X, "0.00", " m", Cr::Yes, false},
    {L::heightmaximumdistanced, "Hm = ", &F::Hm, "0.00", " m", Cr::UnlessDownward, false},
    {L::heighttimed, "Hmt = ", &F::Hmt, "0.00", " s", Cr::Yes, false},
    {L::idealFke, "Fke = ", &F::Fke, "0.00", " J", Cr::No, false},
};

// Same labels and figures as kDragRows under colon prefixes; a label added to one table must be
// added to the other, or it keeps its old text in that form.
constexpr PanelRow kColonDragRows[] = {
    {L::draginitialvelocity, "Vi: ", &F::v0, "0.00", " m/s", Cr::Yes, false},
    {L::dragvxvelocity, "Vxi: ", &F::vxi, "0.00", " m/s", Cr::Yes, false},
    {L::dragvyvelocity, "Vyi: ", &F::vyi, "0.00", " m/s", Cr::Yes, false},
    {L::dgravity, "g: ", &F::g, "0.00", " m/s²", Cr::Yes, false},
    {L::dangle, "A: ", &F::theta, "0.00", " º", Cr::Yes, false},
    {L::timedrag, "T: ", &F::Td, "0.000", " s", Cr::Yes, true},
    {L::draggingdistance, "X: ", &F::Xd, "0.00", " m", Cr::Yes, true},
    {L::dragfinalvelocity, "Vf: ", &F::Vfd, "0.00", " m/s", Cr::Yes, true},
    {L::dragheighttime, "Hmt: ", &F::Hmtd, "0.0##", " s", Cr::No, true},
    {L::dragfke, "Fke: ", &F::Fked, "0.00", " J", Cr::Yes, true},
    {L::dragheightmax, "Hm: ", &F::Hmd, "0.0##", " m", Cr::No, true},
};

// Differs from kIdealRows in more than the prefixes: both velocity components use the mask "0.00"
// instead of "-0.00", and the Hm row ends in a CR for downward launches too.
constexpr PanelRow kColonIdealRows[] = {
    {L::initialvelocityd, "Vi: ", &F::v0, "0.00", " m/s", Cr::Yes, false},
    {L::vhorizontalcomponentd, "Vxi: ", &F::vxi, "0.00", " m/s", Cr::Yes, false},
    {L::vverticalcomponentd, "Vyi: ", &F::vyi, "0.00", " m/s", Cr::Yes, false},
    {L::finalvelocityd, "Vf: ", &F::Vf, "0.00", " m/s", Cr::Yes, false},
    {L::gravityd, "g: ", &F::g, "0.00", " m/s²", Cr::Yes, false},
    {L::thetad, "A: ", &F::theta, "0.00", " º", Cr::Yes, false},
    {L::timed, "T: ", &F::T, "0.000", " s", Cr::Yes, false},
    {L::distanced, "X: ", &F::X, "0.00", " m", Cr::Yes, false},
    {L::heightmaximumdistanced, "Hm: ", &F::Hm, "0.00", " m", Cr::Yes, false},
    {L::heighttimed, "Hmt: ", &F::Hmt, "0.00", " s", Cr::Yes, false},
    {L::idealFke, "Fke: ", &F::Fke, "0.00", " J", Cr::No, false},
};

// Which flights must be switched on for a comparison row to show a figure; Both marks the
// difference rows.
enum class Needs { Ideal, Drag, Both };

struct ComparisonRow {
    PanelLabel label;
    Needs needs;
    const char* prefix;  // also the text while the row's flight is off (differences: empty)
    double PanelFigures::*figure;
    const char* mask;
    const char* suffix;
    bool cr;
};

constexpr ComparisonRow kComparisonRows[] = {
    {L::basictime, Needs::Ideal, "T: ", &F::T, "0.000", " s", true},
    {L::dragtime, Needs::Drag, "T: ", &F::Td, "0.000", " s", true},
    {L::minustime, Needs::Both, "", &F::dT, "0.000", " s", true},
    {L::basicdistance, Needs::Ideal, "D: ", &F::X, "0.000", " m", true},
    {L::dragdistance, Needs::Drag, "D: ", &F::Xd, "0.00", " m", true},
    {L::minusdistance, Needs::Both, "", &F::dX, "0.000", " m", true},
    {L::compareheightmaxtime, Needs::Ideal, "Hmt: ", &F::Hmt, "0.000", " s", false},
    {L::compareheightmaxtimedrag, Needs::Drag, "Hmt: ", &F::Hmtd, "0.000", " s", false},
    {L::heighttimedifference, Needs::Both, "", &F::dHmt, "-0.0##", " s", false},
    {L::cheightmax, Needs::Ideal, "Hm: ", &F::Hm, "0.0##", " m", false},
    {L::cdheightmax, Needs::Drag, "Hm: ", &F::Hmd, "0.0##", " m", false},
    {L::cheightdifference, Needs::Both, "", &F::dHm, "0.0##", " m", false},
    {L::cfinalvelocity, Needs::Ideal, "Vf: ", &F::Vf, "0.000", " m/s", false},
    {L::cdfinalvelocity, Needs::Drag, "Vf: ", &F::Vfd, "0.0##", " m/s", false},
    {L::vfdifference, Needs::Both, "", &F::dVf, "0.0##", " m/s", false},
};

// `compact`: the number in exponent form under the mask's own places ("0.00e").
std::string figureText(const char* prefix, double value, const char* mask, const char* suffix, bool cr,
                       bool available, bool compact = false) {
    // Builds prefix, number, unit and CR in that order: prefix "T = ", mask "0.000" and suffix "
    // s" give "T = ", the number, " s" and the CR, and the compact form only changes the mask to
    // "0.000e". An unavailable figure is never formatted and loses its unit but keeps its prefix
    // and CR, so both forms are then the same text.
    std::string s = prefix;
    if (available) {
        s += formatMaskCarried(value, compact ? std::string(mask) + "e" : std::string(mask));
        s += suffix;
    } else {
        s += kUnavailable;
    }
    if (cr) s += kCr;
    return s;
}

template <std::size_t N>
void writeRows(LabelBoard& board, const PanelRow (&rows)[N], const PanelFigures& f, bool dragAvailable) {
    for (const PanelRow& r : rows) {
        // Written as !(theta < 0) so that an angle of 0, or one that is not a number, still gets
        // the CR; at -30 the UnlessDownward row goes without it.
        const bool cr = r.cr == Cr::Yes || (r.cr == Cr::UnlessDownward && !(f.theta < 0));
        const bool available = !r.dragFlight || dragAvailable;
        board.set(r.label, figureText(r.prefix, f.*r.figure, r.mask, r.suffix, cr, available),
                  figureText(r.prefix, f.*r.figure, r.mask, r.suffix, cr, available, true));
    }
}

}  // namespace

PanelFigures panelFigures(const LaunchInputs& in, const IdealFlight& ideal, const DragFigures& drag,
                          double dragTime) {
    PanelFigures f;
    f.v0 = in.v0;
    f.vxi = std::cos(kDegToRad * in.theta) * in.v0;
    f.vyi = std::sin(kDegToRad * in.theta) * in.v0;
    f.g = in.g;
    f.theta = in.theta;
    // A launch whose vertical speed is not above 0 never climbs, with or
    // without drag: its highest point is the launch itself, at 0 s. The apex
    // forms would give a time before the launch (or none) and a height the
    // body never reaches.
    const bool climbs = ideal.vy0 > 0;
    f.T = ideal.T;
    f.X = ideal.X;
    // The test on vy0 is also false when vy0 is not a number, so that case takes the launch height
    // as well. With vy0 = -10 and yi = 5, Hm and Hmd are both 5, Hmt and Hmtd are both 0, and the
    // height and apex time differences come out as 0.
    f.Hm = climbs ? ideal.Hm : in.yi;
    f.Hmt = climbs ? ideal.Hmt : 0.0;
    f.Vf = ideal.Vf;
    f.Fke = ideal.Fke;
    f.Td = dragTime;
    f.Xd = drag.X;
    f.Hmd = climbs ? drag.Hm : in.yi;
    f.Hmtd = climbs ? drag.Hmt : 0.0;
    f.Vfd = drag.Vf;
    f.Fked = drag.Fke;
    // Differences are ideal minus drag, so T = 2.0 and Td = 1.8 give 0.2. They must follow the
    // assignments above, since they use the heights and times already corrected for a launch that
    // does not climb. A dragTime that is not a number carries into dT.
    f.dT = f.T - f.Td;
    f.dX = f.X - f.Xd;
    f.dHmt = f.Hmt - f.Hmtd;
    f.dHm = f.Hm - f.Hmd;
    f.dVf = f.Vf - f.Vfd;
    return f;
}

// With dragAvailable false, the launch rows still show their numbers and only the rows marked
// dragFlight show kUnavailable.
void writeDragPanel(LabelBoard& board, const PanelFigures& f, bool dragAvailable, PanelForm form) {
    if (form == PanelForm::Colon) writeRows(board, kColonDragRows, f, dragAvailable);
    else writeRows(board, kDragRows, f, dragAvailable);
}

void writeIdealPanel(LabelBoard& board, const PanelFigures& f, PanelForm form) {
    if (form == PanelForm::Colon) writeRows(board, kColonIdealRows, f, true);
    else writeRows(board, kIdealRows, f, true);
}

void writeComparisonPanel(LabelBoard& board, const PanelFigures& f, bool idealOn, bool dragOn,
                          bool dragAvailable) {
    for (const ComparisonRow& r : kComparisonRows) {
        const bool on = r.needs == Needs::Ideal ? idealOn : r.needs == Needs::Drag ? dragOn : idealOn && dragOn;
        if (!on) {
            // Leaving out the compact text also clears the one stored earlier, so a switched-off
            // row cannot show an old number in its narrow form.
            board.set(r.label, r.prefix);
            continue;
        }
        // With both flights on but no drag result, the T rows read: the ideal number, then "T: "
        // with kUnavailable, then an empty difference.
        const bool available = r.needs == Needs::Ideal || dragAvailable;
        if (r.needs == Needs::Both && !available) {
            board.set(r.label, "");  // no difference without a flight under drag
            continue;
        }
        board.set(r.label, figureText(r.prefix, f.*r.figure, r.mask, r.suffix, r.cr, available),
                  figureText(r.prefix, f.*r.figure, r.mask, r.suffix, r.cr, available, true));
    }
}

}  // namespace orrimax::projectile
