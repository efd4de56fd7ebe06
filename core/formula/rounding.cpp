#include "core/formula/rounding.h"

#include <cmath>

#include "core/numbers/number_text.h"

namespace orrimax::formula {

namespace {

// No single-precision value equals 0.01, so the bands never meet at a value.
std::string_view smartMask(double magnitude) {
    if (magnitude < 0.01) return "-##.00e";
    if (magnitude <= 10000.0) return "-#.00";
    return "-#.00e";
}

}  // namespace

std::optional<std::string> roundedText(float value, int roundingType) {
    switch (roundingType) {
    case kRoundThousandths: return formatMask(value, "-#.0##");
    case kRoundHundredths: return formatMask(value, "-#.0#");
    case kRoundTenths: return formatMask(value, "-#.0");
    case kRoundNone: return computedText(value);
    case kRoundSmart:
        if (value == 0.0f) return std::string("0");
        return formatMask(value, smartMask(std::fabs(static_cast<double>(value))));
    }
    return std::nullopt;
}

std::string restoredText(float value) {
    if (value == 0.0f) return "0";
    return typedText(value);  // "3e8" comes back as typed, not "3e+08"
}

}  // namespace orrimax::formula
