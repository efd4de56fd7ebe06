#pragma once
// The preferences file "OrrimaxPrefs" in Orrimax's folder "Orrimax" of the
// user's application-data folder. Four ASCII lines, each ended by a line end:
//   1 "Orrimax Preferences  - Do not modify!" (read and ignored)
//   2 rounding setting, decimal (0 thousandths, 1 hundredths, 2 tenths,
//     3 none, 5 smart rounding)
//   3 launch version check, "1" on, "0" off
//   4 calculation mode, "0" live, "1" classic
// Each number line is read leniently and truncated toward zero through the
// checked conversion; a missing line reads as 0. A rounding setting or a
// calculation mode that no row of its preferences menu stands for (only a
// hand-edited or damaged file holds one) reads as its default, smart rounding
// or live calculation, as a missing file would give: kept as read, it would
// leave the solver writing no result, and the preferences window showing no
// choice, without a word. A launch check other than 1 is off.
#include <string>
#include <string_view>

#include "core/app/settings.h"

namespace orrimax::formula {

inline constexpr std::string_view kPrefsFolderName = "Orrimax";
inline constexpr std::string_view kPrefsFileName = "OrrimaxPrefs";
inline constexpr std::string_view kPrefsHeader = "Orrimax Preferences  - Do not modify!";

// What the first launch writes: smart rounding, launch check on, live.
FormulaSettings firstLaunchFileSettings();
// What the first launch itself runs with: the file's launch check counts
// only from the next launch.
FormulaSettings firstLaunchSettings();

// Reads the file's text (line ends "\n", "\r\n" or "\r").
FormulaSettings parsePrefs(std::string_view content);
// The file's text for `settings`.
std::string formatPrefs(const FormulaSettings& settings);

}  // namespace orrimax::formula
