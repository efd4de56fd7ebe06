#pragma once
// A result that is a sum of products of fields and decimal constants,
// worked from the decimals the fields were typed as.
//
// The fields are single precision, and 0.3f is not 0.3: vf = vi + a·t with
// vi −0.3, a 3 and t 0.1 is exactly 0 for the typed numbers, but the
// single-precision values leave −7.45e-9, and Rt 0.6 less R₂ 0.1, R₃ 0.2
// and R₄ 0.3 left R₁ 7.45e-9 Ω. Summing the binary values exactly
// (core/numbers/exact_sum.h) keeps that residue, since it lies in the values
// themselves. So where every field of the sum reads back as a decimal short
// enough (each field's double as parsed, read as its shortest decimal,
// core/formula/topics/time_root.h), the sum is taken from those decimals in
// exact decimal arithmetic and rounded once to the nearest double; the
// engine then narrows it as any result. Otherwise, and where the exact sum
// does not fit or has more than 19 significant digits, the result computed
// from the single-precision fields stands. A field whose single-precision
// value is infinite, or 0 while the typed number is not, also keeps the
// computed result, so the sum never reads a number the solver cannot see.
#include <cmath>
#include <initializer_list>
#include <optional>

#include "core/formula/topics/time_root.h"
#include "core/numbers/exact_decimal.h"

namespace orrimax {

// One term of a typed sum: `coefficient` (a decimal constant such as 1, −1,
// 0.5 or 2, read as its shortest decimal) times the typed decimals of
// `factors` (the fields as parsed, in double precision).
struct TypedTerm {
    double coefficient = 1.0;
    std::initializer_list<double> factors;
};

// The exact sum of `terms` over the typed decimals, none where a field does
// not qualify (see above) or the arithmetic does not fit.
inline std::optional<numbers::ExactDecimal> typedTermSum(std::initializer_list<TypedTerm> terms) {
    std::optional<numbers::ExactDecimal> total = numbers::ExactDecimal{};
    for (const TypedTerm& term : terms) {
        std::optional<numbers::ExactDecimal> value = typedDecimal(term.coefficient);
        for (const double factor : term.factors) {
            const float single = static_cast<float>(factor);
            if (!std::isfinite(single) || ((single == 0.0f) != (factor == 0.0))) return std::nullopt;
            const auto typed = typedDecimal(factor);
            if (!value || !typed) return std::nullopt;
            value = product(*value, *typed);
        }
        if (!value || !total) return std::nullopt;
        total = sum(*total, *value);
    }
    return total;
}

// `computed`, the result as the solver forms it from the single-precision
// fields; the exact sum of `terms` over the typed decimals, rounded once to
// the nearest double, where there is one that differs from it in value.
inline double typedSum(double computed, std::initializer_list<TypedTerm> terms) {
    const auto exact = typedTermSum(terms);
    if (!exact) return computed;
    const auto value = exact->exactly(19);
    if (!value || *value == computed) return computed;
    return *value;
}

// `computed`, a quantity the solver forms from the single-precision fields
// that is a sum of products of the fields (`terms`, as for typedSum), or such
// a sum divided by another quantity: 0 where that sum is exactly 0 for the
// typed decimals and the quantity is finite, so it shows no residue of the
// fields' binary values. Horizontal Position solved for vi with xi 0.1,
// a 0.4, t 1 and x 0.3 is 0, where 0.3f − 0.1f − ½·0.4f·1² left 7.45e-9;
// the velocity transformation's 1 + u·v is 0 for u 0.8 and v −1.25. Any
// other value stands as computed.
inline double typedZero(double computed, std::initializer_list<TypedTerm> terms) {
    if (!std::isfinite(computed) || computed == 0.0) return computed;
    const auto sum = typedTermSum(terms);
    return sum && sum->zero() ? 0.0 : computed;
}

}  // namespace orrimax
