/*
 * Turns the preferences text into settings and back. Parsing cuts the text into at most four line
 * views, converts the last three to integers and checks two of them against menu rows; formatting
 * writes the same three in the same order, so both sides must change together.
 */
#include "core/formula/prefs_file.h"

#include <array>

#include "core/formula/rounding.h"
#include "core/numbers/number_text.h"
#include "core/prefs/preference_choices.h"

namespace orrimax::formula {

FormulaSettings firstLaunchFileSettings() {
    return {.roundingType = kRoundSmart, .calcMode = 0, .checkUpdates = 1, .loaded = true};
}

FormulaSettings firstLaunchSettings() {
    return {.roundingType = kRoundSmart, .calcMode = 0, .checkUpdates = 0, .loaded = true};
}

namespace {

constexpr std::size_t kLineCount = 4;

// The first four lines; missing lines stay empty.
std::array<std::string_view, kLineCount> firstLines(std::string_view content) {
    std::array<std::string_view, kLineCount> lines{};
    for (std::size_t i = 0; i < kLineCount && !content.empty(); ++i) {
        const std::size_t end = content.find_first_of("\r\n");
        lines[i] = content.substr(0, end);
        // The rest was a last line without a line end; compare would throw out_of_range at npos.
        if (end == std::string_view::npos) break;
        // A "\r\n" pair is one line end: skipping only 1 in "a\r\n5" would leave an empty line
        // before "5" and shift the settings.
        const std::size_t skip = content.compare(end, 2, "\r\n") == 0 ? 2 : 1;
        content.remove_prefix(end + skip);
    }
    return lines;
}

int lineNumber(std::string_view line) { return truncToInt32(parseNumber(line)); }

}  // namespace

FormulaSettings parsePrefs(std::string_view content) {
    const auto lines = firstLines(content);
    FormulaSettings s;
    const FormulaSettings defaults = firstLaunchFileSettings();
    // Only a menu's own values are taken; anything else falls back to the default.
    const auto menuValue = [](std::span<const prefs::ChoiceRow> rows, int value, int fallback) {
        return prefs::rowForValue(rows, value) < 0 ? fallback : value;
    };
    s.roundingType = menuValue(prefs::roundingRows(), lineNumber(lines[1]), defaults.roundingType);
    // Kept as read, with no menu check: a 7 stays 7 and formatPrefs writes it back.
    s.checkUpdates = lineNumber(lines[2]);
    s.calcMode = menuValue(prefs::calcModeRows(), lineNumber(lines[3]), defaults.calcMode);
    s.loaded = true;
    return s;
}

std::string formatPrefs(const FormulaSettings& settings) {
    std::string out(kPrefsHeader);
    out += '\n';
    for (int v : {settings.roundingType, settings.checkUpdates, settings.calcMode}) {
        out += std::to_string(v);
        out += '\n';
    }
    return out;
}

}  // namespace orrimax::formula
