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

std::vector<double> roundValues(double low, double high, int most) {
    std::vector<double> values;
    const double span = high - low;
    if (!(span > 0) || !std::isfinite(span) || most < 1) return values;
    const double raw = span / most;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = 10 * power;
    for (double m : {1.0, 2.0, 5.0}) {
        if (m * power >= raw) {
            step = m * power;
            break;
        }
    }
    // Whole multiples of the step, so each value is as round as it reads;
    // none where the values would lie too close to tell apart in a label.
    if (std::max(std::fabs(low), std::fabs(high)) / step > 1e12) return values;
    for (double k = std::ceil(low / step); k * step <= high && int(values.size()) <= most; ++k)
        values.push_back(k * step + 0.0);  // + 0.0: no "-0"
    return values;
}

namespace {

double plotWidth() { return kPlot.right - kPlot.left; }
double plotHeight() { return kPlot.bottom - kPlot.top; }
double timeX(double time, double span) { return kPlot.left + time / span * plotWidth(); }

bool inPlot(double x, double y) {
    return x >= kPlot.left && x <= kPlot.right && y >= kPlot.top && y <= kPlot.bottom;
}

}  // namespace

std::vector<AxisTick> temperatureTicks(float systemTemp, float bathTemp) {
    const double hot = std::max(systemTemp, bathTemp);
    const double cold = std::min(systemTemp, bathTemp);
    const double range = double(float(hot - cold));
    std::vector<AxisTick> ticks;
    for (double v : roundValues(cold, hot, 10)) ticks.push_back({kPlot.top + plotHeight() * (hot - v) / range, toText(v)});
    return ticks;
}

std::vector<AxisTick> timeTicks(float span) {
    std::vector<AxisTick> ticks;
    for (double t : roundValues(0, span, 8)) ticks.push_back({timeX(t, double(span)), toText(t)});
    if (!ticks.empty()) ticks.back().text += " s";
    return ticks;
}

std::vector<double> entropyRows() {
    std::vector<double> rows{kEntropyZero};
    for (double d = kGridStep; kEntropyZero - d >= kPlot.top || kEntropyZero + d <= kPlot.bottom; d += kGridStep) {
        if (kEntropyZero - d >= kPlot.top) rows.push_back(kEntropyZero - d);
        if (kEntropyZero + d <= kPlot.bottom) rows.push_back(kEntropyZero + d);
    }
    return rows;
}

StepPoints stepPoints(float time, float span, float tempA, float tempB, float t0A, float t0B, float entropyA,
                      float entropyB) {
    StepPoints out;
    const double x = timeX(double(time), double(span));
    // A place outside the plot area, or that is no number (an entropy beyond
    // the single-precision range), has no point.
    auto add = [&](Picture picture, double y, Rgb colour) {
        if (inPlot(x, y)) out.points[std::size_t(out.count++)] = {picture, x - 1, y - 1, colour};
    };
    const double top = kPlot.top, height = plotHeight();
    if (t0A > t0B) {
        const double range = double(float(t0A - t0B));
        add(Picture::Temperature, top + height * double(float(t0A - tempA)) / range, kHotterBody);
        add(Picture::Temperature, top + height - height * double(float(tempB - t0B)) / range, kColderBody);
    } else if (t0B > t0A) {
        const double range = double(float(t0B - t0A));
        add(Picture::Temperature, top + height - height * double(float(tempB - t0A)) / range, kHotterBody);
        add(Picture::Temperature, top + height * double(float(t0B - tempA)) / range, kColderBody);
    }
    add(Picture::Entropy, kEntropyZero - 10.0 * double(entropyA), kEntropyPoint);
    add(Picture::Entropy, kEntropyZero - 10.0 * double(entropyB), kEntropyPoint);
    return out;
}

}  // namespace orrimax::thermo
