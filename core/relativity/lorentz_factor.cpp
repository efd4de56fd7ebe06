#include "core/relativity/lorentz_factor.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "core/numbers/number_text.h"

namespace orrimax::relativity {

double decimalComplement(std::string_view number, double fallback) {
    // The digits of the mantissa and the place of its point: x = 0.d1d2… × 10^point.
    std::string digits;
    long long point = 0;
    bool seenPoint = false;
    std::size_t i = 0;
    if (i < number.size() && number[i] == '-') ++i;
    for (; i < number.size() && number[i] != 'e' && number[i] != 'E'; ++i) {
        if (number[i] == '.') {
            seenPoint = true;
        } else {
            digits += number[i];
            if (!seenPoint) ++point;
        }
    }
    if (i < number.size()) {
        if (i + 1 >= number.size()) return fallback;
        long long exponent = 0;
        const auto res = std::from_chars(number.data() + i + 1 + (number[i + 1] == '+'), number.data() + number.size(),
                                         exponent);
        // An exponent that would carry the point past the range of its count
        // leaves x far from [0.5, 1).
        if (res.ec != std::errc() || exponent > std::numeric_limits<long long>::max() - point) return fallback;
        point += exponent;
    }
    const auto first = digits.find_first_not_of('0');
    if (first == std::string::npos) return fallback;
    // 0.5 ≤ x < 1: the point stands right before the first non-zero digit,
    // which is 5 to 9. Compared rather than subtracted, as the leading zeros
    // would carry a point at the lowest exponent below the range of its count.
    if (point != static_cast<long long>(first) || digits[first] < '5') return fallback;
    digits.erase(0, first);
    digits.erase(digits.find_last_not_of('0') + 1);

    // 1 − 0.d1…dm = 0.c1…cm with ck = 9 − dk and cm = 10 − dm (dm is not 0).
    std::string complement = "0.";
    for (std::size_t k = 0; k + 1 < digits.size(); ++k) complement += static_cast<char>('9' - digits[k] + '0');
    complement += static_cast<char>('9' - digits.back() + '1');
    return parseNumber(complement);
}

PlaneVelocity planeVelocity(std::string_view typed) {
    PlaneVelocity v;
    v.beta = parseNumber(typed);
    const double magnitude = std::fabs(v.beta);
    v.complement = 1.0 - magnitude;
    if (magnitude >= 0.5 && magnitude < 1.0) v.complement = decimalComplement(leadingNumber(typed), v.complement);
    return v;
}

double contractionFactor(const PlaneVelocity& i, const PlaneVelocity& j) {
    const double bi = std::fabs(i.beta), bj = std::fabs(j.beta);
    const double restI = i.complement * (1.0 + bi);  // 1 − βi²
    const double restJ = j.complement * (1.0 + bj);
    const bool sameSign = (i.beta > 0) == (j.beta > 0);
    const double denominator = sameSign ? i.complement + bi * j.complement : 1.0 + bi * bj;
    return std::sqrt(restI * restJ) / denominator;
}

}  // namespace orrimax::relativity
