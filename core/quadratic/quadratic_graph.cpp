#include "core/quadratic/quadratic_graph.h"

#include <cmath>

namespace orrimax::quadratic {

int tickSpacing(int index) {
    if (index < 0 || index >= static_cast<int>(std::size(kTickSpacings))) return 0;
    return kTickSpacings[index];
}

draw::Picture quadraticGraph(const GraphInputs& in) {
    const double W = in.width, H = in.height;
    const double cx = W / 2, cy = H / 2;
    draw::Picture pic(W, H);
    pic.setColor({255, 255, 255});
    pic.fillRect(0, 0, W, H);

    pic.setColor(kGraphBorder);
    pic.strokeRect(0, 0, W, H);

    pic.setColor(kGraphAxes);
    pic.line(cx, 0, cx, H);
    pic.line(0, cy, W - 6, cy);  // stops short of the right edge

    // Ticks: two pixels across and seven long, centred on the axis.
    const int s = tickSpacing(in.tickIndex);
    pic.setColor(kGraphTicks);
    for (int i = s; s > 0 && i <= kTickReach; i += s) {
        const double dx = static_cast<double>(static_cast<float>(i) * in.xZoom);
        const double dy = static_cast<double>(static_cast<float>(i) * in.yZoom);
        if (cx + dx < W) {
            pic.strokeRect(cx + dx, cy - 3, 2, 7);
            pic.strokeRect(cx - dx, cy - 3, 2, 7);
        }
        if (cy + dy < H) {
            pic.strokeRect(cx - 3, cy + dy, 7, 2);
            pic.strokeRect(cx - 3, cy - dy, 7, 2);
        }
    }

    if (in.a == 0 && in.b == 0 && in.c == 0) return pic;
    pic.setColor(kGraphCurve);
    pic.setPenWidth(2);
    // A bounded count of samples, each step added in single precision. The
    // bound also ends the loop where a wide canvas puts x beyond the reach of
    // the step (x + 0.05 == x) or its width is not a number.
    const auto half = static_cast<float>(cx);
    const double wanted = std::ceil(2 * cx / kSampleStep) + 1;
    const int samples = wanted > 0 ? (wanted < kMaxSamples ? static_cast<int>(wanted) : kMaxSamples) : 0;
    float x = -half;
    bool previous = false;
    double px0 = 0, py0 = 0;
    for (int k = 0; k < samples && x < half; ++k) {
        x += kSampleStep;
        const float v = ((in.a * x) * x + in.b * x) + in.c;
        const double px = cx + static_cast<double>(in.xZoom * x);
        const double py = cy + static_cast<double>(in.yZoom * -v);
        const bool finite = std::isfinite(px) && std::isfinite(py);
        if (previous && finite) pic.line(px0, py0, px, py);
        previous = finite;
        px0 = px;
        py0 = py;
    }
    return pic;
}

}  // namespace orrimax::quadratic
