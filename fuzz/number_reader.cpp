// The number reader on arbitrary text: it never fails, never gives a value
// that is not finite, and what it reads survives the default conversion and
// the text around it.
#include <cmath>
#include <string>

#include "core/numbers/number_text.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const double v = orrimax::parseNumber(text);
    require(std::isfinite(v), "a reading is finite");
    require(std::isfinite(orrimax::parseNumberF(text)), "a single-precision reading is finite");

    // The default conversion reads back to the same value.
    require(orrimax::parseNumber(orrimax::toText(v)) == v, "the shortest text reads back");

    // A blank never continues a number, and leading blanks are skipped.
    require(orrimax::parseNumber(text + " ") == v, "a trailing blank changes nothing");
    require(orrimax::parseNumber(" \t" + text) == v || text.empty(), "leading blanks change nothing");

    // The typed sign decides the sign; a reading is never beyond the double range.
    if (!text.empty() && text[0] == '+') require(v >= 0, "a '+' reads no negative value");
    const std::string negated = "-" + text;
    if (!text.empty() && text[0] >= '0' && text[0] <= '9')
        require(orrimax::parseNumber(negated) == -v, "a '-' negates the reading");
    return 0;
}
