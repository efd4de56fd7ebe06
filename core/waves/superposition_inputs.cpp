#include "core/waves/superposition_inputs.h"

#include <numbers>

#include "core/numbers/number_text.h"

namespace orrimax::waves {

namespace {

constexpr double kPhaseUnit = std::numbers::pi;  // a phase field's value is in units of pi
constexpr double kPhaseSlider = 100;            // slider steps per unit of the phase field

constexpr double kFrequencyStore = 100;   // field hertz to stored hundredths
constexpr double kFrequencySlider = 10;   // slider steps per hertz

std::string wholeNumber(int position) { return std::to_string(position); }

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
    return truncToInt32(100 * s.timeScale);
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
