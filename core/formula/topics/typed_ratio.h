#pragma once
// The ratio under an arc sine or arc cosine where it is exactly ±1.
//
// At ±1 the angle is at its end (0º or 180º for an arc cosine, ±90º for an
// arc sine), and there the arc functions magnify any rounding of their
// argument: a ratio a rounding past 1 has no angle at all (NaN), and one a
// rounding δ short of 1 an angle √(2δ) radians away from the end. Fields
// typed so that the ratio is exactly ±1 hit exactly that: N 29.4 over m 3
// and g 9.8 reads a rounding past 1 in single precision (no angle where the
// body stands on level ground), and φ 0.07 over A 0.1 and E 0.7 in double
// precision as well.
//
// Whether the ratio is exactly ±1 is therefore decided from the decimals the
// fields were typed as (each field's double read back as its shortest
// decimal, core/formula/topics/time_root.h), in exact decimal arithmetic;
// where it is, the ratio is ±1. Any other ratio is the one computed from the
// fields, and a zero denominator keeps it (0 / 0 has no angle).
#include <initializer_list>
#include <optional>

#include "core/formula/topics/time_root.h"
#include "core/numbers/exact_decimal.h"

namespace orrimax {

// The product of the typed decimals of `factors`, exactly; none where a
// factor is not finite or the product does not fit.
inline std::optional<numbers::ExactDecimal> typedProduct(std::initializer_list<double> factors) {
    std::optional<numbers::ExactDecimal> result = numbers::ExactDecimal::fraction(1, 1);
    for (const double factor : factors) {
        const auto typed = typedDecimal(factor);
        if (!result || !typed) return std::nullopt;
        result = product(*result, *typed);
    }
    return result;
}

// `computed`, the ratio of the product of `numerator` to the product of
// `denominator` as the solver forms it; exactly 1 or −1 where the typed
// decimals (the fields as parsed, in double precision) make the numerator
// exactly ± the denominator and the denominator is not 0.
inline double typedRatio(double computed, std::initializer_list<double> numerator,
                         std::initializer_list<double> denominator) {
    const auto top = typedProduct(numerator), bottom = typedProduct(denominator);
    if (!top || !bottom || bottom->zero()) return computed;
    const auto over = difference(*top, *bottom);
    if (over && over->zero()) return 1.0;
    const auto under = sum(*top, *bottom);
    if (under && under->zero()) return -1.0;
    return computed;
}

}  // namespace orrimax
