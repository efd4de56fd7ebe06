#pragma once
// How the superposition window's fields and sliders turn into the wave state.
//
// A field's text is read leniently (not a number reads as 0) and stored:
//   amplitude  v pixels           frequency  v x 100 (hundredths of a hertz)
//   zoom       v percent          time scale v seconds per gridline
//   phase      v x pi radians, as the "π" beside every phase field says
//              (0.5 is a quarter cycle, 1 turns the wave over, 2 is a cycle)
// A slider only writes its field's text (the field then stores the value):
//   amplitude and zoom: the position as a whole number;
//   frequency: position / 10;  phase: position / 100.
// So the frequency sliders give s / 10 Hz and the phase sliders s / 100 pi
// radians, the same for all three waves.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/waves/superposition.h"

namespace orrimax::waves {

enum class WaveInput { Amplitude, Frequency, Phase };

// Stores the text of wave `wave`'s (0-based) field; false for a wave out of range.
bool editWave(SuperpositionState& s, int wave, WaveInput input, std::string_view text);
void editZoom(SuperpositionState& s, std::string_view text);
// Stores the time scale and returns the new maximum of the six frequency and
// phase sliders: 100 x the scale as typed, truncated toward zero (2.3 gives
// 230, 0.333 gives 33), held to the range of a slider position.
int editTimeScale(SuperpositionState& s, std::string_view text);

// The text a slider at `position` writes into its wave field.
std::string waveSliderText(int wave, WaveInput input, int position);
// The text the zoom slider writes.
std::string zoomSliderText(int position);

}  // namespace orrimax::waves
