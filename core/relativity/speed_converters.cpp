#include "core/relativity/speed_converters.h"

#include "core/numbers/number_text.h"
#include "core/relativity/relativity_calc.h"

namespace orrimax::relativity {
namespace {
constexpr std::string_view kMask = "#.0###";
}  // namespace

std::string metresPerSecondToC(std::string_view typed) {
    return formatMask(parseNumber(typed) / kSpeedOfLight, kMask);
}

std::string cToMetresPerSecond(std::string_view typed) {
    return formatMask(parseNumber(typed) * kSpeedOfLight, kMask);
}

}  // namespace orrimax::relativity
