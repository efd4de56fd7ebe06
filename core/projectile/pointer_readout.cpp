#include "core/projectile/pointer_readout.h"

#include <cmath>
#include <type_traits>

#include "core/numbers/number_text.h"
#include "core/projectile/drag_flight.h"
#include "core/projectile/ideal_flight.h"

namespace orrimax::projectile {

namespace {

constexpr PanelLabel kReadoutLabels[] = {PanelLabel::pointerY, PanelLabel::pointerX,
                                         PanelLabel::pointerTime, PanelLabel::vx_text,
                                         PanelLabel::vy_text,      PanelLabel::vmag_text,
                                         PanelLabel::theta_text};
constexpr PanelLabel kPositionLabels[] = {PanelLabel::pointerY, PanelLabel::pointerX,
                                          PanelLabel::pointerTime};

// `Real` is the value's own width: a single-precision vy, v or θ shows the
// digits its float carries (formatMask(float)), a double x, y, t or vx the
// digits the double carries (formatMaskCarried).
template <typename Real>
std::string text(const char* prefix, Real v, const char* mask, const char* suffix) {
    if constexpr (std::is_same_v<Real, double>)
        return prefix + formatMaskCarried(v, mask) + suffix;
    else
        return prefix + formatMask(v, mask) + suffix;
}

// Sets a read-out with its number under `mask`, and the same read-out with
// the number in exponent form under the mask's decimals, for a label too
// narrow for the fixed one: cut at its edge, a launch at 1e30 m/s read
// "x = 44184969580838..." with neither point nor unit.
template <typename Real>
void setFigure(LabelBoard& board, PanelLabel l, const char* prefix, Real v, const char* mask, const char* suffix) {
    board.set(l, text(prefix, v, mask, suffix), prefix + formatMask(v, std::string(mask) + "e") + suffix);
}

}  // namespace

void clearReadout(LabelBoard& board) {
    for (PanelLabel l : kReadoutLabels) board.set(l, kNoReadout);
}

ReadoutResult pointerReadout(const LaunchInputs& in, double mainTime, std::int64_t tracking,
                             std::int64_t column, LabelBoard& board) {
    const double g = std::fabs(in.g);
    const IdealFlight f = computeIdealFlight(in.v0, in.theta, in.yi, g, in.yL, 0);
    const double vx0 = f.vx0, vy0 = f.vy0, T = f.T, X = f.X, Hm = f.Hm;
    const DragMotion drag{in.v0, f.thetaR, g, in.k, in.yi};

    const GraphScale scale{X, Hm};
    const double p = static_cast<double>(column);
    const double landingColumn = 500 * (X / Hm);
    const bool beyondLanding = scale.heightScale() && p > landingColumn;
    const bool overFlight = scale.rangeScale() || (scale.heightScale() && p < landingColumn);

    ReadoutResult r;
    if (tracking == static_cast<std::int64_t>(TrackingMode::Ideal)) {
        r = {true, kIdealReadoutColour};
        if (beyondLanding) {
            clearReadout(board);
            return r;
        }
        if (!overFlight) return r;
        double t, x;
        if (scale.rangeScale()) {
            t = (p / 500) * T;
            x = (p / 500) * X;
        } else {
            t = (((p / 500) * X) / vx0) * (Hm / X);
            x = vx0 * t;
        }
        const double y = (vy0 * t - ((0.5 * g) * t) * t) + in.yi;
        const float vy = static_cast<float>(vy0 - t * g);
        // The speed is held in single precision, its sum in double: squared in
        // single precision, a vy of -2e28 m/s gave infinity, and v "INF" for
        // a speed of 8.66e29 m/s, which a float holds.
        const double vy2 = static_cast<double>(vy) * static_cast<double>(vy);
        const float v = static_cast<float>(std::sqrt(vx0 * vx0 + vy2));
        const float phi = static_cast<float>(velocityDirection(vx0, static_cast<double>(vy), kRadToDegReadout));
        setFigure(board, PanelLabel::pointerY, "y = ", y, "0.00", " m");
        setFigure(board, PanelLabel::pointerX, "x = ", x, "0.00", " m");
        setFigure(board, PanelLabel::pointerTime, "t = ", t, "0.00", " s");
        setFigure(board, PanelLabel::vx_text, "vx = ", vx0, "0.00", " m/s");
        setFigure(board, PanelLabel::vy_text, "vy = ", vy, "-0.00", " m/s");
        setFigure(board, PanelLabel::vmag_text, "v = ", v, "0.00", " m/s");
        setFigure(board, PanelLabel::theta_text, "θ = ", phi, "-0.00", "º");
        return r;
    }
    if (tracking == static_cast<std::int64_t>(TrackingMode::Drag)) {
        r = {true, kDragReadoutColour};
        if (beyondLanding) {
            for (PanelLabel l : kPositionLabels) board.set(l, " N/A");
            return r;
        }
        if (!overFlight) return r;
        const double xp = scale.rangeScale() ? (p / 500) * X : (p / 500) * Hm;
        const double t = mainTime * (xp / drag.x(mainTime));
        const double xd = drag.x(t);
        const double yd = drag.y(t);
        setFigure(board, PanelLabel::pointerY, " ", yd, "-0.00", " m");
        setFigure(board, PanelLabel::pointerX, " ", xd, "0.00", " m");
        setFigure(board, PanelLabel::pointerTime, " ", t, "0.00", " s");
        if (in.yL > yd)
            for (PanelLabel l : kPositionLabels) board.set(l, " N/A");
    }
    return r;
}

}  // namespace orrimax::projectile
