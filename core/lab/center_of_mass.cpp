#include "core/lab/center_of_mass.h"

#include <cmath>

#include "core/numbers/exact_sum.h"
#include "core/numbers/number_text.h"

namespace orrimax::lab {

void CenterOfMass::setRow(int row, const std::string& massText, const std::string& positionText) {
    if (row < 0 || row >= kRows) return;
    mass_[static_cast<std::size_t>(row)] = parseNumberF(massText);
    position_[static_cast<std::size_t>(row)] = parseNumber(positionText);
    const double x = center();
    result_ = "= " + formatMask(x, "#.00") + " m";
    compact_ = "= " + formatMask(x, "#.00e") + " m";
}

namespace {

// Σm·x taken exactly (each moment split into its rounded product and that
// product's error) and rounded once, scaled by 2^-scale.
double moments(const std::array<float, CenterOfMass::kRows>& mass,
               const std::array<double, CenterOfMass::kRows>& position, int scale) {
    ExactSum sum;
    for (std::size_t i = 0; i < mass.size(); ++i) sum.addProduct(std::ldexp(position[i], -scale), mass[i]);
    return sum.value();
}

// A mass below 2^128 at a position below 2^1024, 24 of them: scaled by 2^-133
// their moments and the sum of them stay within the double range.
constexpr int kMomentScale = 133;

}  // namespace

float CenterOfMass::center() const {
    ExactSum total;
    for (float m : mass_) total.add(m);
    const double sum = moments(mass_, position_, 0);
    if (std::isfinite(sum)) return static_cast<float>(sum / total.value());
    // Moments beyond the double range (1e38 kg at 1e300 m), which may cancel.
    return static_cast<float>(std::ldexp(moments(mass_, position_, kMomentScale) / total.value(), kMomentScale));
}

}  // namespace orrimax::lab
