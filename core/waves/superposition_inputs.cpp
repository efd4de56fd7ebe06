#include "core/waves/superposition_inputs.h"

#include <cstdint>
#include <limits>
#include <numbers>
#include <optional>

#include "core/numbers/exact_decimal.h"
#include "core/numbers/number_text.h"

namespace orrimax::waves {

namespace {

constexpr double kPhaseUnit = std::numbers::pi;  // a phase field's value is in units of pi
constexpr double kPhaseSlider = 100;            // slider steps per unit of the phase field

constexpr double kFrequencyStore = 100;   // field hertz to stored hundredths
constexpr double kFrequencySlider = 10;   // slider steps per hertz
constexpr double kTimeScaleSlider = 100;  // slider maximum per second of time scale

std::string wholeNumber(int position) { return std::to_string(position); }

// 100 x the typed time scale, truncated toward zero and held to a slider
// position. A typed scale such as 2.3 is held a little below its decimal, so
// the double product 229.99999999999997 would lose a whole step: the
// hundredfold is taken from the text's decimal exactly, and from the double
// only where the text has no exact decimal (too many digits, no number).
int sliderMaximum(std::string_view text, double timeScale) {
    using numbers::ExactDecimal;
    const auto typed = ExactDecimal::read(text);
    const auto hundred = ExactDecimal::fraction(static_cast<std::int64_t>(kTimeScaleSlider), 1);
    const auto q = typed && hundred ? product(*typed, *hundred) : std::nullopt;
    const auto whole = q ? q->wholePart() : std::nullopt;
    if (!whole) return truncToInt32(kTimeScaleSlider * timeScale);
    // As truncToInt32 holds it: down to -2^31, up to 2^31 - 1.
    const std::int64_t limit = q->negative() ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    const auto magnitude = static_cast<std::int64_t>(*whole < static_cast<numbers::Wide>(limit) ? *whole : static_cast<numbers::Wide>(limit));
    return static_cast<int>(q->negative() ? -magnitude : magnitude);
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
    return sliderMaximum(text, s.timeScale);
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
