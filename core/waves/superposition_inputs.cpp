#include "core/waves/superposition_inputs.h"

#include <cmath>
#include <numbers>

#include "core/numbers/number_text.h"

namespace orrimax::waves {

namespace {

constexpr double kPhaseUnit = std::numbers::pi;  // a phase field's value is in units of pi
constexpr double kPhaseSlider = 100;            // slider steps per unit of the phase field

constexpr double kFrequencyStore = 100;   // field hertz to stored hundredths
constexpr double kFrequencySlider = 10;   // slider steps per hertz
constexpr double kTimeScaleSlider = 100;  // slider maximum per second of time scale

std::string wholeNumber(int position) { return std::to_string(position); }

// 100 x the time scale, for truncation. A typed scale such as 2.3 is held a
// little below its decimal, and its product 229.99999999999997 would lose a
// whole step: a product within rounding of a whole number is that number.
// Reading the text and multiplying cost about an ulp; 4 ulps are allowed.
double sliderMaximum(double timeScale) {
    const double q = kTimeScaleSlider * timeScale;
    const double whole = std::round(q);
    return std::fabs(q - whole) <= std::fabs(q) * 0x1p-50 ? whole : q;
}

}  // namespace

bool editWave(SuperpositionState& s, int wave, WaveInput input, std::string_view text) {
    if (wave < 0 || wave >= kWaveCount) return false;
    Wave& w = s.waves[static_cast<std::size_t>(wave)];
    const double v = parseNumber(text);
    switch (input) {
        case WaveInput::Amplitude: w.amplitude = v; break;
        case WaveInput::Frequency: w.frequency = v * kFrequencyStore; break;
        case WaveInput::Phase: w.phase = v * kPhaseUnit; break;
    }
    return true;
}

void editZoom(SuperpositionState& s, std::string_view text) { s.zoom = parseNumber(text); }

int editTimeScale(SuperpositionState& s, std::string_view text) {
    s.timeScale = parseNumber(text);
    return truncToInt32(sliderMaximum(s.timeScale));
}

std::string waveSliderText(int wave, WaveInput input, int position) {
    switch (input) {
        case WaveInput::Amplitude: return wholeNumber(position);
        case WaveInput::Frequency: return toText(position / kFrequencySlider);
        case WaveInput::Phase:
            if (wave < 0 || wave >= kWaveCount) return {};
            return toText(position / kPhaseSlider);
    }
    return {};
}

std::string zoomSliderText(int position) { return wholeNumber(position); }

}  // namespace orrimax::waves
