// The preferences reader on arbitrary file contents: it never fails, the
// rounding and calculation mode it reads are ones their preferences menus
// hold, and the settings it reads are written and read back unchanged.
#include <string>

#include "core/formula/prefs_file.h"
#include "core/prefs/preference_choices.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view content(reinterpret_cast<const char*>(data), size);
    const orrimax::FormulaSettings read = orrimax::formula::parsePrefs(content);
    // A value no menu row holds would leave the solver writing no result and
    // the preferences window showing no choice.
    require(orrimax::prefs::rowForValue(orrimax::prefs::roundingRows(), read.roundingType) >= 0,
            "the rounding read is one the rounding menu holds");
    require(orrimax::prefs::rowForValue(orrimax::prefs::calcModeRows(), read.calcMode) >= 0,
            "the calculation mode read is one the mode menu holds");
    const orrimax::FormulaSettings again = orrimax::formula::parsePrefs(orrimax::formula::formatPrefs(read));
    require(again.roundingType == read.roundingType, "rounding survives a rewrite");
    require(again.checkUpdates == read.checkUpdates, "launch check survives a rewrite");
    require(again.calcMode == read.calcMode, "calculation mode survives a rewrite");

    // Only the first four lines count: once four lines are complete, nothing
    // after them changes a setting.
    std::size_t lineEnds = 0;
    for (char c : content) lineEnds += c == '\n';
    if (lineEnds >= 4 && content.find('\r') == std::string_view::npos) {
        std::string longer(content);
        longer += "7\n1\n1\n";
        const orrimax::FormulaSettings extended = orrimax::formula::parsePrefs(longer);
        require(extended.roundingType == read.roundingType && extended.checkUpdates == read.checkUpdates &&
                    extended.calcMode == read.calcMode,
                "lines after the fourth are ignored");
    }
    return 0;
}
