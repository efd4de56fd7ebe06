// The wave superposition inputs and plot driven by arbitrary field texts
// (hostile numbers among them), slider positions and boxes: nothing may fail,
// a slider's text reads back as the value it stands for, the time scale's
// slider maximum follows its rule, the overall wave is the sum of the
// included waves, the plot holds a bounded number of primitives, every one
// with finite coordinates, and its nine time labels never spell "nan" or
// "inf" in lower case.
#include <cmath>
#include <cstdint>
#include <string>

#include "core/numbers/number_text.h"
#include "core/waves/superposition.h"
#include "core/waves/superposition_inputs.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
namespace waves = orrimax::waves;

namespace {

constexpr const char* kNotable[] = {"0",     "1",     "-1",    "0.7",   "0.5",    "2",      "100",   "-100",
                                    "1e308", "-1e308", "1e-308", "5e-324", "1e400", "nan",    "inf",   "",
                                    "abc",   "0.333", "1e10",  "9e18",  "2.1e7",  "8750000", "69400", "21474836.47"};

std::string text(FuzzInput& in) { return in.fieldText(kNotable, -380, 256, 3); }

int position(FuzzInput& in) {
    const int extremes[] = {INT32_MIN, INT32_MAX, -1, 0, 1, 100, 101, -100};
    if (in.pick(4) == 0) return extremes[in.pick(static_cast<int>(std::size(extremes)))];
    return in.pick(256) - 28;
}

void checkPlot(const waves::SuperpositionState& s) {
    const waves::SuperpositionPlot plot = waves::buildPlot(s);
    // Axis (2), frame, nine gridlines, then per column at most three waves and the overall wave.
    require(plot.picture.items().size() <= 12 + 4 * static_cast<std::size_t>(waves::kPlotWidth), "the plot is bounded");
    for (const orrimax::draw::Item& d : plot.picture.items())
        require(std::isfinite(d.from.x) && std::isfinite(d.from.y) && std::isfinite(d.to.x) && std::isfinite(d.to.y),
                "every drawn line is finite");
    require(plot.labels.size() == 9, "nine time labels");
    for (const waves::PlotText& t : plot.labels) {
        require(t.text.size() >= 2 && t.text.compare(t.text.size() - 2, 2, " s") == 0, "a time label ends in s");
        require(t.text.find("nan") == std::string::npos && t.text.find("inf") == std::string::npos,
                "a time label has the system's own spellings");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    waves::SuperpositionState s = waves::SuperpositionState::opening();
    bool plotted = false;
    for (int step = 0; step < 24 && !in.empty(); ++step) {
        switch (in.pick(9)) {
        case 0:
        case 1: {
            const int wave = in.pick(5) - 1;  // out of range too
            const auto input = static_cast<waves::WaveInput>(in.pick(3));
            const bool stored = waves::editWave(s, wave, input, text(in));
            require(stored == (wave >= 0 && wave < waves::kWaveCount), "a wave out of range stores nothing");
            break;
        }
        case 2:
        case 3: waves::editZoom(s, text(in)); break;
        case 4: {
            const std::string typed = text(in);
            const int maximum = waves::editTimeScale(s, typed);
            require(s.timeScale == orrimax::parseNumber(typed), "the time scale is the typed number");
            // The maximum is the typed decimal's hundredfold, truncated toward
            // zero and held to a slider position. The double product lies
            // within a few units in its last place of that decimal, so the two
            // truncate alike unless a whole number lies that close to the
            // product: then the decimal may stand on either side of it
            // (-116e-2 is -116 exactly, its double product -115.99999999999999).
            const auto held = [](double v) { return v >= 2147483647.0 ? 2147483647.0 : v <= -2147483648.0 ? -2147483648.0 : v; };
            const double hundredfold = 100 * s.timeScale;
            const double whole = std::round(hundredfold);
            if (!(std::fabs(hundredfold - whole) <= 1e-12 * std::fabs(hundredfold))) {
                require(maximum == held(std::trunc(hundredfold)), "the maximum is 100 x the scale, truncated and held");
            } else {
                const double below = whole == 0 ? 0 : whole - std::copysign(1.0, whole);
                require(maximum == held(whole) || maximum == held(below),
                        "the maximum next to a whole hundredfold is that whole number or the one toward zero");
            }
            break;
        }
        case 5: {
            // A slider writes its field; the field reads back what the slider stands for.
            const int wave = in.pick(3);
            const auto input = static_cast<waves::WaveInput>(in.pick(3));
            const int p = position(in);
            const std::string written = waves::waveSliderText(wave, input, p);
            const double back = orrimax::parseNumber(written);
            double expected = p;
            if (input == waves::WaveInput::Frequency) expected = p / 10.0;
            if (input == waves::WaveInput::Phase) expected = p / 100.0;
            require(back == expected, "a slider's text reads back as its value");
            waves::editWave(s, wave, input, written);
            break;
        }
        case 6: {
            const int p = position(in);
            require(orrimax::parseNumber(waves::zoomSliderText(p)) == p, "the zoom slider's text reads back");
            break;
        }
        case 7: {
            waves::Wave& w = s.waves[static_cast<std::size_t>(in.pick(waves::kWaveCount))];
            w.shown = in.pick(2) == 1;
            w.included = in.pick(2) == 1;
            s.overallShown = in.pick(2) == 1;
            break;
        }
        case 8:
            // One plot midway at most: a plot is the costly part of a run.
            if (!plotted) checkPlot(s);
            plotted = true;
            break;
        }
        for (double x : {1.0, 475.0, 950.0}) {
            double sum = 0;
            for (int wave = 0; wave < waves::kWaveCount; ++wave)
                if (s.waves[static_cast<std::size_t>(wave)].included) sum += waves::waveValue(s, wave, x);
            const double overall = waves::overallValue(s, x);
            require(overall == sum || (std::isnan(overall) && std::isnan(sum)), "the overall wave is the sum of the included waves");
        }
    }
    checkPlot(s);
    return 0;
}
