#include "core/lab/center_of_mass.h"

#include <cmath>
#include <limits>

#include "core/numbers/exact_sum.h"
#include "core/numbers/number_text.h"

namespace orrimax::lab {
namespace {

using numbers::ExactDecimal;

// The decimal a cell's text stands for; a text without a number reads 0.
std::optional<ExactDecimal> typedDecimal(const std::string& text) {
    return leadingNumber(text).empty() ? ExactDecimal{} : ExactDecimal::read(text);
}

}  // namespace

CenterOfMass::CenterOfMass() {
    massTyped_.fill(ExactDecimal{});
    positionTyped_.fill(ExactDecimal{});
}

void CenterOfMass::setRow(int row, const std::string& massText, const std::string& positionText) {
    if (row < 0 || row >= kRows) return;
    mass_[static_cast<std::size_t>(row)] = parseNumberF(massText);
    position_[static_cast<std::size_t>(row)] = parseNumber(positionText);
    massTyped_[static_cast<std::size_t>(row)] = typedDecimal(massText);
    positionTyped_[static_cast<std::size_t>(row)] = typedDecimal(positionText);
    const double x = center();
    // A centre within the float range shows the digits its float carries.
    const bool single = !beyondSingle(x);
    result_ = "= " + (single ? formatMask(static_cast<float>(x), "#.00") : formatMaskCarried(x, "#.00")) + " m";
    compact_ = "= " + (single ? formatMask(static_cast<float>(x), "#.00e") : formatMask(x, "#.00e")) + " m";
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

// Whether the masses typed add up to exactly 0; false where one of them is
// not read exactly.
bool CenterOfMass::massesCancel() const {
    std::optional<ExactDecimal> total = ExactDecimal{};
    for (const std::optional<ExactDecimal>& m : massTyped_) total = total && m ? sum(*total, *m) : std::nullopt;
    return total && total->zero();
}

// The sign of Σm·x over the decimals typed (-1, 0 or 1); none where one of
// them is not read exactly or the sum runs past exact arithmetic.
std::optional<int> CenterOfMass::typedMomentsSign() const {
    std::optional<ExactDecimal> moments = ExactDecimal{};
    for (std::size_t i = 0; i < massTyped_.size() && moments; ++i) {
        const std::optional<ExactDecimal>&m = massTyped_[i], &x = positionTyped_[i];
        const std::optional<ExactDecimal> moment = m && x ? product(*m, *x) : std::nullopt;
        moments = moment ? sum(*moments, *moment) : std::nullopt;
    }
    if (!moments) return std::nullopt;
    return moments->zero() ? 0 : moments->negative() ? -1 : 1;
}

double CenterOfMass::center() const {
    ExactSum masses;
    for (float m : mass_) masses.add(m);
    double total = masses.value();
    if (massesCancel()) {
        // No centre: the moments over 0, infinite or not a number.
        total = 0.0;
        if (const std::optional<int> sign = typedMomentsSign()) return *sign / total;
    }
    const double sum = moments(mass_, position_, 0);
    if (std::isfinite(sum)) return narrowToSingle(sum / total);
    // Moments beyond the double range (1e38 kg at 1e300 m), which may cancel.
    return narrowToSingle(std::ldexp(moments(mass_, position_, kMomentScale) / total, kMomentScale));
}

}  // namespace orrimax::lab
