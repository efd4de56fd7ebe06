// Number masks on arbitrary values and patterns: formatting never fails, a
// finite value's text reads back as a finite number of the value's sign, and
// a mask of decimal places rounds to within half a unit of its last place.
#include <cmath>
#include <string>

#include "core/numbers/number_text.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    const double value = in.real();
    const std::string mask = in.text(24);
    const std::string text = orrimax::formatMask(value, mask);
    const std::string magnitude = orrimax::formatMagnitude(value, mask);
    if (!std::isfinite(value)) {
        require(text == orrimax::nonFiniteText(value), "non-finite values have their fixed spellings");
        return 0;
    }
    require(text.size() < 400 + 4 * mask.size(), "a mask's text stays short");
    const double back = orrimax::parseNumber(text);
    require(std::isfinite(back), "a mask's text reads back as a finite number");
    require(!(back > 0 && value < 0) && !(back < 0 && value > 0), "the text keeps the value's sign");
    require(orrimax::parseNumber(magnitude) >= 0, "a magnitude shows no sign");

    // Plain decimal masks "#.000": the text is the value to that many places.
    const int places = in.pick(8);
    const std::string decimal = "-#." + std::string(static_cast<std::size_t>(places), '0');
    if (std::fabs(value) < 1e15) {
        const double shown = orrimax::parseNumber(orrimax::formatMask(value, decimal));
        const double unit = std::pow(10.0, -places);
        require(std::fabs(shown - value) <= unit / 2 * (1 + 1e-9) + std::fabs(value) * 1e-15,
                "a decimal mask rounds to its last place");
    }
    return 0;
}
