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
    const double v = value;
    switch (roundingType) {
    case kRoundThousandths: return formatMask(v, "-#.0##");
    case kRoundHundredths: return formatMask(v, "-#.0#");
    case kRoundTenths: return formatMask(v, "-#.0");
    case kRoundNone: return computedText(value);
    case kRoundSmart:
        if (v == 0.0) return std::string("0");
        return formatMask(v, smartMask(std::fabs(v)));
    }
    return std::nullopt;
}

std::string restoredText(float value) {
    if (value == 0.0f) return "0";
    return typedText(value);  // "3e8" comes back as typed, not "3e+08"
}

}  // namespace orrimax::formula
