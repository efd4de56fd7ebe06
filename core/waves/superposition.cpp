#include "core/waves/superposition.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/draw/clip.h"
#include "core/numbers/number_text.h"

namespace orrimax::waves {

namespace {

constexpr int kGridlines = 9;
constexpr double kGridSpacing = 100;
constexpr double kGridBottom = 430;  // the lines run past the bottom edge and are cut there
constexpr double kLabelBaseline = 320;
constexpr double kLabelInset = 5;
constexpr double kLabelPixels = 12;
constexpr double kWavePen = 2;
constexpr double kOverallPen = 4;

constexpr double kHundredths = 100;      // stored frequency units per hertz
constexpr double kPixelsPerGridline = 100;

struct Drawn {
    double amplitude;  // pixels
    double hertz;
    double phase;      // radians
};

Drawn drawnWave(const SuperpositionState& s, const Wave& w) {
    const double z = s.zoom / 100;
    return {z * w.amplitude, w.frequency / kHundredths, w.phase};
}

// The time of column x, in seconds.
double timeAt(const SuperpositionState& s, double x) { return x * s.timeScale / kPixelsPerGridline; }

double sample(const Drawn& d, double t) { return d.amplitude * std::sin(kTwoPi * d.hertz * t + d.phase); }

// A curve segment, cut to the band with room for the pen's round ends.
// The cut needs finite ends: a row beyond the double range (an amplitude or
// a sum that overflowed) is cut as the largest finite row on its side is,
// and a row that is not a number draws nothing.
void curveSegment(draw::Picture& pic, double x1, double y1, double x2, double y2) {
    if (std::isnan(y1) || std::isnan(y2)) return;
    constexpr double largest = std::numeric_limits<double>::max();
    y1 = std::clamp(y1, -largest, largest);
    y2 = std::clamp(y2, -largest, largest);
    const double half = pic.penWidth() / 2;
    constexpr double open = std::numeric_limits<double>::infinity();
    if (draw::clipToBox(x1, y1, x2, y2, {-open, kCurveTop + half, open, kCurveBottom - half}))
        pic.line(x1, y1, x2, y2);
}

// Where the next segment starts: the row truncated toward zero. A row with
// no whole-number truncation (not finite, or beyond the integer range)
// carries its checked truncation, which the picture cuts at its margin.
double carried(double row) { return static_cast<double>(truncToInt(row)); }

void drawGrid(SuperpositionPlot& plot, double timeScale) {
    draw::Picture& pic = plot.picture;
    pic.setColor(kAxisColour);
    pic.setPenWidth(1);
    pic.line(0, kAxisRow, kPlotWidth, kAxisRow);
    pic.line(0, kAxisRow - 1, kPlotWidth, kAxisRow - 1);
    pic.setColor(kFrameColour);
    pic.strokeRect(0, 0, kPlotWidth, kPlotHeight);
    pic.setColor(kAxisColour);
    for (int n = 1; n <= kGridlines; ++n) {
        const double x = kGridSpacing * n;
        pic.line(x, 0, x, kGridBottom);
        const double end = std::min(x + kGridSpacing, kPlotWidth) - kLabelInset;
        plot.labels.push_back({x + kLabelInset, kLabelBaseline, computedText(n * timeScale) + " s", kAxisColour,
                               kLabelPixels, end - (x + kLabelInset)});
    }
}

}  // namespace

SuperpositionState SuperpositionState::opening() {
    SuperpositionState s;
    for (Wave& w : s.waves) {
        w.amplitude = 100;
        w.frequency = 100;
        w.included = true;
    }
    s.waves[0].shown = true;
    s.zoom = 100;
    s.timeScale = 1;
    s.overallShown = true;
    return s;
}

double waveValue(const SuperpositionState& s, int wave, double x) {
    if (wave < 0 || wave >= kWaveCount) return 0;
    return sample(drawnWave(s, s.waves[static_cast<std::size_t>(wave)]), timeAt(s, x));
}

double overallValue(const SuperpositionState& s, double x) {
    double sum = 0;
    for (const Wave& w : s.waves)
        if (w.included) sum += sample(drawnWave(s, w), timeAt(s, x));
    return sum;
}

SuperpositionPlot buildPlot(const SuperpositionState& s) {
    SuperpositionPlot plot;
    drawGrid(plot, s.timeScale);

    std::array<Drawn, kWaveCount> drawn{};
    for (std::size_t i = 0; i < drawn.size(); ++i) drawn[i] = drawnWave(s, s.waves[i]);
    std::array<double, kWaveCount> lastRow;
    lastRow.fill(kAxisRow);
    double lastSum = 0;

    draw::Picture& pic = plot.picture;
    for (int column = 1; column <= static_cast<int>(kPlotWidth); ++column) {
        const double x = column;
        const double t = timeAt(s, x);
        double sum = 0;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const double w = sample(drawn[i], t);
            const double row = rowOf(w);
            if (s.waves[i].shown) {
                pic.setPenWidth(kWavePen);
                pic.setColor(kWaveColours[i]);
                curveSegment(pic, x - 1, lastRow[i], x, row);
            }
            lastRow[i] = carried(row);
            if (s.waves[i].included) sum += w;
        }
        if (s.overallShown) {
            pic.setColor(kOverallColour);
            pic.setPenWidth(kOverallPen);
            curveSegment(pic, x - 1, rowOf(lastSum), x, rowOf(sum));
        }
        lastSum = carried(sum);
    }
    return plot;
}

}  // namespace orrimax::waves
