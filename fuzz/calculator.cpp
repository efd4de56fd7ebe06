// The calculator driven by any sequence of keys: typed texts (what the display
// lets through, hostile numbers, the calculator's own texts), the four
// operators, Equals, Clear Display, the function and constant keys, and the
// number bin's Insert Value and Clear List. The arithmetic's states keep their
// promises (Equals is armed only while an operation is pending), every text
// spells its numbers or "NaN", "INF", "-INF", a result reads back as the value
// its text shows, the display accepts exactly the edits its pattern allows,
// and the bin lists every number kept, newest first.
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "core/calculator/arithmetic.h"
#include "core/calculator/display_entry.h"
#include "core/calculator/functions.h"
#include "core/calculator/number_bin.h"
#include "core/numbers/number_text.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
using orrimax::fuzz::spellsLibraryNonFinite;
namespace calc = orrimax::calculator;

namespace {

constexpr double kNotable[] = {0,      1,     -1,     0.1,     0.2,    3,      1e300,   -1e300, 1.7976931348623157e308,
                               5e-324, 1e-45, 3.4e38, 3.5e38,  90,     180,    -8,      64,     1e20,
                               -0.0,   1e19,  2,      0.5,     1000,   1e-4,   123456789};

std::string typed(FuzzInput& in) {
    switch (in.pick(5)) {
        case 0: return in.text(24);
        case 1: return orrimax::toText(kNotable[in.pick(static_cast<int>(std::size(kNotable)))]);
        case 2: return orrimax::toText(in.real());
        case 3: {
            const char* own[] = {"NaN", "INF", "-INF", "", "-", ".", "-0"};
            return own[in.pick(7)];
        }
        default: {
            int whole = in.byte();
            whole = whole * 256 + in.byte();
            whole = whole * 256 + in.byte();
            const int fraction = in.byte();
            return std::to_string(whole) + "." + std::to_string(fraction);
        }
    }
}

// A result text stands for the value it shows: reading it back and writing it
// again gives the same text, or, where the shown digits round to a whole
// number (1426460014737629.6 shows as 1.42646001473763e+15), that whole
// number written out in full.
void checkResult(const std::string& text) {
    require(!spellsLibraryNonFinite(text), "a result spells its number");
    if (text.empty()) return;
    const double v = calc::readOperand(text);
    const std::string again = orrimax::toText(v);
    const bool writtenOut = std::trunc(v) == v && again.find_first_not_of("-0123456789") == std::string::npos &&
                            calc::readOperand(again) == v;
    require(again == text || writtenOut || orrimax::toText(static_cast<float>(v)) == text,
            "a result reads back as the value it shows");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    calc::Arithmetic a;
    std::vector<float> store;
    calc::NumberBin bin(store);
    bin.open();
    std::size_t kept = 0;

    const std::span<const calc::FunctionKey> functions = calc::functionKeys();
    const std::span<const calc::ConstantKey> constants = calc::constantKeys();
    const int steps = in.pick(24);
    for (int i = 0; i < steps; ++i) {
        switch (in.pick(8)) {
            case 0: {
                // Typing: the display keeps a text that fits its pattern, or only loses characters.
                const std::string next = typed(in);
                if (calc::acceptsEdit(a.display, next)) a.display = next;
                break;
            }
            case 1: a.press(static_cast<calc::Operator>(in.pick(4))); break;
            case 2: {
                const bool wasArmed = a.armed == 1;
                a.equals();
                if (wasArmed) checkResult(a.display);
                break;
            }
            case 3: a.clear(); break;
            case 4: {
                const calc::KeyResult r = calc::applyFunction(functions[static_cast<std::size_t>(
                                                                   in.pick(static_cast<int>(functions.size())))],
                                                               a.display);
                checkResult(r.display);
                require(!spellsLibraryNonFinite(r.expression), "a function's expression spells its operand");
                a.expression = r.expression;
                a.display = r.display;
                break;
            }
            case 5: {
                const calc::KeyResult r =
                    calc::applyConstant(constants[static_cast<std::size_t>(in.pick(static_cast<int>(constants.size())))]);
                checkResult(r.display);
                a.expression = r.expression;
                a.display = r.display;
                break;
            }
            case 6:
                bin.insert(typed(in));
                ++kept;
                break;
            default:
                if (in.byte() & 1) {
                    bin.clearList();
                    bin.activate();  // the next activation brings every kept number back
                } else {
                    const calc::BinClick c = bin.click(in.pick(40) - 2);
                    require(!spellsLibraryNonFinite(c.clipboard), "a clicked number spells itself");
                }
                break;
        }
        // The states of the arithmetic.
        require(a.decision == "0" || a.decision == "1", "the chaining flag is 0 or 1");
        require(a.armed == 0 || a.armed == 1, "Equals is armed or not");
        require(a.armed == 0 || a.decision == "1", "Equals is armed only while an operation is pending");
        require(!spellsLibraryNonFinite(a.display) && !spellsLibraryNonFinite(a.expression) && !spellsLibraryNonFinite(a.prev), "the calculator's texts spell");
        if (a.pending() && !a.prev.empty() && a.prev != "NaN")
            require(!std::isnan(calc::readOperand(a.prev)), "a pending operand reads as a number");

        // The bin: the placeholders, then every number kept, newest in row 1.
        require(store.size() == kept + 2, "the store holds every number kept");
        require(bin.workingCopy().size() == kept + 2, "each activation brings every kept number back");
        require(bin.rowCount() == kept + 1, "one row per kept number and a last empty row");
        for (std::size_t r = 0; r < kept; ++r) {
            const std::string shown = bin.row(r).value;
            require(!spellsLibraryNonFinite(shown), "bin rows spell their numbers");
            require(shown == orrimax::toText(store[store.size() - 1 - r]), "the newest number stands in row 1");
        }
    }

    // Deleting is always allowed, and a text that fits is always taken.
    const std::string before = in.text(24);
    if (!before.empty()) {
        const std::size_t at = in.pick(static_cast<int>(before.size()));
        std::string shorter = before;
        shorter.erase(at, 1);
        require(calc::acceptsEdit(before, shorter), "deleting a character is always allowed");
    }
    const std::string after = in.text(24);
    if (calc::fitsDisplay(after)) require(calc::acceptsEdit(before, after), "a text that fits is taken");
    return 0;
}
