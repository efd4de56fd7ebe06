#include "core/numbers/number_text.h"

#include <cmath>
#include <cstdio>

namespace orrimax {

// Provisional mask formatter: fixed or exponent form with the mask's number of
// decimal places. Refined by the pattern rules in the header.
std::string formatMask(double value, std::string_view mask) {
    if (auto nf = nonFiniteText(value); !nf.empty()) return std::string(nf);
    auto dot = mask.find('.');
    bool expo = mask.find('e') != std::string_view::npos;
    int places = 0;
    if (dot != std::string_view::npos)
        for (std::size_t i = dot + 1; i < mask.size() && (mask[i] == '#' || mask[i] == '0'); ++i) ++places;
    char buf[512];
    std::snprintf(buf, sizeof buf, expo ? "%.*e" : "%.*f", places, value);
    return buf;
}

std::string formatMagnitude(double value, std::string_view mask) {
    return formatMask(std::fabs(value), mask);
}

}  // namespace orrimax
