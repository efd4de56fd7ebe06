#include "core/projectile/pointer_readout.h"

#include <cmath>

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

std::string text(const char* prefix, double v, const char* mask, const char* suffix) {
    return prefix + formatMask(v, mask) + suffix;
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
        const float vy2 = vy * vy;
        const float v = static_cast<float>(std::sqrt(vx0 * vx0 + static_cast<double>(vy2)));
        const float phi = static_cast<float>(velocityDirection(vx0, static_cast<double>(vy), kRadToDegReadout));
        board.set(PanelLabel::pointerY, text("y = ", y, "0.00", " m"));
        board.set(PanelLabel::pointerX, text("x = ", x, "0.00", " m"));
        board.set(PanelLabel::pointerTime, text("t = ", t, "0.00", " s"));
        board.set(PanelLabel::vx_text, text("vx = ", vx0, "0.00", " m/s"));
        board.set(PanelLabel::vy_text, text("vy = ", vy, "-0.00", " m/s"));
        board.set(PanelLabel::vmag_text, text("v = ", v, "0.00", " m/s"));
        board.set(PanelLabel::theta_text, text("θ = ", phi, "-0.00", "º"));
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
        board.set(PanelLabel::pointerY, text(" ", yd, "-0.00", " m"));
        board.set(PanelLabel::pointerX, text(" ", xd, "0.00", " m"));
        board.set(PanelLabel::pointerTime, text(" ", t, "0.00", " s"));
        if (in.yL > yd)
            for (PanelLabel l : kPositionLabels) board.set(l, " N/A");
    }
    return r;
}

}  // namespace orrimax::projectile
