#include "core/waves/superposition_inputs.h"

#include <array>

#include "core/numbers/number_text.h"

namespace orrimax::waves {

namespace {

// A wave's phase unit: the field's value v becomes (v x scale) x pi-factor;
// the slider writes position / divisor.
struct PhaseUnit {
    double scale;
    double piFactor;
    double sliderDivisor;
};
constexpr std::array<PhaseUnit, kWaveCount> kPhaseUnits{{
    {1, 1, 1},                    // radians
    {100, 3.14159265358979, 100}, // hundreds of pi radians
    {100, 1, 100},                // hundreds of radians
}};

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
        case WaveInput::Phase: {
            const PhaseUnit& unit = kPhaseUnits[static_cast<std::size_t>(wave)];
            w.phase = (v * unit.scale) * unit.piFactor;
            break;
        }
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
        case WaveInput::Phase: {
            if (wave < 0 || wave >= kWaveCount) return {};
            const double divisor = kPhaseUnits[static_cast<std::size_t>(wave)].sliderDivisor;
            return divisor == 1 ? wholeNumber(position) : toText(position / divisor);
        }
    }
    return {};
}

std::string zoomSliderText(int position) { return wholeNumber(position); }

}  // namespace orrimax::waves
