#include "core/thermo/run_graph.h"

#include <algorithm>
#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::thermo {

std::vector<double> gridRows(double height) {
    std::vector<double> rows;
    const double middle = std::ceil(height / 2);
    for (double y = middle - kGridStep; y >= 0; y -= kGridStep) rows.push_back(y);
    for (double y = middle + kGridStep; y < height; y += kGridStep) rows.push_back(y);
    return rows;
}

std::vector<double> gridColumns(double width) {
    std::vector<double> columns;
    for (double x = 0; x < width; x += kGridStep) columns.push_back(x);
    return columns;
}

std::array<TickLabel, kTickLabelCount> temperatureLabels(float systemTemp, float bathTemp) {
    const double hot = std::max(systemTemp, bathTemp);
    const double range = double(float(std::fabs(bathTemp - systemTemp)));
    std::array<TickLabel, kTickLabelCount> labels;
    for (int n = 1; n <= kTickLabelCount; ++n) {
        // The label sits on the grid row just below its baseline and reads the
        // temperature the points have at that row.
        const double row = kGridStep * n - 1;
        const float v = float(hot - range * row / kPictureSize);
        labels[std::size_t(n - 1)] = TickLabel{formatMask(v, "##.#"), 5.0, double(kGridStep * n - 2)};
    }
    return labels;
}

StepPoints stepPoints(float time, float span, float tempA, float tempB, float t0A, float t0B, float entropyA,
                      float entropyB) {
    StepPoints out;
    const double x = double(time) / double(span) * kPictureSize;
    // A place that is no number (an entropy beyond the single-precision range) has no point.
    auto add = [&](Picture picture, double y, Rgb colour) {
        if (std::isfinite(x) && std::isfinite(y)) out.points[std::size_t(out.count++)] = {picture, x, y, colour};
    };
    const double full = kPictureSize;
    if (t0A > t0B) {
        const double range = double(float(t0A - t0B));
        add(Picture::Temperature, full * double(float(t0A - tempA)) / range, kHotterBody);
        add(Picture::Temperature, full - full * double(float(tempB - t0B)) / range, kColderBody);
    } else if (t0B > t0A) {
        const double range = double(float(t0B - t0A));
        add(Picture::Temperature, full - full * double(float(tempB - t0A)) / range, kHotterBody);
        add(Picture::Temperature, full * double(float(t0B - tempA)) / range, kColderBody);
    }
    add(Picture::Entropy, 208.0 - 10.0 * double(entropyA), kEntropyPoint);
    add(Picture::Entropy, 208.0 - 10.0 * double(entropyB), kEntropyPoint);
    return out;
}

}  // namespace orrimax::thermo
