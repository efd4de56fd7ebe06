// The relativistic-effects calculation and the speed converters under any
// typed texts: hostile numbers (NaN, infinities, denormals, the largest
// doubles, values next to ±1 c) and raw bytes. The calculation either
// refuses, exactly when a velocity reads 1 c or more in magnitude, or writes
// all 24 texts in their frames: "v: <number> c" always, "L: ", "m: ", "t: "
// alone or followed by a number and the unit; never a lowercase "nan" or
// "inf". Below light speed each pair's two speeds are opposite and no
// speed reaches beyond c.
#include <cmath>
#include <string>
#include <variant>

#include "core/numbers/number_text.h"
#include "core/relativity/relativity_calc.h"
#include "core/relativity/speed_converters.h"
#include "fuzz/fuzz_input.h"

using orrimax::fuzz::FuzzInput;
using orrimax::fuzz::require;
using orrimax::fuzz::spellsLibraryNonFinite;
namespace rel = orrimax::relativity;

namespace {

constexpr double kNotable[] = {0,       -0.0,     0.5,      -0.5,     0.6,       -0.6,    0.999,  -0.999,
                               0.99999999, -0.99999999, 0.9999999999999999, -0.9999999999999999, 1,  -1,
                               2,       -2,       1e-320,   5e-324,   1e300,     -1e300,  1.7976931348623157e308,
                               100,     1e-9,     3};

// A field's text: a notable value, a random double, or raw bytes.
std::string fieldText(FuzzInput& in) { return in.typedNumber<double>(kNotable); }

// "L: " alone, or "L: <number> m".
void requireQuantity(const std::string& text, const char* prefix, const char* unit) {
    const std::string p(prefix), u(unit);
    require(text.compare(0, p.size(), p) == 0, "a quantity starts with its prefix");
    if (text.size() == p.size()) return;
    require(text.size() > p.size() + u.size() && text.compare(text.size() - u.size(), u.size(), u) == 0,
            "a quantity with a number ends with its unit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in(data, size);
    rel::PlaneInputs planes;
    for (rel::PlaneTexts& p : planes) {
        p.velocity = fieldText(in);
        p.length = fieldText(in);
        p.mass = fieldText(in);
        p.time = fieldText(in);
    }
    bool tooFast = false;
    for (const rel::PlaneTexts& p : planes) tooFast = tooFast || !(std::fabs(orrimax::parseNumber(p.velocity)) < 1.0);

    const rel::RelativityOutcome outcome = rel::relativityMethod(planes);
    if (const auto* refusal = std::get_if<rel::Refusal>(&outcome)) {
        require(tooFast, "only a velocity of 1 c or more is refused");
        require(refusal->message == rel::kFasterThanLight, "the refusal carries its message");
    } else {
        require(!tooFast, "a velocity of 1 c or more is refused");
        const auto& groups = std::get<rel::GroupResults>(outcome);
        for (const rel::GroupTexts& g : groups) {
            for (const std::string* s : {&g.speed, &g.length, &g.mass, &g.time})
                require(!spellsLibraryNonFinite(*s), "no lowercase nan or inf");
            require(g.speed.compare(0, 3, "v: ") == 0 && g.speed.size() > 5 &&
                        g.speed.compare(g.speed.size() - 2, 2, " c") == 0,
                    "the speed is framed by its prefix and unit");
            const double speed = orrimax::parseNumber(g.speed.substr(3));
            require(std::fabs(speed) <= 1.0, "no plane sees another faster than light");
            requireQuantity(g.length, "L: ", " m");
            requireQuantity(g.mass, "m: ", " kg");
            requireQuantity(g.time, "t: ", " s");
        }
        // Groups come in pairs, observer and observed swapped: opposite speeds.
        for (std::size_t i = 0; i < groups.size(); i += 2) {
            const double there = orrimax::parseNumber(groups[i].speed.substr(3));
            const double back = orrimax::parseNumber(groups[i + 1].speed.substr(3));
            require(there == -back, "the two groups of a pair show opposite speeds");
        }
    }

    const std::string typed = fieldText(in);
    for (const std::string& converted : {rel::metresPerSecondToC(typed), rel::cToMetresPerSecond(typed)})
        require(!spellsLibraryNonFinite(converted) && !converted.empty(), "a converter writes a number");
    return 0;
}
