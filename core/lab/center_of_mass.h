#pragma once
// Centre of mass of up to 24 point masses on a line:
//
//   x = Σ mᵢ xᵢ / Σ mᵢ        masses in kg, positions and x in m
//
// Masses are single precision; positions keep the fractions typed (double
// precision). The sums Σ mᵢ·xᵢ and Σ mᵢ are taken exactly (each moment with
// its product's rounding error) and rounded once, the quotient is formed in
// double precision and only x is narrowed to single precision, so far masses
// whose moments cancel leave a near one its digits, in whatever rows they
// stand (1 kg each at 1e17 m, 3.3 m and -1e17 m: 1.1 m, where a running
// double sum gave 0). Moments beyond the double range (1e38 kg at 1e300 m)
// are summed scaled down by a power of two. A centre beyond the float range
// keeps its double (1 kg at 1e39 m: 1.00e+39 m), since an infinity stands for
// no centre. A total of 0 is not
// tested: the result is then not a finite number. Masses typed as decimals
// that add up to exactly 0 make a total of 0 whether or not their single-
// precision values cancel (0.1f + 0.2f - 0.3f is about -7.45e-9, which would
// put the centre 5e7 m away): the moments over 0 give an infinity of their
// sign, or not a number where they are 0 as well, the moments of the typed
// decimals where those are read exactly. The result shows as
// "= " + x with two decimals (mask "#.00", sign where negative) + " m",
// and as "= " alone before the first edit; its compact form, for a label
// too narrow for the digits of a far centre, writes x in exponent form with
// two decimals ("= -1.23e+7 m").
#include <array>
#include <optional>
#include <string>

#include "core/numbers/exact_decimal.h"

namespace orrimax::lab {

class CenterOfMass {
public:
    static constexpr int kRows = 24;

    CenterOfMass();

    // A change of row `row`'s texts: parses both and recomputes.
    void setRow(int row, const std::string& massText, const std::string& positionText);

    float mass(int row) const { return mass_.at(static_cast<std::size_t>(row)); }
    double position(int row) const { return position_.at(static_cast<std::size_t>(row)); }
    // x in metres (not a number before any mass is set), rounded to single
    // precision; a centre beyond the float range keeps its double.
    double center() const;
    const std::string& resultText() const { return result_; }
    const std::string& compactResultText() const { return compact_; }

private:
    bool massesCancel() const;
    std::optional<int> typedMomentsSign() const;

    std::array<float, kRows> mass_{};
    std::array<double, kRows> position_{};
    // The decimals typed, where they are read exactly (rows never typed hold 0).
    std::array<std::optional<numbers::ExactDecimal>, kRows> massTyped_{}, positionTyped_{};
    std::string result_ = "= ";
    std::string compact_ = "= ";
};

}  // namespace orrimax::lab
